// The answers about equations and congruences under bounds and
// inequalities, as text or as one JSON object: whether there are
// solutions, how many, each of them, the least, and the best for an
// objective, or why there is none.
#ifndef LDESOLVE_ANSWER_BOUNDED_TEXT_H
#define LDESOLVE_ANSWER_BOUNDED_TEXT_H

#include <cstddef>
#include <string>

#include "answer/output.h"
#include "linear/bounded.h"
#include "linear/bounded_written.h"

namespace ldesolve::answer {

// What is asked of the problem.
struct BoundedQuestion {
  enum Kind {
    kSummary,  // whether, how many (or why infinitely many), the first few
    kCount,    // the number, or "infinite"
    kList,     // every solution in lexicographic order, one line each
    kFirst,    // the lexicographically least
    kMinimum,  // the least value of the objective, and the least solution with it
    kMaximum,
  };
  Kind kind = kSummary;
  linear::WrittenObjective objective;  // for kMinimum and kMaximum
  std::size_t limit = 0;               // for kList: the most solutions listed, 0 for all
  linear::Progress progress;           // told how far a count is, and may stop it (Cancelled)
  // The text as a batch line, one line for each: the count in place of
  // the summary, "no solution" in place of the proof (JSON keeps it), and
  // an optimum as "OPTIMUM | X1 X2 ...".
  bool batch_line = false;
};

// Whether the answer found solutions (for the exit status), and what goes
// to standard error beside it: why a count is infinite.
struct BoundedOutcome {
  bool solutions = false;
  std::string note;
};

// The summary shows this many solutions at most.
inline constexpr std::size_t kBoundedShown = 9;

// Asks `solver`, the problem of `problem`, the question and writes its
// answer: text, each solution as its values separated by one space; or one
// JSON object with "variables", "equations" (the equations and congruences
// as the system's JSON holds them), "inequalities" ("coefficients",
// "limit": coefficients . x <= limit), "lower" and "upper" (a string per
// unknown, or null), "solvable" (whether there is a solution), "rank" (of
// the equations' and congruences' matrix), "parameters", "particular" and
// "basis" (the equations' solutions, as BoundedProblem holds them), then
// "count" (with
// "reason" when "infinite"), "first", "solutions", "optimum" and
// "solution" as the question asks, and when there is no solution "reason"
// with a "certificate". A listing stops at the first failed write.
BoundedOutcome write_bounded(Output& out, bool json, const linear::WrittenBounded& problem,
                             linear::BoundedProblem& solver, const BoundedQuestion& question);

// Why there is no solution, in one line after "no solution: ".
std::string bounded_emptiness_reason(const linear::WrittenBounded& problem,
                                     const linear::Emptiness& why);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_BOUNDED_TEXT_H
