// The lattice reduction of the kernel basis and of the particular solution
// against it, on fplll's LLL.
#include <fplll.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "linear/system_internal.h"

namespace solver::system_internal {
namespace {

constexpr double kDelta = 0.99;
constexpr double kEta = 0.51;
// A first pass with this delta balances a skewed basis several times faster
// than the final delta does from the start; below this many entry bits in
// all (vectors times the widest entry) the second call costs more than it
// saves.
constexpr double kRoughDelta = 0.5;
constexpr std::size_t kRoughPassBits = 2000;
// Up to this dimension the particular solution is rounded off against the
// basis exactly, which is faster than fplll (for 50 x 100 systems as well)
// but keeps d^2/2 integers of up to 2d times the entries' size; beyond it
// fplll does it, in floating point with O(d^2) memory.
constexpr std::size_t kExactPlanesLimit = 64;

using FplllMatrix = fplll::ZZ_mat<mpz_t>;

std::size_t widest_entry(const Matrix& vectors) {
  std::size_t bits = 0;
  for (const Vector& v : vectors)
    for (const mpz_class& x : v)
      bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return bits;
}

void lll(FplllMatrix* b, double delta, int flags) {
  // The wrapper tries machine floating point first and raises the
  // precision as needed; the proved method at the precision it works out
  // for itself cannot fail, and is only the fallback, as it is slower.
  if (fplll::lll_reduction(*b, delta, kEta, fplll::LM_WRAPPER, fplll::FT_DEFAULT, 0, flags) ==
      fplll::RED_SUCCESS)
    return;
  if (fplll::lll_reduction(*b, delta, kEta, fplll::LM_PROVED, fplll::FT_MPFR, 0, flags) !=
      fplll::RED_SUCCESS)
    throw std::runtime_error("lattice reduction failed");
}

// FLINT's transform leaves the kernel vectors after the first about as
// long as the square of the first one's entries; one subtraction of the
// first, at its largest entry, brings each down to its size, which makes
// the reduction that follows cheaper. Any integer multiple keeps the
// lattice.
void shorten_against_first(Matrix* basis) {
  const Vector& first = (*basis)[0];
  std::size_t at = 0;
  for (std::size_t j = 1; j < first.size(); ++j)
    if (mpz_cmpabs(first[j].get_mpz_t(), first[at].get_mpz_t()) > 0) at = j;
  if (sgn(first[at]) == 0) return;
  mpz_class q;
  for (std::size_t i = 1; i < basis->size(); ++i) {
    Vector& v = (*basis)[i];
    // q = round(v[at] / first[at]), halves away from zero.
    q = 2 * v[at] + first[at];
    mpz_class twice = 2 * first[at];
    if (sgn(twice) < 0) {
      q = -q;
      twice = -twice;
    }
    mpz_fdiv_q(q.get_mpz_t(), q.get_mpz_t(), twice.get_mpz_t());
    if (sgn(q) == 0) continue;
    for (std::size_t j = 0; j < v.size(); ++j)
      mpz_submul(v[j].get_mpz_t(), q.get_mpz_t(), first[j].get_mpz_t());
  }
}

void load(const Matrix& vectors, FplllMatrix* b) {
  for (std::size_t i = 0; i < vectors.size(); ++i)
    for (std::size_t j = 0; j < vectors[i].size(); ++j)
      mpz_set((*b)[static_cast<int>(i)][static_cast<int>(j)].get_data(), vectors[i][j].get_mpz_t());
}

void store(FplllMatrix& b, std::size_t rows, std::size_t columns, Matrix* vectors) {
  vectors->assign(rows, Vector(columns));
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < columns; ++j)
      mpz_set((*vectors)[i][j].get_mpz_t(), b[static_cast<int>(i)][static_cast<int>(j)].get_data());
}

// LLL-reduces the basis with the given delta.
void reduce_alone(Matrix* basis, double delta, int flags) {
  const std::size_t d = basis->size();
  const std::size_t n = (*basis)[0].size();
  FplllMatrix b(static_cast<int>(d), static_cast<int>(n));
  load(*basis, &b);
  lll(&b, delta, flags);
  store(b, d, n, basis);
}

// LLL-reduces the basis with the particular solution as a last vector
// (x, W). Every vector with a non-zero last entry is at least W long, and
// an LLL-reduced basis has |b_i| <= 1.18^d * lambda_i, below 1.18^d times
// the longest vector given; with W beyond that, the first d vectors of the
// result are a reduced basis of the kernel and the last one is (x', +-W)
// with x' = x minus a combination of them, size-reduced against them.
void reduce_with(Matrix* basis, Vector* particular) {
  const std::size_t d = basis->size();
  const std::size_t n = (*basis)[0].size();
  const auto last = static_cast<int>(d);
  const auto weight_column = static_cast<int>(n);
  std::size_t n_bits = 0;
  for (std::size_t left = n; left != 0; left >>= 1)
    ++n_bits;
  const std::size_t slack = 1 + (n_bits + 1) / 2 + (d + 3) / 4;
  FplllMatrix b(last + 1, weight_column + 1);
  load(*basis, &b);
  for (std::size_t j = 0; j < n; ++j)
    mpz_set(b[last][static_cast<int>(j)].get_data(), (*particular)[j].get_mpz_t());
  mpz_ui_pow_ui(b[last][weight_column].get_data(), 2, widest_entry(*basis) + slack);
  lll(&b, kDelta, fplll::LLL_DEFAULT);
  store(b, d, n, basis);
  const bool negated = mpz_sgn(b[last][weight_column].get_data()) < 0;
  for (std::size_t j = 0; j < n; ++j) {
    mpz_class& x = (*particular)[j];
    mpz_set(x.get_mpz_t(), b[last][static_cast<int>(j)].get_data());
    if (negated) mpz_neg(x.get_mpz_t(), x.get_mpz_t());
  }
}

}  // namespace

void reduce_with_fplll(Matrix* basis, Vector* particular) {
  if (basis->empty()) return;
  shorten_against_first(basis);
  if (widest_entry(*basis) > kRoughPassBits / basis->size())
    reduce_alone(basis, kRoughDelta, fplll::LLL_EARLY_RED);
  reduce_alone(basis, kDelta, fplll::LLL_DEFAULT);
  if (particular != nullptr) {
    if (basis->size() <= kExactPlanesLimit) {
      nearest_planes(*basis, particular);
    } else {
      reduce_with(basis, particular);
    }
  }
  for (Vector& v : *basis)
    orient(&v);
}

}  // namespace solver::system_internal
