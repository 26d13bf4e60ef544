// Parsing integer operands and splitting batch lines into them.
#include "cli/operand.h"

#include "arith/decimal_mpz.h"
#include "wide/gmp.h"

namespace ldesolve::cli {
namespace {

// 18 digits always fit 63 bits.
constexpr std::size_t kSmallDigits = 18;

}  // namespace

// The whole text is checked, but just the first 18 digits are accumulated, so magnitude cannot
// overflow. A longer number gets small false and value 0, and number_value reads it from text.
// Leading zeros count towards the 18, so nineteen characters ending in 5 after zeros are not
// small.
bool parse_number(std::string_view text, Number* number) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  // Empty text and a lone sign both end here.
  if (i == text.size()) return false;
  std::uint64_t magnitude = 0;
  for (std::size_t j = i; j < text.size(); ++j) {
    // A character below '0' gives a negative difference, which wraps to a large unsigned value, so
    // one comparison rejects both sides.
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[j]) - '0');
    if (digit > 9) return false;
    if (j - i < kSmallDigits) magnitude = magnitude * 10 + digit;
  }
  // The view is kept, not copied, so the characters must outlive the Number.
  number->text = text;
  number->small = text.size() - i <= kSmallDigits;
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
  number->value = number->small ? (negative ? -signed_magnitude : signed_magnitude) : 0;
  return true;
}

void number_value(const Number& number, mpz_class* value, std::string* scratch) {
  if (number.small) {
    wide::set(*value, number.value);
    return;
  }
  // A number that is not small has at least 19 digits, so digits[0] exists.
  std::string_view digits = number.text;
  const bool negative = digits[0] == '-';
  if (negative || digits[0] == '+') digits.remove_prefix(1);
  arith::set_decimal(value->get_mpz_t(), digits, negative, scratch);
}

LineKind split_line(std::string_view line, std::vector<Number>* numbers, Message* error,
                    bool equation) {
  numbers->clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '#') break;
    if (is_blank(c)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    // A '#' ends a word even without a blank: "12#x" yields 12.
    while (end < line.size() && !is_blank(line[end]) && line[end] != '#')
      ++end;
    const std::string_view word = line.substr(i, end - i);
    Number number{};
    if (!parse_number(word, &number)) {
      *error = invalid_operand(word, line.substr(0, line.find('#')));
      return LineKind::kInvalid;
    }
    numbers->push_back(number);
    i = end;
  }
  if (numbers->empty()) return LineKind::kBlank;
  if (!equation) return LineKind::kEquation;
  *error = too_few_operands(*numbers);
  return error->empty() ? LineKind::kEquation : LineKind::kInvalid;
}

Message too_few_operands(const std::vector<Number>& numbers) {
  if (numbers.empty()) return missing_operand();
  if (numbers.size() == 1) return missing_operand_after(numbers[0].text);
  return {};
}

}  // namespace ldesolve::cli
