// The Hermite form with transform, on FLINT.
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include <cstddef>
#include <new>

#include "lattice/lattice.h"

namespace ldesolve::lattice {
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

void store(FlintMatrix& m, std::size_t rows, std::size_t columns, const mpz_ptr* out) {
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < columns; ++j)
      fmpz_get_mpz(out[i * columns + j], m.at(i, j));
}

}  // namespace

int hermite_transform(std::size_t rows, std::size_t columns, const mpz_srcptr* a, const mpz_ptr* h,
                      const mpz_ptr* u) noexcept {
  // GMP's allocations may throw where a program makes them (the command
  // line does); nothing of C++ may leave a function that a module exports.
  try {
    FlintMatrix given(rows, columns);
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j)
        fmpz_set_mpz(given.at(i, j), a[i * columns + j]);
    FlintMatrix hermite(rows, columns);
    FlintMatrix transform(rows, rows);
    fmpz_mat_hnf_transform(hermite.get(), transform.get(), given.get());
    store(hermite, rows, columns, h);
    store(transform, rows, rows, u);
    return kDone;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

}  // namespace ldesolve::lattice
