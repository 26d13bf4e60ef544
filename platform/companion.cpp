// Finds a companion program beside the running executable and runs it.
#include "platform/companion.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <string_view>

namespace ldesolve::platform {
namespace {

// folder + relative + name, NUL-terminated; false when it does not fit.
bool join(Path* out, std::string_view folder, std::string_view relative, std::string_view name) {
  std::size_t n = 0;
  for (const std::string_view part : {folder, relative, name}) {
    // `n` stays below the array size, so the subtraction cannot wrap, and >= keeps a byte for the
    // NUL: with 6 bytes left, a part of 5 fits and one of 6 does not.
    if (part.size() >= out->size() - n) return false;
    for (const char c : part)
      (*out)[n++] = c;
  }
  (*out)[n] = '\0';
  return true;
}

}  // namespace

std::string_view own_folder(Path* path) {
  const ssize_t n = readlink("/proc/self/exe", path->data(), path->size());
  // readlink adds no NUL and cuts a long path silently, so a completely filled buffer counts as a
  // failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= path->size()) return {};
  const std::string_view exe(path->data(), static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : exe.substr(0, slash);
}

int exec_companion(const char* name, char* const argv[]) {
  // `folder` is a view into this array, which must therefore outlive the loop.
  Path own{};
  const std::string_view folder = own_folder(&own);
  if (folder.empty()) return errno != 0 ? errno : ENOENT;
  int error = ENOENT;
  for (const std::string_view relative : {"/../libexec/ldesolve/", "/"}) {
    Path candidate{};
    if (!join(&candidate, folder, relative, name)) continue;
    // execv returns only on failure, so reaching the next line means this candidate did not start.
    execv(candidate.data(), argv);
    error = errno;
  }
  return error;
}

}  // namespace ldesolve::platform
