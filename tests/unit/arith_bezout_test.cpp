// The quick route's extended gcds, in one word and in limbs, held to GMP's
// gcd and to the defining congruence s*a ≡ g (mod m): at the edges of a
// word and of a limb of 32 bits, with common factors and powers of 2, with
// the Euclidean worst case of consecutive Fibonacci numbers, with lengths
// far apart, leading words alike, and on random numbers of every length up
// to the largest taken; and the 128-by-64-bit divisions, against GMP's.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "arith/limb_bezout.h"
#include "arith/word_bezout.h"
#include "wide/int128.h"

namespace {

constexpr std::uint64_t kMax = UINT64_MAX;

mpz_class big(std::uint64_t v) {
  mpz_class r(static_cast<unsigned long>(v >> 32));
  r <<= 32;
  r += static_cast<unsigned long>(v & 0xFFFFFFFFU);
  return r;
}

// "" when g = gcd(a, m), 0 <= s < m and s*a ≡ g (mod m).
std::string check_word(std::uint64_t a, std::uint64_t m, const ldesolve::arith::WordBezout& b) {
  const mpz_class ba = big(a);
  const mpz_class bm = big(m);
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), ba.get_mpz_t(), bm.get_mpz_t());
  const std::string where = std::to_string(a) + ", " + std::to_string(m) + ": ";
  if (big(b.g) != g) return where + "gcd " + std::to_string(b.g) + ", not " + g.get_str();
  if (b.s >= m) return where + "s = " + std::to_string(b.s) + " not below m";
  const mpz_class difference = big(b.s) * ba - g;
  if (mpz_divisible_p(difference.get_mpz_t(), bm.get_mpz_t()) == 0)
    return where + "s = " + std::to_string(b.s) + " does not give the gcd";
  return {};
}

TEST(WordBezout, Edges) {
  struct Case {
    int line;
    std::uint64_t a, m;
  };
  const Case cases[] = {
      {__LINE__, 1, 1},
      {__LINE__, 7, 1},
      {__LINE__, kMax, 1},
      {__LINE__, 1, kMax},
      {__LINE__, kMax, kMax},
      {__LINE__, kMax - 1, kMax},
      {__LINE__, kMax, kMax - 1},
      {__LINE__, kMax, 2},
      {__LINE__, 2, kMax - 1},
      {__LINE__, 3, 7},
      {__LINE__, 6, 10},
      {__LINE__, 10, 6},
      {__LINE__, 4, 18446744073709551614U},
      {__LINE__, 18446744073709551615U, 18446744073709551557U},
      {__LINE__, 1ULL << 63, 1ULL << 63},
      {__LINE__, 1ULL << 63, 1ULL << 62},
      {__LINE__, 1ULL << 62, 1ULL << 63},
      {__LINE__, 1ULL << 63, 3},
      {__LINE__, 3, 1ULL << 63},
      {__LINE__, 1, 1ULL << 63},
      {__LINE__, 12, 8},
      {__LINE__, 8, 12},
      {__LINE__, 5, 5},
      {__LINE__, 7540113804746346429ULL, 12200160415121876738ULL},  // Fibonacci
      {__LINE__, 12200160415121876738ULL, 7540113804746346429ULL},
      {__LINE__, 3 * (1ULL << 40), 9 * (1ULL << 41)},
      // Either side of 32 bits, where a limb of 32 bits ends.
      {__LINE__, (1ULL << 31) - 1, 1ULL << 31},
      {__LINE__, 1ULL << 31, (1ULL << 32) - 1},
      {__LINE__, (1ULL << 32) - 1, (1ULL << 32) + 1},
      {__LINE__, (1ULL << 32) + 1, (1ULL << 32) - 1},
      {__LINE__, 1ULL << 32, (1ULL << 32) + 1},
      {__LINE__, (1ULL << 32) + 15, 1ULL << 33},
      {__LINE__, 4294967291ULL, 18446744073709551557ULL},  // the largest primes below 2^32, 2^64
      {__LINE__, 18446744073709551557ULL, 4294967291ULL},
      {__LINE__, (1ULL << 63) + 1, kMax},
      {__LINE__, kMax, (1ULL << 63) - 1},
      {__LINE__, 18446744073709551614U, 18446744073709551615U},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(check_word(c.a, c.m, ldesolve::arith::word_bezout(c.a, c.m)), "");
  }
}

