// ldesolve-lattice.so: the systems solver's calls into FLINT and fplll,
// which ldesolve-cli loads when a system first needs them. Only the two
// entries below are visible; the copy of the library inside stays private.
#include "linear/system_internal.h"

extern "C" {

__attribute__((visibility("default"))) const char* ldesolve_lattice_version() {
  return LDESOLVE_VERSION;
}

__attribute__((visibility("default"))) const solver::system_internal::LatticeLibraries*
ldesolve_lattice_libraries() {
  return &solver::system_internal::lattice_libraries();
}

}  // extern "C"
