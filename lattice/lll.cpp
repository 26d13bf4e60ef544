// The lattice reduction of a basis in place, on fplll's LLL.
#include <fplll.h>
#include <gmp.h>

#include <cstddef>
#include <new>

#include "lattice/lattice.h"

namespace ldesolve::lattice {
namespace {

using FplllMatrix = fplll::ZZ_mat<mpz_t>;

bool reduce(FplllMatrix* b, double delta, double eta, int flags) {
  // The wrapper tries machine floating point first and raises the
  // precision as needed; the proved method at the precision it works out
  // for itself cannot fail, and is only the fallback, as it is slower.
  if (fplll::lll_reduction(*b, delta, eta, fplll::LM_WRAPPER, fplll::FT_DEFAULT, 0, flags) ==
      fplll::RED_SUCCESS)
    return true;
  return fplll::lll_reduction(*b, delta, eta, fplll::LM_PROVED, fplll::FT_MPFR, 0, flags) ==
         fplll::RED_SUCCESS;
}

}  // namespace

int lll(std::size_t rows, std::size_t columns, const mpz_ptr* b, double delta, double eta,
        int flags) noexcept {
  // As in hermite_transform(): no exception may leave an exported call.
  try {
    FplllMatrix m(static_cast<int>(rows), static_cast<int>(columns));
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j)
        mpz_set(m[static_cast<int>(i)][static_cast<int>(j)].get_data(), b[i * columns + j]);
    const int fplll_flags =
        (flags & kEarlyReduction) != 0 ? fplll::LLL_EARLY_RED : fplll::LLL_DEFAULT;
    if (!reduce(&m, delta, eta, fplll_flags)) return kFailed;
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j)
        mpz_set(b[i * columns + j], m[static_cast<int>(i)][static_cast<int>(j)].get_data());
    return kDone;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
    return kFailed;
  }
}

}  // namespace ldesolve::lattice
