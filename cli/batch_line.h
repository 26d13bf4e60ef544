// One batch line solved into an output: the 32-bit fast path through the
// dialogue's solver, written relations, and the general path for
// everything else. The batch's one thread and each of its workers own one.
#ifndef LDESOLVE_CLI_BATCH_LINE_H
#define LDESOLVE_CLI_BATCH_LINE_H

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/diagnostics.h"
#include "cli/operand.h"
#include "cli/solve.h"
#include "cli/written_mode.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// What a batch line has to say on standard error, said once the answers
// before it are written.
struct LineReport {
  std::uint64_t line;
  Message message;
};

class LineSolver {
 public:
  explicit LineSolver(const Options& options) : o_(options) {}
  LineSolver(const LineSolver&) = delete;
  LineSolver& operator=(const LineSolver&) = delete;

  // The file that the next lines come from, as JSON errors name it; it must
  // outlive them.
  void set_file(const char* name) { name_ = name; }

  // Solves line `number` into `out` (`too_long`: it did not fit in memory
  // and only its error is written). False when memory ran out on the way:
  // what the line had written is taken back, and the batch must end.
  bool solve(std::string_view line, bool too_long, std::uint64_t number, Output& out);

  // The worst status of the lines so far.
  int status() const { return status_; }
  void reset_status() { status_ = kSolved; }
  // The lines' complaints since they were last taken, in line order.
  std::vector<LineReport>& reports() { return reports_; }

 private:
  void solve_line(std::string_view line, Output& out);
  void solve_frobenius_line(Output& out);
  void line_error(const Message& message, Output& out);
  void note(int status) {
    if (status > status_) status_ = status;
  }

  // The working storage, reused from line to line so that memory does not
  // grow with the input.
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

  const Options& o_;
  const char* name_ = "-";
  std::uint64_t line_number_ = 0;
  int status_ = kSolved;
  std::vector<LineReport> reports_;
  Scratch scratch_;
};

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_BATCH_LINE_H
