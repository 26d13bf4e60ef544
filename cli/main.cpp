// The entry of ldesolve-cli, which ldesolve runs in its place when it is
// given arguments.
#include <new>

#include "cli/cli.h"
#include "cli/diagnostics.h"
#include "cli/lattice_loader.h"
#include "cli/memory.h"
#include "cli/status.h"

int main(int argc, char** argv) {
  ldesolve::cli::throw_when_memory_runs_out();
  ldesolve::cli::install_lattice_loader();
  // The batch and the one-shot mode write what they have solved first;
  // this is for an allocation anywhere else.
  try {
    return ldesolve::cli::run(argc, argv);
  } catch (const std::bad_alloc&) {
    ldesolve::cli::report("out of memory");
    return ldesolve::cli::kTrouble;
  }
}
