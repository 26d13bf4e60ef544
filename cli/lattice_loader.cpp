// The systems solver's lattice backend for ldesolve-cli: the module that
// holds FLINT and fplll, ldesolve-lattice.so beside the executable, is
// loaded by the first system that needs them, so that every other use of
// the program starts without mapping and binding either library.
#include "cli/lattice_loader.h"

#include "linear/system.h"

#ifdef LDESOLVE_LATTICE_MODULE
#include <dlfcn.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "lattice/module.h"
#include "ldesolve/version.h"
#include "platform/companion.h"
#endif

namespace ldesolve::cli {

#ifdef LDESOLVE_LATTICE_MODULE
namespace {

namespace lattice = ldesolve::lattice;

constexpr std::string_view kModule = "ldesolve-lattice.so";

// The module's calls, or why there are none.
struct Module {
  lattice::HermiteCall* hermite = nullptr;
  lattice::LllCall* lll = nullptr;
  std::string failure;
};

// The module beside the running executable; empty when that folder is
// unknown.
std::string module_path() {
  platform::Path own{};
  const std::string_view folder = platform::own_folder(&own);
  if (folder.empty()) return {};
  return std::string(folder).append("/").append(kModule);
}

// Without the module no system beyond GMP alone's can be solved, nor would
// a later one go better: an installation fault, which the command line
// says once, after the answers before it.
Module unavailable(std::string_view why) {
  Module m;
  m.failure = "cannot load the systems solver: " + std::string(why);
  return m;
}

Module load() {
  const std::string path = module_path();
  if (path.empty()) return unavailable("the program's own path is unknown");
  void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return unavailable(::dlerror());
  // A module of another build may take or give its data otherwise.
  const auto* const abi = static_cast<const int*>(::dlsym(module, lattice::kAbiName));
  if (abi == nullptr || *abi != lattice::kModuleAbi)
    return unavailable(path + " is not of version " LDESOLVE_VERSION);
  Module m;
  m.hermite = reinterpret_cast<lattice::HermiteCall*>(::dlsym(module, lattice::kHermiteName));
  m.lll = reinterpret_cast<lattice::LllCall*>(::dlsym(module, lattice::kLllName));
  if (m.hermite == nullptr || m.lll == nullptr)
    return unavailable(path + " holds no systems solver");
  return m;
}

const Module& module() {
  // Loaded once, by whichever thread first needs it.
  static const Module loaded = load();
  return loaded;
}

int hermite_transform(std::size_t rows, std::size_t columns, const mpz_srcptr* a, const mpz_ptr* h,
                      const mpz_ptr* u) {
  const Module& m = module();
  if (m.hermite == nullptr) return linear::kLatticeUnavailable;
  return m.hermite(rows, columns, a, h, u);
}

int lll(std::size_t rows, std::size_t columns, const mpz_ptr* b, double delta, double eta,
        int flags) {
  const Module& m = module();
  if (m.lll == nullptr) return linear::kLatticeUnavailable;
  return m.lll(rows, columns, b, delta, eta, flags);
}

const char* why_unavailable() {
  return module().failure.c_str();
}

constexpr linear::LatticeBackend kLoaded = {hermite_transform, lll, why_unavailable};

}  // namespace

void install_lattice_loader() {
  linear::set_lattice_backend(&kLoaded);
}
#else
// Built without FLINT and fplll, the program solves every system on GMP
// alone.
void install_lattice_loader() {
  linear::set_lattice_backend(nullptr);
}
#endif

}  // namespace ldesolve::cli
