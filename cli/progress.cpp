// Showing and clearing the batch's progress line, through the status line
// of the diagnostics, which clear it before any message.
#include "cli/progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <string>

#include "cli/diagnostics.h"

namespace cli {
namespace {

constexpr double kFirstShowing = 1.0;  // seconds before the line appears
constexpr double kInterval = 0.25;     // seconds between updates

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Whether two descriptors are open on the same terminal device.
bool same_terminal(int a, int b) {
  struct stat first {};
  struct stat second {};
  return isatty(a) == 1 && ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 &&
         S_ISCHR(first.st_mode) && S_ISCHR(second.st_mode) && first.st_rdev == second.st_rdev;
}

}  // namespace

bool may_show_progress(int out, int err) {
  return isatty(err) == 1 && !same_terminal(out, err);
}

Progress::Progress(const char* name, std::uint64_t size)
    : name_(name),
      size_(size),
      enabled_(size > 0 && may_show_progress(STDOUT_FILENO, STDERR_FILENO)) {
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
  std::array<char, 64> figures{};
  std::snprintf(figures.data(), figures.size(), ": %3.0f%% read, %.0f lines/s", share, rate);
  show_status("ldesolve: " + quoted_name(name_) + figures.data());
}

void Progress::finish() {
  clear_status();
}

}  // namespace cli
