// The answers about the solutions with every unknown >= 0 or >= 1, through
// linear/counting.h, and the Frobenius number.
#include "cli/counting.h"

#include <stdexcept>
#include <string_view>

#include "cli/diagnostics.h"
#include "cli/equation.h"
#include "cli/json.h"
#include "cli/progress.h"
#include "cli/status.h"
#include "cli/text.h"
#include "linear/counting.h"
#include "text/result_text.h"

namespace cli {
namespace {

// The summary shows this many solutions at most, as many as the
// dialogue's samples.
constexpr int kShown = text::kLastSample - text::kFirstSample + 1;

// Anything but kPositive becomes kNonnegative, kIntegers included, so callers must deal with
// kIntegers first: write_in_domain sends it to write_unbounded, and note_infinitude returns early.
solver::Domain library_domain(Domain domain) {
  return domain == Domain::kPositive ? solver::Domain::kPositive : solver::Domain::kNonnegative;
}

// Indices count from 0 and names from 1: index 0 is x1.
std::string unknown(std::size_t index) {
  return "x" + std::to_string(index + 1);
}

// Why the solutions are infinitely many, as the library states it.
std::string reason(const solver::Infinitude& why) {
  if (why.reason == solver::Infinitude::kZeroCoefficient)
    return "the coefficient of " + unknown(why.index) + " is 0";
  // Only this case reads why.other. With 3 and -2, adding 2 to x1 and 3 to x2 leaves the sum
  // unchanged and keeps both unknowns in the range, so one solution leads to endlessly many.
  return "the coefficients of " + unknown(why.index) + " and " + unknown(why.other) +
         " have opposite signs";
}

std::string infinitely_many(const solver::Infinitude& why) {
  return "infinitely many solutions: " + reason(why);
}

// The count, with the progress line and Ctrl-C in the one-shot mode.
solver::SolutionCount count_in(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                               solver::Domain domain, bool batch) {
  if (batch) return solver::count_solutions(coefficients, c, domain);
  ComputationProgress progress("counting");
  try {
    return solver::count_solutions(coefficients, c, domain, progress.callback());
  } catch (const solver::Cancelled&) {
    // This call must not return, since no value follows it for the function to give back.
    progress.end_by_interrupt();
  }
}

void write_count_line(Output& out, const solver::SolutionCount& count) {
  if (count.infinite()) {
    out.append("infinite\n");
    return;
  }
  out.append_integer(count.count);
  out.put('\n');
}

// "count", and "reason" when it is infinite.
void json_count(Output& out, const solver::SolutionCount& count) {
  out.append(",\"count\":");
  if (!count.infinite()) {
    // The count has no size limit; as a string it cannot be rounded by a JSON reader that keeps
    // numbers as doubles, which are exact only up to 2^53.
    out.put('"');
    out.append_integer(count.count);
    out.put('"');
    return;
  }
  out.append("\"infinite\",\"reason\":");
  json_string(out, reason(count.infinitude));
}

// One "x1 x2 ... xn" line, as --list writes the pairs of two unknowns.
void write_values(Output& out, const std::vector<mpz_class>& x) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i > 0) out.put(' ');
    out.append_integer(x[i]);
  }
  out.put('\n');
}

// Every solution, one line each, as the enumerator yields them: nothing
// is held but the current one, and a failed write ends the listing.
int list_text(const std::vector<mpz_class>& coefficients, const mpz_class& c, solver::Domain domain,
              Output& out, std::string* error) {
  try {
    solver::SolutionEnumerator solutions(coefficients, c, domain);
    bool any = false;
    // The error test comes before next(), so no further solution is computed once a write has
    // failed.
    while (out.error() == 0 && solutions.next()) {
      write_values(out, solutions.solution());
      any = true;
    }
    return any ? kSolved : kUnsolved;
  } catch (const solver::InfinitelyMany& e) {
    *error = "--list: the range holds " + infinitely_many(e.why());
    return kTrouble;
  }
}

