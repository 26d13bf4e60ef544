// ldesolve-lattice.so: FLINT's and fplll's calls under the systems solver,
// which ldesolve-cli loads when a system first needs them. Only the three
// names of lattice/module.h are visible, in C types alone.
#include <cstddef>
#include <type_traits>

#include "lattice/lattice.h"
#include "lattice/module.h"

namespace lattice = ldesolve::lattice;

extern "C" {

__attribute__((visibility("default"))) extern const int ldesolve_lattice_abi;
const int ldesolve_lattice_abi = lattice::kModuleAbi;

__attribute__((visibility("default"))) int ldesolve_lattice_hermite(std::size_t rows,
                                                                    std::size_t columns,
                                                                    const mpz_srcptr* a,
                                                                    const mpz_ptr* h,
                                                                    const mpz_ptr* u) {
  return lattice::hermite_transform(rows, columns, a, h, u);
}

__attribute__((visibility("default"))) int ldesolve_lattice_lll(std::size_t rows,
                                                                std::size_t columns,
                                                                const mpz_ptr* b, double delta,
                                                                double eta, int flags) {
  return lattice::lll(rows, columns, b, delta, eta, flags);
}

}  // extern "C"

// The loader calls them through these types.
static_assert(std::is_same_v<decltype(ldesolve_lattice_hermite), lattice::HermiteCall> &&
              std::is_same_v<decltype(ldesolve_lattice_lll), lattice::LllCall>);
