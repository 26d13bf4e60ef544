// Reading called directly: the integer and floating scanners and the
// conversion of a default.
#include "valueio/read.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace ldesolve::valueio::internal;

// Checks how typed text and numeric defaults become values. Separators inside a leading number are
// joined first, and the integer and floating scanners accept the same grouped numbers, reading up
// to the first character that does not fit. A scanner reports success through its result and
// leaves the destination alone on failure, which the tests see by prefilling it with a marker that
// no successful row expects. A default given as a double takes a separate path, cut toward zero
// into 64 bits.
constexpr std::uint32_t kUnread = 0xDEADBEEF;

Line line_of(const char* text) {
  Line line;
  line.append(text);
  return line;
}

TEST(WithoutSeparators, JoinsTheGroupsOfTheLeadingNumberOnly) {
  struct Case {
    int line;
    const char* text;
    const char* joined;
  };
  // A group counts only when its comma is followed by exactly three digits. In 1,000,0000 the
  // first comma goes and the second stays, because a fourth digit follows; in 1234,567 nothing
  // goes, because the first group already has four digits. Blanks and one sign may come before the
  // number, and a decimal point ends the grouping, so the last comma of 1,234.567,8 stays.
  const Case cases[] = {
      {__LINE__, "1,000", "1000"},
      {__LINE__, "-1,234,567", "-1234567"},
      {__LINE__, " \t+12,345 m", " \t+12345 m"},
      {__LINE__, "1,234.5", "1234.5"},
      {__LINE__, "1,234.567,8", "1234.567,8"},
      {__LINE__, "1,234e3", "1234e3"},
      {__LINE__, "00,001,000", "00001000"},
      {__LINE__, "0,500", "0500"},
      // The groups end at the first comma that does not fit.
      {__LINE__, "1,000,", "1000,"},
      {__LINE__, "1,000,0000", "1000,0000"},
      {__LINE__, "1,000,00", "1000,00"},
      {__LINE__, "1,000,,000", "1000,,000"},
      // No first group of 1 to 3 digits with a group after it: unchanged.
      {__LINE__, "1,00", "1,00"},
      {__LINE__, "1,0000", "1,0000"},
      {__LINE__, "0,5", "0,5"},
      {__LINE__, "1234,567", "1234,567"},
      {__LINE__, ",100", ",100"},
      {__LINE__, "1,,000", "1,,000"},
      {__LINE__, "+-1,000", "+-1,000"},
      {__LINE__, "- 1,000", "- 1,000"},
      {__LINE__, "x1,000", "x1,000"},
      {__LINE__, "1.234,567", "1.234,567"},
      {__LINE__, "", ""},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.text);
    EXPECT_EQ(without_separators(line_of(c.text)).view(), c.joined);
  }
}

TEST(ScanInteger, ReadsLikeScanfButWrapsModulo2To32) {
  struct Case {
    int line;
    const char* text;
    bool ok;
    std::uint32_t value;
  };
  // The result is the low 32 bits, with a minus sign applied modulo 2^32: 4294967296 gives 0 and
  // -1 gives 4294967295. The caller can then store the same bits as a signed or an unsigned value.
  // At least one digit is needed for success; a lone sign, two signs or a blank after the sign are
  // refused.
  const Case cases[] = {
      {__LINE__, "77", true, 77},
      {__LINE__, "12abc", true, 12},
      {__LINE__, "  -42 ", true, 0U - 42U},
      {__LINE__, "+42", true, 42},
      {__LINE__, "\t\v\f\r 9", true, 9},
      {__LINE__, "007", true, 7},
      {__LINE__, "-0", true, 0},
      {__LINE__, "4294967295", true, 4294967295U},
      {__LINE__, "4294967296", true, 0},
      {__LINE__, "3000000000", true, 3000000000U},
      {__LINE__, "99999999999999999999", true, 1661992959},  // 10^20 - 1 mod 2^32
      {__LINE__, "-1", true, 4294967295U},
      {__LINE__, "1.5", true, 1},
      // The display's own separators.
      {__LINE__, "1,000", true, 1000},
      {__LINE__, "-1,234,567", true, 0U - 1234567U},
      {__LINE__, " +1,000", true, 1000},
      {__LINE__, "1,000abc", true, 1000},
      {__LINE__, "1,000.5", true, 1000},
      {__LINE__, "00,001,000", true, 1000},
      {__LINE__, "4,294,967,295", true, 4294967295U},
      {__LINE__, "12,345,678,901", true, 3755744309U},               // 12345678901 - 2 * 2^32
      {__LINE__, "999,999,999,999,999,999,999", true, 3735027711U},  // 10^21 - 1 mod 2^32
      // Anything else ends the number where it stopped before.
      {__LINE__, "1,00", true, 1},
      {__LINE__, "1,0000", true, 1},
      {__LINE__, "1,000,", true, 1000},
      {__LINE__, "1,000,0000", true, 1000},
      {__LINE__, "1234,567", true, 1234},
      {__LINE__, "12,3456", true, 12},
      {__LINE__, "0,5", true, 0},
      {__LINE__, "1,,000", true, 1},
      {__LINE__, ",100", false, kUnread},
      {__LINE__, "", false, kUnread},
      {__LINE__, "   ", false, kUnread},
      {__LINE__, "abc", false, kUnread},
      {__LINE__, "-", false, kUnread},
      {__LINE__, "+-5", false, kUnread},
      {__LINE__, "- 5", false, kUnread},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.text);
    // Refilled for each row, so a value left by the row before cannot pass for a successful read.
    std::uint32_t value = kUnread;
    EXPECT_EQ(scan_integer(line_of(c.text), &value), c.ok);
    // Checked for refused rows too: they expect kUnread, which proves that a failed scan wrote
    // nothing.
    EXPECT_EQ(value, c.value);
  }
}