// Unlike list_text, this does not catch InfinitelyMany: write_in_domain turns away an infinite
// count before calling it, and before the JSON object is opened.
void list_json(const std::vector<mpz_class>& coefficients, const mpz_class& c,
               solver::Domain domain, Output& out) {
  json_solutions_begin(out);
  solver::SolutionEnumerator solutions(coefficients, c, domain);
  // The flag is cleared in the loop's step, so a comma precedes each solution but the first.
  for (bool first = true; out.error() == 0 && solutions.next(); first = false) {
    if (!first) out.put(',');
    json_integers(out, solutions.solution());
  }
  json_solutions_end(out);
}

// After the general solution: how many solutions the range holds and the
// first of them, each with its check, or why they are infinitely many.
void write_summary(Output& out, const std::vector<mpz_class>& coefficients, const mpz_class& c,
                   solver::Domain domain, const solver::SolutionCount& count) {
  if (count.infinite()) {
    out.append("Infinitely many solutions in the range: ");
    out.append(reason(count.infinitude));
    out.append(".\n");
    return;
  }
  if (count.count == 0) {
    out.append("No solution in the range.\n");
    return;
  }
  out.append_integer(count.count);
  out.append(count.count == 1 ? " solution" : " solutions");
  if (count.count <= kShown) {
    out.append(" in the range:\n");
  } else {
    out.append(" in the range, the first ");
    out.append_integer(kShown);
    out.append(":\n");
  }
  // The infinite and zero counts have returned above, so the enumerator has a finite, nonempty
  // range to walk.
  solver::SolutionEnumerator solutions(coefficients, c, domain);
  mpz_class sum;
  for (int shown = 0; shown < kShown && out.error() == 0 && solutions.next(); ++shown) {
    const std::vector<mpz_class>& x = solutions.solution();
    // The sum is worked out afresh from the coefficients rather than copied from c, which makes
    // the printed row a real check: for 3 and 5 with x = (3, 2) it is 9 + 10 = 19.
    sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
      mpz_addmul(sum.get_mpz_t(), coefficients[i].get_mpz_t(), x[i].get_mpz_t());
    text::check_row(out, coefficients, x, sum);
  }
}

// --count and --list of all the integer solutions: none, the particular
// solution alone when the basis is empty, or infinitely many.
int write_unbounded(const Options& o, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error,
                    solver::LinearSolver* solver) {
  solver->solve(coefficients, c);
  const bool solvable = solver->solvable();
  // Each basis vector can be added any number of times, so a nonempty basis means infinitely many
  // solutions. 3 x1 = 6 has an empty basis and the single solution 2; 2 x1 + 4 x2 = 6 has one
  // basis vector.
  const bool infinite = solvable && solver->basis_size() > 0;
  const bool list = o.mode.answer == Answer::kList;
  // The refusal comes before any output, so that no half-written JSON object precedes the error.
  if (list && infinite) {
    *error = "--list: the range holds infinitely many solutions";
    return kTrouble;
  }
  const std::string_view count = infinite ? "infinite" : solvable ? "1" : "0";
  if (o.mode.json) {
    json_open(out, GeneralAnswer(coefficients, c, *solver));
    out.append(",\"count\":\"");
    out.append(count);
    out.put('"');
    if (list) {
      json_solutions_begin(out);
      // An infinite list was refused above, so the particular solution is the whole list. Without
      // a solution the JSON list stays empty, and the text form prints nothing.
      if (solvable) json_integers(out, solver->particular());
      json_solutions_end(out);
    }
    json_close(out);
  } else if (list) {
    if (solvable) write_values(out, solver->particular());
  } else {
    out.append(count);
    out.put('\n');
  }
  return solvable ? kSolved : kUnsolved;
}

mpz_class frobenius_in(const std::vector<mpz_class>& coefficients, bool batch) {
  if (batch) return solver::frobenius_number(coefficients);
  ComputationProgress progress("Frobenius number");
  try {
    return solver::frobenius_number(coefficients, progress.callback());
  } catch (const solver::Cancelled&) {
    // As in count_in, control must not come back from here.
    progress.end_by_interrupt();
  }
}

void write_frobenius_answer(const Mode& mode, const std::vector<mpz_class>& coefficients,
                            const mpz_class& frobenius, Output& out) {
  if (!mode.json) {
    out.append_integer(frobenius);
    out.put('\n');
    return;
  }
  out.append("{\"coefficients\":");
  json_integers(out, coefficients);
  out.append(",\"frobenius\":\"");
  out.append_integer(frobenius);
  out.append("\"}\n");
}

}  // namespace

