// The bounded solver behind the written operands: the problem read, the
// options' bounds put on its unknowns, and the answer written.
#include "cli/bounded_mode.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "answer/bounded_text.h"
#include "cli/diagnostics.h"
#include "cli/operand.h"
#include "cli/progress.h"
#include "cli/status.h"
#include "linear/bounded.h"
#include "linear/bounded_written.h"
#include "linear/written.h"

namespace ldesolve::cli {
namespace {

using answer::BoundedQuestion;
using linear::UnknownBound;
using linear::WrittenSystem;

// Sorts a system by what the written mode can treat specially. The single equation 3x + 5y = 7 is
// a pair, and a single congruence in one unknown is a congruence. Two relations, three unknowns or
// a congruence in two unknowns all come out as kOther.
WrittenForm form_of(const WrittenSystem& system) {
  if (system.relations.size() != 1) return WrittenForm::kOther;
  const std::size_t n = system.variables.size();
  const bool congruence = system.relations[0].modulus != 0;
  if (!congruence && n == 2) return WrittenForm::kPair;
  if (congruence && n == 1) return WrittenForm::kCongruence;
  return WrittenForm::kOther;
}

// The written mode's own count of one equation by its coefficient form.
bool counted_as_coefficients(const Options& o, const WrittenSystem& system) {
  // Holds for a count or list over a restricted domain, without ranges or JSON, of one equation
  // whose number of unknowns is not two. bounds_a_system() leaves such a case to the written mode:
  // x + y + z = 10 with a count over positive values stays there, while adding a range or a second
  // equation makes this false.
  const bool counted = o.mode.answer == Answer::kCount || o.mode.answer == Answer::kList;
  return counted && o.mode.domain != Domain::kIntegers && !o.mode.boxed && !o.mode.json &&
         system.relations.size() == 1 && system.relations[0].modulus == 0 &&
         system.variables.size() != 2;
}

std::vector<std::string> operand_texts(const Options& o) {
  return std::vector<std::string>(o.operands.begin(), o.operands.end());
}

// A first, minimum or maximum question takes precedence over the answer kind, which is looked at
// only when no such question was asked. Whatever is neither a count nor a list becomes the
// summary.
BoundedQuestion::Kind question_kind(const Mode& mode) {
  switch (mode.question) {
    case Question::kFirst: return BoundedQuestion::kFirst;
    case Question::kMinimum: return BoundedQuestion::kMinimum;
    case Question::kMaximum: return BoundedQuestion::kMaximum;
    case Question::kNone: break;
  }
  if (mode.answer == Answer::kCount) return BoundedQuestion::kCount;
  if (mode.answer == Answer::kList) return BoundedQuestion::kList;
  return BoundedQuestion::kSummary;
}

// --x and --y bound the unknowns so named; false when one is missing.
bool bound_named(const std::string& name, const linear::Interval& range,
                 const WrittenSystem& system, std::vector<UnknownBound>* lower,
                 std::vector<UnknownBound>* upper) {
  // The lower end may already hold the domain's bound, so the greater of the two is kept: over
  // positive values, a range from -3 to 10 leaves 1 to 10. The domain sets no upper bound, so the
  // upper end is simply stored.
  for (std::size_t j = 0; j < system.variables.size(); ++j) {
    if (system.variables[j] != name) continue;
    if (range.lo.set && (!(*lower)[j].finite || range.lo.value > (*lower)[j].value))
      (*lower)[j] = UnknownBound{true, range.lo.value};
    if (range.hi.set) (*upper)[j] = UnknownBound{true, range.hi.value};
    return true;
  }
  return false;
}

answer::BoundedOutcome answer_of(const linear::WrittenBounded& problem,
                                 linear::BoundedProblem& solver, BoundedQuestion question,
                                 bool json, answer::Output& out) {
  // Only a count reports its progress, and only it may be stopped so: the
  // other questions leave Ctrl-C as it is.
  if (question.kind != BoundedQuestion::kCount && question.kind != BoundedQuestion::kSummary)
    return answer::write_bounded(out, json, problem, solver, question);
  ComputationProgress progress("counting");
  question.progress = progress.callback();
  try {
    return answer::write_bounded(out, json, problem, solver, question);
  } catch (const linear::Cancelled&) {
    // What was written of the unfinished answer is taken back before the interrupt is acted on.
    out.drop_line();
    progress.end_by_interrupt();
  }
}

// An answer without solutions is a result of its own, kUnsolved, and not an error. Failures leave
// as exceptions, which run_bounded() turns into kTrouble.
int solve_and_write(const linear::WrittenBounded& problem, const BoundedQuestion& question,
                    bool json, answer::Output& out) {
  linear::BoundedProblem solver(problem.system);
  const answer::BoundedOutcome outcome = answer_of(problem, solver, question, json, out);
  if (!outcome.note.empty()) report(outcome.note);
  return outcome.solutions ? kSolved : kUnsolved;
}

// Whether the ranges or the domain, which bound every unknown of a
// system, ask what the written mode answers only for one equation in two
// unknowns; --count and --list alone keep the written mode's answer.
bool bounds_a_system(const Options& o, const std::vector<std::string>& texts) {
  // The options are tested first, so that the texts are parsed only when bounds are in play. Texts
  // that do not parse, or have no unknown, give false and stay with the other route. What remains
  // goes to the bounded solver exactly when the mode has a reason to refuse the system's form.
  const bool bounded = o.mode.boxed || o.mode.domain != Domain::kIntegers;
  if (!bounded || o.mode.explain || o.mode.answer == Answer::kFrobenius) return false;
  const linear::WrittenParse parse = linear::parse_written_texts(texts);
  if (!parse.ok || parse.system.variables.empty()) return false;
  if (counted_as_coefficients(o, parse.system)) return false;
  return !o.mode.refuses_written(form_of(parse.system)).empty();
}

}  // namespace

// A question or an inequality settles the choice without parsing; only the remaining cases need
// the operands read.
bool takes_bounded(const Options& o) {
  if (o.mode.question != Question::kNone || o.mode.inequalities) return true;
  return bounds_a_system(o, operand_texts(o));
}

namespace {

// The problem of the texts under the options' bounds, and the options'
// question; false with *error for texts or options that do not make one.
bool read_problem(const Options& o, const std::vector<std::string>& texts,
                  linear::WrittenBounded* problem, BoundedQuestion* question, Message* error) {
  // Catches a plain number among the operands, as in "x + y = 5" "7", before the parser sees it,
  // so that the message names the mixture instead of a syntax fault.
  for (const std::string& text : texts) {
    Number number{};
    if (!linear::is_written(text) && !linear::has_inequality(text) && parse_number(text, &number)) {
      *error = Message("operand ", text,
                       " is a number: written relations and plain numbers cannot be mixed");
      return false;
    }
  }
  const linear::WrittenParse parse = linear::parse_written_inequalities(texts);
  if (!parse.ok) {
    *error = written_fault(texts[parse.error.index], parse.error);
    return false;
  }
  const WrittenSystem& system = parse.system;
  // Past this check there is at least one unknown, and the bound vectors below have one entry for
  // each, in the order of system.variables.
  if (system.variables.empty()) {
    *error = Message("no unknown to solve for in ", texts[0], "");
    return false;
  }
  const std::size_t n = system.variables.size();
  std::vector<UnknownBound> lower(n);
  std::vector<UnknownBound> upper(n);
  if (o.mode.domain != Domain::kIntegers)
    lower.assign(n, UnknownBound{true, o.mode.domain == Domain::kPositive ? 1 : 0});
  // A lower end alone counts only when the mode is boxed, while an upper end counts by itself.
  // Without this test, relations that have no x would be refused even when no range was asked for.
  // The domain's bounds must be in place by now, because bound_named() compares against them.
  const bool x_given = o.x.hi.set || (o.x.lo.set && o.mode.boxed);
  if (x_given && !bound_named("x", o.x, system, &lower, &upper)) {
    *error = Message("--x bounds the unknown named x, which the relations do not have");
    return false;
  }
  const bool y_given = o.y.hi.set || (o.y.lo.set && o.mode.boxed);
  if (y_given && !bound_named("y", o.y, system, &lower, &upper)) {
    *error = Message("--y bounds the unknown named y, which the relations do not have");
    return false;
  }
  question->kind = question_kind(o.mode);
  // The objective is read against the unknowns of the relations, so it can be parsed only after
  // them. The fault's column counts within the objective's own text.
  if (question->kind == BoundedQuestion::kMinimum || question->kind == BoundedQuestion::kMaximum) {
    const std::string objective(o.objective);
    linear::WrittenError fault;
    if (!linear::parse_objective(objective, system.variables, &question->objective, &fault)) {
      *error = Message("invalid expression ", objective,
                       " at column " + std::to_string(fault.column) + ": " + fault.reason);
      return false;
    }
  }
  *problem = linear::bounded_from_written(system, lower, upper);
  return true;
}

}  // namespace

// Usage errors return before begin_line(), so nothing has been written for them. Once solving has
// begun, a failure first drops the partial answer, then reports its reason, and ends as kTrouble.
int run_bounded(const Options& o, answer::Output& out) {
  linear::WrittenBounded problem;
  BoundedQuestion question;
  Message error;
  if (!read_problem(o, operand_texts(o), &problem, &question, &error))
    return usage_error(error.escaped());
  out.begin_line();
  try {
    return solve_and_write(problem, question, o.mode.json, out);
  } catch (const std::bad_alloc&) {
    out.drop_line();
    report("out of memory");
  } catch (const std::length_error& e) {
    out.drop_line();
    report(e.what());
  }
  return kTrouble;
}

// The comment is cut off before the search, so that a sign inside it does not count: "x + y = 5 #
// x < 3" holds no inequality.
bool takes_bounded_line(const Options& o, std::string_view line) {
  const std::string_view content = line.substr(0, line.find('#'));
  if (o.mode.question != Question::kNone || linear::has_inequality(content)) return true;
  return bounds_a_system(o, {std::string(content)});
}

// Faults go back through *error for the caller to report with its line. Unlike run_bounded(), this
// sets no progress callback and lets std::bad_alloc pass to the caller.
int solve_bounded_line(const Options& o, std::string_view line, answer::Output& out,
                       Message* error) {
  linear::WrittenBounded problem;
  BoundedQuestion question;
  // The line as its messages quote it: without its comment and the blanks
  // before that.
  std::string_view content = line.substr(0, line.find('#'));
  // For "x <= 5  # note" the last character kept is at index 5, which leaves the six characters "x
  // <= 5". When only blanks precede the comment nothing is found, and the text becomes empty.
  const std::size_t last = content.find_last_not_of(" \t\v\f");
  content = content.substr(0, last == std::string_view::npos ? 0 : last + 1);
  if (!read_problem(o, {std::string(content)}, &problem, &question, error)) return kTrouble;
  question.batch_line = true;
  linear::BoundedProblem solver(problem.system);
  try {
    return answer::write_bounded(out, o.mode.json, problem, solver, question).solutions ? kSolved
                                                                                        : kUnsolved;
  } catch (const std::length_error& e) {
    *error = Message(e.what());
    return kTrouble;
  }
}

}  // namespace ldesolve::cli
