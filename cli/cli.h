// The command line: `ldesolve [OPTION]... A1 [A2 ...] C` solves one
// equation, `ldesolve --batch [OPTION]... [FILE]...` one per line.
#ifndef LDESOLVE_CLI_CLI_H
#define LDESOLVE_CLI_CLI_H

#include "cli/status.h"

namespace ldesolve::cli {

// Runs the command line for argc > 1 and returns the exit status.
int run(int argc, char** argv);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_CLI_H
