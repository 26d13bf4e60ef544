// Written relations under bounds and inequalities as the command line's
// operands ("x + y + z = 100" "0 <= x <= 10" --count): which of them the
// bounded solver answers, and its answer to the options' question.
#ifndef LDESOLVE_CLI_BOUNDED_MODE_H
#define LDESOLVE_CLI_BOUNDED_MODE_H

#include <string_view>

#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/diagnostics.h"

namespace ldesolve::cli {

// Whether the written operands go to the bounded solver: they hold an
// inequality, or --first, --min or --max is given, or the ranges, --count
// or --list ask about a system that the written mode answers only for one
// equation in two unknowns.
bool takes_bounded(const Options& options);

// Reads the operands as one problem, asks it the options' question and
// writes the answer. Returns the exit status; usage errors are reported
// here.
int run_bounded(const Options& options, answer::Output& out);

// Whether a written batch line goes to the bounded solver: it holds an
// inequality, or --first, --min or --max is given.
bool takes_bounded_line(const Options& options, std::string_view line);

// A batch line's answer as the operands' would be, with the count in
// place of the text summary, so that each line has one; kTrouble with
// *error for a line that is not a problem.
int solve_bounded_line(const Options& options, std::string_view line, answer::Output& out,
                       Message* error);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_BOUNDED_MODE_H
