// The solutions of one equation in any number of unknowns with every
// unknown >= 0 or >= 1 (--nonnegative, --positive): their count, every one
// in lexicographic order, and a summary; --count and --list of any number
// of unknowns but two, whose ranges are linear/range.h's; and --frobenius.
#ifndef LDESOLVE_CLI_COUNTING_MODE_H
#define LDESOLVE_CLI_COUNTING_MODE_H

#include <gmpxx.h>

#include <string>
#include <vector>

#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/mode.h"
#include "cli/operand.h"
#include "linear/equation.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// Writes the answer of a mode about a range (Mode::in_range(), without
// --x or --y) for coefficients . x = c. `batch` selects the one-line text
// form; in the one-shot mode a long count shows its progress on a terminal
// and Ctrl-C stops it. Returns the exit status; for kTrouble nothing is
// written and *error says why. The general solution, for JSON and the
// summary, is worked out in `solver`.
int write_in_domain(const Options& options, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error,
                    linear::LinearSolver* solver);

// After a one-shot --count in text with --nonnegative or --positive and no
// other range: says on standard error why the solutions are infinitely
// many, when they are ("ldesolve: infinitely many solutions: the
// coefficient of x2 is 0"). The count itself says only "infinite".
void note_infinitude(const Options& options, bool batch, const std::vector<mpz_class>& coefficients,
                     const mpz_class& c);

// --frobenius in the one-shot mode: the Frobenius number of the operands
// ("43" for 6 9 20), or a usage error that says why there is none.
int run_frobenius(const Mode& mode, const std::vector<Number>& operands, Output& out);

// The same for a batch line's numbers: for kTrouble nothing is written and
// *error says why.
int write_frobenius(const Mode& mode, const std::vector<mpz_class>& coefficients, Output& out,
                    std::string* error);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_COUNTING_MODE_H
