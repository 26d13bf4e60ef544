// The general solver's former namespace, which it shared with the 32-bit
// solver, kept so that code written against it still builds:
// solver::solve_linear() is ldesolve::linear::solve_linear(), and
// solver::general_internal is ldesolve::linear::general_internal. A
// qualified name in solver:: follows this using-directive and the 32-bit
// solver's (solver/compat.h), whichever headers were included.
#ifndef LDESOLVE_LINEAR_COMPAT_H
#define LDESOLVE_LINEAR_COMPAT_H

namespace ldesolve::linear {}

namespace solver {
using namespace ::ldesolve::linear;
}  // namespace solver

#endif  // LDESOLVE_LINEAR_COMPAT_H
