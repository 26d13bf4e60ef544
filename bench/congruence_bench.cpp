// The congruence solver on 10^5 congruences of 64 and 1024 bits: one at a
// time beside a bare mpz_invert(), in pairs beside a bare pairwise merge, and
// as one system beside the same system folded one congruence at a time, in
// one binary and one run. Every answer is checked before anything is timed.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"
#include "linear/congruence.h"

namespace {

constexpr std::size_t kCount = 100000;
// The folded system grows by one modulus a step, so that its cost is
// quadratic in the count: it is measured on a tenth.
constexpr std::size_t kFoldCount = kCount / 10;

struct Set {
  std::vector<ldesolve::linear::LinearCongruence> singles;  // a*x ≡ c (mod m)
  // x ≡ residues[i] (mod moduli[i]); pairs are [2k, 2k + 1]
  std::vector<mpz_class> residues;
  std::vector<mpz_class> moduli;
  mpz_class hidden;  // below the lcm of the moduli, so the system's least solution
};

// Congruences whose numbers have exactly `bits` bits; the systems are
// solvable by construction, their residues those of one hidden x.
Set random_set(unsigned long bits, std::size_t system_size) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(bits);
  auto pick = [&] {
    mpz_class x = random.get_z_bits(bits);
    mpz_setbit(x.get_mpz_t(), bits - 1);
    return x;
  };
  Set set;
  for (std::size_t i = 0; i < kCount; ++i)
    set.singles.push_back({pick(), pick(), pick()});
  set.hidden = random.get_z_bits(2 * bits);
  for (std::size_t i = 0; i < system_size; ++i) {
    set.moduli.push_back(pick());
    set.residues.push_back(set.hidden % set.moduli.back());
  }
  return set;
}

void fail(const char* what, std::size_t i) {
  std::fprintf(stderr, "%s: wrong answer at %zu\n", what, i);
  std::exit(1);
}

void check(const Set& set, const char* name) {
  for (std::size_t i = 0; i < set.singles.size(); ++i) {
    const ldesolve::linear::LinearCongruence& e = set.singles[i];
    const ldesolve::linear::Congruence s = ldesolve::linear::solve_congruence(e.a, e.c, e.m);
    const mpz_class difference = e.a * s.residue - e.c;
    if (s.solvable && mpz_divisible_p(difference.get_mpz_t(), e.m.get_mpz_t()) == 0) fail(name, i);
  }
  const ldesolve::linear::Congruence all =
      ldesolve::linear::solve_congruences(set.residues, set.moduli);
  if (!all.solvable || all.residue != set.hidden || all.modulus % set.moduli[0] != 0) fail(name, 0);
}

const std::map<std::string, Set>& sets() {
  static const auto* sets = [] {
    auto* s = new std::map<std::string, Set>{
        {"64bit", random_set(64, kCount)},
        {"1024bit", random_set(1024, kCount / 10)},
    };
    for (const auto& [name, set] : *s)
      check(set, name.c_str());
    return s;
  }();
  return *sets;
}

void count_items(benchmark::State& state, std::size_t per_iteration) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * per_iteration));
}

void BM_solve_congruence(benchmark::State& state, const std::string& name) {
  const Set& set = sets().at(name);
  for (auto _ : state) {
    for (const ldesolve::linear::LinearCongruence& e : set.singles)
      benchmark::DoNotOptimize(ldesolve::linear::solve_congruence(e.a, e.c, e.m));
  }
  count_items(state, set.singles.size());
}

// The inverse alone, into a result that lives across calls.
void BM_mpz_invert(benchmark::State& state, const std::string& name) {
  const Set& set = sets().at(name);
  mpz_class inverse;
  for (auto _ : state) {
    for (const ldesolve::linear::LinearCongruence& e : set.singles) {
      benchmark::DoNotOptimize(mpz_invert(inverse.get_mpz_t(), e.a.get_mpz_t(), e.m.get_mpz_t()));
    }
  }
  count_items(state, set.singles.size());
}

std::vector<std::pair<std::vector<mpz_class>, std::vector<mpz_class>>> pairs(const Set& set) {
  std::vector<std::pair<std::vector<mpz_class>, std::vector<mpz_class>>> out;
  for (std::size_t i = 0; i + 1 < set.moduli.size(); i += 2) {
    out.push_back({{set.residues[i], set.residues[i + 1]}, {set.moduli[i], set.moduli[i + 1]}});
  }
  return out;
}

