// JSON Lines output of the answers.
#include "answer/json.h"

#include "answer/equation_text.h"
#include "arith/utf8.h"

namespace ldesolve::answer {
namespace {

using ldesolve::arith::decode_utf8;

// Digits and a minus sign need no escaping, so the quotes are put directly without json_string.
void number(Output& out, const mpz_class& v) {
  out.put('"');
  out.append_integer(v);
  out.put('"');
}

void pair(Output& out, const mpz_class& x, const mpz_class& y) {
  out.put('[');
  number(out, x);
  out.put(',');
  number(out, y);
  out.put(']');
}

}  // namespace

void json_integers(Output& out, const std::vector<mpz_class>& values) {
  out.put('[');
  for (std::size_t i = 0; i < values.size(); ++i) {
    out.append(i == 0 ? "\"" : ",\"");
    out.append_integer(values[i]);
    out.put('"');
  }
  out.put(']');
}

void json_string(Output& out, std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out.put('"');
  while (!text.empty()) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and land in
    // the control character branch.
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == '"' || c == '\\') {
      out.put('\\');
      out.put(static_cast<char>(c));
    } else if (c < 0x20) {
      out.append("\\u00");
      out.put(kHex[c >> 4]);
      out.put(kHex[c & 15]);
    } else if (c >= 0x80) {
      char32_t code = 0;
      const std::size_t length = decode_utf8(text, &code);
      if (length == 0) {
        // Only the one undecodable byte is replaced and skipped, so decoding starts afresh at the
        // very next byte.
        out.append("\xEF\xBF\xBD");
      } else {
        out.append(text.substr(0, length));
        // Leaves the sequence's last byte for the remove_prefix(1) that ends every pass: a 3-byte
        // character drops 2 here and 1 there.
        text.remove_prefix(length - 1);
      }
    } else {
      out.put(static_cast<char>(c));
    }
    text.remove_prefix(1);
  }
  out.put('"');
}

// Starts with a comma, so it must follow another member of an object that is still open. An empty
// range gets its count but neither "first" nor "last".
void json_range(Output& out, const linear::InRange& range) {
  out.append(",\"count\":");
  if (range.infinite) {
    out.append("\"infinite\",\"reason\":");
    json_string(out, range_infinitude_reason(range));
    return;
  }
  number(out, range.count);
  if (range.empty) return;
  out.append(",\"first\":");
  pair(out, range.first_x, range.first_y);
  out.append(",\"last\":");
  pair(out, range.last_x, range.last_y);
}

void json_solutions_begin(Output& out) {
  out.append(",\"solutions\":[");
}

// `first` must be true for the opening pair alone, or the array's commas come out wrong.
void json_solution(Output& out, const mpz_class& x, const mpz_class& y, bool first) {
  if (!first) out.put(',');
  pair(out, x, y);
}

void json_solutions_end(Output& out) {
  out.put(']');
}

void json_steps_begin(Output& out) {
  out.append(",\"steps\":[");
}

void json_steps_end(Output& out) {
  out.put(']');
}

void json_close(Output& out) {
  out.append("}\n");
}

// Writes a whole object with its closing brace and newline, so json_close() must not follow. The
// line number is a bare JSON number, unlike the equations' integers.
void json_line_error(Output& out, std::string_view file, std::uint64_t line,
                     std::string_view message) {
  out.append("{\"file\":");
  json_string(out, file);
  out.append(",\"line\":");
  out.append_integer(line);
  out.append(",\"error\":");
  json_string(out, message);
  out.append("}\n");
}

void json_range_list(Output& out, const linear::TwoUnknowns& s, const linear::InRange& range,
                     const linear::Interval& x_range, const linear::Interval& y_range) {
  json_solutions_begin(out);
  // An empty range skips the walk but still gets its member, as "solutions":[].
  if (!range.empty) {
    linear::SolutionWalk walk(s, range, x_range, y_range);
    mpz_class x;
    mpz_class y;
    bool first = true;
    while (walk.next(&x, &y) && out.error() == 0) {
      json_solution(out, x, y, first);
      first = false;
    }
  }
  json_solutions_end(out);
}

}  // namespace ldesolve::answer
