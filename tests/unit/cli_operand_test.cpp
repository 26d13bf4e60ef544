// Operands and batch lines: what is an integer, its value in 64 bits or
// GMP, and how a line splits into numbers, comments and blanks.
#include "cli/operand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::string_literals::operator""s;

// Each row is parsed, then its value is rebuilt through GMP and compared as text. The rows put the
// border of the 64-bit form at 18 digits, whatever the number's size: 999999999999999999 is small,
// and 1000000000000000000 is not, although it would still fit in 63 bits.
TEST(CliOperand, ParsesSignedDecimalIntegersOnly) {
  const struct {
    // The row's own source line, printed on a mismatch, since every row is checked by the same few
    // statements below.
    int line;
    std::string text;
    bool valid;
    // Whether the number is expected in the built-in integer form; if not, it is read through
    // number_value only.
    bool small;
    // The canonical decimal spelling: no plus sign, no leading zeros and no negative zero, so
    // "000123" must give "123" and "-0" must give "0".
    std::string value;
  } cases[] = {
      {__LINE__, "0", true, true, "0"},
      {__LINE__, "-0", true, true, "0"},
      {__LINE__, "+17", true, true, "17"},
      {__LINE__, "-17", true, true, "-17"},
      {__LINE__, "000123", true, true, "123"},
      {__LINE__, "999999999999999999", true, true, "999999999999999999"},
      {__LINE__, "-999999999999999999", true, true, "-999999999999999999"},
      // Either side of 32 bits, which a long may have.
      {__LINE__, "2147483647", true, true, "2147483647"},
      {__LINE__, "2147483648", true, true, "2147483648"},
      {__LINE__, "-2147483648", true, true, "-2147483648"},
      {__LINE__, "-2147483649", true, true, "-2147483649"},
      {__LINE__, "4294967295", true, true, "4294967295"},
      {__LINE__, "4294967296", true, true, "4294967296"},
      {__LINE__, "-4294967297", true, true, "-4294967297"},
      {__LINE__, "+281474976710656", true, true, "281474976710656"},
      // 19 digits may overflow 63 bits: kept for GMP, as all longer ones.
      {__LINE__, "1000000000000000000", true, false, "1000000000000000000"},
      {__LINE__, "-9223372036854775808", true, false, "-9223372036854775808"},
      {__LINE__, "+123456789012345678901234567890", true, false, "123456789012345678901234567890"},
      {__LINE__, "", false, false, ""},
      {__LINE__, "-", false, false, ""},
      {__LINE__, "+", false, false, ""},
      {__LINE__, "+-1", false, false, ""},
      {__LINE__, "1-", false, false, ""},
      {__LINE__, " 1", false, false, ""},
      {__LINE__, "1e5", false, false, ""},
      {__LINE__, "0x10", false, false, ""},
      {__LINE__, "1.0", false, false, ""},
      {__LINE__, "1\0"s, false, false, ""},
      {__LINE__, "\xd9\xa3", false, false, ""},  // a digit, but not a decimal one of ASCII
  };
  for (const auto& c : cases) {
    ldesolve::cli::Number number{};
    // An ASSERT leaves the whole test at the first wrong verdict, because the checks below would
    // read a number that was not parsed as expected.
    ASSERT_EQ(ldesolve::cli::parse_number(c.text, &number), c.valid) << "line " << c.line;
    // After a refusal nothing is read from the number, so the table leaves open what parse_number
    // stores in that case.
    if (!c.valid) continue;
    EXPECT_EQ(number.small, c.small) << "line " << c.line;
    mpz_class value;
    std::string scratch;
    // Small and large numbers take the same path here, so number_value is tried on both forms.
    ldesolve::cli::number_value(number, &value, &scratch);
    EXPECT_EQ(value.get_str(), c.value) << "line " << c.line;
    // The built-in value is compared only for small rows; a row such as -9223372036854775808 is
    // checked through GMP alone.
    if (c.small) {
      EXPECT_EQ(std::to_string(number.value), c.value) << "line " << c.line;
    }
  }
}

// Both ends of the 32-bit range belong to it: -2147483648 and 2147483647 fit, and one step beyond
// either does not. The 20-digit row is past the 18-digit border of the small form, so the answer
// must be right for numbers kept for GMP too.
TEST(CliOperand, TellsThirtyTwoBitsApart) {
  const struct {
    int line;
    std::string text;
    bool fits;
  } cases[] = {
      {__LINE__, "2147483647", true},  {__LINE__, "2147483648", false},
      {__LINE__, "-2147483648", true}, {__LINE__, "-2147483649", false},
      {__LINE__, "0", true},           {__LINE__, "99999999999999999999", false},
  };
  for (const auto& c : cases) {
    ldesolve::cli::Number number{};
    // Every text in this table is a valid integer, so a refusal here is a failure of parsing and
    // not of the range test.
    ASSERT_TRUE(ldesolve::cli::parse_number(c.text, &number)) << "line " << c.line;
    EXPECT_EQ(ldesolve::cli::fits_int32(number), c.fits) << "line " << c.line;
  }
}

