// The general solver: one linear equation a1*x1 + ... + an*xn = c in any
// number of unknowns, with integers of any size.
#ifndef LDESOLVE_LINEAR_EQUATION_H
#define LDESOLVE_LINEAR_EQUATION_H

#include <gmpxx.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace ldesolve::linear {

namespace general_internal {
class Solver;
}  // namespace general_internal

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
// n = 2: the answer of ldesolve::solver::solve() for 32-bit coefficients, extended to
// any size: particular = (x0, y0), basis = {(b/g, -a/g)}, g the signed gcd
// that ldesolve::solver::solve() reports (so (0, -1) when b = 0, as g = a then); see
// solve_two_unknowns().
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
// its vectors and integers have grown (an unsolvable equation empties them;
// solve_linear() above cannot avoid allocating its result, which dominates
// for small inputs). The inputs may be parts of *solution itself.
void solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                  LinearSolution* solution);

// The dialogue's gcd of a and b: the last non-zero remainder of the
// remainder sequence of (larger, smaller) under truncating division, that
// is gcd(|a|, |b|) with a sign: signed_gcd(-6, 4) is -2, signed_gcd(6, -4)
// is 2, signed_gcd(-5, 5) and signed_gcd(5, -5) are -5, signed_gcd(n, 0)
// and signed_gcd(0, n) are n, and signed_gcd(0, 0) is 0. ldesolve::solver::gcd() is
// the same for 32 bits, except that it gives 1 for (0, 0). It costs one of
// GMP's gcds, whatever the size.
mpz_class signed_gcd(const mpz_class& a, const mpz_class& b);

// a*x + b*y = c answered as the dialogue answers it: the solutions are
// x = x0 + k*(b/g), y = y0 - k*(a/g) for every integer k.
struct TwoUnknownSolution {
  bool solvable = false;
  mpz_class g;   // signed_gcd(a, b), solvable or not: what the failure report shows
  mpz_class x0;  // the particular solution; 0 and 0 when not solvable
  mpz_class y0;
  mpz_class b_over_g;  // 0 and 0 for a = b = 0, and when not solvable
  mpz_class a_over_g;
};

// Solves a*x + b*y = c with integers of any size, with the answer of
// ldesolve::solver::solve() for 32 bits: the same g, x0 and y0. For a = b = 0 it is
// solvable when c = 0, with x0 = y0 = 0 (every pair is then a solution,
// which the steps of 0 cannot say).
TwoUnknownSolution solve_two_unknowns(const mpz_class& a, const mpz_class& b, const mpz_class& c);

// The same into *solution, reusing its storage; the inputs may be parts of
// *solution itself.
void solve_two_unknowns(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                        TwoUnknownSolution* solution);

// Solves one equation at a time and keeps the answer, for solving many:
// the answer of solve_linear(), in storage reused from one equation to the
// next (nothing is allocated once it has grown), with the basis worked out
// one vector at a time as it is read. The n - 1 vectors of n entries are
// never held together, so memory grows with n, not with n squared: the
// vectors are kept only where their pivot p_j exceeds 1, and the product
// of those pivots divides m, so there are at most log2(m) of them.
class LinearSolver {
 public:
  LinearSolver();
  ~LinearSolver();
  LinearSolver(const LinearSolver&) = delete;
  LinearSolver& operator=(const LinearSolver&) = delete;

  // Solves coefficients . x = c. The inputs are copied first: they may be
  // this solver's own answer, and may change afterwards.
  void solve(const std::vector<mpz_class>& coefficients, const mpz_class& c);

  bool solvable() const;
  // As LinearSolution::gcd.
  const mpz_class& gcd() const;
  // One value per coefficient when solvable, else none.
  const std::vector<mpz_class>& particular() const;
  // The number of basis vectors: 0 when not solvable.
  std::size_t basis_size() const;
  // Entry i of basis vector j, valid until the next call. A vector is
  // worked out when one of its entries is read after another vector's, so
  // reading one vector's entries together is the fast order; an entry that
  // the echelon form makes 0 costs nothing.
  const mpz_class& basis_entry(std::size_t j, std::size_t i);

 private:
  std::unique_ptr<general_internal::Solver> solver_;
};

}  // namespace ldesolve::linear

// The former names, for code written against them.
#include "linear/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_LINEAR_EQUATION_H
