// The conversions of wide/gmp.h between machine integers of every width and
// GMP's integers: round trips of each width's extremes, fits<T>() at its
// boundaries, and the low bits that get<T>() keeps of larger values, all
// against values built from decimal text or from 32-bit pieces.
#include "wide/gmp.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/exact_words.h"
#include "wide/int128.h"

namespace {

using exact_words::power_of_two;
using exact_words::Words;

// The standard traits need not count a 128-bit integer as signed, so Int128 is named outright.
// Were it missed, the ranges and expected values below would be those of an unsigned type.
template <typename T>
inline constexpr bool kSigned = std::is_signed_v<T> || std::is_same_v<T, ldesolve::wide::Int128>;
template <typename T>
inline constexpr unsigned kBits = sizeof(T) * CHAR_BIT;

// The exact value of v, from its bits, without wide/gmp.h.
template <typename T>
mpz_class exact_value(T v) {
  // Widening extends the sign, so an int8_t of -1 becomes 128 one bits and an uint8_t of 255
  // becomes the words 0 and 255.
  const auto bits = static_cast<ldesolve::wide::UInt128>(v);
  const Words w{ldesolve::wide::high_word(bits), ldesolve::wide::low_word(bits)};
  // The same words mean different numbers by signedness: 128 one bits are -1 for a signed T and
  // 2^128 - 1 for UInt128.
  return kSigned<T> ? exact_words::signed_value(w) : exact_words::unsigned_value(w);
}

// The T whose bits are the low bits of z.
template <typename T>
T with_low_bits(const mpz_class& z) {
  // Goes through two 64-bit words, and the final cast drops the bits above T. For -128 and int8_t
  // the low byte is 0x80, which is -128 again.
  const Words w = exact_words::wrapped(z);
  return static_cast<T>(ldesolve::wide::from_words(w.high, w.low));
}

// The least value of T, -2^7 = -128 for int8_t and 0 for an unsigned type. Arithmetic on mpz_class
// yields expression objects, so both arms are converted to give the conditional one common type.
template <typename T>
mpz_class lowest() {
  return kSigned<T> ? mpz_class(-power_of_two(kBits<T> - 1)) : mpz_class(0);
}
// The greatest value of T. A signed type spends one bit on the sign, so int8_t gives 2^7 - 1 = 127
// and uint8_t gives 2^8 - 1 = 255.
template <typename T>
mpz_class highest() {
  return power_of_two(kSigned<T> ? kBits<T> - 1 : kBits<T>) - 1;
}

// Labels failures by width and signedness, because GoogleTest names the instances of a typed test
// by their index in the list. Types of equal width and signedness, such as long and long long on
// some targets, share a label.
template <typename T>
std::string name_of() {
  return (kSigned<T> ? "signed " : "unsigned ") + std::to_string(kBits<T>) + " bits";
}

template <typename T>
class EveryWidth : public ::testing::Test {};
// long and long long too, which are 32 and 64 bits on some targets and
// both 64 on others.
using Widths =
    ::testing::Types<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                     std::uint32_t, std::int64_t, std::uint64_t, long, unsigned long, long long,
                     unsigned long long, ldesolve::wide::Int128, ldesolve::wide::UInt128>;
// Has to follow the fixture and precede the first TYPED_TEST, each of which is then instantiated
// once for each listed type as TypeParam.
TYPED_TEST_SUITE(EveryWidth, Widths);

// The extremes, their neighbours, zero, one, minus one and every power of
// two of the width, with its negation where the type is signed.
template <typename T>
std::vector<mpz_class> values_in_range() {
  // For an unsigned type the first two entries are 0 and 1 again. Such repeats do no harm, as each
  // value is checked by itself.
  std::vector<mpz_class> out = {lowest<T>(), lowest<T>() + 1, 0, 1, highest<T>() - 1, highest<T>()};
  if (kSigned<T>) out.push_back(-1);
  // Stops at the last power that fits: for int8_t k ends at 6, giving 64, since 2^7 = 128 is out
  // of range, while for uint8_t it ends at 7, giving 128. The signed type's -2^7 is already there
  // as its lowest value.
  for (unsigned k = 0; k + (kSigned<T> ? 1 : 0) < kBits<T>; ++k) {
    out.push_back(power_of_two(k));
    if (kSigned<T>) out.push_back(-power_of_two(k));
  }
  return out;
}

TYPED_TEST(EveryWidth, RoundTripsEveryValueAtAnEdge) {
  using T = TypeParam;
  for (const mpz_class& z : values_in_range<T>()) {
    // Built without wide/gmp.h, so an error in to_mpz() or set() cannot cancel out against the
    // same error in get().
    const T v = with_low_bits<T>(z);
    // Checks the test's own helpers against each other first. It is an ASSERT because the checks
    // below mean nothing if v does not stand for z.
    ASSERT_EQ(exact_value(v), z) << name_of<T>();
    EXPECT_EQ(ldesolve::wide::to_mpz(v), z) << name_of<T>();
    // Starts from a nonzero value, so that set() has to replace what was there, also when z is 0.
    mpz_class by_class = 12345;
    ldesolve::wide::set(by_class, v);
    EXPECT_EQ(by_class, z) << name_of<T>();
    mpz_t by_pointer;
    // The negative start checks that the old sign is replaced too. From here to mpz_clear() only
    // EXPECT is used, since a failing ASSERT would return from the test and leak by_pointer.
    mpz_init_set_si(by_pointer, -12345);
    ldesolve::wide::set(by_pointer, v);
    EXPECT_EQ(mpz_cmp(by_pointer, z.get_mpz_t()), 0) << name_of<T>() << ": " << z.get_str();
    mpz_clear(by_pointer);
    EXPECT_TRUE(ldesolve::wide::fits<T>(z)) << name_of<T>() << ": " << z.get_str();
    EXPECT_TRUE(ldesolve::wide::fits<T>(z.get_mpz_t())) << name_of<T>() << ": " << z.get_str();
    // Compared inside EXPECT_TRUE, so that the check does not depend on GoogleTest being able to
    // print a 128-bit integer. The value of z is streamed instead.
    EXPECT_TRUE(ldesolve::wide::get<T>(z) == v) << name_of<T>() << ": " << z.get_str();
    EXPECT_TRUE(ldesolve::wide::get<T>(z.get_mpz_t()) == v) << name_of<T>() << ": " << z.get_str();
    T out = 0;
    EXPECT_TRUE(ldesolve::wide::get_if_fits(z, &out)) << name_of<T>() << ": " << z.get_str();
    EXPECT_TRUE(out == v) << name_of<T>() << ": " << z.get_str();
  }
}

// One past each end, and far past it, does not fit, and get_if_fits()
// leaves its output alone.
TYPED_TEST(EveryWidth, FitsExactlyItsRange) {
  using T = TypeParam;
  const mpz_class far = power_of_two(200);
  // For int8_t these are -129, 128, -384, 383, 256, -256 and the values around 2^200. -384 and 383
  // have the same low 8 bits as -128 and 127, so a test of the low bits alone would wrongly accept
  // them.
  const mpz_class outside[] = {lowest<T>() - 1,
                               highest<T>() + 1,
                               lowest<T>() - power_of_two(kBits<T>),
                               highest<T>() + power_of_two(kBits<T>),
                               power_of_two(kBits<T>),
                               -power_of_two(kBits<T>),
                               far,
                               -far,
                               far + 1};
  for (const mpz_class& z : outside) {
    EXPECT_FALSE(ldesolve::wide::fits<T>(z)) << name_of<T>() << ": " << z.get_str();
    // 7 fits even the narrowest type and shows whether a failed call wrote to its output.
    T out = 7;
    EXPECT_FALSE(ldesolve::wide::get_if_fits(z, &out)) << name_of<T>() << ": " << z.get_str();
    EXPECT_TRUE(out == 7) << name_of<T>() << ": " << z.get_str();
  }
}

// Beyond the type, get() keeps the low bits, as a cast of a wider integer
// does: checked on random values of up to 300 bits of either sign, and
// fits() against the exact range on each.
TYPED_TEST(EveryWidth, GetKeepsTheLowBitsOfAnyValue) {
  using T = TypeParam;
  gmp_randclass random(gmp_randinit_mt);
  // A fixed seed gives each type the same sequence in every run, so a failure can be repeated.
  random.seed(20270102);
  for (int i = 0; i < 3000; ++i) {
    // get_z_range(300) yields 0 to 299, so the length is 1 to 300 bits. Drawing the length first
    // gives short values as often as long ones; with a fixed 300 bits hardly any value would fit a
    // narrow type, and the in-range branch would go untested.
    const unsigned long bits = mpz_class(random.get_z_range(300)).get_ui() + 1;
    mpz_class z = random.get_z_bits(bits);
    if (i % 2 == 1) z = -z;
    const T v = ldesolve::wide::get<T>(z);
    const mpz_class low = exact_words::low_bits(z, kBits<T>);
    // low lies in 0 to 2^bits - 1, and for a signed type its upper half stands for negative
    // values. With int8_t, 200 is above 127 and becomes 200 - 256 = -56, while -300 has the low
    // bits 212 and becomes -44.
    const mpz_class expected =
        kSigned<T> && low > highest<T>() ? mpz_class(low - power_of_two(kBits<T>)) : low;
    ASSERT_EQ(exact_value(v), expected) << name_of<T>() << ": " << z.get_str();
    const bool in_range = z >= lowest<T>() && z <= highest<T>();
    ASSERT_EQ(ldesolve::wide::fits<T>(z), in_range) << name_of<T>() << ": " << z.get_str();
    // Only in range do the low bits determine z, so only there must to_mpz() give it back.
    if (in_range) {
      ASSERT_EQ(ldesolve::wide::to_mpz(v), z) << name_of<T>();
    }
  }
}

// The extremes of 64 and 128 bits against their decimal text.
TEST(WideGmp, ExtremesMatchTheirDecimalText) {
  // There are no literals of this size, so the extremes are made from bits: all ones is 2^128 - 1,
  // and shifted right once it is 2^127 - 1, the largest value that Int128 holds. The lowest is
  // written as -i128_max - 1 because 2^127 itself does not fit.
  const ldesolve::wide::UInt128 u128_max = ~ldesolve::wide::UInt128{0};
  const auto i128_max = static_cast<ldesolve::wide::Int128>(u128_max >> 1);
  const struct {
    int line;
    mpz_class value;
    const char* decimal;
  } cases[] = {
      {__LINE__, ldesolve::wide::to_mpz(INT64_MIN), "-9223372036854775808"},
      {__LINE__, ldesolve::wide::to_mpz(INT64_MAX), "9223372036854775807"},
      {__LINE__, ldesolve::wide::to_mpz(UINT64_MAX), "18446744073709551615"},
      {__LINE__, ldesolve::wide::to_mpz(std::uint64_t{1} << 32), "4294967296"},
      {__LINE__, ldesolve::wide::to_mpz(-i128_max - 1), "-170141183460469231731687303715884105728"},
      {__LINE__, ldesolve::wide::to_mpz(i128_max), "170141183460469231731687303715884105727"},
      {__LINE__, ldesolve::wide::to_mpz(-i128_max), "-170141183460469231731687303715884105727"},
      {__LINE__, ldesolve::wide::to_mpz(u128_max), "340282366920938463463374607431768211455"},
      {__LINE__, ldesolve::wide::to_mpz(ldesolve::wide::from_words(1, 0)), "18446744073709551616"},
      {__LINE__,
       ldesolve::wide::to_mpz(
           -static_cast<ldesolve::wide::Int128>(ldesolve::wide::from_words(1, 0))),
       "-18446744073709551616"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.value.get_str(), c.decimal) << "line " << c.line;
  // The opposite direction, from text to machine integer, at the same extremes.
  EXPECT_EQ(ldesolve::wide::get<std::int64_t>(mpz_class("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(ldesolve::wide::get<std::uint64_t>(mpz_class("18446744073709551615")), UINT64_MAX);
  EXPECT_TRUE(ldesolve::wide::get<ldesolve::wide::Int128>(
                  mpz_class("-170141183460469231731687303715884105728")) == -i128_max - 1);
  EXPECT_TRUE(ldesolve::wide::get<ldesolve::wide::UInt128>(
                  mpz_class("340282366920938463463374607431768211455")) == u128_max);
}

// Which of the four wide types each boundary value fits.
TEST(WideGmp, FitsAtTheBoundariesOfSixtyFourAndOneHundredTwentyEightBits) {
  const struct {
    const char* decimal;
    // One column for each fits<T>() call in the loop. 2^63 is the first value to fit uint64 but
    // not int64, and -1 fits only the signed types.
    bool int64, uint64, int128, uint128;
  } cases[] = {
      {"0", true, true, true, true},
      {"-1", true, false, true, false},
      {"9223372036854775807", true, true, true, true},                         // 2^63 - 1
      {"9223372036854775808", false, true, true, true},                        // 2^63
      {"-9223372036854775808", true, false, true, false},                      // -2^63
      {"-9223372036854775809", false, false, true, false},                     // -2^63 - 1
      {"18446744073709551615", false, true, true, true},                       // 2^64 - 1
      {"18446744073709551616", false, false, true, true},                      // 2^64
      {"-18446744073709551616", false, false, true, false},                    // -2^64
      {"170141183460469231731687303715884105727", false, false, true, true},   // 2^127 - 1
      {"170141183460469231731687303715884105728", false, false, false, true},  // 2^127
      {"-170141183460469231731687303715884105728", false, false, true, false},
      {"-170141183460469231731687303715884105729", false, false, false, false},
      {"340282366920938463463374607431768211455", false, false, false, true},  // 2^128 - 1
      {"340282366920938463463374607431768211456", false, false, false, false},
      {"-340282366920938463463374607431768211456", false, false, false, false},
  };
  for (const auto& c : cases) {
    // Without a base GMP goes by the prefix of the text, so a row written with leading zeros would
    // be read as octal.
    const mpz_class z(c.decimal);
    EXPECT_EQ(ldesolve::wide::fits<std::int64_t>(z), c.int64) << c.decimal;
    EXPECT_EQ(ldesolve::wide::fits<std::uint64_t>(z), c.uint64) << c.decimal;
    EXPECT_EQ(ldesolve::wide::fits<ldesolve::wide::Int128>(z), c.int128) << c.decimal;
    EXPECT_EQ(ldesolve::wide::fits<ldesolve::wide::UInt128>(z), c.uint128) << c.decimal;
  }
}

// Values of more limbs than the type: the low 128 bits of the two's
// complement, whatever the sign.
TEST(WideGmp, GetOfAValueBeyondOneHundredTwentyEightBitsKeepsItsLowBits) {
  constexpr std::uint64_t kOnes = ~std::uint64_t{0};
  constexpr std::uint64_t kTop = exact_words::kTopBit;
  const mpz_class far = power_of_two(200);
  const struct {
    int line;
    mpz_class value;
    // High word first. A negative value is the complement of its magnitude plus one: for the
    // magnitude words 3 and 9 the high word is kOnes - 3 and the low word is kOnes - 9 + 1 = kOnes
    // - 8. The multiples of 2^128 drop out.
    Words low;
  } cases[] = {
      {__LINE__, far + 5, {0, 5}},
      {__LINE__, -far - 1, {kOnes, kOnes}},
      {__LINE__, -far, {0, 0}},
      {__LINE__, power_of_two(130) + power_of_two(127), {kTop, 0}},
      {__LINE__, power_of_two(128) * 7 + power_of_two(64) * 3 + 9, {3, 9}},
      {__LINE__, -(power_of_two(128) * 7 + power_of_two(64) * 3 + 9), {kOnes - 3, kOnes - 8}},
      {__LINE__, power_of_two(64) * 7 + power_of_two(63), {7, kTop}},
      {__LINE__, -(power_of_two(64) + 3), {kOnes - 1, kOnes - 2}},
  };
  for (const auto& c : cases) {
    const ldesolve::wide::UInt128 u = ldesolve::wide::get<ldesolve::wide::UInt128>(c.value);
    EXPECT_EQ(ldesolve::wide::high_word(u), c.low.high) << "line " << c.line;
    EXPECT_EQ(ldesolve::wide::low_word(u), c.low.low) << "line " << c.line;
    // Cast back to unsigned to compare bits: the signed and unsigned results must agree in all
    // 128, though their values differ when the top bit is set.
    const auto s =
        static_cast<ldesolve::wide::UInt128>(ldesolve::wide::get<ldesolve::wide::Int128>(c.value));
    EXPECT_TRUE(s == u) << "line " << c.line;
    // Narrower types keep the low end of the low word. For the low word kTop, the 64-bit results
    // are 2^63 and INT64_MIN, and both 32-bit results are 0.
    EXPECT_EQ(ldesolve::wide::get<std::uint64_t>(c.value), c.low.low) << "line " << c.line;
    EXPECT_EQ(ldesolve::wide::get<std::int64_t>(c.value), static_cast<std::int64_t>(c.low.low))
        << "line " << c.line;
    EXPECT_EQ(ldesolve::wide::get<std::uint32_t>(c.value), static_cast<std::uint32_t>(c.low.low))
        << "line " << c.line;
    EXPECT_EQ(ldesolve::wide::get<std::int32_t>(c.value), static_cast<std::int32_t>(c.low.low))
        << "line " << c.line;
  }
}

}  // namespace

// Unlike get(), the sign is dropped before the bits are cut: -1 gives 1 here, where get() gives
// all ones for an unsigned type.
TEST(WideGmp, MagnitudeIsTheLowBitsOfTheAbsoluteValue) {
  const struct {
    const char* z;
    std::uint64_t u64;
    // The absolute value modulo 2^32. -4294967297 is -(2^32 + 1), so 32 bits keep 1 while 64 bits
    // keep the whole magnitude.
    std::uint32_t u32;
  } cases[] = {
      {"0", 0, 0},
      {"-1", 1, 1},
      {"4294967296", 4294967296U, 0},
      {"-4294967297", 4294967297U, 1},
      {"18446744073709551615", 18446744073709551615U, 4294967295U},
      {"-18446744073709551615", 18446744073709551615U, 4294967295U},
      {"-18446744073709551617", 1, 1},
  };
  for (const auto& c : cases) {
    const mpz_class z(c.z);
    EXPECT_EQ(ldesolve::wide::magnitude<std::uint64_t>(z), c.u64) << c.z;
    EXPECT_EQ(ldesolve::wide::magnitude<std::uint32_t>(z), c.u32) << c.z;
    // Each row is below 2^128 in magnitude, so here the result is the whole absolute value. abs()
    // returns an expression object, which is converted to mpz_class before get() takes it.
    EXPECT_TRUE(ldesolve::wide::magnitude<ldesolve::wide::UInt128>(z) ==
                ldesolve::wide::get<ldesolve::wide::UInt128>(mpz_class(abs(z))))
        << c.z;
  }
}
