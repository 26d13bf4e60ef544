// The solver's failure report, shared by dsolve() and the dialogue; not
// installed.
#ifndef LDESOLVE_SOLVER_REPORT_H
#define LDESOLVE_SOLVER_REPORT_H

#include <cstdint>

namespace solver {

// Prints the three lines that say c is not a multiple of g = gcd(a, b), the
// last being "EQUATION NOT SOLVABLE IN INTEGERS".
void report_unsolvable(std::int32_t a, std::int32_t b, std::int32_t g, std::int32_t c);

}  // namespace solver

#endif  // LDESOLVE_SOLVER_REPORT_H
