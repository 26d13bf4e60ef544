// The systems solver's calls into FLINT and fplll for ldesolve-cli: the
// module that holds them, ldesolve-lattice.so beside the executable, is
// loaded by the first system that needs them, so that every other use of
// the program starts without mapping and binding either library.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/diagnostics.h"
#include "cli/status.h"
#include "linear/system_internal.h"

namespace solver::system_internal {
namespace {

constexpr std::string_view kModule = "ldesolve-lattice.so";
constexpr std::size_t kPathSize = 4096;

// The module beside the running executable, as the kernel names it
// (symbolic links resolved); empty when that path is unknown.
std::string module_path() {
  std::array<char, kPathSize> exe{};
  const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return {};
  const std::string_view path(exe.data(), static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1)).append(kModule);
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
