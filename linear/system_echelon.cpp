// The column echelon form of a system's matrix, from the lattice backend's
// Hermite form with transform of its transpose.
#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/system_internal.h"

namespace ldesolve::linear::system_internal {
namespace {

// The entries of an n x m matrix held row by row, in the backend's order.
std::vector<mpz_ptr> entries(Matrix* m) {
  std::vector<mpz_ptr> p;
  p.reserve(m->size() * (m->empty() ? 0 : (*m)[0].size()));
  for (Vector& row : *m)
    for (mpz_class& x : row)
      p.push_back(x.get_mpz_t());
  return p;
}

}  // namespace

void throw_for(int status, const LatticeBackend& backend) {
  switch (status) {
    case kLatticeDone: return;
    case kLatticeOutOfMemory: throw std::bad_alloc();
    case kLatticeUnavailable:
      throw LatticeUnavailable(backend.why_unavailable != nullptr ? backend.why_unavailable()
                                                                  : "no lattice backend");
    default: throw std::runtime_error("lattice reduction failed");
  }
}

ColumnEchelon column_echelon(const LatticeBackend& backend, const Matrix& rows, std::size_t n) {
  const std::size_t m = rows.size();
  // The transpose, n x m, without copying an entry.
  std::vector<mpz_srcptr> transposed(n * m);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j)
      transposed[j * m + i] = rows[i][j].get_mpz_t();
  Matrix hermite(n, Vector(m));
  Matrix transform(n, Vector(n));
  const std::vector<mpz_ptr> h = entries(&hermite);
  const std::vector<mpz_ptr> u = entries(&transform);
  throw_for(backend.hermite_transform(n, m, transposed.data(), h.data(), u.data()), backend);

  // The rows of the Hermite form, each with its leading entry further
  // right, are G's columns; the zero rows follow them.
  ColumnEchelon echelon;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = echelon.pivots.empty() ? 0 : echelon.pivots.back() + 1;
    while (pivot < m && sgn(hermite[k][pivot]) == 0)
      ++pivot;
    if (pivot == m) break;
    echelon.pivots.push_back(pivot);
    echelon.columns.push_back(std::move(hermite[k]));
  }
  echelon.rank = echelon.pivots.size();
  echelon.transform = std::move(transform);
  return echelon;
}

}  // namespace ldesolve::linear::system_internal
