// The quick route for a batch line "a x ≡ c (mod m)": decimal digits read
// into limbs as GMP reads them, and the route's answer, written as the
// batch writes it, against an answer of the test's own (the gcd, the
// inverse of a/g modulo m/g) for numbers that fit a word, that just miss
// one, of a thousand bits, at the largest size in limbs and beyond it, at
// the edges of 32 and 64 bits, with signs, leading zeros and each
// spelling of the congruence.
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "answer/output.h"
#include "arith/limb_number.h"
#include "cli/written_congruence.h"
#include "tests/support/batch_congruence.h"

namespace {

mpz_class value_of(const ldesolve::arith::LimbNumber& x) {
  mpz_t view;
  return mpz_class(ldesolve::arith::mpz_view(x, false, view));
}

TEST(ReadLimbs, AsGmpReadsThem) {
  std::mt19937_64 random(5);
  ldesolve::arith::LimbNumber x;
  for (const std::string digits :
       {"0", "000", "1", "0001", "18446744073709551615", "18446744073709551616",
        "9999999999999999999", "10000000000000000000", "340282366920938463463374607431768211456",
        // Either side of the reader's chunks of 9 and 19 digits and of the
        // limbs of 32 bits.
        "999999999", "1000000000", "1000000001", "4294967295", "4294967296", "999999999999999999",
        "1000000000000000000", "18446744073709551614", "79228162514264337593543950335",
        "79228162514264337593543950336", "1000000000000000000000000000000000000000"}) {
    ASSERT_TRUE(ldesolve::arith::read_limbs(digits, &x));
    EXPECT_EQ(value_of(x), mpz_class(digits, 10)) << digits;
  }
  for (std::size_t length = 1; length <= ldesolve::arith::kMaxLimbDigits;
       length += 1 + random() % 7) {
    std::string digits(random() % 3, '0');
    digits += static_cast<char>('1' + random() % 9);
    while (digits.size() < length)
      digits += static_cast<char>('0' + random() % 10);
    ASSERT_TRUE(ldesolve::arith::read_limbs(digits, &x));
    ASSERT_EQ(value_of(x), mpz_class(digits, 10)) << digits;
  }
  const std::string nines(ldesolve::arith::kMaxLimbDigits, '9');
  ASSERT_TRUE(ldesolve::arith::read_limbs("00" + nines, &x));
  EXPECT_EQ(value_of(x), mpz_class(nines, 10));
  EXPECT_FALSE(ldesolve::arith::read_limbs("1" + nines, &x));
}

// The route's answers to `lines`, in the order given, or "refused".
class Route {
 public:
  Route()
      : fd_(memfd_create("cli_quick_congruence_test", 0)),
        out_(std::make_unique<ldesolve::answer::Output>(fd_)) {}
  ~Route() { close(fd_); }
  Route(const Route&) = delete;
  Route& operator=(const Route&) = delete;

  std::string answer(const std::string& line, bool* solvable) {
    out_->flush();
    if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) return "no file";
    if (!ldesolve::cli::answer_quick_congruence(line, *out_, &work_, solvable)) return "refused";
    out_->flush();
    std::string written;
    lseek(fd_, 0, SEEK_SET);
    std::array<char, 1 << 16> buffer{};
    for (ssize_t n; (n = read(fd_, buffer.data(), buffer.size())) > 0;)
      written.append(buffer.data(), static_cast<std::size_t>(n));
    return written;
  }

 private:
  int fd_;
  std::unique_ptr<ldesolve::answer::Output> out_;
  ldesolve::cli::QuickCongruence work_;
};

TEST(QuickCongruence, AgainstTheTheorem) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(20261224);
  std::mt19937_64 choose(3);
  // Lengths in bits: within a word, just beyond it, a thousand bits, the
  // limbs' largest and GMP's beyond it.
  const unsigned long lengths[] = {8, 63, 64, 65, 100, 1024, 4039, 4500};
  auto number = [&](unsigned long bits) {
    mpz_class v = random.get_z_bits(1 + choose() % bits);
    if (choose() % 2 == 0) v = -v;
    return v;
  };
  Route route;
  int solved = 0;
  for (int i = 0; i < 6000; ++i) {
    const unsigned long bits = lengths[choose() % std::size(lengths)];
    mpz_class a = number(bits);
    mpz_class c = number(choose() % 4 == 0 ? lengths[choose() % std::size(lengths)] : bits);
    mpz_class m = number(bits);
    if (choose() % 3 == 0) {
      // A common factor, so that the gcd is not 1 and c is often a multiple.
      const mpz_class f = random.get_z_bits(1 + choose() % 200) + 2;
      a *= f;
      m *= f;
      if (choose() % 2 == 0) c *= f;
    }
    if (a == 0 || m == 0) continue;
    auto zeros = [&] { return choose() % 8 == 0 ? static_cast<int>(choose() % 3) + 1 : 0; };
    const std::string text =
        batch_congruence::line(a, c, m, static_cast<int>(choose() % 4), zeros(), zeros(), zeros());
    bool solvable = false;
    const std::string answer = route.answer(text, &solvable);
    const std::string want = batch_congruence::answer(a, c, m);
    ASSERT_EQ(answer, want) << text;
    ASSERT_EQ(solvable, want != "no solution\n") << text;
    solved += solvable ? 1 : 0;
  }
  EXPECT_GT(solved, 1000);
}

