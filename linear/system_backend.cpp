// The lattice backend that solve_system() calls: FLINT's and fplll's,
// linked in, unless the library is built without them (for the command
// line, which loads them itself, and with LDESOLVE_LATTICE off) or a
// program installs another.
#include <atomic>

#include "linear/system.h"

#ifdef LDESOLVE_LINKED_LATTICE
#include "lattice/lattice.h"
#endif

namespace ldesolve::linear {
namespace {

#ifdef LDESOLVE_LINKED_LATTICE
namespace lattice = ldesolve::lattice;
static_assert(kLatticeDone == lattice::kDone && kLatticeOutOfMemory == lattice::kOutOfMemory &&
                  kLatticeFailed == lattice::kFailed &&
                  kLatticeEarlyReduction == lattice::kEarlyReduction,
              "the backend's statuses and flags are the lattice library's");
constexpr LatticeBackend kLinked = {lattice::hermite_transform, lattice::lll, nullptr};
constexpr const LatticeBackend* kLinkedBackend = &kLinked;
#else
constexpr const LatticeBackend* kLinkedBackend = nullptr;
#endif

std::atomic<const LatticeBackend*> installed{kLinkedBackend};

}  // namespace

void set_lattice_backend(const LatticeBackend* backend) {
  installed.store(backend, std::memory_order_release);
}

const LatticeBackend* lattice_backend() {
  return installed.load(std::memory_order_acquire);
}

const LatticeBackend* linked_lattice_backend() {
  return kLinkedBackend;
}

}  // namespace ldesolve::linear
