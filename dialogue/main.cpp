// The program's entry: without arguments the dialogue, which reads no
// environment beyond the terminal's; with any argument the command line,
// which is the companion program ldesolve-cli.
#include <cstdio>
#include <cstring>

#include "dialogue/dialogue.h"
#include "platform/companion.h"
#include "platform/streams.h"

namespace {

// The command line's own status for an I/O or usage failure.
constexpr int kCannotRun = 2;

void put_error_text(const char* text) {
  std::fwrite(text, 1, std::strlen(text), stderr);
}

}  // namespace

// A dialogue whose output could not be written or whose input could not be
// read ends with status 1; the command line reports its own errors.
int main(int argc, char** argv) {
  if (argc <= 1) return platform::checked_exit_status("ldesolve", dialogue::run());
  const int error = platform::exec_companion("ldesolve-cli", argv);
  put_error_text("ldesolve: cannot run ldesolve-cli: ");
  put_error_text(std::strerror(error));
  put_error_text("\n");
  return kCannotRun;
}
