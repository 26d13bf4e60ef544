// The answers' JSON output: one object per equation, every integer a
// string of decimal digits so that no reader rounds it.
#ifndef LDESOLVE_ANSWER_JSON_H
#define LDESOLVE_ANSWER_JSON_H

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "answer/output.h"
#include "linear/equation.h"
#include "linear/range.h"

namespace ldesolve::answer {

// ,"particular":[...],"basis":[...] of any answer view (answer/answer_views.h).
template <typename Answer>
void json_lattice(Output& out, const Answer& answer) {
  const std::size_t n = answer.unknowns();
  out.append(",\"particular\":[");
  for (std::size_t i = 0; answer.solvable() && i < n; ++i) {
    out.append(i == 0 ? "\"" : ",\"");
    answer.write_particular(out, i);
    out.put('"');
  }
  out.append("],\"basis\":[");
  for (std::size_t j = 0; j < answer.vectors(); ++j) {
    out.append(j == 0 ? "[" : ",[");
    for (std::size_t i = 0; i < n; ++i) {
      out.append(i == 0 ? "\"" : ",\"");
      answer.write_basis_entry(out, j, i);
      out.put('"');
    }
    out.put(']');
  }
  out.put(']');
}

// Opens the object of any answer (PairAnswer or GeneralAnswer) and writes
// "coefficients", "c", "solvable", "gcd", "particular" and "basis";
// json_close() ends it.
template <typename Answer>
void json_open(Output& out, const Answer& answer) {
  const std::size_t n = answer.unknowns();
  out.append("{\"coefficients\":[");
  for (std::size_t i = 0; i < n; ++i) {
    out.append(i == 0 ? "\"" : ",\"");
    answer.write_coefficient(out, i);
    out.put('"');
  }
  out.append("],\"c\":\"");
  answer.write_c(out);
  out.append(answer.solvable() ? "\",\"solvable\":true,\"gcd\":\""
                               : "\",\"solvable\":false,\"gcd\":\"");
  answer.write_gcd(out);
  out.put('"');
  json_lattice(out, answer);
}

// "count", and "first" and "last" when the count is finite and not 0.
void json_range(Output& out, const linear::InRange& range);

// "solutions" of a range of two unknowns, from the first to the last.
void json_range_list(Output& out, const linear::TwoUnknowns& s, const linear::InRange& range,
                     const linear::Interval& x, const linear::Interval& y);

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

// {"file": "...", "line": N, "error": "..."} for a batch line that is not
// an equation; the file is "-" for standard input.
void json_line_error(Output& out, std::string_view file, std::uint64_t line,
                     std::string_view message);

// A JSON string literal of any bytes: quotes, backslashes and control
// characters escaped, bytes that are not UTF-8 replaced by U+FFFD.
void json_string(Output& out, std::string_view text);

// ["...","..."]: integers as JSON strings.
void json_integers(Output& out, const std::vector<mpz_class>& values);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_JSON_H
