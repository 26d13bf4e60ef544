// The entry of ldesolve-cli, which ldesolve runs in its place when it is
// given arguments.
#include "cli/cli.h"

int main(int argc, char** argv) {
  return cli::run(argc, argv);
}
