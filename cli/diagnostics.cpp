// Quoting for the terminal, the operand messages, and the lines written to
// standard error, which clear the status line first.
#include "cli/diagnostics.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "arith/utf8.h"
#include "linear/written_lexer.h"

namespace ldesolve::cli {
namespace {

using ldesolve::arith::decode_utf8;

constexpr std::string_view kProgram = "ldesolve: ";

unsigned byte_at(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// Characters that a terminal would act on or that show as nothing: the C1
// controls, the line and paragraph separators and the noncharacters.
bool invisible(char32_t code) {
  return code <= 0x9F || code == 0x2028 || code == 0x2029 || (code >= 0xFDD0 && code <= 0xFDEF) ||
         (code & 0xFFFE) == 0xFFFE;
}

// The length of the character at the start of `text` when it can be shown
// as it is; 0 when its first byte must be escaped.
std::size_t shown_length(std::string_view text) {
  const unsigned c = byte_at(text, 0);
  if (c < 0x20 || c == 0x7F) return 0;
  if (c < 0x80) return 1;
  char32_t code = 0;
  const std::size_t length = decode_utf8(text, &code);
  return length == 0 || invisible(code) ? 0 : length;
}

// ASCII that a shell reads as more than itself, so that the word needs
// quotes; '#' and '~' only at its start.
bool shell_special(char c, std::size_t at) {
  if (c == '#' || c == '~') return at == 0;
  return std::string_view(" !\"$&'()*;<=>?[\\^`|").find(c) != std::string_view::npos;
}

// Whether a text that holds a single quote may go between double quotes
// for this character: nothing expands it there, and it is none of the
// shell's operator and glob characters, which single quotes show best.
bool double_quotable(char c, std::size_t at) {
  if (c == '#' || c == '~') return at == 0;
  return std::string_view("!\"$&()*;<=>?[\\^`|").find(c) == std::string_view::npos;
}

void append_escape(std::string& out, unsigned c) {
  constexpr std::string_view kNamed = "\aa\bb\ff\nn\rr\tt\vv";
  out += '\\';
  for (std::size_t i = 0; i < kNamed.size(); i += 2) {
    if (static_cast<unsigned char>(kNamed[i]) == c) {
      out += kNamed[i + 1];
      return;
    }
  }
  if (c == 0) {
    out += '0';
    return;
  }
  out += static_cast<char>('0' + (c >> 6));
  out += static_cast<char>('0' + ((c >> 3) & 7));
  out += static_cast<char>('0' + (c & 7));
}

// Writes all of `text` to standard error, whose failure has nowhere to be
// reported.
void write_error_stream(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool status_shown = false;

void write_line(std::string line) {
  clear_status();
  line += '\n';
  write_error_stream(line);
}

}  // namespace

std::string quoted(std::string_view text) {
  bool has_single_quote = false;
  bool plain_in_double_quotes = true;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = shown_length(text.substr(i));
    if (length == 0) {
      plain_in_double_quotes = false;
      break;
    }
    if (text[i] == '\'') has_single_quote = true;
    if (length == 1 && !double_quotable(text[i], i)) plain_in_double_quotes = false;
    i += length;
  }
  // "it's" reads better than 'it'\''s'.
  if (has_single_quote && plain_in_double_quotes) return "\"" + std::string(text) + "\"";

  std::string out = "'";
  bool escaping = false;  // inside $'...'
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = shown_length(text.substr(i));
    if (length == 0) {
      if (!escaping) out += "'$'";
      escaping = true;
      append_escape(out, byte_at(text, i));
      ++i;
      continue;
    }
    if (text[i] == '\'') {
      out += "'\\''";
      escaping = false;
    } else {
      if (escaping) out += "''";
      escaping = false;
      out.append(text.substr(i, length));
    }
    i += length;
  }
  out += '\'';
  return out;
}

std::string quoted_name(std::string_view name) {
  bool plain = !name.empty();
  for (std::size_t i = 0; i < name.size() && plain;) {
    const std::size_t length = shown_length(name.substr(i));
    // A colon too, so that "FILE:LINE:" cannot be misread.
    plain = length > 0 && !(length == 1 && (shell_special(name[i], i) || name[i] == ':'));
    i += length;
  }
  return plain ? std::string(name) : quoted(name);
}

Message::Message(std::string_view before, std::string_view operand, std::string_view after)
    : operand_at_(before.size()), operand_size_(operand.size()) {
  plain_.reserve(before.size() + operand.size() + after.size() + 2);
  plain_.append(before);
  plain_ += '\'';
  plain_.append(operand);
  plain_ += '\'';
  plain_.append(after);
}

std::string Message::escaped() const {
  if (operand_at_ == std::string::npos) return plain_;
  const std::string_view text = plain_;
  return std::string(text.substr(0, operand_at_)) +
         quoted(text.substr(operand_at_ + 1, operand_size_)) +
         std::string(text.substr(operand_at_ + operand_size_ + 2));
}

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// An integer with digit separators, "1,000", "-1_000_000" or "1'000":
// a sign, then digits, and separators only between two digits, at least
// one. *joined gets it without them.
bool separated_digits(std::string_view text, std::string* joined) {
  std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  joined->assign(text.substr(0, i));
  bool separated = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      *joined += c;
      continue;
    }
    const bool between =
        i > 0 && is_digit(text[i - 1]) && i + 1 < text.size() && is_digit(text[i + 1]);
    if (!between || (c != ',' && c != '_' && c != '\'')) return false;
    separated = true;
  }
  return separated;
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Whether a text that the written reader refuses only for its missing '='
// looks meant as a relation: it names an unknown and joins terms by '+',
// '-' or '*' ("2x+3y", "x - 1"). A lone term ("x", "4x", "1e5") is just
// not an integer, and neither is "0x1F".
bool looks_like_a_side(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
    ++start;
  if (start < text.size() && (text[start] == '-' || text[start] == '+')) ++start;
  if (text.size() > start + 1 && text[start] == '0' && is_letter(text[start + 1])) return false;
  bool joined = false;
  bool named = false;
  for (std::size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    joined = joined || c == '+' || c == '-' || c == '*';
    named = named || is_letter(c);
  }
  return joined && named;
}

