// What to compute and print for one equation in each mode; its form, by
// its number of unknowns, is the answer library's choice.
#include "cli/solve.h"

#include <new>

#include "answer/answer_views.h"
#include "answer/equation_text.h"
#include "answer/explain.h"
#include "answer/json.h"
#include "answer/lattice_text.h"
#include "answer/solved.h"
#include "answer/written_json.h"
#include "cli/counting_mode.h"
#include "cli/status.h"
#include "linear/equation.h"
#include "linear/range.h"

namespace ldesolve::cli {

using ldesolve::answer::answer_of;
using ldesolve::answer::explain;
using ldesolve::answer::explain_names;
using ldesolve::answer::GeneralAnswer;
using ldesolve::answer::json_close;
using ldesolve::answer::json_open;
using ldesolve::answer::json_range;
using ldesolve::answer::json_range_list;
using ldesolve::answer::json_steps_begin;
using ldesolve::answer::json_steps_end;
using ldesolve::answer::json_written_pair;
using ldesolve::answer::JsonSteps;
using ldesolve::answer::Output;
using ldesolve::answer::PairNames;
using ldesolve::answer::range_infinitude_reason;
using ldesolve::answer::ReducedAnswer;
using ldesolve::answer::TextSteps;
using ldesolve::answer::write_batch_line;
using ldesolve::answer::write_batch_range;
using ldesolve::answer::write_count;
using ldesolve::answer::write_dialogue_result;
using ldesolve::answer::write_general_result;
using ldesolve::answer::write_range_list;
using ldesolve::answer::write_range_summary;
using ldesolve::answer::write_reduced_result;

// Solves one equation and writes its answer in the form that the options ask for, returning the
// exit status. solve_and_write() picks the solver by the number of unknowns: pairs go to
// write_two(), range modes with more unknowns to write_in_domain(), and the rest to the reduced or
// the general solver. Their results live in the caller's Workspace, and views such as
// ReducedAnswer and GeneralAnswer let JSON and batch text share one solved result. Refusals are
// decided before the answer is written, so that kTrouble leaves only *error behind.
int write_two(const Options& o, bool batch, const linear::TwoUnknowns& s, Output& out,
              std::string* error, const WrittenPair* written) {
  const PairNames names = written != nullptr ? written->names : PairNames{};
  linear::InRange range;
  // x0 and y0 mean something only for a solvable equation; otherwise the code below works with the
  // range as default-constructed.
  if (s.solvable) range = linear::solutions_in_range(s, o.x, o.y);
  // This has to come before the first write to out, since a list without end can't be written and
  // kTrouble promises no output.
  if (o.mode.answer == Answer::kList && range.infinite) {
    *error = "--list: the range holds infinitely many solutions: " + range_infinitude_reason(range);
    return kTrouble;
  }
  // A solvable equation still counts as unsolved when a range was asked for and none of its
  // solutions lies in it.
  const int status = !s.solvable || (o.mode.in_range() && range.empty) ? kUnsolved : kSolved;
  if (o.mode.json) {
    if (written != nullptr) {
      json_written_pair(out, written->system, s);
    } else {
      json_open(out, answer_of(s));
    }
    if (o.mode.in_range()) json_range(out, range);
    if (o.mode.answer == Answer::kList) json_range_list(out, s, range, o.x, o.y);
    if (o.mode.explain) {
      json_steps_begin(out);
      JsonSteps steps(out);
      explain_names(steps, names);
      explain(s, steps);
      json_steps_end(out);
    }
    json_close(out);
    return status;
  }
  // Without a range the steps are the whole text answer. With one, a blank line follows them and
  // the count, list or range comes after it.
  if (o.mode.explain) {
    TextSteps steps(out);
    explain_names(steps, names);
    explain(s, steps);
    if (!o.mode.in_range()) return status;
    out.put('\n');
  }
  if (o.mode.answer == Answer::kCount) {
    // Unboxed, a domain's reason is note_infinitude()'s, in terms of x and y.
    const bool domain_noted = o.mode.domain != Domain::kIntegers && !o.mode.boxed;
    // The reason goes through report() rather than into out, so the output keeps just the count.
    // In a batch it is left out.
    if (!batch && range.infinite && !domain_noted)
      report("infinitely many solutions: " + range_infinitude_reason(range));
    write_count(out, range);
  } else if (o.mode.answer == Answer::kList) {
    // An empty list writes nothing at all; the kUnsolved status alone tells of it.
    if (!range.empty) write_range_list(out, s, range, o.x, o.y);
  } else if (batch) {
    if (o.mode.in_range()) {
      write_batch_range(out, range);
    } else {
      write_batch_line(out, answer_of(s));
    }
  } else if (o.mode.answer == Answer::kRange && s.solvable) {
    // An unsolvable equation goes to the dialogue text instead, because the summary starts with
    // the general solution, which does not exist then.
    write_range_summary(out, s, range, names);
  } else {
    write_dialogue_result(out, s, names);
  }
  return status;
}

namespace {

// Solves in the storage of work->reduced, overwriting the previous equation's answer there. An
// unsolvable equation is written through the same calls and shows in the status.
int write_reduced(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                  const mpz_class& c, Output& out, Workspace* work) {
  linear::ReducedEquation& e = work->reduced;
  linear::solve_reduced(coefficients, c, work->general, &e);
  if (o.mode.json) {
    json_open(out, ReducedAnswer(coefficients, c, e));
    json_close(out);
  } else if (batch) {
    write_batch_line(out, ReducedAnswer(coefficients, c, e));
  } else {
    // The branches above read through ReducedAnswer, which takes a machine answer as it is. Here e
    // itself is handed over, so the answer is first moved into particular and basis.
    linear::hold_in_gmp(&e);
    write_reduced_result(out, coefficients, c, e);
  }
  return e.solvable ? kSolved : kUnsolved;
}

}  // namespace

int solve_and_write(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error, Workspace* work) {
  const answer::EquationForm form = answer::equation_form(coefficients.size());
  if (form == answer::EquationForm::kPair) {
    linear::solve_two(coefficients[0], coefficients[1], c, &work->two);
    const int status = write_two(o, batch, work->two, out, error);
    // The note follows a written answer; after kTrouble, *error already holds the message to show.
    if (status != kTrouble) note_infinitude(o, batch, coefficients, c);
    return status;
  }
  *error = o.mode.needs_two_unknowns();
  // An empty text means that the mode also works for other numbers of unknowns than two. The pairs
  // have already returned above.
  if (!error->empty()) return kTrouble;
  if (o.mode.in_range())
    return write_in_domain(o, batch, coefficients, c, out, error, &work->general);
  if (form == answer::EquationForm::kReduced)
    return write_reduced(o, batch, coefficients, c, out, work);
  // What is left is the general form, outside any range mode. The view is made only after solve()
  // has filled the solver that it refers to.
  linear::LinearSolver& solver = work->general;
  solver.solve(coefficients, c);
  const GeneralAnswer answer(coefficients, c, solver);
  if (o.mode.json) {
    json_open(out, answer);
    json_close(out);
  } else if (batch) {
    write_batch_line(out, answer);
  } else {
    write_general_result(out, coefficients, c, solver);
  }
  return solver.solvable() ? kSolved : kUnsolved;
}

// Out of memory, what the answer had written is taken back.
int solve_and_write(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error) {
  // The start of the line must be marked before anything is written, as drop_line() in the handler
  // goes back to it.
  out.begin_line();
  try {
    // The workspace is made inside the try so that running out of memory while it is built or
    // grows is caught as well. Exceptions of other types pass through to the caller.
    Workspace work;
    return solve_and_write(o, batch, coefficients, c, out, error, &work);
  } catch (const std::bad_alloc&) {
    out.drop_line();
    *error = "out of memory";
    return kTrouble;
  }
}

}  // namespace ldesolve::cli
