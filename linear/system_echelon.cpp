// The column echelon form of a system's matrix, from FLINT's Hermite form
// with transform of its transpose.
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>
#include <gmpxx.h>

#include <cstddef>

#include "linear/system_internal.h"

namespace solver::system_internal {
namespace {

// Owns an fmpz_mat_t.
class FlintMatrix {
 public:
  FlintMatrix(std::size_t rows, std::size_t columns) {
    fmpz_mat_init(m_, static_cast<slong>(rows), static_cast<slong>(columns));
  }
  ~FlintMatrix() { fmpz_mat_clear(m_); }
  FlintMatrix(const FlintMatrix&) = delete;
  FlintMatrix& operator=(const FlintMatrix&) = delete;

  fmpz* at(std::size_t i, std::size_t j) {
    return fmpz_mat_entry(m_, static_cast<slong>(i), static_cast<slong>(j));
  }
  fmpz_mat_struct* get() { return m_; }

 private:
  fmpz_mat_t m_;
};

Vector row_of(FlintMatrix& m, std::size_t i, std::size_t columns) {
  Vector v(columns);
  for (std::size_t j = 0; j < columns; ++j)
    fmpz_get_mpz(v[j].get_mpz_t(), m.at(i, j));
  return v;
}

}  // namespace

ColumnEchelon column_echelon(const Matrix& rows, std::size_t n) {
  const std::size_t m = rows.size();
  FlintMatrix transposed(n, m);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j)
      fmpz_set_mpz(transposed.at(j, i), rows[i][j].get_mpz_t());
  FlintMatrix hermite(n, m);
  FlintMatrix transform(n, n);
  fmpz_mat_hnf_transform(hermite.get(), transform.get(), transposed.get());

  // The rows of the Hermite form, each with its leading entry further
  // right, are G's columns; the zero rows follow them.
  ColumnEchelon echelon;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = echelon.pivots.empty() ? 0 : echelon.pivots.back() + 1;
    while (pivot < m && fmpz_is_zero(hermite.at(k, pivot)))
      ++pivot;
    if (pivot == m) break;
    echelon.pivots.push_back(pivot);
    echelon.columns.push_back(row_of(hermite, k, m));
  }
  echelon.rank = echelon.pivots.size();
  echelon.transform.reserve(n);
  for (std::size_t k = 0; k < n; ++k)
    echelon.transform.push_back(row_of(transform, k, n));
  return echelon;
}

}  // namespace solver::system_internal
