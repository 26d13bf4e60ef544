// Showing and clearing the progress lines, through the status line of the
// diagnostics, which clear it before any message; and Ctrl-C during a long
// computation.
#include "cli/progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "cli/diagnostics.h"

namespace ldesolve::cli {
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

volatile std::sig_atomic_t interrupted = 0;

// The first SIGINT is noted for the computation to see; a second one, if
// the computation does not look soon enough, ends the program as SIGINT
// does by default.
extern "C" void note_interrupt(int signal_number) {
  if (interrupted != 0) {
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
  }
  interrupted = 1;
}

}  // namespace

bool may_show_progress(int out, int err) {
  return isatty(err) == 1 && !same_terminal(out, err);
}

std::string duration_text(double seconds) {
  struct Unit {
    const char* name;
    double seconds;
  };
  constexpr Unit kUnits[] = {
      {"year", 365.25 * 86400}, {"day", 86400}, {"hour", 3600}, {"minute", 60}, {"second", 1}};
  if (!(seconds < 1e6 * kUnits[0].seconds)) return "a very long time";  // NaN too
  for (const Unit& unit : kUnits) {
    // A unit is taken from 1.5 of it, so that 80 seconds stay seconds.
    if (seconds < 1.5 * unit.seconds && unit.seconds > 1) continue;
    const double count = std::max(1.0, std::round(seconds / unit.seconds));
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%.0f %s%s", count, unit.name, count == 1 ? "" : "s");
    return text.data();
  }
  return "1 second";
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

ComputationProgress::ComputationProgress(const char* what, double expected)
    : what_(what), enabled_(isatty(STDERR_FILENO) == 1), expected_(expected) {
  if (expected > kLongComputation && isatty(STDOUT_FILENO) != 1)
    cli::report(std::string(what_) + " will take about " + duration_text(expected));
  if (!enabled_) return;
  start_ = now();
  // A SIGINT that the shell has the program ignore stays ignored.
  struct sigaction noting {};
  noting.sa_handler = note_interrupt;
  sigemptyset(&noting.sa_mask);
  if (sigaction(SIGINT, nullptr, &former_) != 0 || former_.sa_handler == SIG_IGN) return;
  interrupted = 0;
  sigaction(SIGINT, &noting, nullptr);
}

// A Ctrl-C after the computation last looked still ends the program, by
// the former handler, before the answer is written.
ComputationProgress::~ComputationProgress() {
  if (!enabled_) return;
  clear_status();
  if (former_.sa_handler == SIG_IGN) return;
  sigaction(SIGINT, &former_, nullptr);
  if (interrupted != 0) std::raise(SIGINT);
}

linear::Progress ComputationProgress::callback() {
  if (!enabled_) return nullptr;
  return [this](double done) { return report(done); };
}

bool ComputationProgress::report(double done) {
  if (interrupted != 0) return false;
  const double t = now();
  if (t - start_ < kFirstShowing || t - last_ < kInterval) return true;
  last_ = t;
  // The share done says how long the rest takes once it is a few
  // hundredths; before, the computation's own estimate does.
  const double elapsed = t - start_;
  double left = -1;
  if (done >= 0.02) {
    left = elapsed * (1 - done) / done;
  } else if (expected_ > elapsed) {
    left = expected_ - elapsed;
  }
  std::array<char, 32> figures{};
  std::snprintf(figures.data(), figures.size(), ": %.0f%% done", 100.0 * done);
  std::string line = "ldesolve: " + std::string(what_) + figures.data();
  if (left >= 0) line += ", about " + duration_text(left) + " left";
  show_status(line);
  return true;
}

void ComputationProgress::end_by_interrupt() {
  clear_status();
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  std::_Exit(128 + SIGINT);
}

}  // namespace ldesolve::cli
