// solve_linear(): the cases without arithmetic, the choice of path, and the
// path on GMP's integers.
#include "linear/equation.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "linear/echelon.h"
#include "linear/equation_internal.h"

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
void solve_two_unknowns(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                        LinearSolution* out) {
  shape(2, 1, out);
  mpz_class& x = out->particular[0];
  mpz_class& y = out->particular[1];
  mpz_gcdext(out->gcd.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  const bool even_steps = sgn(a) * sgn(x) > 0;
  mpz_class& multiple = out->basis[0][0];
  mpz_tdiv_qr(multiple.get_mpz_t(), out->basis[0][1].get_mpz_t(), c.get_mpz_t(),
              out->gcd.get_mpz_t());
  if (sgn(out->basis[0][1]) != 0) return shape_unsolvable(out);
  mpz_mul(x.get_mpz_t(), x.get_mpz_t(), multiple.get_mpz_t());
  mpz_mul(y.get_mpz_t(), y.get_mpz_t(), multiple.get_mpz_t());

  // The dialogue's gcd runs the sequence of (larger, smaller); the two
  // differ only for b = -a > 0, where it is a.
  int g_sign = even_steps ? sgn(a) : sgn(b);
  if (sgn(b) > 0 && sgn(a) < 0 && mpz_cmpabs(a.get_mpz_t(), b.get_mpz_t()) == 0) g_sign = -1;
  std::vector<mpz_class>& v = out->basis[0];
  mpz_divexact(v[0].get_mpz_t(), b.get_mpz_t(), out->gcd.get_mpz_t());
  mpz_divexact(v[1].get_mpz_t(), a.get_mpz_t(), out->gcd.get_mpz_t());
  if (g_sign < 0) {
    mpz_neg(v[0].get_mpz_t(), v[0].get_mpz_t());
  } else {
    mpz_neg(v[1].get_mpz_t(), v[1].get_mpz_t());
  }
  out->solvable = true;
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

  if (all_zero) {
    // 0 = c: every vector solves it when c is 0, none otherwise.
    out->gcd = 0;
    if (sgn(c) != 0) {
      shape_unsolvable(out);
      return true;
    }
    shape(n, n, out);
    for (std::size_t i = 0; i < n; ++i) {
      out->particular[i] = 0;
      for (std::size_t j = 0; j < n; ++j)
        out->basis[i][j] = i == j ? 1 : 0;
    }
  } else {
    const mpz_class& a = coefficients[0];
    mpz_abs(out->gcd.get_mpz_t(), a.get_mpz_t());
    if (!mpz_divisible_p(c.get_mpz_t(), a.get_mpz_t())) {
      shape_unsolvable(out);
      return true;
    }
    shape(1, 0, out);
    mpz_divexact(out->particular[0].get_mpz_t(), c.get_mpz_t(), a.get_mpz_t());
  }
  out->solvable = true;
  return true;
}

void shape(std::size_t n, std::size_t vectors, LinearSolution* out) {
  out->particular.resize(n);
  out->basis.resize(vectors);
  for (std::vector<mpz_class>& v : out->basis)
    v.resize(n);
}

void shape_unsolvable(LinearSolution* out) {
  out->solvable = false;
  out->particular.clear();
  out->basis.clear();
}

void solve_linear_gmp(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out) {
  if (solve_degenerate(coefficients, c, out)) return;
  if (coefficients.size() == 2) return solve_two_unknowns(coefficients[0], coefficients[1], c, out);
  EchelonSolution<mpz_class> echelon = solve_echelon(coefficients, c);
  out->solvable = echelon.solvable;
  out->gcd = std::move(echelon.gcd);
  out->particular = std::move(echelon.particular);
  out->basis = std::move(echelon.basis);
}

}  // namespace general_internal

void solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                  LinearSolution* solution) {
  if (general_internal::solve_linear_machine(coefficients, c, solution)) return;
  general_internal::solve_linear_gmp(coefficients, c, solution);
}

LinearSolution solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  LinearSolution solution;
  solve_linear(coefficients, c, &solution);
  return solution;
}

}  // namespace solver
