// The integer solver for a*x + b*y = c over 32-bit coefficients.
#ifndef LDESOLVE_SOLVER_SOLVER_H
#define LDESOLVE_SOLVER_SOLVER_H

#include <cstdint>

namespace ldesolve::solver {

// Signed Euclidean greatest common divisor. The sign is the one the
// remainder sequence of (larger, smaller) leaves: gcd(-6, 4) is -2,
// gcd(6, -4) is 2. gcd(n, 0) and gcd(0, n) are n; gcd(0, 0) is 1.
std::int32_t gcd(std::int32_t a, std::int32_t b);

// The outcome of solve(): whether a*x + b*y = c has integer solutions, the
// gcd as the failure report shows it (gcd(a, b), and 0 for a = b = 0), and
// one solution (exact: it may need more than 32 bits; 0 and 0 when there is
// none).
struct Solution {
  bool solvable;
  std::int32_t g;
  std::int64_t x0;
  std::int64_t y0;
};

// Finds one integer solution of a*x + b*y = c without printing anything.
Solution solve(std::int32_t a, std::int32_t b, std::int32_t c);

// Finds one integer solution of a*x + b*y = c. Returns 1 and stores it in
// *x0 and *y0 (exact: the values may exceed 32 bits), or returns 0 and leaves
// them untouched. When c is not a multiple of gcd(a, b) it first prints a
// three-line report ending in "EQUATION NOT SOLVABLE IN INTEGERS" on
// standard output.
int dsolve(std::int32_t a, std::int32_t b, std::int32_t c, std::int64_t* x0, std::int64_t* y0);

}  // namespace ldesolve::solver

// The former names, for code written against them.
#include "solver/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_SOLVER_SOLVER_H
