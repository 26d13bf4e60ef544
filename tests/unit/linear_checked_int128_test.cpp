// Tests of the overflow-checked 128-bit arithmetic of the small systems:
// the two-word helpers and those on ldesolve::wide::Int128 (the builtins where the
// compiler has the type), every pair of values around the limits of 32,
// 64, 127 and 128 bits against GMP's exact results.
#include "linear/checked_int128.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "wide/gmp.h"
#include "wide/int128.h"

namespace {

using ldesolve::wide::PortableInt128;
using ldesolve::wide::PortableUInt128;

// GMP computes the power at full length, so e may exceed the width of unsigned long, where a plain
// shift would be undefined.
mpz_class power_of_two(unsigned long e) {
  mpz_class x;
  mpz_ui_pow_ui(x.get_mpz_t(), 2, e);
  return x;
}

// x modulo 2^128 in [-2^127, 2^127): what a wrapping result holds.
mpz_class wrapped(const mpz_class& x) {
  mpz_class r;
  // Flooring gives a remainder from 0 to 2^128 - 1 for negative x too: -1 becomes 2^128 - 1. The
  // next line moves the upper half down, which turns that back into -1 and 2^127 into -2^127.
  mpz_fdiv_r_2exp(r.get_mpz_t(), x.get_mpz_t(), 128);
  if (r >= power_of_two(127)) r -= power_of_two(128);
  return r;
}

bool in_range(const mpz_class& x) {
  // The range is lopsided: -2^127 belongs to it and 2^127 does not.
  return x >= -power_of_two(127) && x < power_of_two(127);
}

// The two words of x in [-2^127, 2^127), taken apart with GMP's shifts.
PortableInt128 portable(const mpz_class& x) {
  mpz_class bits;
  // Reducing modulo 2^128 first yields the two's complement bits as a non-negative number, so both
  // words can be read as unsigned. For -1 each word is 2^64 - 1.
  mpz_fdiv_r_2exp(bits.get_mpz_t(), x.get_mpz_t(), 128);
  mpz_class high;
  mpz_class low;
  mpz_fdiv_q_2exp(high.get_mpz_t(), bits.get_mpz_t(), 64);
  mpz_fdiv_r_2exp(low.get_mpz_t(), bits.get_mpz_t(), 64);
  return PortableInt128(PortableUInt128::from_words(ldesolve::wide::get<std::uint64_t>(high),
                                                    ldesolve::wide::get<std::uint64_t>(low)));
}

mpz_class value(PortableInt128 x) {
  // The inverse of portable(): the words are joined as an unsigned number, and wrapped() then
  // restores the sign. The expected results come from wrapped() as well, so both sides have the
  // same form.
  const auto bits = static_cast<PortableUInt128>(x);
  mpz_class v = ldesolve::wide::to_mpz(bits.high());
  v <<= 64;
  v += ldesolve::wide::to_mpz(bits.low());
  return wrapped(v);
}

// Values at and around each limit, of both signs.
std::vector<mpz_class> boundary_values() {
  std::vector<mpz_class> values;
  for (unsigned long e : {0UL, 31UL, 32UL, 63UL, 64UL, 65UL, 96UL, 126UL, 127UL}) {
    const mpz_class p = power_of_two(e);
    // The explicit mpz_class is needed because p - 1 and p + 1 are expression objects of other
    // types, which could not share a list with p.
    for (const mpz_class& x : {mpz_class(p - 1), p, mpz_class(p + 1)}) {
      // Each sign is tested by itself because at e = 127 only -2^127 fits, not 2^127. Repeats such
      // as the zeros from e = 0 do no harm; they only repeat pairs.
      if (in_range(x)) values.push_back(x);
      if (in_range(-x)) values.push_back(-x);
    }
  }
  values.emplace_back(0);
  values.emplace_back("12345678901234567890123456789");
  values.emplace_back("-98765432109876543210");
  return values;
}

enum class Op { kAdd, kSub, kMul };

mpz_class exact(Op op, const mpz_class& a, const mpz_class& b) {
  // Multiplication is handled after the switch, so every path returns a value. There is no
  // default, which lets a compiler that checks enum switches point out an added Op here and in the
  // three functions below.
  switch (op) {
    case Op::kAdd: return a + b;
    case Op::kSub: return a - b;
    case Op::kMul: break;
  }
  return a * b;
}

// Returns the overflow flag and leaves the result in r. The tests read r after an overflow too, so
// it has to be written in every case.
bool portable_overflows(Op op, PortableInt128 a, PortableInt128 b, PortableInt128* r) {
  using namespace ldesolve::linear::checked_int128;
  switch (op) {
    case Op::kAdd: return add_overflows(a, b, r);
    case Op::kSub: return sub_overflows(a, b, r);
    case Op::kMul: break;
  }
  return mul_overflows(a, b, r);
}

bool wide_overflows(Op op, ldesolve::wide::Int128 a, ldesolve::wide::Int128 b,
                    ldesolve::wide::Int128* r) {
  using namespace ldesolve::linear::checked_int128;
  switch (op) {
    case Op::kAdd: return add_overflows(a, b, r);
    case Op::kSub: return sub_overflows(a, b, r);
    case Op::kMul: break;
  }
  return mul_overflows(a, b, r);
}

const char* name(Op op) {
  switch (op) {
    case Op::kAdd: return " + ";
    case Op::kSub: return " - ";
    case Op::kMul: break;
  }
  return " * ";
}

TEST(CheckedInt128, EveryPairOfBoundaryValuesAgainstGmp) {
  const std::vector<mpz_class> values = boundary_values();
  // Counts the overflowing cases, so that a table which had lost its extreme values would not pass
  // unnoticed.
  int overflows = 0;
  for (const Op op : {Op::kAdd, Op::kSub, Op::kMul}) {
    for (const mpz_class& a : values) {
      for (const mpz_class& b : values) {
        const mpz_class r = exact(op, a, b);
        // The expected flag comes from the exact result: (2^127 - 1) + 1 is 2^127, which is out of
        // range, and the wrapped value to expect is -2^127.
        const bool overflow = !in_range(r);
        overflows += overflow ? 1 : 0;
        const std::string what = a.get_str() + name(op) + b.get_str();

        PortableInt128 p;
        EXPECT_EQ(portable_overflows(op, portable(a), portable(b), &p), overflow) << what;
        EXPECT_EQ(value(p), wrapped(r)) << what;

        ldesolve::wide::Int128 w = 0;
        EXPECT_EQ(wide_overflows(op, ldesolve::wide::get<ldesolve::wide::Int128>(a),
                                 ldesolve::wide::get<ldesolve::wide::Int128>(b), &w),
                  overflow)
            << what;
        EXPECT_EQ(ldesolve::wide::to_mpz(w), wrapped(r)) << what;
      }
    }
  }
  // The table reaches both sides of every limit.
  EXPECT_GT(overflows, 100);
}

// Products whose magnitude is exactly at or next to 2^127, where only the
// negative one fits, and factors of unequal word lengths.
TEST(CheckedInt128, ProductsAtTheLimit) {
  struct Case {
    int line;
    // Decimal text, because many of these numbers are too long for an integer literal. mpz_class
    // parses it below.
    const char* a;
    const char* b;
    bool overflow;
  };
  // 2^127 = 170141183460469231731687303715884105728.
  const Case cases[] = {
      {__LINE__, "9223372036854775808", "18446744073709551616", true},    // 2^63 * 2^64
      {__LINE__, "-9223372036854775808", "18446744073709551616", false},  // -2^127
      {__LINE__, "9223372036854775808", "-18446744073709551616", false},
      {__LINE__, "-9223372036854775808", "-18446744073709551616", true},
      {__LINE__, "1", "170141183460469231731687303715884105727", false},  // 2^127 - 1
      {__LINE__, "-1", "-170141183460469231731687303715884105728", true},
      {__LINE__, "-1", "170141183460469231731687303715884105727", false},
      // The square root of 2^127 is 13043817825332782212.35.
      {__LINE__, "13043817825332782212", "13043817825332782212", false},
      {__LINE__, "-13043817825332782212", "13043817825332782213", true},
      {__LINE__, "3", "56713727820156410577229101238628035243", true},  // ceil(2^127 / 3)
      {__LINE__, "3", "56713727820156410577229101238628035242", false},
      {__LINE__, "18446744073709551617", "9223372036854775807", false},  // (2^64+1)(2^63-1)
      {__LINE__, "36893488147419103232", "4611686018427387904", true},   // 2^65 * 2^62
      {__LINE__, "36893488147419103232", "-4611686018427387904", false},
      {__LINE__, "0", "-170141183460469231731687303715884105728", false},
  };
  // The rows with factor 3 show how tight the limit is: 3 times the rounded-up third is 2^127 + 1
  // and overflows, while one less gives 2^127 - 2 and fits.
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const mpz_class a(k.a);
    const mpz_class b(k.b);
    // Being an ASSERT, it ends the test at a wrong row before that row can be held against the
    // arithmetic.
    ASSERT_EQ(!in_range(a * b), k.overflow);  // the table itself, by GMP
    PortableInt128 p;
    EXPECT_EQ(ldesolve::linear::checked_int128::mul_overflows(portable(a), portable(b), &p),
              k.overflow);
    EXPECT_EQ(value(p), wrapped(a * b));
    // Swapping the factors puts the longer one on the other side, so a factor of two words is
    // tried in both positions, as in 1 * (2^127 - 1).
    EXPECT_EQ(ldesolve::linear::checked_int128::mul_overflows(portable(b), portable(a), &p),
              k.overflow);
    ldesolve::wide::Int128 w = 0;
    EXPECT_EQ(ldesolve::linear::checked_int128::mul_overflows(
                  ldesolve::wide::get<ldesolve::wide::Int128>(a),
                  ldesolve::wide::get<ldesolve::wide::Int128>(b), &w),
              k.overflow);
    EXPECT_EQ(ldesolve::wide::to_mpz(w), wrapped(a * b));
  }
}

}  // namespace
