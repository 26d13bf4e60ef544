// The batch's quick route for small written systems of equations
// ("2x + 3y - 5z = 7; x - y + 4z = 2"): read straight into machine words,
// without building a written system, and solved by solve_small_system().
#ifndef LDESOLVE_CLI_WRITTEN_SYSTEM_H
#define LDESOLVE_CLI_WRITTEN_SYSTEM_H

#include <array>
#include <string_view>

#include "answer/output.h"
#include "linear/system.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// The storage of the quick route, reused from line to line: a line
// allocates nothing.
struct QuickSystem {
  linear::SmallSystem system;
  linear::SmallSolution solution;
  std::array<std::string_view, linear::kSmallUnknowns> names;
};

// When the line is at least two equations and no congruence, spelt with
// signs, integers, '*', names, '=' and ';' alone, in at most kSmallUnknowns unknowns and
// kSmallEquations equations whose coefficients and right sides fit 64 bits, and
// solve_small_system() takes them, writes the batch answer ("particular | basis ..." or "no
// solution"), sets *solvable and returns true. Otherwise (anything else,
// any fault) writes nothing and returns false, and the line takes the
// general route, which answers it byte for byte the same.
bool answer_quick_system(std::string_view line, Output& out, QuickSystem* work, bool* solvable);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_WRITTEN_SYSTEM_H
