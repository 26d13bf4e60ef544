// Written equations and congruences as the command line's operands and as
// batch lines ("-x + 2y = 3", "3x ≡ 4 (mod 7); x ≡ 1 (mod 2)"): read, their
// faults pointed at by column, their form matched with the options, then
// solved and written in the mode the options choose.
#ifndef LDESOLVE_CLI_WRITTEN_MODE_H
#define LDESOLVE_CLI_WRITTEN_MODE_H

#include <string_view>

#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/diagnostics.h"
#include "cli/written_congruence.h"
#include "cli/written_system.h"
#include "linear/written_answer.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// The storage of written batch lines, reused from one to the next.
struct WrittenLines {
  linear::WrittenWork work;
  linear::WrittenAnswer answer;
  QuickCongruence quick;
  QuickSystem system;
};

// The one-shot mode for written operands (Mode::written): every operand is
// a written relation, and together they form one system. Returns the exit
// status; usage errors are reported here.
int run_written(const Options& options, Output& out);

// Whether a batch line is written relations: it holds '=' or '≡' before
// any '#'.
bool is_written_line(std::string_view line);

// Solves a batch line of written relations, separated by ';', and writes
// its answer. Returns the exit status; for kTrouble nothing is written and
// *error says why.
int solve_written_line(const Options& options, std::string_view line, Output& out, Message* error,
                       WrittenLines* lines);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_WRITTEN_MODE_H
