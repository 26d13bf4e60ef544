// Operands of the command line and of batch lines: integers of any size,
// an optional sign then decimal digits, kept in 64 bits when they fit.
#ifndef LDESOLVE_CLI_OPERAND_H
#define LDESOLVE_CLI_OPERAND_H

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/diagnostics.h"

namespace ldesolve::cli {

struct Number {
  std::string_view text;  // as written, sign included
  bool small;             // value holds it exactly
  std::int64_t value;
};

// Whether `text` is an integer operand; fills *number when it is.
bool parse_number(std::string_view text, Number* number);

// The value of a parsed number; `scratch` holds a NUL-terminated copy.
void number_value(const Number& number, mpz_class* value, std::string* scratch);

// Whether a number fits 32 bits (the dialogue's solver).
inline bool fits_int32(const Number& n) {
  return n.small && n.value >= INT32_MIN && n.value <= INT32_MAX;
}

// The blanks between the numbers of a batch line.
inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// What one batch line holds.
enum class LineKind { kBlank, kEquation, kInvalid };

// Splits a batch line into numbers: blanks (space, tab, vertical tab, form
// feed) separate them, '#' starts a comment. A carriage return is none of
// them: a line that holds one is invalid. An equation needs a coefficient
// and c; other lines (`equation` false) one number. For an invalid line
// *error says why.
LineKind split_line(std::string_view line, std::vector<Number>* numbers, Message* error,
                    bool equation = true);

// The message for a list of numbers that is too short to be an equation
// (fewer than a coefficient and c); empty when it is long enough.
Message too_few_operands(const std::vector<Number>& numbers);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_OPERAND_H
