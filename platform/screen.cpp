// Colours and clearing as ANSI escape sequences, and the signal handlers
// that give the terminal back its own attributes whenever the program stops
// or dies.
#include "platform/screen.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ldesolve::platform {
namespace {

constexpr char kResetAttributes[] = "\033[0m";

// ANSI colour number of each PC colour 0 to 7 (the bright forms add 8).
constexpr std::array<int, 8> kAnsiOfPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Signals whose default action ends the program, and those that stop it.
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 3> kStoppingSignals = {SIGTSTP, SIGTTIN, SIGTTOU};

// Asked once: the answers cannot change while the program runs.
enum class Answer { kUnknown, kYes, kNo };
Answer escapes = Answer::kUnknown;
Answer colours = Answer::kUnknown;

bool is_set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

// A terminal named "dumb", or none at all, interprets no escape sequences.
bool writes_escapes() {
  if (escapes == Answer::kUnknown) {
    const char* term = std::getenv("TERM");
    const bool understood = is_set(term) && std::string_view(term) != "dumb";
    escapes = understood && isatty(STDOUT_FILENO) == 1 ? Answer::kYes : Answer::kNo;
  }
  return escapes == Answer::kYes;
}

// A non-empty NO_COLOR is the user's standing request for no colours.
bool writes_colours() {
  if (colours == Answer::kUnknown) {
    colours = writes_escapes() && !is_set(std::getenv("NO_COLOR")) ? Answer::kYes : Answer::kNo;
  }
  return colours == Answer::kYes;
}

// The SGR codes in force, read by the SIGCONT handler; 0 when none is set.
// While `colours_shown` is 0 the handlers leave the terminal alone.
volatile std::sig_atomic_t background_sgr = 0;
volatile std::sig_atomic_t text_sgr = 0;
volatile std::sig_atomic_t colours_shown = 0;

// Everything from here to the handlers is async-signal-safe: write(2), no
// stdio, no allocation.
void write_all(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, text, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

void write_reset() {
  write_all(kResetAttributes, sizeof kResetAttributes - 1);
}

// "\033[<code>m" for each code set, background first as scrinit sets them.
constexpr std::size_t kColourSequencesSize = 16;

void append_sgr(std::array<char, kColourSequencesSize>& text, std::size_t& n, int code) {
  if (code <= 0 || code > 999 || n + 7 > text.size()) return;
  text[n++] = '\033';
  text[n++] = '[';
  if (code >= 100) text[n++] = static_cast<char>('0' + code / 100);
  if (code >= 10) text[n++] = static_cast<char>('0' + code / 10 % 10);
  text[n++] = static_cast<char>('0' + code % 10);
  text[n++] = 'm';
}

void write_colours() {
  std::array<char, kColourSequencesSize> text{};
  std::size_t n = 0;
  append_sgr(text, n, background_sgr);
  append_sgr(text, n, text_sgr);
  write_all(text.data(), n);
}

void set_action(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // Held off while a handler runs, so that its writes reach the terminal
  // even from a background job (a blocked SIGTTOU lets them through) and no
  // stop or continue cuts into it. SA_RESTART keeps the dialogue's pending
  // read from failing with EINTR.
  for (const int s : kEndingSignals)
    sigaddset(&action.sa_mask, s);
  for (const int s : kStoppingSignals)
    sigaddset(&action.sa_mask, s);
  sigaddset(&action.sa_mask, SIGCONT);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

void unblock(int signal_number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The signal's default action, taken at once: it was raised while blocked
// and is delivered as soon as it is unblocked.
void take_default_action(int signal_number) {
  set_action(signal_number, SIG_DFL);
  raise(signal_number);
  unblock(signal_number);
}

extern "C" void reset_and_end(int signal_number) {
  if (colours_shown != 0) write_reset();
  take_default_action(signal_number);
}

// Returns after SIGCONT; the SIGCONT handler, held off until then, sets the
// colours again.
extern "C" void reset_and_stop(int signal_number) {
  const int saved_errno = errno;
  if (colours_shown != 0) write_reset();
  take_default_action(signal_number);
  set_action(signal_number, reset_and_stop);
  errno = saved_errno;
}

// Only a job in the terminal's foreground repaints: one continued in the
// background would colour the shell's own prompt.
extern "C" void colours_again(int /*signal_number*/) {
  const int saved_errno = errno;
  if (colours_shown != 0 && tcgetpgrp(STDOUT_FILENO) == getpgrp()) write_colours();
  errno = saved_errno;
}

// A signal ignored when the program started (nohup, a background job of a
// script) stays ignored.
void catch_unless_ignored(int signal_number, void (*handler)(int)) {
  struct sigaction current {};
  if (sigaction(signal_number, nullptr, &current) != 0) return;
  if (current.sa_handler == SIG_IGN) return;
  set_action(signal_number, handler);
}

void restore_attributes_when_done() {
  static bool armed = false;
  if (armed) return;
  armed = true;
  for (const int s : kEndingSignals)
    catch_unless_ignored(s, reset_and_end);
  for (const int s : kStoppingSignals)
    catch_unless_ignored(s, reset_and_stop);
  catch_unless_ignored(SIGCONT, colours_again);
}

// SGR code: 30 + n (text) or 40 + n (background); bright forms at 90 and 100.
int sgr_code(long colour, int normal_base) {
  const auto pc = static_cast<unsigned>(colour) & 15U;
  const int base = pc >= 8 ? normal_base + 60 : normal_base;
  return base + kAnsiOfPcColour[pc & 7U];
}

void set_colour(long colour, int normal_base, volatile std::sig_atomic_t& code) {
  if (!writes_colours()) return;
  code = sgr_code(colour, normal_base);
  colours_shown = 1;
  restore_attributes_when_done();
  std::array<char, kColourSequencesSize> text{};
  std::size_t n = 0;
  append_sgr(text, n, code);
  std::fwrite(text.data(), 1, n, stdout);
}

}  // namespace

void select_video_mode(int /*mode*/) {}

void set_background(long colour) {
  set_colour(colour, 40, background_sgr);
}

void set_text_colour(int colour) {
  set_colour(colour, 30, text_sgr);
}

void clear_screen() {
  if (!writes_escapes()) return;
  std::fputs("\033[2J\033[H", stdout);
}

void restore_default_attributes() {
  if (colours_shown == 0) return;
  colours_shown = 0;
  std::fputs(kResetAttributes, stdout);
}

}  // namespace ldesolve::platform
