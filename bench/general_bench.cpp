// solve_linear() beside ldesolve::solver::solve() on 32-bit equations in two unknowns,
// and beside a bare mpz_gcdext() on 256- and 1024-bit ones, in one binary
// and one run, so that the ratios are comparable even on a noisy machine.
// Every equation's answer is checked before anything is timed.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <gmpxx.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "linear/equation.h"
#include "solver/solver.h"
#include "wide/gmp.h"

namespace {

// Each timed iteration walks a whole set, so the time reported per iteration covers 1024
// equations. The ratios are unaffected, because both sides of a pair walk the same set.
constexpr std::size_t kEquations = 1024;

// One equation in two forms: 32-bit fields, which only BM_solve reads, and GMP numbers for
// everything else. In the sets of 256 and 1024 bits the three fields stay zero, so those sets must
// not be given to BM_solve.
struct Equation {
  std::int32_t a;
  std::int32_t b;
  std::int32_t c;
  std::vector<mpz_class> coefficients;
  mpz_class rhs;
};

using EquationSet = std::vector<Equation>;

// Solvable equations whose coefficients have exactly `bits` significant
// bits, random signs, and a random multiple of the gcd (of about as many
// bits) as c. The 32-bit fields are set when the values fit.
EquationSet random_equations(unsigned long bits, unsigned long seed) {
  gmp_randclass random(gmp_randinit_default);
  // A fixed seed for each set makes every run time the same equations.
  random.seed(seed);
  // Setting the top bit puts the magnitude in 2^(bits-1) to 2^bits - 1, for 16 bits 32768 to
  // 65535. No coefficient is therefore zero, and neither is the gcd divided by below. One more
  // random bit picks the sign.
  auto pick = [&] {
    mpz_class x = random.get_z_bits(bits);
    mpz_setbit(x.get_mpz_t(), bits - 1);
    return random.get_z_bits(1) == 0 ? x : mpz_class(-x);
  };
  EquationSet set;
  while (set.size() < kEquations) {
    Equation e{};
    e.coefficients = {pick(), pick()};
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), e.coefficients[0].get_mpz_t(), e.coefficients[1].get_mpz_t());
    // Division truncates toward zero, so multiplying back gives a multiple of g no larger in
    // magnitude than the number drawn: with g = 6, 32769 / 6 = 5461 and c = 32766. That makes the
    // equation solvable and keeps c within 32 bits whenever the draw was, though c can lose its
    // top bit, as here.
    e.rhs = pick() / g * g;
    // A magnitude of up to 31 bits fits std::int32_t with either sign; one of 32 bits would not.
    if (bits < 32) {
      e.a = ldesolve::wide::get<std::int32_t>(e.coefficients[0]);
      e.b = ldesolve::wide::get<std::int32_t>(e.coefficients[1]);
      e.c = ldesolve::wide::get<std::int32_t>(e.rhs);
    }
    set.push_back(std::move(e));
  }
  return set;
}

// Tests answers by substitution: the particular solution must give c and the first basis vector
// must give 0. One failure prints the equation and ends the process, so no timings come from a set
// with a wrong answer.
void check(const EquationSet& set, const char* name) {
  for (const Equation& e : set) {
    const ldesolve::linear::LinearSolution s =
        ldesolve::linear::solve_linear(e.coefficients, e.rhs);
    const auto& x = s.particular;
    // The fallback to x only avoids indexing an empty basis. Unless c is 0, x then fails the test
    // for 0 below, so a missing basis vector is reported as a wrong answer.
    const auto& v = s.basis.empty() ? x : s.basis[0];
    // The size tests come before the products, since && stops at the first false operand and x[1]
    // or v[1] may not exist.
    const bool exact = s.solvable && x.size() == 2 && v.size() == 2 &&
                       e.coefficients[0] * x[0] + e.coefficients[1] * x[1] == e.rhs &&
                       e.coefficients[0] * v[0] + e.coefficients[1] * v[1] == 0;
    if (!exact) {
      std::fprintf(stderr, "%s: wrong answer for %s, %s, %s\n", name,
                   e.coefficients[0].get_str().c_str(), e.coefficients[1].get_str().c_str(),
                   e.rhs.get_str().c_str());
      std::exit(1);
    }
  }
}

