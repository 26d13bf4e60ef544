// Running a companion program that is installed beside this one, in place
// of this process.
#ifndef LDESOLVE_PLATFORM_COMPANION_H
#define LDESOLVE_PLATFORM_COMPANION_H

#include <array>
#include <cstddef>
#include <string_view>

namespace ldesolve::platform {

inline constexpr std::size_t kPathSize = 4096;
using Path = std::array<char, kPathSize>;

// The folder of the running executable, as the kernel names it (symbolic
// links resolved), without its trailing slash, held in *path; empty when
// unknown.
std::string_view own_folder(Path* path);

// Replaces this process by the program `name`, with the arguments `argv`
// (argv[0] included), looked up first in ../libexec/ldesolve and then in
// the folder of this program's own executable (as a build tree has it).
// Returns only when neither can be run, with the errno of the last try.
int exec_companion(const char* name, char* const argv[]);

}  // namespace ldesolve::platform

#endif  // LDESOLVE_PLATFORM_COMPANION_H
