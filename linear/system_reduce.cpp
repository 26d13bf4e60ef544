// The lattice reduction of the kernel basis and of the particular solution
// against it, with the lattice backend's LLL.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "linear/system_internal.h"

namespace ldesolve::linear::system_internal {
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

std::size_t widest_entry(const Matrix& vectors) {
  std::size_t bits = 0;
  for (const Vector& v : vectors)
    for (const mpz_class& x : v)
      bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return bits;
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

// LLL-reduces the vectors in place with the given delta.
void lll(const LatticeBackend& backend, Matrix* vectors, double delta, int flags) {
  std::vector<mpz_ptr> b;
  b.reserve(vectors->size() * (*vectors)[0].size());
  for (Vector& v : *vectors)
    for (mpz_class& x : v)
      b.push_back(x.get_mpz_t());
  throw_for(backend.lll(vectors->size(), (*vectors)[0].size(), b.data(), delta, kEta, flags),
            backend);
}

// LLL-reduces the basis with the particular solution as a last vector
// (x, W). Every vector with a non-zero last entry is at least W long, and
// an LLL-reduced basis has |b_i| <= 1.18^d * lambda_i, below 1.18^d times
// the longest vector given; with W beyond that, the first d vectors of the
// result are a reduced basis of the kernel and the last one is (x', +-W)
// with x' = x minus a combination of them, size-reduced against them.
void reduce_weighted(const LatticeBackend& backend, Matrix* basis, Vector* particular) {
  const std::size_t d = basis->size();
  const std::size_t n = (*basis)[0].size();
  std::size_t n_bits = 0;
  for (std::size_t left = n; left != 0; left >>= 1)
    ++n_bits;
  const std::size_t slack = 1 + (n_bits + 1) / 2 + (d + 3) / 4;
  Matrix b(d + 1, Vector(n + 1));
  for (std::size_t i = 0; i < d; ++i)
    for (std::size_t j = 0; j < n; ++j)
      b[i][j] = (*basis)[i][j];
  for (std::size_t j = 0; j < n; ++j)
    b[d][j] = (*particular)[j];
  mpz_ui_pow_ui(b[d][n].get_mpz_t(), 2, widest_entry(*basis) + slack);
  lll(backend, &b, kDelta, 0);
  for (std::size_t i = 0; i < d; ++i) {
    b[i].pop_back();
    (*basis)[i] = std::move(b[i]);
  }
  const bool negated = sgn(b[d][n]) < 0;
  for (std::size_t j = 0; j < n; ++j) {
    mpz_class& x = (*particular)[j];
    x = b[d][j];
    if (negated) mpz_neg(x.get_mpz_t(), x.get_mpz_t());
  }
}

}  // namespace

void reduce_with(const LatticeBackend& backend, Matrix* basis, Vector* particular) {
  if (basis->empty()) return;
  shorten_against_first(basis);
  if (widest_entry(*basis) > kRoughPassBits / basis->size())
    lll(backend, basis, kRoughDelta, kLatticeEarlyReduction);
  lll(backend, basis, kDelta, 0);
  if (particular != nullptr) {
    if (basis->size() <= kExactPlanesLimit) {
      nearest_planes(*basis, particular);
    } else {
      reduce_weighted(backend, basis, particular);
    }
  }
  for (Vector& v : *basis)
    orient(&v);
}

}  // namespace ldesolve::linear::system_internal
