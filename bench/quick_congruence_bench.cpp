// The batch's quick route for a written congruence on 10^5 lines
// "a x ≡ c (mod m)" of 64 and 1024 bits, as bench/congruence.sh writes
// them, read, solved and written into an Output on /dev/null; beside it
// GMP's extended gcd of the same numbers and the route's own, in limbs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gmp.h>
#include <gmpxx.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "answer/output.h"
#include "arith/limb_bezout.h"
#include "arith/limb_number.h"
#include "cli/written_congruence.h"

namespace {

constexpr std::size_t kCount = 100000;

// The lines as text, and the same a and m as numbers at the same index. c is kept only in the
// text, as the extended gcds take just a and m.
struct Lines {
  std::vector<std::string> text;
  std::vector<mpz_class> a, m;
};

Lines random_lines(unsigned long bits) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(bits);
  // The top bit is set, so each number is positive and has exactly the asked length: 64-bit ones
  // lie in 2^63 to 2^64 - 1.
  auto pick = [&] {
    mpz_class x = random.get_z_bits(bits);
    mpz_setbit(x.get_mpz_t(), bits - 1);
    return x;
  };
  Lines lines;
  for (std::size_t i = 0; i < kCount; ++i) {
    const mpz_class a = pick();
    const mpz_class c = pick();
    const mpz_class m = pick();
    // The three escaped bytes are ≡ in UTF-8. The space after them also ends the last escape,
    // which would otherwise take in any hex digit that followed.
    lines.text.push_back(a.get_str() + "x \xE2\x89\xA1 " + c.get_str() + " (mod " + m.get_str() +
                         ")");
    lines.a.push_back(a);
    lines.m.push_back(m);
  }
  return lines;
}

// Builds the lines of a size on first use and keeps them. A std::map does not move its elements on
// insertion, so a reference handed out earlier survives the adding of another size.
const Lines& lines(unsigned long bits) {
  static std::map<unsigned long, Lines> all;
  auto found = all.find(bits);
  if (found == all.end()) found = all.emplace(bits, random_lines(bits)).first;
  return found->second;
}

void BM_quick_congruence(benchmark::State& state, unsigned long bits) {
  const Lines& set = lines(bits);
  const int fd = open("/dev/null", O_WRONLY);
  ldesolve::answer::Output out(fd);
  ldesolve::cli::QuickCongruence work;
  for (auto _ : state) {
    for (const std::string& line : set.text) {
      bool solvable = false;
      // Only a refused line is an error. c is random, so a line may have no solution, for instance
      // with a and m even and c odd, and solvable is not looked at.
      if (!ldesolve::cli::answer_quick_congruence(line, out, &work, &solvable))
        state.SkipWithError("refused");
    }
  }
  // Flushed while the descriptor is still open, and after the loop, so this last flush is not
  // timed.
  out.flush();
  close(fd);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.text.size()));
}

// Passing nullptr tells GMP to leave out the cofactor of m. The one of a is enough for a
// congruence, since s * a ≡ g (mod m).
void BM_mpz_gcdext(benchmark::State& state, unsigned long bits) {
  const Lines& set = lines(bits);
  mpz_class g;
  mpz_class s;
  for (auto _ : state) {
    for (std::size_t i = 0; i < set.a.size(); ++i)
      mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), nullptr, set.a[i].get_mpz_t(), set.m[i].get_mpz_t());
    benchmark::DoNotOptimize(g);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.a.size()));
}

// The route's own extended gcd on the same numbers, in limbs.
void BM_limb_bezout(benchmark::State& state, unsigned long bits) {
  const Lines& set = lines(bits);
  std::vector<ldesolve::arith::LimbNumber> a(set.a.size());
  std::vector<ldesolve::arith::LimbNumber> m(set.m.size());
  // The numbers pass through decimal text before the timed loop, so reading them is not counted
  // here, whereas BM_quick_congruence reads its lines inside the loop.
  for (std::size_t i = 0; i < set.a.size(); ++i) {
    ldesolve::arith::read_limbs(set.a[i].get_str(), &a[i]);
    ldesolve::arith::read_limbs(set.m[i].get_str(), &m[i]);
  }
  ldesolve::arith::LimbBezout work;
  for (auto _ : state) {
    for (std::size_t i = 0; i < a.size(); ++i)
      ldesolve::arith::limb_bezout(a[i], m[i], &work);
    benchmark::DoNotOptimize(work.s.size);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * a.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // An iteration covers all 100000 lines, so 1 ms reported means 10 ns a line.
  for (const unsigned long bits : {64UL, 1024UL}) {
    const std::string size = std::to_string(bits) + "bit";
    benchmark::RegisterBenchmark(("quick_congruence/" + size).c_str(), BM_quick_congruence, bits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("mpz_gcdext/" + size).c_str(), BM_mpz_gcdext, bits)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("limb_bezout/1024bit", BM_limb_bezout, 1024UL)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
