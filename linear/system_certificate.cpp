// Forward substitution through the column echelon form, and the two kinds
// of proof that a system has no integer solution.
#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/system_internal.h"

namespace ldesolve::linear::system_internal {
namespace {

// Solves y_(pivots[0..last]) * G = target over the leading `last + 1`
// columns of G, from the last column back: column c is zero above its
// pivot, so only the y's of pivots c.. take part in its equation. Returns
// y at those pivot rows, in order.
std::vector<mpq_class> solve_on_pivots(const ColumnEchelon& echelon, std::size_t last,
                                       const std::vector<mpq_class>& target) {
  std::vector<mpq_class> y(last + 1);
  for (std::size_t c = last + 1; c-- > 0;) {
    const Vector& column = echelon.columns[c];
    mpq_class sum = target[c];
    for (std::size_t i = c + 1; i <= last; ++i)
      sum -= y[i] * column[echelon.pivots[i]];
    y[c] = sum / column[echelon.pivots[c]];
  }
  return y;
}

}  // namespace

Substitution substitute(const ColumnEchelon& echelon, const Vector& rhs) {
  Substitution s;
  s.z.resize(echelon.rank);
  bool fractional = false;
  std::size_t k = 0;  // the columns before k have their pivots above the row
  mpq_class sum;
  for (std::size_t row = 0; row < rhs.size(); ++row) {
    sum = 0;
    for (std::size_t i = 0; i < k; ++i)
      sum += echelon.columns[i][row] * s.z[i];
    if (k < echelon.rank && echelon.pivots[k] == row) {
      s.z[k] = (rhs[row] - sum) / echelon.columns[k][row];
      if (!fractional && s.z[k].get_den() != 1) {
        fractional = true;
        s.index = k;
      }
      ++k;
    } else if (sum != rhs[row]) {
      s.outcome = Substitution::Outcome::kInconsistent;
      s.index = row;
      return s;
    }
  }
  if (fractional) s.outcome = Substitution::Outcome::kFractional;
  return s;
}

// y with yᵀG = e_k: then yᵀA = e_kᵀ U^-1 is an integer vector, and
// yᵀb = yᵀG z = z_k is not an integer. Adding an integer vector to y keeps
// both, so each entry is taken into [0, 1).
std::vector<mpq_class> fractional_certificate(const ColumnEchelon& echelon, std::size_t k,
                                              std::size_t equations) {
  std::vector<mpq_class> target(k + 1);
  target[k] = 1;
  const std::vector<mpq_class> y = solve_on_pivots(echelon, k, target);
  std::vector<mpq_class> certificate(equations);
  mpz_class whole;
  for (std::size_t i = 0; i <= k; ++i) {
    mpq_class& entry = certificate[echelon.pivots[i]];
    entry = y[i];
    mpz_fdiv_q(whole.get_mpz_t(), entry.get_num_mpz_t(), entry.get_den_mpz_t());
    entry -= whole;
  }
  return certificate;
}

// Row `row` of G is a rational combination of the pivot rows above it that
// the right sides do not follow: w = e_row - (that combination) has
// wᵀG = 0, so wᵀA = 0, and wᵀb = rho != 0. Scaled to integers without a
// common factor and divided by 2 rho, it proves 0 = 1/2.
std::vector<mpq_class> inconsistency_certificate(const ColumnEchelon& echelon, const Vector& rhs,
                                                 std::size_t row) {
  std::size_t above = 0;
  while (above < echelon.rank && echelon.pivots[above] < row)
    ++above;
  std::vector<mpq_class> w(rhs.size());
  w[row] = 1;
  if (above > 0) {
    std::vector<mpq_class> target(above);
    for (std::size_t c = 0; c < above; ++c)
      target[c] = -echelon.columns[c][row];
    const std::vector<mpq_class> y = solve_on_pivots(echelon, above - 1, target);
    for (std::size_t i = 0; i < above; ++i)
      w[echelon.pivots[i]] = y[i];
  }

  mpz_class scale = 1;
  for (const mpq_class& x : w)
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), x.get_den_mpz_t());
  mpz_class common = 0;
  for (const mpq_class& x : w) {
    const mpz_class whole = x.get_num() * (scale / x.get_den());
    mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), whole.get_mpz_t());
  }
  mpz_class rho = 0;
  std::vector<mpq_class> certificate(rhs.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    certificate[i] = w[i] * scale / common;
    rho += certificate[i].get_num() * rhs[i];
  }
  for (mpq_class& y : certificate)
    y /= 2 * rho;
  return certificate;
}

}  // namespace ldesolve::linear::system_internal
