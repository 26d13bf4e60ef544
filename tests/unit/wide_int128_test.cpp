// PortableUInt128 and PortableInt128, operator by operator, against GMP's
// exact arithmetic on every target and bit for bit against the compiler's
// own 128-bit integers where it has them; and the ldesolve::wide:: names over
// whichever type holds 128 bits.
#include "wide/int128.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/support/exact_words.h"

namespace {

using exact_words::kTopBit;
using exact_words::power_of_two;
using exact_words::signed_value;
using exact_words::unsigned_value;
using exact_words::Words;
using ldesolve::wide::PortableInt128;
using ldesolve::wide::PortableUInt128;

// As both words of a value this is -1 when read as signed and 2^128 - 1 when read as unsigned.
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// `Words` and `from_words` both put the high word first, so a brace pair such as {1, 0} means 2^64
// throughout these tests.
PortableUInt128 portable(Words w) {
  return PortableUInt128::from_words(w.high, w.low);
}
// Goes through the unsigned class, so the bits are kept and only their reading changes: {kOnes,
// kOnes} becomes -1 and {kTopBit, 0} becomes -2^127.
PortableInt128 portable_signed(Words w) {
  return PortableInt128(portable(w));
}
Words words_of(PortableUInt128 v) {
  return {v.high(), v.low()};
}
Words words_of(PortableInt128 v) {
  return words_of(static_cast<PortableUInt128>(v));
}
bool is_zero(Words w) {
  return w.high == 0 && w.low == 0;
}

// The value of a result read as the operands were: a signed or unsigned
// 128-bit integer, or a truth value.
mpz_class value_of(PortableUInt128 v) {
  return unsigned_value(words_of(v));
}
mpz_class value_of(PortableInt128 v) {
  return signed_value(words_of(v));
}
// With this overload the comparison operators, which yield bool, run through the same typed test
// bodies as the arithmetic ones.
mpz_class value_of(bool v) {
  return v ? 1 : 0;
}
// The exact result of an operator on GMP's integers, or its truth value.
mpz_class exact_result(const mpz_class& v) {
  // GMP's C++ operators return unevaluated expression objects. Passing one to this overload
  // converts it to an mpz_class, which computes the value; a comparison yields bool and takes the
  // other overload.
  return v;
}
mpz_class exact_result(bool v) {
  return v ? 1 : 0;
}

#if defined(__SIZEOF_INT128__)
// `__extension__` keeps pedantic builds from warning about a type that is not in standard C++.
__extension__ typedef __int128 NativeInt128;            // NOLINT(modernize-use-using)
__extension__ typedef unsigned __int128 NativeUInt128;  // NOLINT(modernize-use-using)
NativeUInt128 native(Words w) {
  // The cast has to come before the shift, because shifting a 64-bit word by 64 is undefined. `<<`
  // binds tighter than `|`, so the low word is merged in last.
  return static_cast<NativeUInt128>(w.high) << 64 | w.low;
}
NativeInt128 native_signed(Words w) {
  return static_cast<NativeInt128>(native(w));
}
Words words_of(NativeUInt128 v) {
  return {static_cast<std::uint64_t>(v >> 64), static_cast<std::uint64_t>(v)};
}
Words words_of(NativeInt128 v) {
  return words_of(static_cast<NativeUInt128>(v));
}
// Turns the truth value of a comparison into words, so the bit-for-bit tests can compare results
// of every operator in one way.
Words words_of(bool v) {
  return {0, v ? 1U : 0U};
}
#endif

// Values at every edge the two words have: each side of 2^31, 2^32, 2^63,
// 2^64 and 2^127, words with the top bit set, divisors of one and of two
// words, and neighbours that share their high word.
const std::vector<Words>& edge_values() {
  // Built on the first call and shared by reference afterwards. The list holds both {kTopBit, 0}
  // and {kOnes, kOnes}, so crossing it with itself in `pairs` yields -2^127 / -1, the one signed
  // quotient that overflows.
  static const std::vector<Words> values = {
      {0, 0},
      {0, 1},
      {0, 2},
      {0, 3},
      {0, 7},
      {0, 10},
      {0, 0x7fffffff},
      {0, 0x80000000},
      {0, 0xffffffff},
      {0, 0x100000000},
      {0, 0x100000001},
      {0, 0x7fffffffffffffff},
      {0, kTopBit},
      {0, kTopBit + 1},
      {0, 10000000000000000000ULL},
      {0, kOnes - 1},
      {0, kOnes},
      {1, 0},
      {1, 1},
      {1, kOnes},
      {2, 0},
      {5, 3},
      {5, 4},
      {0xffffffff, 0xffffffff00000000},
      {0x100000000, 0},
      {0x123456789abcdef0, 0x0fedcba987654321},
      {0x7fffffffffffffff, kOnes - 1},
      {0x7fffffffffffffff, kOnes},
      {kTopBit, 0},
      {kTopBit, 1},
      {kTopBit, kTopBit},
      {kTopBit, kOnes},
      {kOnes, 0},
      {kOnes, 1},
      {kOnes, kTopBit},
      {kOnes, 0x7fffffffffffffff},
      {kOnes, kOnes - 1},
      {kOnes, kOnes},
  };
  return values;
}

// A word of one of the kinds that arithmetic on two words treats apart.
std::uint64_t random_word(std::mt19937_64& random) {
  // The value is drawn before the kind, and case 4 draws a third number. Changing the draws or
  // their order changes every later word of a seeded sequence, and with it the inputs that a
  // failure message refers to.
  const std::uint64_t bits = random();
  switch (random() % 6) {
    case 0: return 0;
    case 1: return kOnes;
    case 2: return bits % 1000;
    case 3: return bits | kTopBit;
    // Gives words of varied bit length. The count stays in 0 to 63, since a shift by 64 would be
    // undefined.
    case 4: return bits >> (random() % 64);
    default: return bits;
  }
}

struct Pair {
  Words a;
  Words b;
};

// Every pair of edge values, then seeded random pairs.
const std::vector<Pair>& pairs() {
  // The initialiser runs once, so the typed tests share one list: 38 * 38 = 1444 edge pairs
  // followed by 20000 random ones.
  static const std::vector<Pair> all = [] {
    std::vector<Pair> out;
    for (const Words& a : edge_values()) {
      for (const Words& b : edge_values())
        out.push_back({a, b});
    }
    // The standard fixes the output of mt19937_64 for a given seed, so a failing pair comes up
    // again on another run or platform.
    std::mt19937_64 random(20270102);
    for (int i = 0; i < 20000; ++i) {
      // Initialisers inside braces are evaluated from left to right, so the high word is drawn
      // before the low one with any compiler. Arguments in parentheses would carry no such
      // guarantee.
      const Words a{random_word(random), random_word(random)};
      out.push_back({a, {random_word(random), random_word(random)}});
    }
    return out;
  }();
  return all;
}

// The edge values, seeded random ones, and values at and beside the ties
// of rounding to a double and to a long double: an odd number of one more
// bit than the mantissa, shifted to every position, plus -1, 0 and +1.
const std::vector<Words>& single_values() {
  static const std::vector<Words> all = [] {
    std::vector<Words> out = edge_values();
    std::mt19937_64 random(11);
    for (int i = 0; i < 2000; ++i)
      out.push_back({random_word(random), random_word(random)});
    for (const int digits :
         {std::numeric_limits<double>::digits, std::numeric_limits<long double>::digits}) {
      if (digits + 1 >= 128) continue;
      // Moves the pattern of digits + 1 bits up until its top bit is bit 127. For a 53-bit
      // mantissa that means shifts 0 to 74.
      for (int shift = 0; shift + digits + 1 <= 128; ++shift) {
        // The odd addend sets the lowest bit, which lies half a unit below the last mantissa bit:
        // 2^53 + 1 is midway between the doubles 2^53 and 2^53 + 2. Its random second bit makes
        // the mantissa below the tie even or odd, so ties resolve both downwards and upwards.
        const mpz_class odd = exact_words::unsigned_value(random() % 4096 * 2 + 1);
        const mpz_class tie_pattern = (power_of_two(static_cast<unsigned>(digits)) + odd)
                                      << static_cast<unsigned>(shift);
        // Once the pattern is shifted, -1 and +1 fall just below and just above the tie, where a
        // single low bit decides the rounding. At shift 0 the neighbours are even and convert
        // exactly.
        for (const int delta : {-1, 0, 1})
          out.push_back(exact_words::wrapped(tie_pattern + delta));
      }
    }
    // Catches rounding the low word before the sum. The exact value ends in 0x17ff where a
    // double's step is 0x1000, so it rounds down to 0x1000. Rounding the low word first, with its
    // step of 0x800, gives 0x1800, and the sum is then a tie that goes to 0x2000.
    out.push_back({1, 0x80000000000017ff});
    // Catches rounding the high word on its own. 2^53 + 1 is a tie that goes to the even 2^53, but
    // the 1 in the low word puts the whole value above the tie, so the right result is (2^53 + 2)
    // * 2^64.
    out.push_back({(std::uint64_t{1} << 53) + 1, 1});
    return out;
  }();
  return all;
}

// Runs `check` over every pair; it returns what went wrong, or "". Reports
// how many pairs failed and the first of them.
template <typename Check>
void expect_every_pair(const std::string& what, Check check) {
  int failures = 0;
  std::string first;
  for (const Pair& p : pairs()) {
    std::string wrong = check(p.a, p.b);
    // The counter is only touched when the check returned a message, and its old value of zero
    // marks the first one. A broken operator thus gives one report with a count instead of
    // thousands of lines.
    if (!wrong.empty() && failures++ == 0) first = std::move(wrong);
  }
  EXPECT_EQ(failures, 0) << what << ", first: " << first;
}

// The counterpart of `expect_every_pair` for checks of one operand, run over `single_values` with
// the same reporting.
template <typename Check>
void expect_every_value(const std::string& what, Check check) {
  int failures = 0;
  std::string first;
  for (const Words& w : single_values()) {
    std::string wrong = check(w);
    if (!wrong.empty() && failures++ == 0) first = std::move(wrong);
  }
  EXPECT_EQ(failures, 0) << what << ", first: " << first;
}

// Reads as "a, b: got for expected", with the operands in hex and both results in decimal.
std::string mismatch(Words a, Words b, const mpz_class& got, const mpz_class& expected) {
  return exact_words::hex(a) + ", " + exact_words::hex(b) + ": " + got.get_str() + " for " +
         expected.get_str();
}

// The binary operators, as the standard's transparent function objects,
// which apply the same operator to GMP's integers (whose / and % truncate,
// and whose &, | and ^ act on two's complement).
template <typename F, bool Divides = false>
struct Binary {
  using Op = F;
  // Set for / and %, whose tests skip zero divisors: GMP aborts on them and the built-in type
  // leaves them undefined. The portable classes' own rule for zero has a separate test.
  static constexpr bool kDivides = Divides;
};
using BinaryOperators =
    ::testing::Types<Binary<std::plus<>>, Binary<std::minus<>>, Binary<std::multiplies<>>,
                     Binary<std::divides<>, true>, Binary<std::modulus<>, true>,
                     Binary<std::bit_and<>>, Binary<std::bit_or<>>, Binary<std::bit_xor<>>,
                     Binary<std::equal_to<>>, Binary<std::not_equal_to<>>, Binary<std::less<>>,
                     Binary<std::greater<>>, Binary<std::less_equal<>>,
                     Binary<std::greater_equal<>>>;

// An empty fixture: it only carries the type parameter, so that each TYPED_TEST below is
// instantiated once for each operator in `BinaryOperators`.
template <typename T>
class BinaryOperator : public ::testing::Test {};
TYPED_TEST_SUITE(BinaryOperator, BinaryOperators);

// What a result must be: the exact value, reduced modulo 2^128 when the
// operator yields a 128-bit integer.
template <typename Result>
mpz_class expected_result(const mpz_class& exact) {
  // The result type picks the reading. A bool passes through as 0 or 1; unsigned 0 - 1 is exactly
  // -1 and becomes 2^128 - 1; signed (2^127 - 1) + 1 wraps to the words {kTopBit, 0} and is read
  // back as -2^127.
  if constexpr (std::is_same_v<Result, bool>) return exact;
  if constexpr (std::is_same_v<Result, PortableUInt128>) return exact_words::low_bits(exact, 128);
  return signed_value(exact_words::wrapped(exact));
}

TYPED_TEST(BinaryOperator, UnsignedMatchesExactArithmetic) {
  using Op = typename TypeParam::Op;
  expect_every_pair("unsigned", [](Words a, Words b) -> std::string {
    if (TypeParam::kDivides && is_zero(b)) return "";
    const auto result = Op{}(portable(a), portable(b));
    const mpz_class x = unsigned_value(a), y = unsigned_value(b);
    // The expression object that `Op` returns refers to its operands, so x and y are named
    // variables that outlive it.
    const mpz_class exact = exact_result(Op{}(x, y));
    // `result` is const, and `std::decay_t` strips that. Without it neither `is_same_v` test in
    // `expected_result` would match, and unsigned results would be judged by the signed reading.
    const mpz_class expected = expected_result<std::decay_t<decltype(result)>>(exact);
    const mpz_class got = value_of(result);
    return got == expected ? "" : mismatch(a, b, got, expected);
  });
}

// Signed division truncates, and the remainder takes the dividend's sign,
// as GMP's tdiv does; -2^127 / -1 wraps to -2^127.
TYPED_TEST(BinaryOperator, SignedMatchesExactArithmetic) {
  using Op = typename TypeParam::Op;
  expect_every_pair("signed", [](Words a, Words b) -> std::string {
    if (TypeParam::kDivides && is_zero(b)) return "";
    const auto result = Op{}(portable_signed(a), portable_signed(b));
    const mpz_class x = signed_value(a), y = signed_value(b);
    const mpz_class exact = exact_result(Op{}(x, y));
    const mpz_class expected = expected_result<std::decay_t<decltype(result)>>(exact);
    const mpz_class got = value_of(result);
    return got == expected ? "" : mismatch(a, b, got, expected);
  });
}

#if defined(__SIZEOF_INT128__)
TYPED_TEST(BinaryOperator, UnsignedMatchesTheBuiltInBitForBit) {
  using Op = typename TypeParam::Op;
  expect_every_pair("unsigned", [](Words a, Words b) -> std::string {
    if (TypeParam::kDivides && is_zero(b)) return "";
    const Words got = words_of(Op{}(portable(a), portable(b)));
    const Words expected = words_of(Op{}(native(a), native(b)));
    return got == expected ? "" : mismatch(a, b, unsigned_value(got), unsigned_value(expected));
  });
}

// Only where the built-in type defines the result: the exact one fits.
TYPED_TEST(BinaryOperator, SignedMatchesTheBuiltInBitForBit) {
  using Op = typename TypeParam::Op;
  // The range of a signed 128-bit value, -2^127 to 2^127 - 1. An exact result outside it means
  // signed overflow, which is undefined for the built-in type, so there is nothing to compare
  // with.
  const mpz_class lowest = -power_of_two(127);
  const mpz_class highest = power_of_two(127) - 1;
  expect_every_pair("signed", [&](Words a, Words b) -> std::string {
    if (TypeParam::kDivides && is_zero(b)) return "";
    const mpz_class x = signed_value(a), y = signed_value(b);
    const mpz_class exact = exact_result(Op{}(x, y));
    if (exact < lowest || exact > highest) return "";
    // Needed besides the range check because of %: the exact remainder of -2^127 by -1 is 0, which
    // fits, yet the built-in % is undefined whenever the matching quotient overflows.
    if (TypeParam::kDivides && x == lowest && y == -1) return "";
    const Words got = words_of(Op{}(portable_signed(a), portable_signed(b)));
    const Words expected = words_of(Op{}(native_signed(a), native_signed(b)));
    return got == expected ? "" : mismatch(a, b, signed_value(got), signed_value(expected));
  });
}
#endif

// A zero divisor gives a zero quotient, and the remainder keeps
// a == (a / b) * b + a % b.
TEST(PortableUInt128, DivisionByZeroGivesZeroAndKeepsTheDividend) {
  for (const Words& w : edge_values()) {
    const PortableUInt128 a = portable(w);
    EXPECT_TRUE(a / PortableUInt128{} == PortableUInt128{}) << exact_words::hex(w);
    EXPECT_TRUE(a % PortableUInt128{} == a) << exact_words::hex(w);
    const PortableInt128 s = portable_signed(w);
    EXPECT_TRUE(s / PortableInt128{} == PortableInt128{}) << exact_words::hex(w);
    EXPECT_TRUE(s % PortableInt128{} == s) << exact_words::hex(w);
  }
}

TEST(PortableUInt128, ShiftsMatchExactArithmetic) {
  const mpz_class modulus = power_of_two(128);
  expect_every_value("shifts", [&](Words w) -> std::string {
    const mpz_class u = unsigned_value(w), s = signed_value(w);
    // Stops at 127, as a shift by the full width is undefined for the built-in type. Counts 0 and
    // 64 matter most: there, code that moves bits between two words can end up shifting a word by
    // 64.
    for (int shift = 0; shift < 128; ++shift) {
      const auto n = static_cast<unsigned>(shift);
      mpz_class left, right, arithmetic;
      // GMP's integer grows to hold every shifted bit, so the exact product is cut back to 128
      // bits before it is compared.
      mpz_mul_2exp(left.get_mpz_t(), u.get_mpz_t(), n);
      left = exact_words::low_bits(left, 128);
      mpz_fdiv_q_2exp(right.get_mpz_t(), u.get_mpz_t(), n);
      // The signed shift to the right rounds towards minus infinity.
      mpz_fdiv_q_2exp(arithmetic.get_mpz_t(), s.get_mpz_t(), n);
      const std::string at = exact_words::hex(w) + " by " + std::to_string(shift) + ": ";
      if (value_of(portable(w) << shift) != left) return at + "unsigned <<";
      if (value_of(portable(w) >> shift) != right) return at + "unsigned >>";
      // A left shift gives the same bits for either signedness, so the signed result is read as
      // unsigned and checked against the same `left`.
      if (unsigned_value(words_of(portable_signed(w) << shift)) != left) return at + "signed <<";
      if (value_of(portable_signed(w) >> shift) != arithmetic) return at + "signed >>";
      // Each compound shift gets its own copy, since it changes its operand.
      PortableUInt128 u_left = portable(w), u_right = portable(w);
      PortableInt128 s_left = portable_signed(w), s_right = portable_signed(w);
      u_left <<= shift;
      u_right >>= shift;
      s_left <<= shift;
      s_right >>= shift;
      if (value_of(u_left) != left || value_of(u_right) != right ||
          unsigned_value(words_of(s_left)) != left || value_of(s_right) != arithmetic) {
        return at + "a compound shift";
      }
#if defined(__SIZEOF_INT128__)
      // The signed << has no built-in comparison here: before C++20, shifting a negative value
      // left is undefined for the built-in type.
      if (words_of(portable(w) << shift) != words_of(native(w) << shift) ||
          words_of(portable(w) >> shift) != words_of(native(w) >> shift) ||
          words_of(portable_signed(w) >> shift) != words_of(native_signed(w) >> shift)) {
        return at + "not as the built-in type";
      }
#endif
    }
    return "";
  });
}

TEST(PortableUInt128, UnaryOperatorsMatchExactArithmetic) {
  expect_every_value("unary", [](Words w) -> std::string {
    const mpz_class u = unsigned_value(w), s = signed_value(w);
    const std::string at = exact_words::hex(w) + ": ";
    const PortableUInt128 a = portable(w);
    const PortableInt128 b = portable_signed(w);
    // Negation is modulo 2^128: 1 becomes 2^128 - 1, and 0 stays 0.
    if (value_of(-a) != exact_words::low_bits(-u, 128)) return at + "unsigned -";
    if (value_of(~a) != power_of_two(128) - 1 - u) return at + "unsigned ~";
    if (value_of(+a) != u) return at + "unsigned +";
    // Compared as wrapped words because -(-2^127) does not fit: it comes back as -2^127.
    if (words_of(-b) != exact_words::wrapped(-s)) return at + "signed -";
    if (value_of(~b) != -s - 1) return at + "signed ~";
    if (value_of(+b) != s) return at + "signed +";
    if ((!a) != (u == 0) || (!b) != (s == 0)) return at + "!";
    if (static_cast<bool>(a) != (u != 0) || static_cast<bool>(b) != (s != 0)) return at + "bool";
    PortableUInt128 up = a, down = a;
    PortableInt128 s_up = b, s_down = b;
    // The edge values make the carry and the borrow cross the words: ++ takes {0, kOnes} to {1, 0}
    // and {kOnes, kOnes} to {0, 0}, and -- does the reverse.
    if (value_of(++up) != exact_words::low_bits(u + 1, 128) ||
        value_of(--down) != exact_words::low_bits(u - 1, 128) ||
        words_of(++s_up) != exact_words::wrapped(s + 1) ||
        words_of(--s_down) != exact_words::wrapped(s - 1)) {
      return at + "++ or --";
    }
#if defined(__SIZEOF_INT128__)
    // The signed negation is left out of this comparison, as the value list contains -2^127, whose
    // negation overflows the built-in type.
    if (words_of(-a) != words_of(-native(w)) || words_of(~a) != words_of(~native(w)) ||
        words_of(~b) != words_of(~native_signed(w))) {
      return at + "not as the built-in type";
    }
#endif
    return "";
  });
}

// The narrower integer that a cast gives: the low bits of the value, read
// in that integer's signedness.
template <typename T>
mpz_class cast_value(T v) {
  // Widens to 64 bits in T's own signedness, so int8_t -1 stays -1 while uint8_t 255 stays 255.
  // The braces reject a narrowing conversion, so a T that does not fit fails to compile.
  if constexpr (std::is_signed_v<T>) {
    return signed_value(std::int64_t{v});
  } else {
    return unsigned_value(std::uint64_t{v});
  }
}
template <typename T>
mpz_class low_bits_as(const mpz_class& exact) {
  // `digits` does not count the sign bit: int8_t has 7, so 1 is added to reach its 8 bits, while
  // uint8_t already has 8.
  constexpr unsigned kBits = std::numeric_limits<T>::digits + (std::is_signed_v<T> ? 1 : 0);
  mpz_class low = exact_words::low_bits(exact, kBits);
  // Low bits with the sign bit set stand for a negative number: for int8_t, 200 is at least 128
  // and becomes 200 - 256 = -56.
  if (std::is_signed_v<T> && low >= power_of_two(kBits - 1)) low -= power_of_two(kBits);
  return low;
}
template <typename T>
bool keeps_low_bits(Words w) {
  return cast_value(static_cast<T>(portable(w))) == low_bits_as<T>(unsigned_value(w)) &&
         cast_value(static_cast<T>(portable_signed(w))) == low_bits_as<T>(signed_value(w));
}

TEST(PortableUInt128, ConversionsToNarrowerIntegersKeepTheLowBits) {
  expect_every_value("narrower integers", [](Words w) -> std::string {
    if (!keeps_low_bits<std::int8_t>(w) || !keeps_low_bits<std::uint8_t>(w) ||
        !keeps_low_bits<std::int16_t>(w) || !keeps_low_bits<std::uint16_t>(w) ||
        !keeps_low_bits<std::int32_t>(w) || !keeps_low_bits<std::uint32_t>(w) ||
        !keeps_low_bits<std::int64_t>(w) || !keeps_low_bits<std::uint64_t>(w)) {
      return exact_words::hex(w);
    }
#if defined(__SIZEOF_INT128__)
    if (static_cast<std::int64_t>(portable_signed(w)) !=
            static_cast<std::int64_t>(native_signed(w)) ||
        static_cast<std::uint64_t>(portable_signed(w)) !=
            static_cast<std::uint64_t>(native_signed(w)) ||
        static_cast<std::int32_t>(portable(w)) != static_cast<std::int32_t>(native(w)) ||
        static_cast<std::uint32_t>(portable_signed(w)) !=
            static_cast<std::uint32_t>(native_signed(w))) {
      return exact_words::hex(w) + ": not as the built-in type";
    }
#endif
    return "";
  });
}

// The floating-point value nearest to `exact`, ties to the even mantissa,
// as converting an integer rounds by default.
template <typename F>
F nearest(const mpz_class& exact) {
  // Works on the magnitude and restores the sign at the end, which is sound because rounding to
  // nearest with ties to even is symmetric about zero. Zero counts as one bit in `mpz_sizeinbase`,
  // so it skips the rounding step and comes out as 0.
  constexpr auto kDigits = static_cast<std::size_t>(std::numeric_limits<F>::digits);
  mpz_class m = abs(exact);
  const std::size_t bits = mpz_sizeinbase(m.get_mpz_t(), 2);
  unsigned exponent = 0;
  if (bits > kDigits) {
    // The number of low bits that do not fit the mantissa. For a double, 2^53 + 3 has 54 bits, so
    // one is dropped: the quotient is 2^52 + 1 and the remainder 1 equals `half`. The quotient is
    // odd, so it goes up to 2^52 + 2, giving 2^53 + 4.
    exponent = static_cast<unsigned>(bits - kDigits);
    mpz_class quotient, remainder;
    mpz_fdiv_q_2exp(quotient.get_mpz_t(), m.get_mpz_t(), exponent);
    mpz_fdiv_r_2exp(remainder.get_mpz_t(), m.get_mpz_t(), exponent);
    const mpz_class half = power_of_two(exponent - 1);
    // The increment can carry into one more bit, but the quotient is then the power of two
    // 2^kDigits, which is still exact.
    if (remainder > half || (remainder == half && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
    m = quotient;
  }
  // At most kDigits significant bits now: every partial sum is exact.
  F f = 0;
  // Four pieces of 32 bits, highest first, cover 128 bits. The size is 32 because `mpz_get_ui`
  // returns an unsigned long, which has only 32 bits on some platforms.
  for (int piece = 3; piece >= 0; --piece) {
    mpz_class part;
    mpz_fdiv_q_2exp(part.get_mpz_t(), m.get_mpz_t(), 32 * static_cast<unsigned>(piece));
    part = exact_words::low_bits(part, 32);
    f = f * static_cast<F>(4294967296.0) + static_cast<F>(mpz_get_ui(part.get_mpz_t()));
  }
  // Scaling by a power of two leaves the mantissa alone, and 2^128 is far inside a double's range,
  // so no second rounding occurs.
  f = std::ldexp(f, static_cast<int>(exponent));
  return exact < 0 ? -f : f;
}

// Equal as stored: an x87 register may hold more precision than the type.
template <typename F>
bool same_stored(F a, F b) {
  volatile F x = a;
  volatile F y = b;
  return x == y;
}

template <typename F>
std::string rounding_mismatch(Words w, const char* type, F got, F expected) {
  char text[160];
  // 21 significant digits tell neighbouring values of a 64-bit mantissa apart, so two results that
  // differ in the last bit print differently. The `L` modifier requires long double arguments,
  // hence the casts.
  std::snprintf(text, sizeof text, "%s as %s: %.21Lg for %.21Lg", exact_words::hex(w).c_str(), type,
                static_cast<long double>(got), static_cast<long double>(expected));
  return text;
}

template <typename F>
std::string check_rounding(Words w) {
  // The same words are converted under both readings, since a negative value rounds by its
  // magnitude: {kOnes, kOnes} is close to 2^128 as unsigned but exactly -1 as signed.
  const F got_unsigned = static_cast<F>(portable(w));
  const F expected_unsigned = nearest<F>(unsigned_value(w));
  if (!same_stored(got_unsigned, expected_unsigned))
    return rounding_mismatch(w, "unsigned", got_unsigned, expected_unsigned);
  const F got_signed = static_cast<F>(portable_signed(w));
  const F expected_signed = nearest<F>(signed_value(w));
  if (!same_stored(got_signed, expected_signed))
    return rounding_mismatch(w, "signed", got_signed, expected_signed);
  return "";
}

// Correctly rounded, as the built-in 128-bit types convert: one rounding
// of the exact value, not one of each word and another of their sum.
TEST(PortableUInt128, ConversionToDoubleRoundsToNearest) {
  expect_every_value("double", check_rounding<double>);
}
TEST(PortableUInt128, ConversionToLongDoubleRoundsToNearest) {
  expect_every_value("long double", check_rounding<long double>);
}

#if defined(__SIZEOF_INT128__)
// Compares with the compiler's conversion directly, so this check does not depend on `nearest`
// above.
TEST(PortableUInt128, ConversionToDoubleMatchesTheBuiltIn) {
  expect_every_value("double", [](Words w) -> std::string {
    const double got = static_cast<double>(portable(w));
    const double expected = static_cast<double>(native(w));
    if (!same_stored(got, expected)) return rounding_mismatch(w, "unsigned", got, expected);
    const double got_signed = static_cast<double>(portable_signed(w));
    const double expected_signed = static_cast<double>(native_signed(w));
    if (!same_stored(got_signed, expected_signed))
      return rounding_mismatch(w, "signed", got_signed, expected_signed);
    return "";
  });
}
#endif

// Construction from every built-in integer: sign-extended from the signed
// ones, zero-extended from the unsigned ones, as the built-in conversions.
TEST(PortableUInt128, ConstructionExtendsAsTheBuiltInConversions) {
  // The members are copy-initialised from the row's integers, so the table compiles only while
  // those constructors are implicit. `line` lets a failure name its row, and casts such as `~0UL`
  // in the expected column follow the platform's width of long.
  const struct {
    int line;
    PortableUInt128 u;
    PortableInt128 s;
    Words expected;
  } cases[] = {
      {__LINE__, 0, 0, {0, 0}},
      {__LINE__, std::int8_t{-1}, std::int8_t{-1}, {kOnes, kOnes}},
      {__LINE__, std::uint8_t{255}, std::uint8_t{255}, {0, 255}},
      {__LINE__, std::int16_t{-32768}, std::int16_t{-32768}, {kOnes, kOnes << 15}},
      {__LINE__, INT32_MIN, INT32_MIN, {kOnes, kOnes << 31}},
      {__LINE__, UINT32_MAX, UINT32_MAX, {0, 0xffffffff}},
      {__LINE__, -1L, -1L, {kOnes, kOnes}},
      {__LINE__, ~0UL, ~0UL, {0, static_cast<std::uint64_t>(~0UL)}},
      {__LINE__, INT64_MIN, INT64_MIN, {kOnes, kTopBit}},
      {__LINE__, INT64_MAX, INT64_MAX, {0, kTopBit - 1}},
      {__LINE__, UINT64_MAX, UINT64_MAX, {0, kOnes}},
      {__LINE__, 'A', 'A', {0, 65}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(words_of(c.u) == c.expected) << "line " << c.line;
    EXPECT_TRUE(words_of(c.s) == c.expected) << "line " << c.line;
  }
}

// Built-in operands convert first, as they would to the built-in type:
// -1 is 2^128 - 1 beside an unsigned value, and a signed one compares by
// value.
TEST(PortableUInt128, BuiltInOperandsConvertFirst) {
  const PortableUInt128 u = 5;
  const PortableInt128 s = -5;
  // -6 converts to 2^128 - 6, and adding 5 gives 2^128 - 1. The parentheses around `Words{...}`
  // are needed because the macro would otherwise split its argument at the comma.
  EXPECT_TRUE(words_of(u + -6) == (Words{kOnes, kOnes}));
  EXPECT_TRUE(u < -1);
  EXPECT_TRUE(words_of(3 - u) == (Words{kOnes, kOnes - 1}));
  // 5 * (2^64 - 1) is 5 * 2^64 - 5, which borrows from the high word: high 4, low 2^64 - 5.
  EXPECT_TRUE(words_of(u * std::uint64_t{kOnes}) == (Words{4, kOnes - 4}));
  EXPECT_TRUE(s < 0);
  EXPECT_TRUE(s * -1 == 5);
  // `kOnes` zero-extends to the positive 2^64 - 1 even beside a signed operand. The product -5 *
  // 2^64 + 5 has the high word 2^64 - 5 and the low word 5.
  EXPECT_TRUE(words_of(s * kOnes) == (Words{kOnes - 4, 5}));
  EXPECT_TRUE(-7 / PortableInt128{2} == -3);
  EXPECT_TRUE(-7 % PortableInt128{2} == -1);
  EXPECT_TRUE(7 % PortableInt128{-2} == 1);
  EXPECT_TRUE(static_cast<PortableUInt128>(s) == -5);
  EXPECT_TRUE(PortableInt128(static_cast<PortableUInt128>(s)) == s);
}

// Whether an expression is well formed for T, to find operators that the
// built-in types have and a class lacks without failing to compile.
template <template <typename> class Expression, typename T, typename = void>
struct Valid : std::false_type {};
// Chosen when `Expression<T>` is well formed. Otherwise the substitution fails silently and the
// primary template answers false. The default argument of the primary must stay void, the type
// that `void_t` yields, or this specialisation would not match.
template <template <typename> class Expression, typename T>
struct Valid<Expression, T, std::void_t<Expression<T>>> : std::true_type {};

// `std::declval<T&>()` stands for a modifiable lvalue, which assignments and increments need,
// without constructing a T. These aliases are only ever named as types, so no operator runs.
template <typename T>
using AddAssign = decltype(std::declval<T&>() += std::declval<T>());
template <typename T>
using SubtractAssign = decltype(std::declval<T&>() -= std::declval<T>());
template <typename T>
using MultiplyAssign = decltype(std::declval<T&>() *= std::declval<T>());
template <typename T>
using DivideAssign = decltype(std::declval<T&>() /= std::declval<T>());
template <typename T>
using RemainderAssign = decltype(std::declval<T&>() %= std::declval<T>());
template <typename T>
using AndAssign = decltype(std::declval<T&>() &= std::declval<T>());
template <typename T>
using OrAssign = decltype(std::declval<T&>() |= std::declval<T>());
template <typename T>
using XorAssign = decltype(std::declval<T&>() ^= std::declval<T>());
template <typename T>
using ShiftLeftAssign = decltype(std::declval<T&>() <<= 1);
template <typename T>
using ShiftRightAssign = decltype(std::declval<T&>() >>= 1);
template <typename T>
using PreIncrement = decltype(++std::declval<T&>());
template <typename T>
using PreDecrement = decltype(--std::declval<T&>());
template <typename T>
using PostIncrement = decltype(std::declval<T&>()++);
template <typename T>
using PostDecrement = decltype(std::declval<T&>()--);

// Gathers the answers at compile time under readable names, so a missing operator becomes a failed
// expectation that names it and not a compile error.
template <typename T>
struct OperatorSet {
  static constexpr std::pair<const char*, bool> kHas[] = {
      {"+=", Valid<AddAssign, T>::value},
      {"-=", Valid<SubtractAssign, T>::value},
      {"*=", Valid<MultiplyAssign, T>::value},
      {"/=", Valid<DivideAssign, T>::value},
      {"%=", Valid<RemainderAssign, T>::value},
      {"&=", Valid<AndAssign, T>::value},
      {"|=", Valid<OrAssign, T>::value},
      {"^=", Valid<XorAssign, T>::value},
      {"<<=", Valid<ShiftLeftAssign, T>::value},
      {">>=", Valid<ShiftRightAssign, T>::value},
      {"prefix ++", Valid<PreIncrement, T>::value},
      {"prefix --", Valid<PreDecrement, T>::value},
      {"postfix ++", Valid<PostIncrement, T>::value},
      {"postfix --", Valid<PostDecrement, T>::value},
  };
};

// Code written for the built-in types must compile with the classes too.
TEST(PortableUInt128, HasEveryAssignmentAndIncrementOfTheBuiltInTypes) {
  for (const auto& [name, has] : OperatorSet<PortableUInt128>::kHas)
    EXPECT_TRUE(has) << "PortableUInt128 lacks " << name;
  for (const auto& [name, has] : OperatorSet<PortableInt128>::kHas)
    EXPECT_TRUE(has) << "PortableInt128 lacks " << name;
}

// x op= y leaves x op y in x and returns x itself; the operators that a
// class lacks are reported above, and skipped here.
template <typename T>
std::string check_assignments(T a, T b) {
  // Compares the words directly, so these checks do not rest on the classes' own ==.
  const auto same = [](T x, T y) { return words_of(x) == words_of(y); };
  T x = a;
  // `||` evaluates its left side first, so the assignment has finished before x is compared. The
  // address test catches an operator that returns a copy. x is set back to a before each operator.
  if (&(x += b) != &x || !same(x, a + b)) return "+=";
  x = a;
  if (&(x -= b) != &x || !same(x, a - b)) return "-=";
  x = a;
  if (&(x *= b) != &x || !same(x, a * b)) return "*=";
  x = a;
  if (&(x &= b) != &x || !same(x, a & b)) return "&=";
  x = a;
  if (&(x |= b) != &x || !same(x, a | b)) return "|=";
  // For a T without ^= this branch is discarded uninstantiated, which keeps the template
  // compiling. Assignments used outside such a guard must exist in both classes.
  if constexpr (Valid<XorAssign, T>::value) {
    x = a;
    if (&(x ^= b) != &x || !same(x, a ^ b)) return "^=";
  }
  if (b != 0) {
    x = a;
    if (&(x /= b) != &x || !same(x, a / b)) return "/=";
    x = a;
    if (&(x %= b) != &x || !same(x, a % b)) return "%=";
  }
  if constexpr (Valid<PostIncrement, T>::value && Valid<PostDecrement, T>::value) {
    x = a;
    // The expression must yield the old value, and x must hold the new one afterwards; again `||`
    // fixes the order of the two reads.
    if (!same(x++, a) || !same(x, a + 1)) return "postfix ++";
    x = a;
    if (!same(x--, a) || !same(x, a - 1)) return "postfix --";
  }
  return "";
}

TEST(PortableUInt128, CompoundAssignmentsMatchTheirOperators) {
  expect_every_pair("assignments", [](Words a, Words b) -> std::string {
    std::string wrong = check_assignments(portable(a), portable(b));
    // The signed reading of the same words is tried only if the unsigned one passed, so a message
    // reports one operator at a time.
    if (wrong.empty()) wrong = check_assignments(portable_signed(a), portable_signed(b));
    return wrong.empty() ? "" : exact_words::hex(a) + ", " + exact_words::hex(b) + ": " + wrong;
  });
}

// The classes are literal types: their arithmetic runs in constant
// expressions too.
static_assert(PortableUInt128::from_words(1, 0) / 3 == PortableUInt128(0x5555555555555555));
// Subtracting 1 from {1, 0} borrows from the high word and fills the low one. Undefined behaviour
// is not allowed in a constant expression, so these assertions also fail to compile if the
// arithmetic they run depends on it.
static_assert((PortableUInt128::from_words(1, 0) - 1).low() == kOnes);
static_assert(PortableInt128(-7) / 2 == -3 && PortableInt128(-7) % 2 == -1);
// The right shift fills with copies of the sign bit, so -1 stays -1, and shifting 1 by 127 lands
// on the sign bit.
static_assert((PortableInt128(-1) >> 100) == -1 && (PortableInt128(1) << 127) < 0);
// (2^64 - 1)^2 is 2^128 - 2^65 + 1, which is the high word 2^64 - 2 and the low word 1.
static_assert(PortableUInt128::multiply(kOnes, kOnes) == PortableUInt128::from_words(kOnes - 1, 1));

// The names over whichever type holds 128 bits.
TEST(Wide, MultiplyWideIsTheFullProduct) {
  std::mt19937_64 random(5);
  // The fixed cases include the largest product, two that just spill into the high word ({kTopBit,
  // 2} gives {1, 0}), and 0xffffffff squared, which still fits in the low word.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> cases = {
      {0, 0}, {kOnes, kOnes}, {kOnes, 2}, {kTopBit, 2}, {0xffffffff, 0xffffffff}};
  for (int i = 0; i < 5000; ++i)
    cases.emplace_back(random_word(random), random_word(random));
  for (const auto& [a, b] : cases) {
    const ldesolve::wide::UInt128 product = ldesolve::wide::multiply_wide(a, b);
    const Words got{ldesolve::wide::high_word(product), ldesolve::wide::low_word(product)};
    const mpz_class expected = exact_words::unsigned_value(a) * exact_words::unsigned_value(b);
    EXPECT_TRUE(got == exact_words::wrapped(expected)) << a << " * " << b;
    // `UInt128` may be the compiler's type, so the class's own `multiply` is checked separately
    // and has to agree with it.
    const Words portable_words = words_of(PortableUInt128::multiply(a, b));
    EXPECT_TRUE(portable_words == got) << a << " * " << b;
  }
}

TEST(Wide, WordsRoundTrip) {
  for (const Words& w : edge_values()) {
    const ldesolve::wide::UInt128 v = ldesolve::wide::from_words(w.high, w.low);
    EXPECT_EQ(ldesolve::wide::high_word(v), w.high);
    EXPECT_EQ(ldesolve::wide::low_word(v), w.low);
    // The cast widens the word before the shift by 64, which would be undefined on a 64-bit
    // operand.
    EXPECT_TRUE(v == ((static_cast<ldesolve::wide::UInt128>(w.high) << 64) | w.low));
  }
}

// Defining LDESOLVE_PORTABLE_INT128 is expected to select the classes even where the compiler has
// its own type, so both branches can be tested on one platform.
TEST(Wide, NamesTheCompilersTypeWhereItHasOne) {
#if defined(__SIZEOF_INT128__) && !defined(LDESOLVE_PORTABLE_INT128)
  EXPECT_TRUE(ldesolve::wide::kNativeInt128);
  EXPECT_TRUE((std::is_same_v<ldesolve::wide::Int128, NativeInt128>));
  EXPECT_TRUE((std::is_same_v<ldesolve::wide::UInt128, NativeUInt128>));
#else
  EXPECT_FALSE(ldesolve::wide::kNativeInt128);
  EXPECT_TRUE((std::is_same_v<ldesolve::wide::Int128, PortableInt128>));
  EXPECT_TRUE((std::is_same_v<ldesolve::wide::UInt128, PortableUInt128>));
#endif
  // Exactly two 64-bit words, with no padding or further member, whichever type is behind the
  // name.
  EXPECT_EQ(sizeof(ldesolve::wide::Int128), 16U);
  EXPECT_EQ(sizeof(ldesolve::wide::UInt128), 16U);
}

// Unlike `std::is_integral`, which is true for bool and false for class types, this trait must
// accept the 128-bit types and reject bool.
TEST(Wide, IsIntegerCountsBothWideTypesAndNoBool) {
  EXPECT_TRUE(ldesolve::wide::kIsInteger<int>);
  EXPECT_TRUE(ldesolve::wide::kIsInteger<char>);
  EXPECT_TRUE(ldesolve::wide::kIsInteger<long>);
  EXPECT_TRUE(ldesolve::wide::kIsInteger<unsigned long long>);
  EXPECT_TRUE(ldesolve::wide::kIsInteger<std::int64_t>);
  EXPECT_TRUE(ldesolve::wide::kIsInteger<ldesolve::wide::Int128>);
  EXPECT_TRUE(ldesolve::wide::kIsInteger<ldesolve::wide::UInt128>);
  EXPECT_FALSE(ldesolve::wide::kIsInteger<bool>);
  EXPECT_FALSE(ldesolve::wide::kIsInteger<double>);
  EXPECT_FALSE(ldesolve::wide::kIsInteger<mpz_class>);
}

}  // namespace
