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
#include "tests/support/batch_congruence.h"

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

}  // namespace
