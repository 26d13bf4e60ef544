// The batch's progress indicator: one line on standard error, shown only
// on a terminal that standard output does not write to, for a regular
// file, after the first second.
#ifndef LDESOLVE_CLI_PROGRESS_H
#define LDESOLVE_CLI_PROGRESS_H

#include <cstdint>

namespace cli {

// Whether a progress line may go to `err`: a terminal, and not the one
// that `out` writes to, where it would come between the answers.
bool may_show_progress(int out, int err);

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

}  // namespace cli

#endif  // LDESOLVE_CLI_PROGRESS_H
