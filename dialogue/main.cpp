// The program's entry: without arguments the dialogue, which reads no
// environment beyond the terminal's; with any argument the command line,
// which is the companion program ldesolve-cli.
#include <cstdio>
#include <cstring>

#include "cli/status.h"
#include "dialogue/dialogue.h"
#include "platform/companion.h"
#include "platform/streams.h"

namespace {

void put_error_text(const char* text) {
  std::fwrite(text, 1, std::strlen(text), stderr);
}

}  // namespace

// A dialogue whose output could not be written or whose input could not be
// read ends with status 1; the command line reports its own errors.
int main(int argc, char** argv) {
  if (argc <= 1)
    return ldesolve::platform::checked_exit_status("ldesolve", ldesolve::dialogue::run());
  const int error = ldesolve::platform::exec_companion("ldesolve-cli", argv);
  put_error_text("ldesolve: cannot run ldesolve-cli: ");
  put_error_text(std::strerror(error));
  put_error_text("\n");
  // In the command line's place, with its status for what stops it.
  return ldesolve::cli::kTrouble;
}
