// The systems solver's calls into FLINT and fplll, as linked with it; kept
// in a file of its own so that a program can put its own in its place.
#include "linear/system_internal.h"

namespace solver::system_internal {

const LatticeLibraries& lattice_libraries() {
  static constexpr LatticeLibraries kLinked = {column_echelon, reduce_with_fplll};
  return kLinked;
}

}  // namespace solver::system_internal
