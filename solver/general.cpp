// solve_linear(): the cases without arithmetic, the choice of path, and the
// path on GMP's integers.
#include "solver/general.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "solver/general_echelon.h"
#include "solver/general_internal.h"

namespace solver {
namespace general_internal {
namespace {

// The dialogue's answer, from one extended gcd. solver::solve() runs the
// remainder sequence of (a, b) with truncating division: its magnitudes are
// those of (|a|, |b|), so its cofactors are sign(a)*S and sign(b)*T for the
// cofactors S, T of that unsigned sequence, which are the minimal ones that
// mpz_gcdext() returns (|S| < |b|/2g, |T| < |a|/2g, and where that leaves a
// tie, the values GMP documents: also those of the sequence). Its last
// remainder is +-gcd with the sign of a after an even number of steps and
// of b after an odd one, and S > 0 exactly after an even number (S = 0
// after one step).
LinearSolution solve_two_unknowns(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  LinearSolution solution;
  mpz_class s;
  mpz_class t;
  mpz_gcdext(solution.gcd.get_mpz_t(), s.get_mpz_t(), t.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  if (!mpz_divisible_p(c.get_mpz_t(), solution.gcd.get_mpz_t())) return solution;
  mpz_class multiple;
  mpz_divexact(multiple.get_mpz_t(), c.get_mpz_t(), solution.gcd.get_mpz_t());

  const bool even_steps = sgn(a) * sgn(s) > 0;
  mpz_class g = solution.gcd;
  if ((even_steps ? sgn(a) : sgn(b)) < 0) mpz_neg(g.get_mpz_t(), g.get_mpz_t());
  // The dialogue's gcd runs the sequence of (larger, smaller); the two
  // differ only for b = -a > 0.
  if (sgn(b) > 0 && mpz_cmpabs(a.get_mpz_t(), b.get_mpz_t()) == 0 && sgn(a) < 0) g = a;

  solution.solvable = true;
  solution.particular.resize(2);
  mpz_mul(solution.particular[0].get_mpz_t(), s.get_mpz_t(), multiple.get_mpz_t());
  mpz_mul(solution.particular[1].get_mpz_t(), t.get_mpz_t(), multiple.get_mpz_t());
  std::vector<mpz_class> vector(2);
  mpz_divexact(vector[0].get_mpz_t(), b.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(vector[1].get_mpz_t(), a.get_mpz_t(), g.get_mpz_t());
  mpz_neg(vector[1].get_mpz_t(), vector[1].get_mpz_t());
  solution.basis.push_back(std::move(vector));
  return solution;
}

}  // namespace

Bezout<mpz_class> bezout(const mpz_class& g, const mpz_class& a) {
  Bezout<mpz_class> e;
  mpz_gcdext(e.gcd.get_mpz_t(), e.s.get_mpz_t(), e.t.get_mpz_t(), g.get_mpz_t(), a.get_mpz_t());
  return e;
}

bool solve_degenerate(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out) {
  const std::size_t n = coefficients.size();
  bool all_zero = true;
  for (const mpz_class& a : coefficients)
    all_zero = all_zero && sgn(a) == 0;
  if (n >= 2 && !all_zero) return false;

  LinearSolution solution;
  if (all_zero) {
    // 0 = c: every vector solves it when c is 0, none otherwise.
    solution.solvable = sgn(c) == 0;
    if (solution.solvable) {
      solution.particular.resize(n);
      solution.basis.assign(n, std::vector<mpz_class>(n));
      for (std::size_t i = 0; i < n; ++i)
        solution.basis[i][i] = 1;
    }
  } else {
    const mpz_class& a = coefficients[0];
    mpz_abs(solution.gcd.get_mpz_t(), a.get_mpz_t());
    solution.solvable = mpz_divisible_p(c.get_mpz_t(), a.get_mpz_t()) != 0;
    if (solution.solvable) {
      solution.particular.resize(1);
      mpz_divexact(solution.particular[0].get_mpz_t(), c.get_mpz_t(), a.get_mpz_t());
    }
  }
  *out = std::move(solution);
  return true;
}

LinearSolution solve_linear_gmp(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  LinearSolution solution;
  if (solve_degenerate(coefficients, c, &solution)) return solution;
  if (coefficients.size() == 2) return solve_two_unknowns(coefficients[0], coefficients[1], c);
  EchelonSolution<mpz_class> echelon = solve_echelon(coefficients, c);
  solution.solvable = echelon.solvable;
  solution.gcd = std::move(echelon.gcd);
  solution.particular = std::move(echelon.particular);
  solution.basis = std::move(echelon.basis);
  return solution;
}

}  // namespace general_internal

LinearSolution solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  LinearSolution solution;
  if (general_internal::solve_linear_machine(coefficients, c, &solution)) return solution;
  return general_internal::solve_linear_gmp(coefficients, c);
}

}  // namespace solver
