// Operands of the command line and of batch lines: integers of any size,
// an optional sign then decimal digits, kept in 64 bits when they fit.
#ifndef LDESOLVE_CLI_OPERAND_H
#define LDESOLVE_CLI_OPERAND_H

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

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

// What one batch line holds.
enum class LineKind { kBlank, kEquation, kInvalid };

// Splits a batch line into numbers: blanks separate them, '#' starts a
// comment. For an invalid line *error says why.
LineKind split_line(std::string_view line, std::vector<Number>* numbers, std::string* error);

// The message for a list of numbers that is too short to be an equation
// (fewer than a coefficient and c); empty when it is long enough.
std::string too_few_operands(const std::vector<Number>& numbers);

}  // namespace cli

#endif  // LDESOLVE_CLI_OPERAND_H