// Lengths chosen uniformly, then numbers of those lengths, now and then
// sharing a factor or a power of 2.
TEST(WordBezout, Random) {
  std::mt19937_64 random(20261224);
  auto of_length = [&](int bits) { return (random() >> (64 - bits)) | (1ULL << (bits - 1)); };
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t a = of_length(1 + static_cast<int>(random() % 64));
    std::uint64_t m = of_length(1 + static_cast<int>(random() % 64));
    switch (random() % 4) {
      case 0: {
        const std::uint64_t f = of_length(1 + static_cast<int>(random() % 20));
        a = a / f * f;
        m = m / f * f;
        break;
      }
      case 1: {
        const int shift = static_cast<int>(random() % 40);
        a = (a >> shift << shift) | (1ULL << shift);
        m = m >> shift << shift;
        break;
      }
      default: break;
    }
    if (a == 0 || m == 0) continue;
    const std::string failure = check_word(a, m, ldesolve::arith::word_bezout(a, m));
    ASSERT_EQ(failure, "");
  }
}

TEST(MultiplyMod, AgainstGmp) {
  std::mt19937_64 random(7);
  constexpr std::uint64_t k31 = 1ULL << 31;
  constexpr std::uint64_t k32 = 1ULL << 32;
  constexpr std::uint64_t k63 = 1ULL << 63;
  // Moduli that need no shift to reach the top bit, one, 31, 32 and 63,
  // and products whose halves of 32 bits are all ones or all zeros.
  const std::uint64_t fixed[][3] = {
      {kMax, kMax - 1, kMax},
      {0, 5, 7},
      {kMax, 0, 1},
      {kMax, 1, 2},
      {k63, 3, 5},
      {kMax, kMax - 2, kMax - 1},
      {kMax - 1, kMax - 2, kMax - 1},
      {kMax, k63, k63 + 1},
      {kMax, k63 - 1, k63},
      {k63, k63 - 1, k63},
      {kMax, (k63 - 1) / 2, k63 - 1},
      {kMax, k32, k32 + 1},
      {kMax, k32 - 2, k32 - 1},
      {k32 + 1, k32, k32 + 1},
      {kMax, k31, k31 + 1},
      {kMax, k31 - 2, k31 - 1},
      {k32 * (k32 - 1), k32 - 1, k32},
      {kMax, 4294967290ULL, 4294967291ULL},
      {kMax, 18446744073709551556ULL, 18446744073709551557ULL},
      {0xFFFFFFFF00000000ULL, 0xFFFFFFFF00000000ULL - 1, 0xFFFFFFFF00000000ULL},
      {0x00000000FFFFFFFFULL, 0xFFFFFFFF00000001ULL, 0xFFFFFFFF00000002ULL},
  };
  for (const auto& f : fixed)
    EXPECT_EQ(big(ldesolve::arith::multiply_mod(f[0], f[1], f[2])),
              big(f[0]) * big(f[1]) % big(f[2]))
        << f[0] << " " << f[1] << " " << f[2];
  for (int i = 0; i < 10000; ++i) {
    const std::uint64_t n = (random() >> (random() % 64)) | 1;
    const std::uint64_t x = random() >> (random() % 64);
    const std::uint64_t y = random() % n;
    ASSERT_EQ(big(ldesolve::arith::multiply_mod(x, y, n)), big(x) * big(y) % big(n))
        << x << " " << y << " " << n;
  }
}

