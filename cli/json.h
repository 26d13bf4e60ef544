// The command line's JSON output: one object per equation, every integer a
// string of decimal digits so that no reader rounds it.
#ifndef LDESOLVE_CLI_JSON_H
#define LDESOLVE_CLI_JSON_H

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "cli/range.h"
#include "linear/equation.h"

namespace cli {

// Opens the object and writes "coefficients", "c", "solvable", "gcd",
// "particular" and "basis"; json_close() ends it.
void json_open(Output& out, const std::vector<mpz_class>& coefficients, const mpz_class& c,
               const solver::LinearSolution& s);

// "count", and "first" and "last" when the count is finite and not 0.
void json_range(Output& out, const InRange& range);

// "solutions": json_solutions_begin(), a json_solution() per pair, then
// json_solutions_end().
void json_solutions_begin(Output& out);
void json_solution(Output& out, const mpz_class& x, const mpz_class& y, bool first);
void json_solutions_end(Output& out);

// "steps": json_steps_begin(), the lines of the explanation as strings
// separated by commas (JsonSteps), then json_steps_end().
void json_steps_begin(Output& out);
void json_steps_end(Output& out);

void json_close(Output& out);

// {"line": N, "error": "..."} for a batch line that is not an equation.
void json_line_error(Output& out, std::uint64_t line, std::string_view message);

// A JSON string literal of any bytes: quotes, backslashes and control
// characters escaped, bytes that are not UTF-8 replaced by U+FFFD.
void json_string(Output& out, std::string_view text);

}  // namespace cli

#endif  // LDESOLVE_CLI_JSON_H
