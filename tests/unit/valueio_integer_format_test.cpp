// Integer display and digit grouping, called directly.
#include "valueio/integer_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace ldesolve::valueio::internal;

TEST(GroupDigits, InsertsSeparatorsIntoTheNumberOnly) {
  struct Case {
    int line;
    const char* number;
    const char* grouped;
  };
  const Case cases[] = {
      {__LINE__, "1000", "1,000"},
      {__LINE__, "-1234567", "-1,234,567"},
      {__LINE__, "999", "999"},
      {__LINE__, "-100", "-100"},
      {__LINE__, "-999", "-999"},
      {__LINE__, "0", "0"},
      {__LINE__, "", ""},
      {__LINE__, "4294967295", "4,294,967,295"},
      // Blanks of a field width and a sign never receive a separator.
      {__LINE__, "    1000", "    1,000"},
      {__LINE__, "  -1000", "  -1,000"},
      {__LINE__, " 100", " 100"},
      {__LINE__, "+1000", "+1,000"},
      {__LINE__, "1000    ", "1,000    "},
      // Zero padding is digits and is grouped.
      {__LINE__, "00001000", "00,001,000"},
      // With a point, from three characters before it; the decimals never.
      {__LINE__, "12345.678", "12,345.678"},
      {__LINE__, "1234.5678901", "1,234.5678901"},
      {__LINE__, "-0.000025", "-0.000025"},
      {__LINE__, "+1234.50", "+1,234.50"},
      // No digit: nothing to group, and the search stops at the start.
      {__LINE__, "inf", "inf"},
      {__LINE__, "-nan", "-nan"},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.number);
    NumberText number;
    number.append(c.number);
    group_digits(&number);
    EXPECT_EQ(number.view(), c.grouped);
  }
}

TEST(FormatInteger, ConvertsTheValueAsItsTypeHoldsIt) {
  using ldesolve::valueio::kChar;
  using ldesolve::valueio::kInt;
  using ldesolve::valueio::kLong;
  using ldesolve::valueio::kShort;
  using ldesolve::valueio::kUInt;
  using ldesolve::valueio::kULong;
  struct Case {
    int line;
    const char* type;
    ldesolve::valueio::TypeCode code;
    std::int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {__LINE__, "ld", kLong, -1234567, "-1234567"},
      {__LINE__, "lu", kULong, 4294967295, "4294967295"},
      {__LINE__, "%+ld", kLong, 0, "+0"},
      {__LINE__, "%.3ld", kLong, 5, "005"},
      {__LINE__, "%08ld", kLong, 1000, "00001000"},
      // u, x, X and o show the bits in the type's width.
      {__LINE__, "%u", kInt, -1, "65535"},
      {__LINE__, "%lu", kLong, -1, "4294967295"},
      {__LINE__, "%x", kUInt, 0xBEEF, "beef"},
      {__LINE__, "%X", kInt, -2, "FFFE"},
      {__LINE__, "%#lx", kLong, -42, "0xffffffd6"},
      {__LINE__, "%#lX", kLong, 255, "0XFF"},
      {__LINE__, "%lo", kLong, 1000000, "3641100"},
      {__LINE__, "%#lo", kLong, 1000000, "03641100"},
      {__LINE__, "%08lx", kLong, 255, "000000ff"},
      {__LINE__, "%-6x", kUInt, 255, "ff    "},
      {__LINE__, "%x", kChar, -1, "ff"},
      // c shows the low byte; d shows a char as its number.
      {__LINE__, "%c", kLong, 0x141, "A"},
      {__LINE__, "%d", kChar, 'A', "65"},
      {__LINE__, "%3c", kChar, 'A', "  A"},
      // A letter that does not suit gives way to the type's own one.
      {__LINE__, "%hf", kLong, 1234, "1234"},
      {__LINE__, "%s", kChar, 'A', "A"},
      {__LINE__, "%n", kShort, -7, "-7"},
      {__LINE__, "%n", kULong, 7, "7"},
      // Flags with no meaning for the conversion are dropped.
      {__LINE__, "%#ld", kLong, 5, "5"},
      {__LINE__, "%+u", kUInt, 5, "5"},
      {__LINE__, "% x", kUInt, 5, "5"},
      {__LINE__, "%-05c|", kChar, 'A', "A    "},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.type);
    NumberText text;
    format_integer(&text, read_type_spec(c.type).conversion, c.code, c.value);
    EXPECT_EQ(text.view(), c.text);
  }
}

TEST(LoadInteger, ReadsOnlyTheWidthOfTheCode) {
  using ldesolve::valueio::TypeCode;
  struct Case {
    int line;
    TypeCode code;
    std::int64_t value;
  };
  // Every byte 0xFF: -1 or the largest unsigned value of the type's width.
  const Case cases[] = {
      {__LINE__, ldesolve::valueio::kChar, -1},         {__LINE__, ldesolve::valueio::kShort, -1},
      {__LINE__, ldesolve::valueio::kUShort, 65535},    {__LINE__, ldesolve::valueio::kInt, -1},
      {__LINE__, ldesolve::valueio::kUInt, 65535},      {__LINE__, ldesolve::valueio::kLong, -1},
      {__LINE__, ldesolve::valueio::kULong, 4294967295}};
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, "");
    std::array<unsigned char, 16> bytes{};
    bytes.fill(0x5A);
    std::memset(bytes.data(), 0xFF, width_of_code(c.code));
    EXPECT_EQ(load_integer(bytes.data(), c.code), c.value);
  }
}

}  // namespace