// Lines at the edges of 32 and 64 bits and of a few limbs, each with
// either sign where it has one, against the theorem's answer.
TEST(QuickCongruence, AtTheEdgesOfWordsAndLimbs) {
  const mpz_class w32 = mpz_class(1) << 32;
  const mpz_class w64 = mpz_class(1) << 64;
  const mpz_class w96 = mpz_class(1) << 96;
  const mpz_class w128 = mpz_class(1) << 128;
  const mpz_class p64 = mpz_class("18446744073709551557");  // the largest prime below 2^64
  struct Case {
    int line;
    mpz_class a, c, m;
  };
  const Case cases[] = {
      {__LINE__, 3, 4, mpz_class("18446744073709551614")},
      {__LINE__, 3, 4, mpz_class("18446744073709551615")},
      {__LINE__, mpz_class("18446744073709551613"), 1, mpz_class("18446744073709551614")},
      {__LINE__, mpz_class("18446744073709551614"), 2, mpz_class("18446744073709551615")},
      {__LINE__, mpz_class("18446744073709551615"), w64 - 2, mpz_class("18446744073709551614")},
      {__LINE__, w64 - 1, w64 - 1, w64 - 1},
      {__LINE__, p64 - 1, p64 - 2, p64},
      {__LINE__, (w64 >> 1) + 1, w64 - 3, w64 - 1},  // exactly 64 bits each
      {__LINE__, w64 >> 1, w64 >> 2, w64 - 2},
      {__LINE__, (w32 >> 1) - 1, w32 >> 1, w32 >> 1},
      {__LINE__, w32 >> 1, 1, (w32 >> 1) + 1},
      {__LINE__, w32 - 1, w32 + 1, w32},
      {__LINE__, w32 + 1, w32 - 1, w32 * 3},
      {__LINE__, w32, w32 * 5, w32 * 7},
      {__LINE__, 4294967291UL, 1, w64 - 1},
      {__LINE__, w64 - 1, 1, 4294967291UL},
      // Just beyond a word: two limbs of 64 bits, three of 32.
      {__LINE__, w64, 1, w64 + 1},
      {__LINE__, w64 + 1, w64, w64 - 1},
      {__LINE__, 3, 4, w64},
      {__LINE__, w64 - 1, 5, w64 * 3},
      {__LINE__, w96 - 1, w64 + 7, w96 + 1},
      {__LINE__, w96, w64, w96 * 3 + w32},
      {__LINE__, w128 - 1, w128 - 3, w128 + 51},
      {__LINE__, (w64 - 59) * (w32 - 5), (w32 - 5) * 7, (w32 - 5) * (w96 - 3)},
      {__LINE__, (w64 - 59) * (w32 - 5), 7, (w32 - 5) * (w96 - 3)},  // no solution
      {__LINE__, p64 * p64, p64, p64 * (w64 + 13)},
  };
  Route route;
  for (const Case& k : cases) {
    for (int signs = 0; signs < 8; ++signs) {
      const mpz_class a = (signs & 1) != 0 ? mpz_class(-k.a) : k.a;
      const mpz_class c = (signs & 2) != 0 ? mpz_class(-k.c) : k.c;
      const mpz_class m = (signs & 4) != 0 ? mpz_class(-k.m) : k.m;
      const std::string text = batch_congruence::line(a, c, m, signs % 4);
      bool solvable = false;
      const std::string want = batch_congruence::answer(a, c, m);
      EXPECT_EQ(route.answer(text, &solvable), want) << "line " << k.line << ": " << text;
      EXPECT_EQ(solvable, want != "no solution\n") << "line " << k.line << ": " << text;
    }
  }
}

}  // namespace
