// The calls into FLINT and fplll under the systems solver, in GMP's C types
// alone, so that a program may link them in or load them from a module.
#ifndef LDESOLVE_LATTICE_LATTICE_H
#define LDESOLVE_LATTICE_LATTICE_H

#include <gmp.h>

#include <cstddef>

namespace ldesolve::lattice {

// What each call returns. Any other status than kDone leaves its outputs
// unspecified.
enum Status : int {
  kDone = 0,
  kOutOfMemory = 1,  // an allocation failed
  kFailed = 2,       // fplll's proved method, the fallback, reported a failure
};

// For lll(): a first pass that reduces as it goes, which balances a skewed
// basis faster than the plain one does.
inline constexpr int kEarlyReduction = 1;

// H = U A for the rows x columns matrix A, a[i * columns + j]: H in
// Hermite form (each non-zero row's leading entry positive and further
// right than the row's above it, the entries above a leading one reduced
// into [0, it), the zero rows last) and U unimodular, rows x rows. h and u
// point to as many initialised integers, in the same order.
int hermite_transform(std::size_t rows, std::size_t columns, const mpz_srcptr* a, const mpz_ptr* h,
                      const mpz_ptr* u) noexcept;

// LLL-reduces in place the basis of `rows` independent vectors of
// `columns` entries, b[i * columns + j], with the given delta and eta; the
// lattice stays the same.
int lll(std::size_t rows, std::size_t columns, const mpz_ptr* b, double delta, double eta,
        int flags) noexcept;

}  // namespace ldesolve::lattice

#endif  // LDESOLVE_LATTICE_LATTICE_H