// n / d for n of 128 bits whose quotient fits a word: the high word below
// d, at its largest, at 0, and with halves of 32 bits that test each step
// of a division by halves.
TEST(WideQuotient, AgainstGmp) {
  std::mt19937_64 random(19);
  const auto check = [](std::uint64_t high, std::uint64_t low, std::uint64_t d) {
    const mpz_class n = (big(high) << 64) + big(low);
    const mpz_class q = n / big(d);
    const std::uint64_t got =
        ldesolve::arith::wide_quotient(ldesolve::wide::from_words(high, low), d);
    return big(got) == q ? std::string() : std::to_string(got) + " not " + q.get_str();
  };
  const std::uint64_t fixed[][3] = {
      {0, 0, 1},
      {0, kMax, 1},
      {kMax - 1, kMax, kMax},
      {kMax - 1, 0, kMax},
      {(1ULL << 63) - 1, kMax, 1ULL << 63},
      {1ULL << 62, 0, (1ULL << 63) + 1},
      {(1ULL << 32) - 1, kMax, 1ULL << 32},
      {(1ULL << 31), 0, (1ULL << 32) - 1},
      {0, (1ULL << 32) - 1, (1ULL << 32) - 1},
      {4294967290ULL, 0xFFFFFFFF00000000ULL, 4294967291ULL},
      {0xFFFFFFFF00000000ULL, 0x00000000FFFFFFFFULL, 0xFFFFFFFF00000001ULL},
      {0x7FFFFFFF80000000ULL, 0x7FFFFFFF80000000ULL, 0x8000000000000000ULL},
      {18446744073709551556ULL, kMax, 18446744073709551557ULL},
  };
  for (const auto& f : fixed)
    EXPECT_EQ(check(f[0], f[1], f[2]), "") << f[0] << " " << f[1] << " " << f[2];
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t d = (random() >> (random() % 64)) | 1;
    const std::uint64_t high = random() % d;
    const std::uint64_t low = random() >> (random() % 64);
    ASSERT_EQ(check(high, low, d), "") << high << " " << low << " " << d;
  }
}

ldesolve::arith::LimbNumber limbs_of(const mpz_class& v) {
  ldesolve::arith::LimbNumber x;
  x.size = mpz_size(v.get_mpz_t());
  for (std::size_t i = 0; i < x.size; ++i)
    x.limbs[i] = mpz_getlimbn(v.get_mpz_t(), static_cast<mp_size_t>(i));
  return x;
}

mpz_class value_of(const ldesolve::arith::LimbNumber& x, bool negative = false) {
  mpz_t view;
  return mpz_class(ldesolve::arith::mpz_view(x, negative, view));
}

// "" when g = gcd(a, m), |s| <= 2^64 * max(a, m) and s*a ≡ g (mod m).
std::string check_limbs(const mpz_class& a, const mpz_class& m,
                        const ldesolve::arith::LimbBezout& b) {
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
  const mpz_class s = value_of(b.s, b.s_negative);
  const std::string where = a.get_str(16) + ", " + m.get_str(16) + ": ";
  if (value_of(b.g) != g) return where + "gcd " + value_of(b.g).get_str(16);
  if (b.s_negative && b.s.size == 0) return where + "negative 0";
  if (abs(s) > (a > m ? a : m) << 64) return where + "s too large: " + s.get_str(16);
  const mpz_class difference = s * a - g;
  if (mpz_divisible_p(difference.get_mpz_t(), m.get_mpz_t()) == 0)
    return where + "s = " + s.get_str(16) + " does not give the gcd";
  return {};
}

std::string run_limbs(const mpz_class& a, const mpz_class& m, ldesolve::arith::LimbBezout* work) {
  ldesolve::arith::limb_bezout(limbs_of(a), limbs_of(m), work);
  return check_limbs(a, m, *work);
}

mpz_class power2(unsigned long k) {
  mpz_class r = 1;
  r <<= k;
  return r;
}