// The sets are built and checked once, on the first call, and shared by all benchmarks. The map is
// never deleted, so references into it hold until the process ends.
const std::map<std::string, EquationSet>& equation_sets() {
  static const auto* sets = [] {
    auto* s = new std::map<std::string, EquationSet>{
        {"16bit", random_equations(16, 16)},
        {"31bit", random_equations(31, 31)},
        {"256bit", random_equations(256, 256)},
        {"1024bit", random_equations(1024, 1024)},
    };
    for (const auto& [name, set] : *s)
      check(set, name.c_str());
    return s;
  }();
  return *sets;
}

// Registered only for the 16-bit and 31-bit sets, whose 32-bit fields are filled. The lookup stays
// outside the timed loop, and at() throws on a name that is not in the map.
void BM_solve(benchmark::State& state, const std::string& set_name) {
  const EquationSet& set = equation_sets().at(set_name);
  for (auto _ : state) {
    for (const Equation& e : set)
      benchmark::DoNotOptimize(ldesolve::solver::solve(e.a, e.b, e.c));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.size()));
}

void BM_solve_linear(benchmark::State& state, const std::string& set_name) {
  const EquationSet& set = equation_sets().at(set_name);
  for (auto _ : state) {
    for (const Equation& e : set) {
      // A new LinearSolution for each equation puts its construction and destruction inside the
      // timing, which is the difference from BM_solve_linear_into.
      ldesolve::linear::LinearSolution s = ldesolve::linear::solve_linear(e.coefficients, e.rhs);
      benchmark::DoNotOptimize(s);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.size()));
}

// The same into one LinearSolution, whose storage is reused.
void BM_solve_linear_into(benchmark::State& state, const std::string& set_name) {
  const EquationSet& set = equation_sets().at(set_name);
  ldesolve::linear::LinearSolution s;
  for (auto _ : state) {
    for (const Equation& e : set) {
      ldesolve::linear::solve_linear(e.coefficients, e.rhs, &s);
      benchmark::DoNotOptimize(s);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.size()));
}

// The extended gcd alone, into results that live across calls.
void BM_mpz_gcdext(benchmark::State& state, const std::string& set_name) {
  const EquationSet& set = equation_sets().at(set_name);
  mpz_class g;
  mpz_class s;
  mpz_class t;
  for (auto _ : state) {
    for (const Equation& e : set) {
      mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), t.get_mpz_t(), e.coefficients[0].get_mpz_t(),
                 e.coefficients[1].get_mpz_t());
      benchmark::DoNotOptimize(g);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // Each pair is the benchmark measured and the one it is divided by. The strings must match the
  // names registered below exactly, so renaming a benchmark or a set means changing both places.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"solve_linear/16bit", "solve/16bit"},
      {"solve_linear/31bit", "solve/31bit"},
      {"solve_linear/256bit", "mpz_gcdext/256bit"},
      {"solve_linear/1024bit", "mpz_gcdext/1024bit"},
      {"solve_linear_into/16bit", "solve/16bit"},
      {"solve_linear_into/31bit", "solve/31bit"},
      {"solve_linear_into/256bit", "mpz_gcdext/256bit"},
      {"solve_linear_into/1024bit", "mpz_gcdext/1024bit"},
  };
  for (const char* set : {"16bit", "31bit"}) {
    benchmark::RegisterBenchmark((std::string("solve/") + set).c_str(), BM_solve, set);
  }
  for (const char* set : {"256bit", "1024bit"}) {
    benchmark::RegisterBenchmark((std::string("mpz_gcdext/") + set).c_str(), BM_mpz_gcdext, set);
  }
  for (const char* set : {"16bit", "31bit", "256bit", "1024bit"}) {
    benchmark::RegisterBenchmark((std::string("solve_linear/") + set).c_str(), BM_solve_linear,
                                 set);
    benchmark::RegisterBenchmark((std::string("solve_linear_into/") + set).c_str(),
                                 BM_solve_linear_into, set);
  }

  benchmark::Initialize(&argc, argv);
  equation_sets();  // checks every equation before anything is timed
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-44s %s\n", "cost ratio", "(CPU time, same run)");
  for (const auto& [what, reference] : pairs) {
    const double ratio = reporter.ratio(what, reference);
    // Pairs without a positive ratio are left out of the table.
    if (ratio > 0) {
      std::printf("%-44s %.2f\n", (std::string(what).append(" / ").append(reference)).c_str(),
                  ratio);
    }
  }
  benchmark::Shutdown();
  return 0;
}
