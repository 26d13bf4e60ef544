// The answers' text output: the dialogue's result for two unknowns,
// the same style for any other number, ranges, and the one-line form of a
// batch.
#ifndef LDESOLVE_ANSWER_EQUATION_TEXT_H
#define LDESOLVE_ANSWER_EQUATION_TEXT_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "answer/answer_views.h"
#include "answer/output.h"
#include "linear/equation.h"
#include "linear/range.h"

namespace ldesolve::answer {

// Whether a text answer goes on with its sample rows (the command line's)
// or stops before them (Python's repr()).
enum class Samples { kWritten, kLeftOut };

// The names of two unknowns and of the parameter of their solutions: x, y
// and k, or those of a written equation.
struct PairNames {
  std::string_view x = "x";
  std::string_view y = "y";
  std::string_view k = "k";
};

// The dialogue's result from its "x = " line on: the general solution and
// the sample rows, or the failure report and "NO SOLUTION WAS FOUND". For
// a = b = c = 0, whose steps of 0 would describe one solution, a line that
// says every pair is one.
void write_dialogue_result(Output& out, const linear::TwoUnknowns& s, const PairNames& names = {},
                           Samples samples = Samples::kWritten);

// The general solution of a solvable equation in n unknowns, one line per
// unknown: x1 = p1 + k1*(v1) + ..., the last with "(k1, ... integer)".
void write_general_solution(Output& out, std::size_t n, linear::LinearSolver& solver);

// The general solution of a1*x1 + ... + an*xn = c, one line per unknown,
// with sample rows and their check values; or the failure report. The
// basis is read from the solver one vector at a time.
void write_general_result(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, linear::LinearSolver& solver,
                          Samples samples = Samples::kWritten);

// The general solution line, how many solutions the range holds, their k,
// and the first and the last.
void write_range_summary(Output& out, const linear::TwoUnknowns& s, const linear::InRange& range,
                         const PairNames& names = {});

// The solutions in a finite range, one "x y" line each from the first to
// the last; a failed write ends the listing.
void write_range_list(Output& out, const linear::TwoUnknowns& s, const linear::InRange& range,
                      const linear::Interval& x, const linear::Interval& y);

// The number of solutions in the range, or "infinite".
void write_count(Output& out, const linear::InRange& range);

// Why a range of two unknowns holds infinitely many solutions: it leaves
// k unbounded on one side or both, or every pair solves and it is open.
std::string range_infinitude_reason(const linear::InRange& range);

// One batch line of any answer (PairAnswer or GeneralAnswer): the
// particular solution, then " |" and each basis vector; or "no solution".
template <typename Answer>
void write_batch_line(Output& out, const Answer& answer) {
  if (!answer.solvable()) {
    out.append("no solution\n");
    return;
  }
  const std::size_t n = answer.unknowns();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out.put(' ');
    answer.write_particular(out, i);
  }
  for (std::size_t j = 0; j < answer.vectors(); ++j) {
    out.append(" |");
    for (std::size_t i = 0; i < n; ++i) {
      out.put(' ');
      answer.write_basis_entry(out, j, i);
    }
  }
  out.put('\n');
}

// One batch line with a range: the count, then " | " and the first and the
// last solution when the count is finite and not 0.
void write_batch_range(Output& out, const linear::InRange& range);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_EQUATION_TEXT_H
