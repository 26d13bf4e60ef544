#include "platform/screen.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

constexpr char kResetAttributes[] = "\033[0m";

// ANSI colour number of each PC colour 0 to 7 (the bright forms add 8).
constexpr std::array<int, 8> kAnsiOfPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Asked once: the answer cannot change while the program runs.
enum class Output { kUnknown, kTerminal, kOther };
Output output = Output::kUnknown;

bool writes_to_terminal() {
  if (output == Output::kUnknown) {
    output = isatty(STDOUT_FILENO) == 1 ? Output::kTerminal : Output::kOther;
  }
  return output == Output::kTerminal;
}

void reset_at_exit() {
  std::fputs(kResetAttributes, stdout);
}

// Only async-signal-safe calls here: write the reset directly, then let the
// signal take its default course.
extern "C" void reset_on_signal(int signal_number) {
  const ssize_t ignored = write(STDOUT_FILENO, kResetAttributes, sizeof kResetAttributes - 1);
  (void)ignored;
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void restore_attributes_when_done() {
  static bool armed = false;
  if (armed) return;
  armed = true;
  std::atexit(reset_at_exit);
  std::signal(SIGINT, reset_on_signal);
  std::signal(SIGTERM, reset_on_signal);
  std::signal(SIGHUP, reset_on_signal);
}

// SGR code: 30 + n (text) or 40 + n (background); bright forms at 90 and 100.
int sgr_code(long colour, int normal_base) {
  const auto pc = static_cast<unsigned>(colour) & 15U;
  const int base = pc >= 8 ? normal_base + 60 : normal_base;
  return base + kAnsiOfPcColour[pc & 7U];
}

void set_colour(long colour, int normal_base) {
  if (!writes_to_terminal()) return;
  restore_attributes_when_done();
  std::printf("\033[%dm", sgr_code(colour, normal_base));
}

}  // namespace

void select_video_mode(int /*mode*/) {}

void set_background(long colour) {
  set_colour(colour, 40);
}

void set_text_colour(int colour) {
  set_colour(colour, 30);
}

void clear_screen() {
  if (!writes_to_terminal()) return;
  std::fputs("\033[2J\033[H", stdout);
}

}  // namespace platform
