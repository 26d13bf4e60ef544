// The quick route for a batch line "a x ≡ c (mod m)": decimal digits read
// into limbs as GMP reads them, and the route's answer, written as the
// batch writes it, against an answer of the test's own (the gcd, the
// inverse of a/g modulo m/g) for numbers that fit a word, that just miss
// one, of a thousand bits, at the largest size in limbs and beyond it,
// with signs, leading zeros and each spelling of the congruence.
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "cli/limb_number.h"
#include "cli/output.h"
#include "cli/written_congruence.h"

namespace {

mpz_class value_of(const cli::LimbNumber& x) {
  mpz_t view;
  return mpz_class(cli::mpz_view(x, false, view));
}

TEST(ReadLimbs, AsGmpReadsThem) {
  std::mt19937_64 random(5);
  cli::LimbNumber x;
  for (const std::string digits :
       {"0", "000", "1", "0001", "18446744073709551615", "18446744073709551616",
        "9999999999999999999", "10000000000000000000", "340282366920938463463374607431768211456"}) {
    ASSERT_TRUE(cli::read_limbs(digits, &x));
    EXPECT_EQ(value_of(x), mpz_class(digits, 10)) << digits;
  }
  for (std::size_t length = 1; length <= cli::kMaxLimbDigits; length += 1 + random() % 7) {
    std::string digits(random() % 3, '0');
    digits += static_cast<char>('1' + random() % 9);
    while (digits.size() < length)
      digits += static_cast<char>('0' + random() % 10);
    ASSERT_TRUE(cli::read_limbs(digits, &x));
    ASSERT_EQ(value_of(x), mpz_class(digits, 10)) << digits;
  }
  const std::string nines(cli::kMaxLimbDigits, '9');
  ASSERT_TRUE(cli::read_limbs("00" + nines, &x));
  EXPECT_EQ(value_of(x), mpz_class(nines, 10));
  EXPECT_FALSE(cli::read_limbs("1" + nines, &x));
}

// What the batch writes for a*x ≡ c (mod m), by the theorem.
std::string expected(const mpz_class& a, const mpz_class& c, const mpz_class& m) {
  const mpz_class modulus = abs(m);
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), modulus.get_mpz_t());
  if (mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t()) == 0) return "no solution\n";
  const mpz_class n = modulus / g;
  mpz_class reduced = a / g % n;
  mpz_class inverse = 0;
  if (n > 1) mpz_invert(inverse.get_mpz_t(), reduced.get_mpz_t(), n.get_mpz_t());
  mpz_class x = c / g * inverse % n;
  if (x < 0) x += n;
  return x.get_str() + " | " + n.get_str() + "\n";
}

// The route's answers to `lines`, in the order given, or "refused".
class Route {
 public:
  Route()
      : fd_(memfd_create("cli_quick_congruence_test", 0)),
        out_(std::make_unique<cli::Output>(fd_)) {}
  ~Route() { close(fd_); }
  Route(const Route&) = delete;
  Route& operator=(const Route&) = delete;

  std::string answer(const std::string& line, bool* solvable) {
    out_->flush();
    if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) return "no file";
    if (!cli::answer_quick_congruence(line, *out_, &work_, solvable)) return "refused";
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
  std::unique_ptr<cli::Output> out_;
  cli::QuickCongruence work_;
};

std::string written(const mpz_class& v, std::mt19937_64& random) {
  std::string text = mpz_class(abs(v)).get_str();
  if (random() % 8 == 0) text.insert(0, random() % 3 + 1, '0');
  return (v < 0 ? "-" : "") + text;
}

std::string line(const mpz_class& a, const mpz_class& c, const mpz_class& m,
                 std::mt19937_64& random) {
  const std::string sa = written(a, random);
  const std::string sc = written(c, random);
  const std::string sm = written(m, random);
  switch (random() % 4) {
    case 0: return sa + "x \xE2\x89\xA1 " + sc + " (mod " + sm + ")";
    case 1: return sa + "*x = " + sc + " mod " + sm;
    case 2: return sa + " y\t\xE2\x89\xA1" + sc + "(mod " + sm + " )";
    default: return sa + " * x_1 = " + sc + " ( mod " + sm + ")";
  }
}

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
    const std::string text = line(a, c, m, choose);
    bool solvable = false;
    const std::string answer = route.answer(text, &solvable);
    const std::string want = expected(a, c, m);
    ASSERT_EQ(answer, want) << text;
    ASSERT_EQ(solvable, want != "no solution\n") << text;
    solved += solvable ? 1 : 0;
  }
  EXPECT_GT(solved, 1000);
}

}  // namespace