// The written reader's message for a text that lacks only its '='.
bool missing_relation_sign(std::string_view text, Message* message) {
  text = text.substr(0, text.find('#'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.find('=') != std::string_view::npos || !looks_like_a_side(text)) return false;
  const linear::WrittenParse parse = linear::parse_written(text);
  if (parse.ok || parse.error.reason != "missing '='") return false;
  *message = written_fault(text, parse.error);
  return true;
}

}  // namespace

Message invalid_operand(std::string_view operand) {
  return invalid_operand(operand, operand);
}

Message invalid_operand(std::string_view operand, std::string_view line) {
  Message message;
  if (missing_relation_sign(line, &message)) return message;
  std::string joined;
  if (separated_digits(operand, &joined))
    return Message("invalid operand ", operand,
                   ": expected an integer; digit separators are not read: write " + joined);
  return Message("invalid operand ", operand, ": expected an integer");
}

Message written_fault(std::string_view text, const linear::WrittenError& e) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  const std::size_t content = std::min(text.find('#'), text.size());
  const std::size_t at = std::min(e.offset, text.size());
  const std::size_t separator = at == 0 ? std::string_view::npos : text.rfind(';', at - 1);
  std::size_t begin = separator == std::string_view::npos ? 0 : separator + 1;
  std::size_t end = std::min(text.find(';', at), content);
  if (end < at) end = at;
  while (begin < at && blank(text[begin]))
    ++begin;
  while (end > at && blank(text[end - 1]))
    --end;
  std::string_view relation = text.substr(begin, end - begin);
  std::size_t column = linear::written_internal::column_of(text.substr(begin), at - begin);
  if (relation.empty()) {
    relation = text;
    column = e.column;
  }
  const bool congruence =
      relation.find(linear::written_internal::kCongruentSign) != std::string_view::npos ||
      relation.find("mod") != std::string_view::npos;
  return Message(congruence ? "invalid congruence " : "invalid equation ", relation,
                 " at column " + std::to_string(column) + ": " + e.reason);
}

Message missing_operand() {
  return Message("missing operand");
}

Message missing_operand_after(std::string_view operand) {
  return Message("missing operand after ", operand, "");
}

Message line_out_of_memory() {
  return Message("line too long for the memory available");
}

void report(std::string_view text) {
  write_line(std::string(kProgram) + std::string(text));
}

int usage_error(std::string_view text) {
  write_line(std::string(kProgram) + std::string(text) +
             "\nTry 'ldesolve --help' for more information.");
  return kTrouble;
}

void report_line(std::string_view file, std::uint64_t line, const Message& message) {
  write_line(std::string(kProgram) + quoted_name(file) + ':' + std::to_string(line) + ": " +
             message.escaped());
}

void read_error(std::string_view file, int error) {
  write_line(std::string(kProgram) + "read error: " + quoted_name(file) + ": " +
             std::strerror(error));
}

void write_error(int error) {
  write_line(std::string(kProgram) + "write error: " + std::strerror(error));
}

void show_status(std::string_view text) {
  std::string line = "\r";
  line.append(text);
  line += "\033[K";
  write_error_stream(line);
  status_shown = true;
}

void clear_status() {
  if (!status_shown) return;
  write_error_stream("\r\033[K");
  status_shown = false;
}

}  // namespace ldesolve::cli
