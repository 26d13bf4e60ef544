// The answers about the solutions with every unknown >= 0 or >= 1, through
// linear/counting.h, and the Frobenius number: what the options ask for,
// the progress line and Ctrl-C, and the exit statuses; the texts are
// answer/counting_text.h's.
#include "cli/counting_mode.h"

#include <stdexcept>
#include <string_view>

#include "answer/answer_views.h"
#include "answer/counting_text.h"
#include "answer/equation_text.h"
#include "answer/json.h"
#include "cli/diagnostics.h"
#include "cli/progress.h"
#include "cli/status.h"
#include "linear/counting.h"
#include "text/result_text.h"

namespace ldesolve::cli {

using ldesolve::answer::free_parameters_reason;
using ldesolve::answer::GeneralAnswer;
using ldesolve::answer::infinitely_many;
using ldesolve::answer::json_close;
using ldesolve::answer::json_count;
using ldesolve::answer::json_integers;
using ldesolve::answer::json_listing;
using ldesolve::answer::json_open;
using ldesolve::answer::json_solutions_begin;
using ldesolve::answer::json_solutions_end;
using ldesolve::answer::json_unbounded_count;
using ldesolve::answer::Output;
using ldesolve::answer::write_count_line;
using ldesolve::answer::write_domain_summary;
using ldesolve::answer::write_frobenius_answer;
using ldesolve::answer::write_general_result;
using ldesolve::answer::write_general_solution;
using ldesolve::answer::write_values;

namespace {

// Everything but kPositive maps to kNonnegative, kIntegers included, so a caller has to deal with
// kIntegers first; write_in_domain and note_infinitude both return before they get here with it.
linear::Domain library_domain(Domain domain) {
  return domain == Domain::kPositive ? linear::Domain::kPositive : linear::Domain::kNonnegative;
}

// The count, with the progress line and Ctrl-C in the one-shot mode.
linear::SolutionCount count_in(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                               linear::Domain domain, bool batch) {
  if (batch) return linear::count_solutions(coefficients, c, domain);
  // The estimate is worked out before counting starts, and only here: a batch line has already
  // returned without a progress object or a callback.
  ComputationProgress progress("counting",
                               linear::estimated_count_seconds(coefficients, c, domain));
  try {
    return linear::count_solutions(coefficients, c, domain, progress.callback());
  } catch (const linear::Cancelled&) {
    // Control must not come back from this call, since the function has no count to return after
    // it.
    progress.end_by_interrupt();
  }
}

// Every solution, one line each, as the enumerator yields them: nothing
// is held but the current one, and a failed write ends the listing.
int list_text(const std::vector<mpz_class>& coefficients, const mpz_class& c, linear::Domain domain,
              Output& out, std::string* error) {
  // The enumerator is built inside the try, so that InfinitelyMany becomes *error and kTrouble
  // whether construction or a later step throws it.
  try {
    linear::SolutionEnumerator solutions(coefficients, c, domain);
    bool any = false;
    // The write error is tested first, so that after a failed write no further solution is
    // computed.
    while (out.error() == 0 && solutions.next()) {
      write_values(out, solutions.solution());
      any = true;
    }
    // An empty range prints nothing; only the status tells it from a listing that found something.
    return any ? kSolved : kUnsolved;
  } catch (const linear::InfinitelyMany& e) {
    *error = "--list: the range holds " + infinitely_many(e.why());
    return kTrouble;
  }
}

// --count and --list of all the integer solutions: none, the particular
// solution alone when the basis is empty, or infinitely many.
int write_unbounded(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error,
                    linear::LinearSolver* solver) {
  solver->solve(coefficients, c);
  const bool solvable = solver->solvable();
  // The basis counts only when the equation is solvable. 2x + 3y = 1 has one basis vector and so
  // infinitely many solutions; 2x = 4 has an empty basis and just x = 2; 2x = 3 has none.
  const bool infinite = solvable && solver->basis_size() > 0;
  const bool list = o.mode.answer == Answer::kList;
  // Refused before json_open, because kTrouble promises that nothing has been written.
  if (list && infinite) {
    *error = "--list: the range holds infinitely many solutions: " +
             free_parameters_reason(solver->basis_size());
    return kTrouble;
  }
  if (o.mode.json) {
    json_open(out, GeneralAnswer(coefficients, c, *solver));
    json_unbounded_count(out, solvable, solver->basis_size());
    if (list) {
      json_solutions_begin(out);
      // An infinite listing has already been refused, so a solvable equation has an empty basis
      // here and the particular solution is the whole list.
      if (solvable) json_integers(out, solver->particular());
      json_solutions_end(out);
    }
    json_close(out);
  } else if (list) {
    if (solvable) write_values(out, solver->particular());
  } else {
    // The reason goes to standard error and only in the one-shot mode; the output keeps its single
    // word or digit.
    if (infinite && !batch)
      report("infinitely many solutions: " + free_parameters_reason(solver->basis_size()));
    out.append(infinite ? "infinite\n" : solvable ? "1\n" : "0\n");
  }
  return solvable ? kSolved : kUnsolved;
}

// Only Cancelled is handled here. The exceptions for coefficients without an answer pass through
// to run_frobenius and write_frobenius, which report them differently.
mpz_class frobenius_in(const std::vector<mpz_class>& coefficients, bool batch) {
  if (batch) return linear::frobenius_number(coefficients);
  ComputationProgress progress("Frobenius number");
  try {
    return linear::frobenius_number(coefficients, progress.callback());
  } catch (const linear::Cancelled&) {
    progress.end_by_interrupt();
  }
}

}  // namespace

int write_in_domain(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error,
                    linear::LinearSolver* solver) {
  if (o.mode.domain == Domain::kIntegers)
    return write_unbounded(o, batch, coefficients, c, out, error, solver);
  const linear::Domain domain = library_domain(o.mode.domain);
  const bool list = o.mode.answer == Answer::kList;
  // A text listing streams without being counted first. A JSON listing goes on, because its count
  // is written ahead of the solutions.
  if (list && !o.mode.json) return list_text(coefficients, c, domain, out, error);
  const linear::SolutionCount count = count_in(coefficients, c, domain, batch);
  // Only a JSON listing can get here with `list` set, and it must be turned down before json_open
  // writes anything.
  if (list && count.infinite()) {
    *error = "--list: the range holds " + infinitely_many(count.infinitude);
    return kTrouble;
  }
  // The status follows the range, not the integers: 2x + 3y = 1 has integer solutions but none
  // with both unknowns >= 0, so it gives kUnsolved there. Infinity is tested first, so
  // `count.count` is read only for a finite count.
  const int status = count.infinite() || count.count > 0 ? kSolved : kUnsolved;
  if (o.mode.json) {
    // The solver knows nothing of the domain; it supplies the general integer solution that the
    // JSON object shows beside the count for the range.
    solver->solve(coefficients, c);
    json_open(out, GeneralAnswer(coefficients, c, *solver));
    json_count(out, count);
    if (list) json_listing(out, coefficients, c, domain);
    json_close(out);
    return status;
  }
  if (batch || o.mode.answer == Answer::kCount) {
    write_count_line(out, count);
    if (!batch && count.infinite()) report(infinitely_many(count.infinitude));
    return status;
  }
  solver->solve(coefficients, c);
  // Without any integer solution there is no general solution to print and no range to summarize,
  // so the plain result is the whole answer.
  if (!solver->solvable()) {
    write_general_result(out, coefficients, c, *solver);
    return kUnsolved;
  }
  write_general_solution(out, coefficients.size(), *solver);
  out.put('\n');
  write_domain_summary(out, coefficients, c, domain, count);
  // This can still be kUnsolved after a general solution was printed, when none of its members
  // lies in the range.
  return status;
}

void note_infinitude(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                     const mpz_class& c) {
  // These conditions keep kIntegers away from library_domain and leave the other modes without a
  // note.
  if (batch || o.mode.json || o.mode.answer != Answer::kCount ||
      o.mode.domain == Domain::kIntegers || o.mode.boxed)
    return;
  // The cause is looked up directly from the coefficients and c, without counting the solutions
  // again.
  const linear::Infinitude why =
      linear::find_infinitude(coefficients, c, library_domain(o.mode.domain));
  if (why.infinite()) report(infinitely_many(why));
}

int run_frobenius(const Mode& mode, const std::vector<Number>& operands, Output& out) {
  if (operands.empty()) return usage_error(missing_operand().escaped());
  // Sized up front, so that number_value can fill each element in place; `scratch` is shared by
  // all the conversions.
  std::vector<mpz_class> coefficients(operands.size());
  std::string scratch;
  for (std::size_t i = 0; i < operands.size(); ++i)
    number_value(operands[i], &coefficients[i], &scratch);
  try {
    // The number is computed as an argument, before write_frobenius_answer runs, so an exception
    // from it leaves no partial answer in the output.
    write_frobenius_answer(out, mode.json, coefficients, frobenius_in(coefficients, false));
    return kSolved;
  } catch (const std::invalid_argument& e) {
    // Both failures end in kTrouble, but invalid_argument also prints the pointer to --help, while
    // length_error prints its reason alone.
    return usage_error(e.what());
  } catch (const std::length_error& e) {
    report(e.what());
    return kTrouble;
  }
}

int write_frobenius(const Mode& mode, const std::vector<mpz_class>& coefficients, Output& out,
                    std::string* error) {
  try {
    // Passing true leaves out the progress line. As in run_frobenius, the number is ready before
    // anything is written, which keeps the promise of no output for kTrouble.
    write_frobenius_answer(out, mode.json, coefficients, frobenius_in(coefficients, true));
    return kSolved;
  } catch (const std::logic_error& e) {  // invalid_argument, length_error
    *error = e.what();
    return kTrouble;
  }
}

}  // namespace ldesolve::cli
