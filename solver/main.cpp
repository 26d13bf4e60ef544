// The program's entry: without arguments the dialogue, which reads no
// environment beyond the terminal's; with any argument the command line.
#include "platform/streams.h"
#include "solver/cli.h"
#include "solver/dialogue.h"

// A dialogue whose output could not be written or whose input could not be
// read ends with status 1; the command line reports its own I/O errors.
int main(int argc, char** argv) {
  if (argc <= 1) return platform::checked_exit_status("ldesolve", dialogue::run());
  return cli::run(argc, argv);
}
