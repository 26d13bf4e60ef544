// dsolve beside a plain extended Euclid, and vpr beside snprintf, in one
// binary and one run, so that the ratios are comparable even on a shared,
// noisy machine. Before timing, every equation's solution is checked
// against the reference's solution family.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "solver/solver.h"
#include "valueio/valueio.h"

namespace {

// The equation a*x + b*y = c. The coefficients are 32-bit, and the solvers' results and the
// reference's working values are 64-bit.
struct Equation {
  std::int32_t a;
  std::int32_t b;
  std::int32_t c;
};

// One pass of the timed loop solves a whole set of this size, which spreads the loop's own
// overhead over many solves.
constexpr std::size_t kEquations = 1024;

// Solvable equations whose coefficients have exactly `bits` significant
// bits, random signs, and a random multiple of the gcd as c.
std::vector<Equation> random_equations(int bits, std::uint32_t seed) {
  std::mt19937 random(seed);
  // Leading bit set, so the width is exact: 8 bits give magnitudes 128 to 255. At 31 bits the top
  // is 2^31 - 1, the widest that still fits an int32_t under either sign.
  const std::int64_t top = std::int64_t{1} << (bits - 1);
  std::uniform_int_distribution<std::int64_t> magnitude(top, 2 * top - 1);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  std::vector<Equation> set;
  while (set.size() < kEquations) {
    auto pick = [&] {
      const std::int64_t m = magnitude(random);
      return static_cast<std::int32_t>((random() & 1) ? -m : m);
    };
    const std::int32_t a = pick();
    const std::int32_t b = pick();
    const std::int32_t g = ldesolve::solver::gcd(a, b);
    // Division truncates toward zero, so c is a multiple of g no larger in magnitude than the
    // number drawn, and fits 32 bits again: -7 with g = 3 becomes -6.
    set.push_back({a, b, static_cast<std::int32_t>(std::int64_t{any(random)} / g * g)});
  }
  return set;
}

// F(45) and F(46): 45 quotient steps, the most any 32-bit pair needs.
std::vector<Equation> fibonacci_equations() {
  std::mt19937 random(46);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  std::vector<Equation> set;
  // Neighbouring Fibonacci numbers are coprime, so any c is solvable and needs no rounding to a
  // multiple of the gcd.
  while (set.size() < kEquations)
    set.push_back({1134903170, 1836311903, any(random)});
  return set;
}

// The reference: a plain iterative extended Euclid on 64-bit integers.
bool extended_euclid(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t* x,
                     std::int64_t* y) {
  // Every step keeps r0 = a*s0 + b*t0 and r1 = a*s1 + b*t1. For a = 6, b = 4 the remainders run 6,
  // 4, 2, 0 and end with s0 = 1, t0 = -1; c = 10 then scales these by 5 to x = 5, y = -5.
  std::int64_t r0 = a;
  std::int64_t r1 = b;
  std::int64_t s0 = 1;
  std::int64_t s1 = 0;
  std::int64_t t0 = 0;
  std::int64_t t1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    const std::int64_t r2 = r0 - q * r1;
    const std::int64_t s2 = s0 - q * s1;
    const std::int64_t t2 = t0 - q * t1;
    r0 = r1;
    r1 = r2;
    s0 = s1;
    s1 = s2;
    t0 = t1;
    t1 = t2;
  }
  // r0 is 0 only for a = b = 0, and testing it first keeps the remainder from dividing by zero. On
  // false, *x and *y stay untouched. A negative r0 does no harm, since c / r0 carries the same
  // sign.
  if (r0 == 0 || c % r0 != 0) return false;
  *x = s0 * (c / r0);
  *y = t0 * (c / r0);
  return true;
}

// Both solutions must lie in one family x = x' + k*(b/g), y = y' - k*(a/g).
void check_against_reference(const std::vector<Equation>& set, const char* name) {
  for (const Equation& e : set) {
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    std::int64_t xr = 0;
    std::int64_t yr = 0;
    const bool solved = ldesolve::solver::dsolve(e.a, e.b, e.c, &x0, &y0) == 1;
    const bool reference = extended_euclid(e.a, e.b, e.c, &xr, &yr);
    const std::int32_t g = ldesolve::solver::gcd(e.a, e.b);
    const std::int64_t b_over_g = std::int64_t{e.b} / g;
    const std::int64_t a_over_g = std::int64_t{e.a} / g;
    // The first test makes k = (x0 - xr) / (b/g) whole, the second demands the matching shift in
    // y. For 6x + 4y = 10, (1, 1) against (5, -5) gives k = -4 / 2 = -2 and a y difference of 6 =
    // 2 * 3.
    const bool same_family = solved && reference && (x0 - xr) % b_over_g == 0 &&
                             (y0 - yr) == -((x0 - xr) / b_over_g) * a_over_g;
    if (!same_family) {
      std::fprintf(stderr,
                   "%s: a = %d, b = %d, c = %d: (%" PRId64 ", %" PRId64
                   ") is not in the family of (%" PRId64 ", %" PRId64 ")\n",
                   name, e.a, e.b, e.c, x0, y0, xr, yr);
      std::exit(1);
    }
  }
}

