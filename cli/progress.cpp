// Showing and clearing the batch's progress line.
#include "cli/progress.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace cli {
namespace {

constexpr double kFirstShowing = 1.0;  // seconds before the line appears
constexpr double kInterval = 0.25;     // seconds between updates

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

Progress::Progress(const char* name, std::uint64_t size)
    : name_(name), size_(size), enabled_(size > 0 && isatty(STDERR_FILENO) == 1) {
  if (enabled_) start_ = now();
}

void Progress::look(std::uint64_t lines, std::uint64_t bytes) {
  const double t = now();
  const double elapsed = t - start_;
  if (elapsed < kFirstShowing || t - last_ < kInterval) return;
  last_ = t;
  const double share =
      bytes >= size_ ? 100.0 : 100.0 * static_cast<double>(bytes) / static_cast<double>(size_);
  const double rate = static_cast<double>(lines) / elapsed;
  std::fprintf(stderr, "\rldesolve: %s: %3.0f%% read, %.0f lines/s\033[K", name_, share, rate);
  shown_ = true;
}

void Progress::finish() {
  if (shown_) std::fputs("\r\033[K", stderr);
  shown_ = false;
}

}  // namespace cli
