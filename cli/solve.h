// One equation solved and written in the mode the options choose: text or
// JSON, one-shot or batch, with a range, a count, a list or the steps.
#ifndef LDESOLVE_CLI_SOLVE_H
#define LDESOLVE_CLI_SOLVE_H

#include <gmpxx.h>

#include <string>
#include <vector>

#include "answer/answer_views.h"
#include "answer/equation_text.h"
#include "answer/output.h"
#include "cli/arguments.h"
#include "linear/equation.h"
#include "linear/reduced_equation.h"
#include "linear/written.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;
using ldesolve::answer::PairNames;

// The storage that equations are solved in, reused from one to the next so
// that a batch allocates nothing per line once it has grown.
struct Workspace {
  linear::TwoUnknowns two;
  linear::LinearSolver general;
  linear::ReducedEquation reduced;
};

// A written equation in two unknowns: its system, for the JSON object, and
// the names that its text shows.
struct WrittenPair {
  const linear::WrittenSystem& system;
  PairNames names;
};

// Writes the answer of a*x + b*y = c in the mode of the options (a range,
// a count, a list, the steps); `written`, when not null, gives the written
// form's JSON keys and names. Returns the exit status; for kTrouble nothing
// is written and *error says why.
int write_two(const Options& options, bool batch, const linear::TwoUnknowns& s, Output& out,
              std::string* error, const WrittenPair* written = nullptr);

// Solves coefficients . x = c and writes the result; `batch` selects the
// one-line text form. Returns the exit status; for kTrouble nothing is
// written and *error says why.
int solve_and_write(const Options& options, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error, Workspace* work);

// The same in a workspace of its own, for one equation.
int solve_and_write(const Options& options, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_SOLVE_H