TEST(LimbBezout, Edges) {
  mpz_class f0 = 0;
  mpz_class f1 = 1;
  for (int i = 0; i < 5000; ++i) {
    const mpz_class f2 = f0 + f1;
    f0 = f1;
    f1 = f2;
  }
  const mpz_class top = power2(4096) - 1;
  const mpz_class word = power2(64);
  struct Case {
    int line;
    mpz_class a, m;
  };
  const std::vector<Case> cases = {
      {__LINE__, 1, 1},
      {__LINE__, word, 1},
      {__LINE__, 1, word + 1},
      {__LINE__, word - 1, word + 1},
      {__LINE__, word + 1, word - 1},
      {__LINE__, word, word + 2},
      {__LINE__, word * 3, word * 6},
      {__LINE__, top, top},
      {__LINE__, top, top - 1},
      {__LINE__, top - 1, top},
      {__LINE__, top, 1},
      {__LINE__, 1, top},
      {__LINE__, top, 2},
      {__LINE__, 3, top - 1},
      {__LINE__, power2(4095), power2(4000)},
      {__LINE__, power2(4000) * 3, power2(4095) * 3},
      {__LINE__, top, word - 59},
      {__LINE__, word - 59, top},
      {__LINE__, f0, f1},  // every quotient 1: the longest Euclid
      {__LINE__, f1, f0},
      {__LINE__, f1 * 1000003, f0 * 1000003},
      // Leading 64 bits alike: a division with quotient 1 takes the pass.
      {__LINE__, power2(2000) + 12345, power2(2000) + 1},
      {__LINE__, (power2(1000) + 1) * (power2(1000) - 1), power2(1000) + 1},
      // A gcd of several limbs.
      {__LINE__, (power2(1500) - 3) * 17, (power2(1500) - 3) * 19},
      {__LINE__, (power2(1500) - 3) * (power2(300) + 7), (power2(1500) - 3)},
      // Lengths far apart, and a quotient of several limbs.
      {__LINE__, power2(3000) + 5, word + 13},
      {__LINE__, word + 13, power2(3000) + 5},
      {__LINE__, power2(3000) + 5, power2(2900) + 1},
      // Two and three limbs of 32 bits, at their edges.
      {__LINE__, power2(32) + 1, power2(32) - 1},
      {__LINE__, power2(33) - 1, power2(32) + 1},
      {__LINE__, word - 1, power2(32) + 1},
      {__LINE__, word - 2, word - 1},
      {__LINE__, word + 1, power2(32)},
      {__LINE__, power2(96) - 1, power2(64) - 1},
      {__LINE__, power2(96) + 1, power2(95) - 1},
      {__LINE__, (power2(64) - 59) * (power2(32) - 5), (power2(32) - 5) * 4294967291UL},
      {__LINE__, power2(31) * (power2(64) + 1), power2(33) * (power2(64) - 1)},
      {__LINE__, power2(128) - 1, power2(64) + 1},
  };
  ldesolve::arith::LimbBezout work;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run_limbs(c.a, c.m, &work), "");
  }
}

// Random numbers of random lengths up to kMaxLimbs limbs, now and then
// sharing a factor, multiplied by a power of 2, close to each other or
// far apart in length.
TEST(LimbBezout, Random) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(20261224);
  std::mt19937_64 choose(11);
  const unsigned long most = ldesolve::arith::kMaxLimbBits;
  auto of_length = [&](unsigned long bits) {
    mpz_class v = random.get_z_bits(bits);
    mpz_setbit(v.get_mpz_t(), bits - 1);
    return v;
  };
  ldesolve::arith::LimbBezout work;
  for (int i = 0; i < 4000; ++i) {
    const unsigned long bits = 1 + choose() % most;
    mpz_class a = of_length(bits);
    mpz_class m = of_length(1 + choose() % most);
    switch (choose() % 6) {
      case 0: {
        const mpz_class f = of_length(1 + choose() % (bits < 600 ? bits : 600));
        a = a / f * f + f;
        m = m / f * f + f;
        break;
      }
      case 1:
        a <<= choose() % 300;
        m <<= choose() % 300;
        break;
      case 2: m = of_length(bits); break;
      case 3: m = a + of_length(1 + choose() % bits); break;
      default: break;
    }
    if (mpz_sizeinbase(a.get_mpz_t(), 2) > most) a >>= mpz_sizeinbase(a.get_mpz_t(), 2) - most;
    if (mpz_sizeinbase(m.get_mpz_t(), 2) > most) m >>= mpz_sizeinbase(m.get_mpz_t(), 2) - most;
    if (a == 0 || m == 0) continue;
    ASSERT_EQ(run_limbs(a, m, &work), "");
  }
}

}  // namespace
