// The command line's exit statuses. The program's entry, which stands in
// for the command line when it cannot run it, exits with them too.
#ifndef LDESOLVE_CLI_STATUS_H
#define LDESOLVE_CLI_STATUS_H

namespace ldesolve::cli {

inline constexpr int kSolved = 0;    // every equation solvable (in its range)
inline constexpr int kUnsolved = 1;  // one was not
inline constexpr int kTrouble = 2;   // usage, operand, batch line or I/O error

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_STATUS_H
