// The command line's text output: the dialogue's result for two unknowns,
// the same style for any other number, ranges, and the one-line form of a
// batch.
#ifndef LDESOLVE_CLI_TEXT_H
#define LDESOLVE_CLI_TEXT_H

#include <gmpxx.h>

#include <vector>

#include "cli/equation.h"
#include "cli/output.h"
#include "cli/range.h"
#include "linear/equation.h"

namespace cli {

// Exactly what the dialogue prints from its "x = " line on: the general
// solution and the sample rows, or the failure report and "NO SOLUTION WAS
// FOUND".
void write_dialogue_result(Output& out, const TwoUnknowns& s);

// The general solution of a1*x1 + ... + an*xn = c, one line per unknown,
// with sample rows and their check values; or the failure report.
void write_general_result(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, const solver::LinearSolution& s);

// The general solution line, how many solutions the range holds, their k,
// and the first and the last.
void write_range_summary(Output& out, const TwoUnknowns& s, const InRange& range);

// The number of solutions in the range, or "infinite".
void write_count(Output& out, const InRange& range);

// One batch line: the particular solution, then " |" and each basis vector;
// or "no solution".
void write_batch_line(Output& out, const solver::LinearSolution& s);

// One batch line with a range: the count, then " | " and the first and the
// last solution when the count is finite and not 0.
void write_batch_range(Output& out, const InRange& range);

}  // namespace cli

#endif  // LDESOLVE_CLI_TEXT_H
