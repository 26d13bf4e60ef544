// The batch's progress indicator: one line on standard error, shown only
// on a terminal, for a regular file, after the first second.
#ifndef LDESOLVE_CLI_PROGRESS_H
#define LDESOLVE_CLI_PROGRESS_H

#include <cstdint>

namespace cli {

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
  // Clears the line if one was shown.
  void finish();

 private:
  static constexpr std::uint64_t kLinesPerLook = (1u << 14) - 1;
  void look(std::uint64_t lines, std::uint64_t bytes);

  const char* name_;
  std::uint64_t size_;
  bool enabled_;
  bool shown_ = false;
  double start_ = 0;
  double last_ = 0;
};

}  // namespace cli

#endif  // LDESOLVE_CLI_PROGRESS_H
