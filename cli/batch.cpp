// Batch solving: the block reader's lines, the 32-bit fast path through
// the dialogue's solver, and the general path for everything else.
#include "cli/batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>
#include <vector>

#include "cli/counting.h"
#include "cli/diagnostics.h"
#include "cli/input.h"
#include "cli/json.h"
#include "cli/operand.h"
#include "cli/progress.h"
#include "cli/solve.h"
#include "cli/status.h"
#include "cli/text.h"
#include "cli/written_mode.h"
#include "solver/solver.h"

namespace cli {
namespace {

// The working storage of one batch, reused from line to line so that
// memory does not grow with the input.
struct Scratch {
  std::vector<Number> numbers;
  std::vector<mpz_class> coefficients;
  mpz_class c;
  std::string text;
  std::string error;
  Message problem;
  Workspace work;
  WrittenLines written;
};

// The answer for 32-bit a, b, c straight from solver::solve, written by the
// writers of every other answer over 64-bit integers.
int write_fast(bool json, std::int32_t a, std::int32_t b, std::int32_t c, Output& out) {
  const solver::Solution s = solver::solve(a, b, c);
  const std::int64_t a64 = a;
  const std::int64_t b64 = b;
  const std::int64_t c64 = c;
  const std::int64_t g = s.g;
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

class Batch {
 public:
  Batch(const Options& options, Output& out) : o_(options), out_(out) {}

  void run_file(const char* name, int fd, std::uint64_t size);
  int status() const { return status_; }
  // Whether memory ran out; the batch stops then.
  bool out_of_memory() const { return out_of_memory_; }
  void note(int status) {
    if (status > status_) status_ = status;
  }

 private:
  void solve_line(std::string_view line);
  void solve_frobenius_line();
  void line_error(const Message& message);

  const Options& o_;
  Output& out_;
  int status_ = kSolved;
  bool out_of_memory_ = false;
  const char* name_ = "-";
  std::uint64_t line_number_ = 0;
  Scratch scratch_;
};

void Batch::line_error(const Message& message) {
  report_line(name_, line_number_, message);
  if (o_.mode.json) {
    json_line_error(out_, name_, line_number_, message.plain());
  } else {
    out_.append("error\n");
  }
  note(kTrouble);
}

void Batch::solve_line(std::string_view line) {
  if (is_written_line(line)) {
    const int status = solve_written_line(o_, line, out_, &scratch_.problem, &scratch_.written);
    if (status == kTrouble) {
      line_error(scratch_.problem);
    } else {
      note(status);
    }
    return;
  }
  std::vector<Number>& numbers = scratch_.numbers;
  const bool frobenius = o_.mode.answer == Answer::kFrobenius;
  const LineKind kind = split_line(line, &numbers, &scratch_.problem, !frobenius);
  if (kind == LineKind::kBlank) return;
  if (kind == LineKind::kInvalid) {
    line_error(scratch_.problem);
    return;
  }
  if (frobenius) {
    solve_frobenius_line();
    return;
  }
  if (plain_two_unknowns(o_, numbers)) {
    note(write_fast(o_.mode.json, static_cast<std::int32_t>(numbers[0].value),
                    static_cast<std::int32_t>(numbers[1].value),
                    static_cast<std::int32_t>(numbers[2].value), out_));
    return;
  }
  std::vector<mpz_class>& coefficients = scratch_.coefficients;
  coefficients.resize(numbers.size() - 1);
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
    number_value(numbers[i], &coefficients[i], &scratch_.text);
  number_value(numbers.back(), &scratch_.c, &scratch_.text);
  const int status =
      solve_and_write(o_, true, coefficients, scratch_.c, out_, &scratch_.error, &scratch_.work);
  if (status == kTrouble) {
    line_error(Message(scratch_.error));
    return;
  }
  note(status);
}

// The line's numbers are all coefficients.
void Batch::solve_frobenius_line() {
  std::vector<mpz_class>& coefficients = scratch_.coefficients;
  coefficients.resize(scratch_.numbers.size());
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    number_value(scratch_.numbers[i], &coefficients[i], &scratch_.text);
  const int status = write_frobenius(o_.mode, coefficients, out_, &scratch_.error);
  if (status == kTrouble) {
    line_error(Message(scratch_.error));
    return;
  }
  note(status);
}

void Batch::run_file(const char* name, int fd, std::uint64_t size) {
  static LineReader reader;
  name_ = name;
  line_number_ = 0;
  reader.reset(fd, &out_);
  Progress progress(name, size);
  Line line{};
  while (reader.next(&line)) {
    ++line_number_;
    out_.begin_line();
    // Out of memory, the lines before this one are written and the batch
    // ends: what this line had written is taken back.
    try {
      if (line.too_long) {
        line_error(line_out_of_memory());
      } else {
        solve_line(line.text);
      }
    } catch (const std::bad_alloc&) {
      out_.drop_line();
      out_of_memory_ = true;
      note(kTrouble);
      break;
    }
    progress.tick(line_number_, reader.consumed());
    // A full disk or a closed pipe ends the batch: nothing more can be said.
    if (out_.error() != 0) break;
  }
  progress.finish();
  if (reader.error() != 0) {
    read_error(name, reader.error());
    note(kTrouble);
  }
}

}  // namespace

int run_batch(const Options& options, Output& out) {
  Batch batch(options, out);
  std::vector<std::string_view> files = options.operands;
  if (files.empty()) files.emplace_back("-");
  std::string name;
  for (const std::string_view file : files) {
    name.assign(file);
    const bool standard_input = file == "-";
    const int fd = standard_input ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      read_error(name, errno);
      batch.note(kTrouble);
      continue;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    batch.run_file(name.c_str(), fd, regular ? static_cast<std::uint64_t>(info.st_size) : 0);
    if (!standard_input) ::close(fd);
    if (batch.out_of_memory()) {
      report("out of memory");
      break;
    }
    if (out.error() != 0) break;
  }
  return batch.status();
}

}  // namespace cli
