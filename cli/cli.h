// The command line: `ldesolve [OPTION]... A1 [A2 ...] C` solves one
// equation, `ldesolve --batch [OPTION]... [FILE]...` one per line.
#ifndef LDESOLVE_CLI_CLI_H
#define LDESOLVE_CLI_CLI_H

namespace cli {

// Exit statuses.
inline constexpr int kSolved = 0;    // every equation solvable (in its range)
inline constexpr int kUnsolved = 1;  // one was not
inline constexpr int kTrouble = 2;   // usage, operand, batch line or I/O error

// Runs the command line for argc > 1 and returns the exit status.
int run(int argc, char** argv);

}  // namespace cli

#endif  // LDESOLVE_CLI_CLI_H