void BM_solve_pairs(benchmark::State& state, const std::string& name) {
  const auto all = pairs(sets().at(name));
  for (auto _ : state) {
    for (const auto& [r, m] : all)
      benchmark::DoNotOptimize(ldesolve::linear::solve_congruences(r, m));
  }
  count_items(state, all.size());
}

// x = r + m*t for two classes, by one mpz_gcdext(), into results that live
// across calls; returns false when they contradict.
struct Merge {
  mpz_class g, u, t, step, x, n;
  bool run(const mpz_class& r, const mpz_class& m, const mpz_class& s, const mpz_class& k) {
    mpz_gcdext(g.get_mpz_t(), u.get_mpz_t(), nullptr, m.get_mpz_t(), k.get_mpz_t());
    t = s - r;
    if (!mpz_divisible_p(t.get_mpz_t(), g.get_mpz_t())) return false;
    mpz_divexact(t.get_mpz_t(), t.get_mpz_t(), g.get_mpz_t());
    mpz_divexact(step.get_mpz_t(), k.get_mpz_t(), g.get_mpz_t());
    t *= u;
    mpz_fdiv_r(t.get_mpz_t(), t.get_mpz_t(), step.get_mpz_t());
    n = m * step;
    x = r + m * t;
    return true;
  }
};

void BM_bare_merge(benchmark::State& state, const std::string& name) {
  const auto all = pairs(sets().at(name));
  Merge merge;
  for (auto _ : state) {
    for (const auto& [r, m] : all)
      benchmark::DoNotOptimize(merge.run(r[0], m[0], r[1], m[1]));
  }
  count_items(state, all.size());
}

void BM_solve_system(benchmark::State& state, const std::string& name, std::size_t count) {
  const Set& set = sets().at(name);
  const auto end = static_cast<std::ptrdiff_t>(count);
  const std::vector<mpz_class> r(set.residues.begin(), set.residues.begin() + end);
  const std::vector<mpz_class> m(set.moduli.begin(), set.moduli.begin() + end);
  for (auto _ : state)
    benchmark::DoNotOptimize(ldesolve::linear::solve_congruences(r, m));
  count_items(state, count);
}

// One merge per congruence into the class found so far.
void BM_fold_system(benchmark::State& state, const std::string& name, std::size_t count) {
  const Set& set = sets().at(name);
  Merge merge;
  for (auto _ : state) {
    mpz_class r = 0;
    mpz_class n = 1;
    for (std::size_t i = 0; i < count; ++i) {
      if (!merge.run(r, n, set.residues[i], set.moduli[i])) std::abort();
      r = merge.x;
      n = merge.n;
    }
    benchmark::DoNotOptimize(r);
  }
  count_items(state, count);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, std::string>> ratios;
  for (const char* set : {"64bit", "1024bit"}) {
    const std::string s = set;
    const std::size_t count = s == "64bit" ? kCount : kCount / 10;
    const std::size_t fold = s == "64bit" ? kFoldCount : kFoldCount / 10;
    const std::string system = "solve_system/" + s + "/" + std::to_string(count);
    const std::string small = "solve_system/" + s + "/" + std::to_string(fold);
    const std::string folded = "fold_system/" + s + "/" + std::to_string(fold);
    benchmark::RegisterBenchmark(("solve_congruence/" + s).c_str(), BM_solve_congruence, s);
    benchmark::RegisterBenchmark(("mpz_invert/" + s).c_str(), BM_mpz_invert, s);
    benchmark::RegisterBenchmark(("solve_pairs/" + s).c_str(), BM_solve_pairs, s);
    benchmark::RegisterBenchmark(("bare_merge/" + s).c_str(), BM_bare_merge, s);
    benchmark::RegisterBenchmark(system.c_str(), BM_solve_system, s, count)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(small.c_str(), BM_solve_system, s, fold)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(folded.c_str(), BM_fold_system, s, fold)
        ->Unit(benchmark::kMillisecond);
    ratios.emplace_back("solve_congruence/" + s, "mpz_invert/" + s);
    ratios.emplace_back("solve_pairs/" + s, "bare_merge/" + s);
    ratios.emplace_back(small, folded);
  }

  benchmark::Initialize(&argc, argv);
  sets();  // checks every answer before anything is timed
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-56s %s\n", "cost ratio", "(CPU time, same run)");
  for (const auto& [what, reference] : ratios) {
    const double ratio = reporter.ratio(what, reference);
    if (ratio > 0) {
      std::printf("%-56s %.2f\n", std::string(what).append(" / ").append(reference).c_str(), ratio);
    }
  }
  benchmark::Shutdown();
  return 0;
}
