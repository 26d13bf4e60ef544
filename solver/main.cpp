// The program's entry: without arguments the dialogue, which reads no
// environment; with any argument the command line.
#include "solver/cli.h"
#include "solver/dialogue.h"

int main(int argc, char** argv) {
  if (argc <= 1) return dialogue::run();
  return cli::run(argc, argv);
}
