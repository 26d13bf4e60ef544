// Solving one batch line: its kind decided from its text, then the
// narrowest route that answers it.
#include "cli/batch_line.h"

#include <new>

#include "answer/equation_text.h"
#include "answer/json.h"
#include "cli/counting_mode.h"
#include "cli/status.h"
#include "solver/solver.h"

namespace ldesolve::cli {

using ldesolve::answer::json_close;
using ldesolve::answer::json_line_error;
using ldesolve::answer::json_open;
using ldesolve::answer::Output;
using ldesolve::answer::PairAnswer;
using ldesolve::answer::write_batch_line;

namespace {

// The answer for 32-bit a, b, c straight from ldesolve::solver::solve, written by the
// writers of every other answer over 64-bit integers.
int write_fast(bool json, std::int32_t a, std::int32_t b, std::int32_t c, Output& out) {
  const ldesolve::solver::Solution s = ldesolve::solver::solve(a, b, c);
  const std::int64_t a64 = a;
  const std::int64_t b64 = b;
  const std::int64_t c64 = c;
  const std::int64_t g = s.g;
  // The quotients are taken only when there are solutions and g is not zero, which keeps the
  // divisions below from dividing by zero; otherwise both stay 0. With g = 2, the equation 6x + 4y
  // = 10 gives b_over_g = 2 and a_over_g = 3.
  const bool steps = s.solvable && g != 0;
  const std::int64_t b_over_g = steps ? b64 / g : 0;
  const std::int64_t a_over_g = steps ? a64 / g : 0;
  const PairAnswer<std::int64_t> answer(a64, b64, c64, s.solvable, g, s.x0, s.y0, b_over_g,
                                        a_over_g);
  if (json) {
    json_open(out, answer);
    json_close(out);
  } else {
    write_batch_line(out, answer);
  }
  return s.solvable ? kSolved : kUnsolved;
}

bool plain_two_unknowns(const Options& o, const std::vector<Number>& numbers) {
  return numbers.size() == 3 && o.mode.plain() && fits_int32(numbers[0]) &&
         fits_int32(numbers[1]) && fits_int32(numbers[2]);
}

}  // namespace

// begin_line() must come before any output of the line, since drop_line() takes back what follows
// it. Only std::bad_alloc is caught here: linear::LatticeUnavailable passes through to the caller,
// which has to drop the line itself, as solve_block() does. A line that is merely wrong still
// returns true, so the batch goes on.
bool LineSolver::solve(std::string_view line, bool too_long, std::uint64_t number, Output& out) {
  line_number_ = number;
  out.begin_line();
  try {
    if (too_long) {
      line_error(line_out_of_memory(), out);
    } else {
      solve_line(line, out);
    }
  } catch (const std::bad_alloc&) {
    out.drop_line();
    note(kTrouble);
    return false;
  }
  return true;
}

// The report is stored with its line number instead of being printed, because a worker may run far
// ahead of the answers already written. The output still gets an entry for the line, so a reader
// can match answers to lines.
void LineSolver::line_error(const Message& message, Output& out) {
  reports_.push_back({line_number_, message});
  if (o_.mode.json) {
    json_line_error(out, name_, line_number_, message.plain());
  } else {
    out.append("error\n");
  }
  note(kTrouble);
}

void LineSolver::solve_line(std::string_view line, Output& out) {
  if (is_written_line(line)) {
    const int status = solve_written_line(o_, line, out, &scratch_.problem, &scratch_.written);
    if (status == kTrouble) {
      line_error(scratch_.problem, out);
    } else {
      note(status);
    }
    return;
  }
  std::vector<Number>& numbers = scratch_.numbers;
  const bool frobenius = o_.mode.answer == Answer::kFrobenius;
  const LineKind kind = split_line(line, &numbers, &scratch_.problem, !frobenius);
  // A blank line writes nothing and leaves the status as it was.
  if (kind == LineKind::kBlank) return;
  if (kind == LineKind::kInvalid) {
    line_error(scratch_.problem, out);
    return;
  }
  if (frobenius) {
    solve_frobenius_line(out);
    return;
  }
  if (o_.mode.question != Question::kNone) {
    line_error(Message(std::string(question_name(o_.mode.question)) +
                       " needs written relations, such as 'x + y <= 5'"),
               out);
    return;
  }
  if (plain_two_unknowns(o_, numbers)) {
    note(write_fast(o_.mode.json, static_cast<std::int32_t>(numbers[0].value),
                    static_cast<std::int32_t>(numbers[1].value),
                    static_cast<std::int32_t>(numbers[2].value), out));
    return;
  }
  std::vector<mpz_class>& coefficients = scratch_.coefficients;
  // The last number is the right-hand side and the others are coefficients: 2 3 4 10 gives the
  // coefficients 2, 3, 4 and the constant 10. Resizing the kept vector reuses its storage from
  // line to line.
  coefficients.resize(numbers.size() - 1);
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
    number_value(numbers[i], &coefficients[i], &scratch_.text);
  number_value(numbers.back(), &scratch_.c, &scratch_.text);
  const int status =
      solve_and_write(o_, true, coefficients, scratch_.c, out, &scratch_.error, &scratch_.work);
  if (status == kTrouble) {
    line_error(Message(scratch_.error), out);
    return;
  }
  note(status);
}

// The line's numbers are all coefficients.
void LineSolver::solve_frobenius_line(Output& out) {
  // Relies on split_line() having just filled scratch_.numbers. No number is set aside as a
  // constant here, so the size is not reduced by one.
  std::vector<mpz_class>& coefficients = scratch_.coefficients;
  coefficients.resize(scratch_.numbers.size());
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    number_value(scratch_.numbers[i], &coefficients[i], &scratch_.text);
  const int status = write_frobenius(o_.mode, coefficients, out, &scratch_.error);
  if (status == kTrouble) {
    line_error(Message(scratch_.error), out);
    return;
  }
  note(status);
}

}  // namespace ldesolve::cli
