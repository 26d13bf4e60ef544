// The C interface of the module ldesolve-lattice.so, which holds this part
// alone for ldesolve-cli: the names it exports, their types, and the ABI
// number that the loader checks before it calls anything.
#ifndef LDESOLVE_LATTICE_MODULE_H
#define LDESOLVE_LATTICE_MODULE_H

#include <gmp.h>

#include <cstddef>

namespace ldesolve::lattice {

// Raised whenever a name, type, status or flag below changes meaning, so
// that a module of another build is refused rather than called.
inline constexpr int kModuleAbi = 1;

// An int: kModuleAbi of the build that made the module.
inline constexpr const char* kAbiName = "ldesolve_lattice_abi";
// hermite_transform() and lll() of lattice.h.
inline constexpr const char* kHermiteName = "ldesolve_lattice_hermite";
inline constexpr const char* kLllName = "ldesolve_lattice_lll";

using HermiteCall = int(std::size_t rows, std::size_t columns, const mpz_srcptr* a,
                        const mpz_ptr* h, const mpz_ptr* u);
using LllCall = int(std::size_t rows, std::size_t columns, const mpz_ptr* b, double delta,
                    double eta, int flags);

}  // namespace ldesolve::lattice

#endif  // LDESOLVE_LATTICE_MODULE_H
