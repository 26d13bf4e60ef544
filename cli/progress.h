// The progress indicators, one line on standard error after the first
// second: the batch's, shown only on a terminal that standard output does
// not write to, for a regular file; and that of one long computation.
#ifndef LDESOLVE_CLI_PROGRESS_H
#define LDESOLVE_CLI_PROGRESS_H

#include <csignal>
#include <cstdint>
#include <string>

#include "linear/counting.h"

namespace ldesolve::cli {

// Whether a progress line may go to `err`: a terminal, and not the one
// that `out` writes to, where it would come between the answers.
bool may_show_progress(int out, int err);

// A length of time as the progress lines give it: "12 seconds",
// "5 minutes", "3 hours", "2 days", "40 years", "a very long time" beyond
// a million years.
std::string duration_text(double seconds);

// Estimates above this many seconds are said at the start when standard
// output is not a terminal.
constexpr double kLongComputation = 10;

class Progress {
 public:
  // `size` is the file's size, 0 when it is not a regular file.
  Progress(const char* name, std::uint64_t size);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Called after every line; looks at the clock every few thousand lines.
  void tick(std::uint64_t lines, std::uint64_t bytes) {
    if (enabled_ && (lines & kLinesPerLook) == 0) look(lines, bytes);
  }
  // Clears the line if one is shown.
  void finish();

 private:
  static constexpr std::uint64_t kLinesPerLook = (1u << 14) - 1;
  void look(std::uint64_t lines, std::uint64_t bytes);

  const char* name_;
  std::uint64_t size_;
  bool enabled_;
  double start_ = 0;
  double last_ = 0;
};

// The progress of one long computation of the one-shot mode (a count, a
// Frobenius number), "ldesolve: WHAT: 42% done, about 3 minutes left", on
// a terminal whatever standard output is: the answer is written only once
// the line is cleared. While the line may show, the first Ctrl-C (SIGINT)
// asks the computation to stop, so that the line is cleared before the
// program ends by the signal; a second one ends it at once.
class ComputationProgress {
 public:
  // `what` names the computation in the line; it must outlive the object.
  // `expected` is the computation's own estimate of its seconds, 0 for
  // none: until the share done says better, the time left is taken from
  // it, and when it is long and standard output is not a terminal (the
  // answer goes down a pipe or into a file) one line on standard error says
  // so at the start ("ldesolve: counting will take about 5 hours").
  explicit ComputationProgress(const char* what, double expected = 0);
  ComputationProgress(const ComputationProgress&) = delete;
  ComputationProgress& operator=(const ComputationProgress&) = delete;
  // Clears the line and gives SIGINT back its former handler.
  ~ComputationProgress();

  // What the library calls with the share done: false after Ctrl-C.
  linear::Progress callback();
  // Clears the line and ends the program by SIGINT, after the computation
  // stopped for it.
  [[noreturn]] void end_by_interrupt();

 private:
  bool report(double done);

  const char* what_;
  bool enabled_;
  double expected_;
  double start_ = 0;
  double last_ = 0;
  struct sigaction former_ {};
};

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_PROGRESS_H
