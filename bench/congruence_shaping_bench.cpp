// The shaping of a congruence system's answer alone: the Hermite form of
// its lattice, modulo the determinant (kernel_hermite_form) beside pairwise
// gcds (hermite_form), and beside the systems solver's own work on the same
// system. One equation and two congruences mod 30 in n unknowns with 31-bit
// coefficients; the pairwise form only up to 30 unknowns, past which its
// entries grow to megabytes. Each form is checked against the other where
// both are run, before anything is timed.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"
#include "linear/hermite.h"
#include "linear/system.h"

namespace {

using Vector = std::vector<mpz_class>;
using Matrix = std::vector<Vector>;

// The augmented rows [a 0 0; c1 -30 0; c2 0 -30] of n + 2 unknowns, the
// equation over the unknowns alone, and the lattice: the first n entries
// of the augmented kernel, as the congruences' answer takes it.
struct Case {
  Matrix augmented;
  Matrix equations;
  Matrix basis;
};

Case make_case(std::size_t n) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(n);
  Case c;
  for (std::size_t k = 0; k < 3; ++k) {
    Vector row(n + 2);
    for (std::size_t i = 0; i < n; ++i)
      row[i] = random.get_z_bits(31) + 1;
    if (k > 0) row[n + k - 1] = -30;
    c.augmented.push_back(row);
  }
  c.equations.emplace_back(c.augmented[0].begin(),
                           c.augmented[0].begin() + static_cast<std::ptrdiff_t>(n));
  for (Vector v : ldesolve::linear::solve_system(c.augmented, Vector(3)).basis) {
    v.resize(n);
    c.basis.push_back(std::move(v));
  }
  return c;
}

const Case& case_of(std::size_t n) {
  static std::vector<std::pair<std::size_t, Case>> cases;
  for (const auto& [size, c] : cases)
    if (size == n) return c;
  cases.emplace_back(n, make_case(n));
  return cases.back().second;
}

void BM_modular(benchmark::State& state, std::size_t n) {
  const Case& c = case_of(n);
  Matrix rows;
  std::vector<std::size_t> pivots;
  for (auto _ : state) {
    ldesolve::linear::kernel_hermite_form(c.basis, c.equations, 900, &rows, &pivots);
    benchmark::DoNotOptimize(rows.data());
  }
}

void BM_pairwise(benchmark::State& state, std::size_t n) {
  const Case& c = case_of(n);
  std::vector<std::size_t> pivots;
  for (auto _ : state) {
    Matrix rows = c.basis;
    ldesolve::linear::hermite_form(&rows, &pivots);
    benchmark::DoNotOptimize(rows.data());
  }
}

void BM_solve_system(benchmark::State& state, std::size_t n) {
  const Case& c = case_of(n);
  const Vector rhs(3);
  for (auto _ : state)
    benchmark::DoNotOptimize(ldesolve::linear::solve_system(c.augmented, rhs).rank);
}

constexpr std::size_t kPairwiseSizes[] = {10, 20, 30};
constexpr std::size_t kSizes[] = {10, 20, 30, 60, 120};

}  // namespace

int main(int argc, char** argv) {
  for (const std::size_t n : kPairwiseSizes) {
    const Case& c = case_of(n);
    Matrix modular;
    Matrix pairwise = c.basis;
    std::vector<std::size_t> modular_pivots;
    std::vector<std::size_t> pairwise_pivots;
    ldesolve::linear::kernel_hermite_form(c.basis, c.equations, 900, &modular, &modular_pivots);
    ldesolve::linear::hermite_form(&pairwise, &pairwise_pivots);
    if (modular != pairwise || modular_pivots != pairwise_pivots) {
      std::fprintf(stderr, "the two Hermite forms differ in %zu unknowns\n", n);
      return EXIT_FAILURE;
    }
  }
  std::vector<std::pair<std::string, std::string>> ratios;
  for (const std::size_t n : kSizes) {
    const std::string modular = "kernel_hermite_form/" + std::to_string(n);
    const std::string pairwise = "hermite_form/" + std::to_string(n);
    const std::string system = "solve_system/" + std::to_string(n);
    benchmark::RegisterBenchmark(modular.c_str(), BM_modular, n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(system.c_str(), BM_solve_system, n)->Unit(benchmark::kMillisecond);
    ratios.emplace_back(modular, system);
    bool pairwise_too = false;
    for (const std::size_t p : kPairwiseSizes)
      pairwise_too = pairwise_too || p == n;
    if (!pairwise_too) continue;
    benchmark::RegisterBenchmark(pairwise.c_str(), BM_pairwise, n)->Unit(benchmark::kMillisecond);
    ratios.emplace_back(pairwise, modular);
  }
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-56s %s\n", "cost ratio", "(CPU time, same run)");
  for (const auto& [what, reference] : ratios) {
    const double ratio = reporter.ratio(what, reference);
    if (ratio > 0) {
      std::printf("%-56s %.3g\n", std::string(what).append(" / ").append(reference).c_str(), ratio);
    }
  }
  benchmark::Shutdown();
  return 0;
}
