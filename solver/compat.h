// The 32-bit solver's former namespace, kept so that code written against
// it still builds: solver::gcd() is ldesolve::solver::gcd(). The general
// solver's header adds ldesolve::linear to the same namespace, as both
// were once in it; a qualified name follows both using-directives.
#ifndef LDESOLVE_SOLVER_COMPAT_H
#define LDESOLVE_SOLVER_COMPAT_H

namespace ldesolve::solver {}

namespace solver {
using namespace ::ldesolve::solver;
}  // namespace solver

#endif  // LDESOLVE_SOLVER_COMPAT_H
