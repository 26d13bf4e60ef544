// What the command line says on standard error: operands and file names
// quoted and escaped as a shell would read them back, the messages about
// operands and batch lines, and every "ldesolve: ..." line, written after
// the progress line is cleared. The exit statuses are in cli/status.h.
#ifndef LDESOLVE_CLI_DIAGNOSTICS_H
#define LDESOLVE_CLI_DIAGNOSTICS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/status.h"
#include "linear/written.h"

namespace ldesolve::cli {

// `text` in single quotes, in the form of a shell's $'...' escapes where
// it holds control characters, bytes that are not UTF-8 or NUL:
// 'a b', "it's", '6'$'\0', ''$'\033'']2;x'$'\a'.
std::string quoted(std::string_view text);

// A file name: as it is when a shell would read it so, else quoted().
std::string quoted_name(std::string_view name);

// A message that may quote one operand taken from the input. On standard
// error the operand is escaped (quoted()); in JSON, whose own escaping
// shows every byte, it stands as read between plain single quotes.
class Message {
 public:
  Message() = default;
  explicit Message(std::string_view text) : plain_(text) {}
  Message(std::string_view before, std::string_view operand, std::string_view after);

  bool empty() const { return plain_.empty(); }
  // The operand as read.
  const std::string& plain() const { return plain_; }
  // The operand escaped, for standard error.
  std::string escaped() const;

 private:
  std::string plain_;
  std::size_t operand_at_ = std::string::npos;  // where the operand's quotes start
  std::size_t operand_size_ = 0;
};

// "invalid operand 'x': expected an integer", and what a few operands are
// instead: "1,000" holds digit separators, which are not read; "2x+3y",
// a sum of terms that lacks only its '=', is named as the written reader
// names it (written_fault()).
Message invalid_operand(std::string_view operand);
// The same for an operand of a batch line that is not all of it: when the
// whole line is a sum of terms without '=', that is said of the line.
Message invalid_operand(std::string_view operand, std::string_view line);
// "invalid equation 'x*y = 1' at column 3: a product of unknowns is not
// linear": of the relation of `text` that holds the fault, between the ';'
// around it and before any comment, without the blanks around it, and the
// column within it; "invalid congruence" when it holds '≡' or "mod".
Message written_fault(std::string_view text, const linear::WrittenError& e);
Message missing_operand();
Message missing_operand_after(std::string_view operand);
// A batch line that did not fit in memory.
Message line_out_of_memory();

// "ldesolve: TEXT".
void report(std::string_view text);
// "ldesolve: TEXT" and the pointer to --help; returns kTrouble.
int usage_error(std::string_view text);
// "ldesolve: FILE:LINE: MESSAGE", the message escaped.
void report_line(std::string_view file, std::uint64_t line, const Message& message);
// "ldesolve: read error: FILE: REASON" for the errno `error`.
void read_error(std::string_view file, int error);
// "ldesolve: write error: REASON".
void write_error(int error);

// The status line (the batch's progress): shown in place of the last one,
// on the terminal's current line, and cleared before any other line.
void show_status(std::string_view text);
void clear_status();

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_DIAGNOSTICS_H
