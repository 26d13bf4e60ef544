// The hand-written decimal texts against printf's, and the k column of a
// sample row against "%+2d".
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "text/result_text.h"

namespace {

std::string printf_decimal(long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", value);
  return text;
}

TEST(Decimal, MatchesPrintfOnSixtyFourBitValues) {
  const long long cases[] = {0,         1,         -1,        9,         10,
                             -10,       99,        100,       1234567,   -1234567,
                             INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX, INT64_MIN + 1};
  for (const long long value : cases) {
    EXPECT_EQ(solver::Decimal(value).view(), printf_decimal(value)) << value;
  }
}

TEST(Decimal, WritesEveryDigitOfOneHundredTwentyEightBits) {
  const __int128 max = static_cast<__int128>(~static_cast<unsigned __int128>(0) >> 1);
  const __int128 min = -max - 1;
  const struct {
    int line;
    __int128 value;
    const char* expected;
  } cases[] = {
      {__LINE__, max, "170141183460469231731687303715884105727"},
      {__LINE__, min, "-170141183460469231731687303715884105728"},
      {__LINE__, static_cast<__int128>(UINT64_MAX), "18446744073709551615"},
      {__LINE__, static_cast<__int128>(UINT64_MAX) + 1, "18446744073709551616"},
      {__LINE__, -static_cast<__int128>(UINT64_MAX) - 1, "-18446744073709551616"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(solver::Decimal(c.value).view(), c.expected) << "line " << c.line;
  }
}

struct Collect {
  std::string text;
  void append(std::string_view piece) { text.append(piece); }
};

TEST(ResultText, SampleRowWritesKAsPlusTwoD) {
  for (int k : {-12, -4, -1, 0, 1, 4, 12, 123}) {
    Collect out;
    solver::result_text::sample_row(out, k, "1", "2", "3", "4", "5");
    char expected[64];
    std::snprintf(expected, sizeof expected, "k=%+2d: (1)*(2) + (3)*(4) = 5\n", k);
    EXPECT_EQ(out.text, expected);
  }
}

}  // namespace