const std::map<std::string, std::vector<Equation>>& equation_sets() {
  // Built and checked once, on the first call, then shared by all benchmarks. The map is never
  // deleted, so references into it hold until the process ends.
  static const auto* sets = [] {
    auto* s = new std::map<std::string, std::vector<Equation>>{
        {"8bit", random_equations(8, 8)},
        {"16bit", random_equations(16, 16)},
        {"31bit", random_equations(31, 31)},
        {"fibonacci", fibonacci_equations()},
    };
    for (const auto& [name, set] : *s)
      check_against_reference(set, name.c_str());
    return s;
  }();
  return *sets;
}

bool solve_with_dsolve(const Equation& e, std::int64_t* x, std::int64_t* y) {
  return ldesolve::solver::dsolve(e.a, e.b, e.c, x, y) == 1;
}

bool solve_with_reference(const Equation& e, std::int64_t* x, std::int64_t* y) {
  return extended_euclid(e.a, e.b, e.c, x, y);
}

// The solver is a template argument, so that both are called directly.
template <bool (*Solve)(const Equation&, std::int64_t*, std::int64_t*)>
void BM_solve(benchmark::State& state, const std::string& set_name) {
  // Looked up before the timed loop; at() throws for a name that is not a key of the map.
  const auto& set = equation_sets().at(set_name);
  for (auto _ : state) {
    for (const Equation& e : set) {
      std::int64_t x = 0;
      std::int64_t y = 0;
      // Without these the compiler could drop a solve whose results nobody reads.
      benchmark::DoNotOptimize(Solve(e, &x, &y));
      benchmark::DoNotOptimize(x);
      benchmark::DoNotOptimize(y);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.size()));
}

// vpr writes to standard output; while it is timed, that goes to /dev/null.
class DiscardedStdout {
 public:
  // The flush comes before the redirection, so that text already buffered still reaches the real
  // output. Descriptor 1 keeps /dev/null open after `null` is closed.
  DiscardedStdout() : saved_(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~DiscardedStdout() {
    // Flushed while descriptor 1 is still /dev/null; after the dup2, leftover benchmark output
    // would land among the results.
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same saved descriptor twice.
  DiscardedStdout(const DiscardedStdout&) = delete;
  DiscardedStdout& operator=(const DiscardedStdout&) = delete;

 private:
  int saved_;
};

template <typename T>
void BM_vpr(benchmark::State& state, T value, const char* type) {
  DiscardedStdout discard;
  for (auto _ : state) {
    ldesolve::valueio::vpr("", &value, type);
    benchmark::ClobberMemory();
  }
}

constexpr std::size_t kTextSize = 64;

template <typename T>
void BM_snprintf(benchmark::State& state, T value, const char* format) {
  std::array<char, kTextSize> text{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(text.data(), text.size(), format, value));
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* set : {"8bit", "16bit", "31bit", "fibonacci"}) {
    benchmark::RegisterBenchmark((std::string("dsolve/") + set).c_str(),
                                 BM_solve<solve_with_dsolve>, set);
    benchmark::RegisterBenchmark((std::string("reference/") + set).c_str(),
                                 BM_solve<solve_with_reference>, set);
  }
  benchmark::RegisterBenchmark("vpr/ld", BM_vpr<std::int32_t>, -1234567, "ld");
  // The same number as for vpr, but as a long, which %ld requires.
  benchmark::RegisterBenchmark("snprintf/ld", BM_snprintf<long>, -1234567L, "%ld");
  benchmark::RegisterBenchmark("vpr/lf", BM_vpr<double>, 12345.678, "lf");
  benchmark::RegisterBenchmark("snprintf/lf", BM_snprintf<double>, 12345.678, "%.3f");
  benchmark::RegisterBenchmark("vpr/le", BM_vpr<double>, 6.02e23, "le");
  benchmark::RegisterBenchmark("snprintf/le", BM_snprintf<double>, 6.02e23, "%.2e");

  benchmark::Initialize(&argc, argv);
  // Also builds the sets here, so that no benchmark pays for it.
  equation_sets();  // checks every equation before anything is timed
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-24s %s\n", "cost ratio", "(CPU time, same run)");
  const auto print_ratio = [&](const char* label, const std::string& what,
                               const std::string& reference) {
    const double ratio = reporter.ratio(what, reference);
    // A pair without a positive ratio gets no row.
    if (ratio > 0) std::printf("%-24s %.2f\n", label, ratio);
  };
  for (const char* set : {"8bit", "16bit", "31bit", "fibonacci"}) {
    print_ratio((std::string("dsolve/reference ") + set).c_str(), std::string("dsolve/") + set,
                std::string("reference/") + set);
  }
  for (const char* type : {"ld", "lf", "le"}) {
    print_ratio((std::string("vpr/snprintf ") + type).c_str(), std::string("vpr/") + type,
                std::string("snprintf/") + type);
  }
  benchmark::Shutdown();
  return 0;
}