int write_in_domain(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, Output& out, std::string* error,
                    solver::LinearSolver* solver) {
  if (o.mode.domain == Domain::kIntegers)
    return write_unbounded(o, coefficients, c, out, error, solver);
  const solver::Domain domain = library_domain(o.mode.domain);
  const bool list = o.mode.answer == Answer::kList;
  // A text listing needs no count beforehand and is streamed at once. The JSON listing goes on to
  // the count, which it writes ahead of the solutions.
  if (list && !o.mode.json) return list_text(coefficients, c, domain, out, error);
  const solver::SolutionCount count = count_in(coefficients, c, domain, batch);
  if (list && count.infinite()) {
    *error = "--list: the range holds " + infinitely_many(count.infinitude);
    return kTrouble;
  }
  // An infinite count is settled first, so count.count is consulted only when it is finite.
  const int status = count.infinite() || count.count > 0 ? kSolved : kUnsolved;
  if (o.mode.json) {
    // GeneralAnswer is built from the solver, so solve must have run on this same equation first.
    solver->solve(coefficients, c);
    json_open(out, GeneralAnswer(coefficients, c, *solver));
    json_count(out, count);
    if (list) list_json(coefficients, c, domain, out);
    json_close(out);
    return status;
  }
  if (batch || o.mode.answer == Answer::kCount) {
    write_count_line(out, count);
    // The one-shot count prints just "infinite" among the answers; the reason goes out through
    // report.
    if (!batch && count.infinite()) report(infinitely_many(count.infinitude));
    return status;
  }
  solver->solve(coefficients, c);
  // Here the equation has no integer solution at all. One with integer solutions but none in the
  // range goes on: 3 x1 + 5 x2 = 7 has (-1, 2) but nothing nonnegative, so its general solution is
  // printed, then the empty summary, and status is kUnsolved.
  if (!solver->solvable()) {
    write_general_result(out, coefficients, c, *solver);
    return kUnsolved;
  }
  write_general_solution(out, coefficients.size(), *solver);
  out.put('\n');
  write_summary(out, coefficients, c, domain, count);
  return status;
}

void note_infinitude(const Options& o, bool batch, const std::vector<mpz_class>& coefficients,
                     const mpz_class& c) {
  // Only a one-shot text count over a bounded domain without a box gets this note; the other modes
  // return before find_infinitude is called.
  if (batch || o.mode.json || o.mode.answer != Answer::kCount ||
      o.mode.domain == Domain::kIntegers || o.mode.boxed)
    return;
  const solver::Infinitude why =
      solver::find_infinitude(coefficients, c, library_domain(o.mode.domain));
  if (why.infinite()) report(infinitely_many(why));
}

int run_frobenius(const Mode& mode, const std::vector<Number>& operands, Output& out) {
  if (operands.empty()) return usage_error(missing_operand().escaped());
  std::vector<mpz_class> coefficients(operands.size());
  std::string scratch;
  for (std::size_t i = 0; i < operands.size(); ++i)
    number_value(operands[i], &coefficients[i], &scratch);
  try {
    // frobenius_in is evaluated as an argument, before the writer starts, so an exception from it
    // leaves nothing of this answer in the output.
    write_frobenius_answer(mode, coefficients, frobenius_in(coefficients, false), out);
    return kSolved;
  } catch (const std::invalid_argument& e) {
    // Coefficients the library rejects count as a usage error, while a length_error is reported as
    // plain trouble.
    return usage_error(e.what());
  } catch (const std::length_error& e) {
    report(e.what());
    return kTrouble;
  }
}

int write_frobenius(const Mode& mode, const std::vector<mpz_class>& coefficients, Output& out,
                    std::string* error) {
  try {
    write_frobenius_answer(mode, coefficients, frobenius_in(coefficients, true), out);
    // A batch line has a single error route, so both exceptions are caught through their common
    // base and their text is handed back for the caller to attach to the line.
    return kSolved;
  } catch (const std::logic_error& e) {  // invalid_argument, length_error
    *error = e.what();
    return kTrouble;
  }
}

}  // namespace cli
