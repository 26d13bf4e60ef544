// The formatting core: the hand-written decimal texts against printf's, the
// bounded buffer's writes and the overflow it reports, and the result
// texts, with the k column of a sample row against "%+2d".
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "text/bounded_text.h"
#include "text/result_text.h"
#include "wide/int128.h"

namespace {

// Gives the reference text for the 64-bit cases. The longest long long, INT64_MIN, takes 20
// characters with its sign, so 32 bytes leave room for the NUL.
std::string printf_decimal(long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", value);
  return text;
}

TEST(Decimal, MatchesPrintfOnSixtyFourBitValues) {
  // The values sit where the digit count or the sign changes (9 to 10, 99 to 100) and at the
  // limits of the 32-bit and 64-bit types. INT64_MIN matters most, since its magnitude does not
  // fit in a long long and a plain negation would overflow.
  const long long cases[] = {0,         1,         -1,        9,         10,
                             -10,       99,        100,       1234567,   -1234567,
                             INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX, INT64_MIN + 1};
  for (const long long value : cases) {
    EXPECT_EQ(ldesolve::text::Decimal(value).view(), printf_decimal(value)) << value;
    std::array<char, ldesolve::text::kMaxDecimalSize> out{};
    // The second entry point writes into the caller's array and returns the length. The string is
    // built from that length, so the check does not depend on a terminating NUL.
    const std::size_t n = ldesolve::text::write_decimal(value, out.data());
    EXPECT_EQ(std::string(out.data(), n), printf_decimal(value)) << value;
  }
}

TEST(Decimal, WritesEveryDigitOfOneHundredTwentyEightBits) {
  // The shift is done on the unsigned type, where it brings in a zero at the top: all 128 ones
  // become 127 ones, 2^127 - 1, which the signed type can hold.
  const ldesolve::wide::Int128 max =
      static_cast<ldesolve::wide::Int128>(~ldesolve::wide::UInt128{0} >> 1);
  // Built from -max because 2^127 itself has no positive signed form to negate.
  const ldesolve::wide::Int128 min = -max - 1;
  const ldesolve::wide::Int128 u64_max{UINT64_MAX};
  const struct {
    // Holds the row's own source line, so that a failure inside the shared loop points to the row
    // that caused it.
    int line;
    ldesolve::wide::Int128 value;
    const char* expected;
  } cases[] = {
      {__LINE__, max, "170141183460469231731687303715884105727"},
      {__LINE__, min, "-170141183460469231731687303715884105728"},
      {__LINE__, u64_max, "18446744073709551615"},
      {__LINE__, u64_max + 1, "18446744073709551616"},
      {__LINE__, -u64_max - 1, "-18446744073709551616"},
      {__LINE__, u64_max * 10, "184467440737095516150"},
      // 10^19 and 10^38, where the low blocks are all zeros.
      {__LINE__, ldesolve::wide::Int128{10000000000000000000ULL}, "10000000000000000000"},
      {__LINE__, ldesolve::wide::Int128{10000000000000000000ULL} * 10000000000000000000ULL,
       "100000000000000000000000000000000000000"},
      {__LINE__, -ldesolve::wide::Int128{10000000000000000000ULL} * 10000000000000000000ULL - 1,
       "-100000000000000000000000000000000000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ldesolve::text::Decimal(c.value).view(), c.expected) << "line " << c.line;
    std::array<char, ldesolve::text::kMaxDecimalSize> out{};
    const std::size_t n = ldesolve::text::write_decimal(c.value, out.data());
    EXPECT_EQ(std::string(out.data(), n), c.expected) << "line " << c.line;
  }
}

// The unsigned 128-bit type has values above the signed one's, and no sign.
TEST(Decimal, WritesUnsignedOneHundredTwentyEightBitsWithoutASign) {
  const ldesolve::wide::UInt128 max = ~ldesolve::wide::UInt128{0};
  const struct {
    int line;
    ldesolve::wide::UInt128 value;
    const char* expected;
  } cases[] = {
      {__LINE__, 0, "0"},
      {__LINE__, UINT64_MAX, "18446744073709551615"},
      {__LINE__, max, "340282366920938463463374607431768211455"},
      {__LINE__, max >> 1, "170141183460469231731687303715884105727"},
      {__LINE__, (max >> 1) + 1, "170141183460469231731687303715884105728"},
      {__LINE__, ldesolve::wide::UInt128{10000000000000000000ULL} * 10000000000000000000ULL * 3,
       "300000000000000000000000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ldesolve::text::Decimal(c.value).view(), c.expected) << "line " << c.line;
    ldesolve::text::BoundedText<ldesolve::text::kMaxDecimalSize> t;
    // The largest value has 39 digits and the buffer keeps one place for the NUL, so this passes
    // only if kMaxDecimalSize is at least 40.
    EXPECT_TRUE(t.append_integer(c.value)) << "line " << c.line;
    EXPECT_EQ(t.view(), c.expected) << "line " << c.line;
  }
}

// Every length from 1 to 20 digits, with the digits of each block of eight
// and of each pair both zero and not.
TEST(Decimal, MatchesPrintfAtEveryLength) {
  // A fixed, nonzero seed makes every run test the same values. Zero would not do: the shifts and
  // xors below would keep it at zero.
  std::uint64_t state = 88172645463325252ULL;
  for (int length = 1; length <= 20; ++length) {
    for (int i = 0; i < 200; ++i) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      // The first digit is 1 to 9, so there is no leading zero and the number really has the
      // intended length.
      std::string digits = std::to_string(state % 9 + 1);
      std::uint64_t pick = state;
      while (static_cast<int>(digits.size()) < length) {
        // The multiplication wraps modulo 2^64. Digits are taken from bit 33 upwards, because the
        // low bits of such a generator repeat after short periods.
        pick = pick * 6364136223846793005ULL + 1442695040888963407ULL;
        // Every third number is its first digit followed by zeros only, such as 70000 at length 5;
        // the others get mixed digits.
        digits += static_cast<char>('0' + (i % 3 == 0 ? 0 : (pick >> 33) % 10));
      }
      // Strings of equal length compare in numeric order. A 20-digit text above UINT64_MAX would
      // make stoull throw, so its first two digits become 10: 95... turns into 10..., which is
      // below 18... whatever follows.
      if (length == 20 && digits > "18446744073709551615") digits.replace(0, 2, "10");
      const unsigned long long value = std::stoull(digits);
      char expected[32];
      std::snprintf(expected, sizeof expected, "%llu", value);
      ASSERT_EQ(ldesolve::text::Decimal(static_cast<ldesolve::wide::Int128>(value)).view(),
                expected);
      // The cast comes before the minus, since negating the unsigned 64-bit value would wrap. The
      // value is never zero, so the expected text can always carry a sign.
      ASSERT_EQ(ldesolve::text::Decimal(-static_cast<ldesolve::wide::Int128>(value)).view(),
                "-" + std::string(expected));
    }
  }
}

// Each write keeps what fits of its text, and says whether all of it did;
// the buffer remembers that one did not.
TEST(BoundedText, KeepsWhatFitsAndReportsTheRest) {
  ldesolve::text::BoundedText<8> t;  // 7 characters and the NUL
  EXPECT_TRUE(t.append("abc"));
  EXPECT_TRUE(t.put('d'));
  // Four characters are in place and "-12" takes the last three, so the buffer is exactly full
  // without having overflowed.
  EXPECT_TRUE(t.append_integer(-12));
  EXPECT_FALSE(t.overflowed());
  EXPECT_EQ(t.view(), "abcd-12");
  EXPECT_EQ(t.size(), 7U);
  EXPECT_FALSE(t.put('e'));
  EXPECT_TRUE(t.append(""));  // nothing fits, but nothing was asked
  EXPECT_TRUE(t.overflowed());
  EXPECT_EQ(std::string(t.c_str()), "abcd-12");

  ldesolve::text::BoundedText<8> u;
  EXPECT_FALSE(u.append("0123456789"));
  EXPECT_EQ(u.view(), "0123456");
  EXPECT_TRUE(u.overflowed());

  ldesolve::text::BoundedText<8> v;
  EXPECT_TRUE(v.append("12345"));
  // Inserting moves the tail up by one, from "12345" to "12,345", which leaves one free place.
  EXPECT_TRUE(v.insert(2, ','));
  EXPECT_EQ(v.view(), "12,345");
  EXPECT_FALSE(v.insert(9, ','));  // past the end: refused, not an overflow
  EXPECT_FALSE(v.overflowed());
  // Takes the seventh and last place, so the next insert at a valid position fails for lack of
  // room and leaves the text as it was.
  EXPECT_TRUE(v.insert(0, '-'));
  EXPECT_FALSE(v.insert(0, '+'));
  EXPECT_TRUE(v.overflowed());
  EXPECT_EQ(v.view(), "-12,345");

  ldesolve::text::BoundedText<8> w;
  EXPECT_TRUE(w.append_formatted("%d", 1234));
  // Only three places remain after "1234", so "567" is kept and the 8 is dropped.
  EXPECT_FALSE(w.append_formatted("%s", "5678"));
  EXPECT_EQ(w.view(), "1234567");
  EXPECT_TRUE(w.overflowed());

  ldesolve::text::BoundedText<8> z;
  EXPECT_TRUE(z.append_formatted("%c", 0));  // shows nothing, as printf's "%c" of 0
  EXPECT_TRUE(z.empty());
}

// An unbounded sink with the same writing calls as BoundedText, so the result texts can be checked
// without a size limit playing a part.
struct Collect {
  std::string text;
  void append(std::string_view piece) { text.append(piece); }
  void put(char c) { text.push_back(c); }
  template <typename Int>
  void append_integer(Int value) {
    // The Decimal temporary lives until the end of the statement, long enough for append to copy
    // the characters its view refers to.
    text.append(ldesolve::text::Decimal(value).view());
  }
};

TEST(ResultText, SampleRowWritesKAsPlusTwoD) {
  for (int k : {-12, -4, -1, 0, 1, 4, 12, 123}) {
    Collect out;
    ldesolve::text::sample_row(out, k, 1, 2, 3, 4, 5);
    char expected[64];
    // The arguments are printed as given, not computed: 1*2 + 3*4 is 14, yet the row ends in 5.
    std::snprintf(expected, sizeof expected, "k=%+2d: (1)*(2) + (3)*(4) = 5\n", k);
    EXPECT_EQ(out.text, expected);
  }
}

TEST(ResultText, WritesTheSameIntoEverySink) {
  const struct {
    int line;
    // Each row needs one writer per sink type. The lambdas capture nothing, so they convert to
    // plain function pointers.
    void (*write)(Collect&);
    void (*write_bounded)(ldesolve::text::BoundedText<256>&);
    const char* expected;
  } cases[] = {
      {__LINE__, [](Collect& o) { ldesolve::text::general_solution(o, -40, 3, 40, 2); },
       [](ldesolve::text::BoundedText<256>& o) {
         ldesolve::text::general_solution(o, -40, 3, 40, 2);
       },
       "x = -40 + k*(3), y = 40 - k*(2)  (k integer)\n"},
      {__LINE__,
       [](Collect& o) {
         ldesolve::text::unsolvable_report(o, std::array<std::int32_t, 2>{4, 6}, 2, 5);
       },
       [](ldesolve::text::BoundedText<256>& o) {
         ldesolve::text::unsolvable_report(o, std::array<std::int32_t, 2>{4, 6}, 2, 5);
       },
       "gcd(4,6) = 2\nc = 5 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n"},
      {__LINE__,
       [](Collect& o) {
         ldesolve::text::unsolvable_report(o, std::vector<long>{6, 10, 14}, 2L, 7L);
       },
       [](ldesolve::text::BoundedText<256>& o) {
         ldesolve::text::unsolvable_report(o, std::vector<long>{6, 10, 14}, 2L, 7L);
       },
       "gcd(6,10,14) = 2\nc = 7 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN "
       "INTEGERS\n"},
      {__LINE__,
       [](Collect& o) {
         ldesolve::text::check_row(o, std::vector<int>{6, 10, 15}, std::vector<int>{-3, 1, 1}, 7);
       },
       [](ldesolve::text::BoundedText<256>& o) {
         ldesolve::text::check_row(o, std::vector<int>{6, 10, 15}, std::vector<int>{-3, 1, 1}, 7);
       },
       "(6)*(-3) + (10)*(1) + (15)*(1) = 7\n"},
  };
  for (const auto& c : cases) {
    Collect collected;
    c.write(collected);
    EXPECT_EQ(collected.text, c.expected) << "line " << c.line;
    ldesolve::text::BoundedText<256> bounded;
    c.write_bounded(bounded);
    EXPECT_EQ(bounded.view(), c.expected) << "line " << c.line;
    // The longest text here is under 100 characters, so 256 bytes must hold each one with no
    // overflow reported.
    EXPECT_FALSE(bounded.overflowed()) << "line " << c.line;
  }
}

}  // namespace
