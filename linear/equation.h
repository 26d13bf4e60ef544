// The general solver: one linear equation a1*x1 + ... + an*xn = c in any
// number of unknowns, with integers of any size.
#ifndef LDESOLVE_LINEAR_EQUATION_H
#define LDESOLVE_LINEAR_EQUATION_H

#include <gmpxx.h>

#include <vector>

namespace solver {

// All integer solutions of one linear equation: exactly the vectors
// particular + k1*basis[0] + k2*basis[1] + ... with integer k's.
struct LinearSolution {
  bool solvable = false;
  mpz_class gcd;                      // of the coefficients, never negative; 0 when all are 0
  std::vector<mpz_class> particular;  // empty when not solvable
  std::vector<std::vector<mpz_class>> basis;  // empty when not solvable
};

// Solves coefficients . x = c in integers. Writes nothing anywhere.
//
// Solvable exactly when gcd divides c (for all-zero coefficients: when c is
// 0). Then `particular` has one value per coefficient and `basis` holds
// n - 1 vectors of that length spanning the integer solutions of
// coefficients . x = 0; for all-zero coefficients it holds the n unit
// vectors. By the number of unknowns n:
//
// n = 1: a*x = c; x = c/a, no basis (a = 0: x = 0, basis (1)).
//
// n = 2: the answer of solver::solve() for 32-bit coefficients, extended to
// any size: particular = (x0, y0), basis = {(b/g, -a/g)}, g the signed gcd
// that solver::solve() reports (so (0, -1) when b = 0, as g = a then).
//
// n >= 3: let m be the smallest non-zero |coefficient|, at index f (the
// first of equals), and M the largest. The basis has one vector per index
// j != f, in order; the one for j is 0 at the indices above j (other than
// f), has a positive entry p_j <= m at j, and every entry at an index i
// below j (i != f) lies in (-p_i/2, p_i/2]: each vector is size-reduced
// against the earlier ones, and so is the particular solution against all
// of them. That makes the answer canonical (the same whatever way it is
// computed) and bounds it:
//   every basis entry:                |v_i| <= n*M/2, and <= m off index f;
//   particular solution off index f:  |x_i| <= m/2;
//   particular solution at index f:   |x_f| <= |c|/m + (n-1)*M/2.
// A zero coefficient's unknown is free: its vector is its unit vector.
LinearSolution solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c);

// The same answer, written over *solution and reusing its storage: solving
// many equations of one size into one LinearSolution allocates nothing once
// its vectors and integers have grown (solve_linear() above cannot avoid
// allocating its result, which dominates for small inputs).
void solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                  LinearSolution* solution);

}  // namespace solver

#endif  // LDESOLVE_LINEAR_EQUATION_H