// Blanks are space, tab, vertical tab and form feed. A '#' ends the line's content even directly
// after a digit, so "1 2#3" holds two numbers. One number alone is invalid, while none at all is a
// blank line.
TEST(CliOperand, SplitsBatchLines) {
  using ldesolve::cli::LineKind;
  const struct {
    int line;
    std::string text;
    LineKind kind;
    std::vector<std::string> numbers;  // or, for an invalid line, its message
  } cases[] = {
      {__LINE__, "", LineKind::kBlank, {}},
      {__LINE__, " \t\v\f ", LineKind::kBlank, {}},
      {__LINE__, "# 1 2 3", LineKind::kBlank, {}},
      {__LINE__, "   #", LineKind::kBlank, {}},
      {__LINE__, "# ends with a CR\r", LineKind::kBlank, {}},
      {__LINE__, "172 20 1000", LineKind::kEquation, {"172", "20", "1000"}},
      {__LINE__, "\t-1\v+2\f3 ", LineKind::kEquation, {"-1", "+2", "3"}},
      {__LINE__, "1 2#3", LineKind::kEquation, {"1", "2"}},
      {__LINE__, "1 2 # \x01\xff", LineKind::kEquation, {"1", "2"}},
      {__LINE__, "5 10", LineKind::kEquation, {"5", "10"}},
      {__LINE__, "7", LineKind::kInvalid, {"missing operand after '7'"}},
      {__LINE__, " +7 # c", LineKind::kInvalid, {"missing operand after '+7'"}},
      {__LINE__, "1 x 2", LineKind::kInvalid, {"invalid operand 'x': expected an integer"}},
      {__LINE__, "1 2 3-", LineKind::kInvalid, {"invalid operand '3-': expected an integer"}},
      // A CR is no blank: 4 6 5 after a lone CR is not a second equation.
      {__LINE__,
       "2 3 40\r4 6 5",
       LineKind::kInvalid,
       {"invalid operand '40\r4': expected an integer"}},
      {__LINE__, "2 3 40 \r", LineKind::kInvalid, {"invalid operand '\r': expected an integer"}},
      {__LINE__, "6\0 10 15"s, LineKind::kInvalid, {"invalid operand '6\0': expected an integer"s}},
  };
  for (const auto& c : cases) {
    std::vector<ldesolve::cli::Number> numbers;
    ldesolve::cli::Message error;
    // The kind is settled first, since it decides whether the numbers or the message is
    // meaningful.
    ASSERT_EQ(ldesolve::cli::split_line(c.text, &numbers, &error), c.kind) << "line " << c.line;
    if (c.kind == LineKind::kInvalid) {
      // The message is wrapped in a vector of one element to be compared with the column that
      // otherwise holds the numbers. For the row "7" both sides are {"missing operand after '7'"}.
      EXPECT_EQ(std::vector<std::string>{error.plain()}, c.numbers) << "line " << c.line;
      continue;
    }
    // The numbers are compared as they were written, not by value: "+2" must keep its sign here,
    // whereas number_value would give "2". For a blank line both lists must be empty.
    std::vector<std::string> texts;
    for (const ldesolve::cli::Number& number : numbers)
      texts.emplace_back(number.text);
    EXPECT_EQ(texts, c.numbers) << "line " << c.line;
  }
}

// The message depends on how many numbers there are: none, one, which is then quoted, or two,
// which is enough and gives an empty message.
TEST(CliOperand, NamesWhatIsMissing) {
  std::vector<ldesolve::cli::Number> numbers;
  EXPECT_EQ(ldesolve::cli::too_few_operands(numbers).plain(), "missing operand");
  ldesolve::cli::Number number{};
  ASSERT_TRUE(ldesolve::cli::parse_number("-12", &number));
  numbers.push_back(number);
  EXPECT_EQ(ldesolve::cli::too_few_operands(numbers).plain(), "missing operand after '-12'");
  // The same number twice counts as two operands; only the count matters, not whether the values
  // differ.
  numbers.push_back(number);
  EXPECT_TRUE(ldesolve::cli::too_few_operands(numbers).empty());
}

}  // namespace
