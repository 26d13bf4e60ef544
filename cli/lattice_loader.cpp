// The systems solver's calls into FLINT and fplll for ldesolve-cli: the
// module that holds them, ldesolve-lattice.so beside the executable, is
// loaded by the first system that needs them, so that every other use of
// the program starts without mapping and binding either library.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/diagnostics.h"
#include "cli/status.h"
#include "linear/system_internal.h"
#include "platform/companion.h"

namespace solver::system_internal {
namespace {

constexpr std::string_view kModule = "ldesolve-lattice.so";

// The module beside the running executable; empty when that folder is
// unknown.
std::string module_path() {
  platform::Path own{};
  const std::string_view folder = platform::own_folder(&own);
  if (folder.empty()) return {};
  return std::string(folder).append("/").append(kModule);
}

// Without the module the program cannot solve this system, nor would any
// later line go better: an installation fault, said once.
[[noreturn]] void cannot_load(std::string_view why) {
  cli::report("cannot load the systems solver: " + std::string(why));
  std::_Exit(cli::kTrouble);
}

const LatticeLibraries& load() {
  const std::string path = module_path();
  if (path.empty()) cannot_load("the program's own path is unknown");
  void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) cannot_load(::dlerror());
  using Version = const char* (*)();
  using Entry = const LatticeLibraries* (*)();
  // A module of another build may lay out the table otherwise.
  const auto version = reinterpret_cast<Version>(::dlsym(module, "ldesolve_lattice_version"));
  if (version == nullptr || std::strcmp(version(), LDESOLVE_VERSION) != 0)
    cannot_load(path + " is not of version " LDESOLVE_VERSION);
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, "ldesolve_lattice_libraries"));
  if (entry == nullptr) cannot_load(path + " holds no systems solver");
  return *entry();
}

}  // namespace

const LatticeLibraries& lattice_libraries() {
  // Loaded once, by whichever thread first needs it.
  static const LatticeLibraries& loaded = load();
  return loaded;
}

}  // namespace solver::system_internal