// A double takes whatever strtod gives; a float beyond its range is as
// unreadable as no number at all.
TEST(ScanFloating, ReadsLikeStrtod) {
  struct Case {
    int line;
    const char* text;
    bool as_float;
    bool ok;
    double value;
  };
  // Hides the integer marker of the same name. -7 is exact in both float and double, so the cast
  // below does not change it.
  constexpr double kUnread = -7.0;
  // The two types differ on overflow: 1e999 is accepted as an infinite double, but 1e39 is refused
  // as a float. The word inf is still accepted as a float, since there the infinity was typed and
  // did not come from overflow.
  const Case cases[] = {
      {__LINE__, "2.5", false, true, 2.5},
      {__LINE__, "1e3", false, true, 1000.0},
      {__LINE__, "  -0.125xyz", false, true, -0.125},
      {__LINE__, ".5", false, true, 0.5},
      {__LINE__, "1e999", false, true, HUGE_VAL},
      {__LINE__, "0x1p-2", false, true, 0.25},
      {__LINE__, "abc", false, false, kUnread},
      {__LINE__, "", false, false, kUnread},
      {__LINE__, "-", false, false, kUnread},
      {__LINE__, "1,234.5", false, true, 1234.5},
      {__LINE__, "-1,234,567", false, true, -1234567.0},
      {__LINE__, "1,234e3", false, true, 1234000.0},
      {__LINE__, "1,234.5e2", false, true, 123450.0},
      {__LINE__, "12,345,678,901.25", false, true, 12345678901.25},
      {__LINE__, "1.234,5", false, true, 1.234},
      {__LINE__, "0,5", false, true, 0.0},
      {__LINE__, "1,0000", false, true, 1.0},
      {__LINE__, "1,000,0000", false, true, 1000.0},
      {__LINE__, ",5", false, false, kUnread},
      {__LINE__, "3.25", true, true, 3.25},
      {__LINE__, "0.1", true, true, 0.1F},
      {__LINE__, "3.4028235e38", true, true, FLT_MAX},
      {__LINE__, "1e39", true, false, kUnread},
      {__LINE__, "-1e39", true, false, kUnread},
      {__LINE__, "inf", true, true, HUGE_VAL},
      {__LINE__, "x", true, false, kUnread},
      {__LINE__, "1,234.5", true, true, 1234.5},
      {__LINE__, "-16,777,217", true, true, -16777216.0},  // rounded to a float
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.text);
    if (c.as_float) {
      auto value = static_cast<float>(kUnread);
      EXPECT_EQ(scan_floating(line_of(c.text), &value), c.ok);
      // The table holds doubles, so the expectation is narrowed in the same way as the scanned
      // value. 16777217 is 2^24 + 1, which no float holds; it lies halfway and rounds to the even
      // 16777216.
      EXPECT_EQ(value, static_cast<float>(c.value));
    } else {
      double value = kUnread;
      EXPECT_EQ(scan_floating(line_of(c.text), &value), c.ok);
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(TruncatedDefault, TowardZeroOrZeroWhenNoIntegerHoldsIt) {
  struct Case {
    int line;
    double deflt;
    std::uint64_t bits;
  };
  // Negative results are two's complement: -2^62 is 0xC000000000000000. The upper limit is that of
  // an unsigned 64-bit integer, so 1.8e19 is kept although it exceeds the signed range, and 2^64
  // is the first power of two that gives 0.
  const Case cases[] = {
      {__LINE__, 1000.0, 1000},
      {__LINE__, -1234567.9, 0ULL - 1234567ULL},
      {__LINE__, 0.99, 0},
      {__LINE__, -0.99, 0},
      {__LINE__, 4e9, 4000000000ULL},
      {__LINE__, 1.8e19, 18000000000000000000ULL},
      {__LINE__, -0x1p62, 0xC000000000000000ULL},
      {__LINE__, 0x1p64, 0},
      {__LINE__, 1e30, 0},
      {__LINE__, -1e30, 0},
      {__LINE__, HUGE_VAL, 0},
      {__LINE__, std::nan(""), 0},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, "");
    // All 64 bits are compared, because vin later cuts them to the width of the destination:
    // 1.8e19 shows up there as 3,305,635,840 for lu.
    EXPECT_EQ(truncated_default(c.deflt), c.bits);
  }
}

}  // namespace
