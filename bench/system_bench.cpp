// solve_system() on random solvable systems of 5 x 10, 20 x 40 and 50 x 100
// with 8-, 64- and 256-bit entries, each answer checked before anything is
// timed; the sizes of its entries are reported beside the times. Then
// small systems (2 x 3 of one digit, 3 x 5 of two) through solve_system(),
// the GMP route alone and solve_small_system(), a system an iteration. With
// --large it times instead, once each, the large systems of 100 x 200,
// 200 x 400 and 400 x 800 with 8-bit entries (seconds, minutes and most of
// an hour). With --write-systems=DIR it first writes every system to DIR
// for the other solvers (bench/system.sh): NAME.gp for PARI/GP and NAME.mat,
// .rhs, .rel, .sign for 4ti2's zsolve.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "linear/system.h"
#include "linear/system_internal.h"
#include "wide/gmp.h"

namespace {

using Vector = std::vector<mpz_class>;
using Matrix = std::vector<Vector>;

// One system A x = b, with rows holding A row by row and rhs one entry per row. The code below
// reads rows[0].size() as the number of unknowns, so a system needs at least one row.
struct System {
  Matrix rows;
  Vector rhs;
};

// m equations in n unknowns. bits must be at least 1, because random_system() sets bit bits - 1 of
// each entry.
struct Shape {
  std::size_t m;
  std::size_t n;
  std::uint32_t bits;
};

// With n = 2m the solutions are far from unique: a 5 x 10 system has a basis of at least 5
// vectors.
constexpr Shape kShapes[] = {{5, 10, 8},   {5, 10, 64},   {5, 10, 256},
                             {20, 40, 8},  {20, 40, 64},  {20, 40, 256},
                             {50, 100, 8}, {50, 100, 64}, {50, 100, 256}};
constexpr Shape kLargeShapes[] = {{100, 200, 8}, {200, 400, 8}, {400, 800, 8}};
// Has to be set before the first call of systems(), which reads it once to choose the shapes it
// builds.
bool large = false;  // --large: kLargeShapes instead

// {5, 10, 8} gives "5x10_8bit". The same string is the key in systems(), the stem of the written
// files and the end of the benchmark's name, so the three stay matched.
std::string name_of(const Shape& shape) {
  return std::to_string(shape.m) + "x" + std::to_string(shape.n) + "_" +
         std::to_string(shape.bits) + "bit";
}

// Entries of exactly `bits` bits with random signs, and b = A x for an x
// of such entries, so that the system is solvable.
System random_system(const Shape& shape) {
  // The seed depends on the shape alone, so every run times the same numbers: 5 x 10 with 8 bits
  // seeds with 5008. n is left out of it, so two shapes that differ only in n would share a seed.
  gmp_randclass random(gmp_randinit_default);
  random.seed(shape.m * 1000 + shape.bits);
  auto pick = [&] {
    mpz_class x = random.get_z_bits(shape.bits);
    // Forces the top bit, so that the width is exact: 8-bit draws from 0 to 255 become values from
    // 128 to 255, and no entry is zero.
    mpz_setbit(x.get_mpz_t(), shape.bits - 1);
    // The sign takes a draw of its own. The explicit mpz_class is needed because -x alone is a GMP
    // expression type, while both arms must give the lambda one return type.
    return random.get_z_bits(1) == 0 ? x : mpz_class(-x);
  };
  System s;
  s.rows.assign(shape.m, Vector(shape.n));
  for (Vector& row : s.rows)
    for (mpz_class& a : row)
      a = pick();
  Vector x(shape.n);
  for (mpz_class& xj : x)
    xj = pick();
  // x is dropped once b is computed. It only proves that a solution exists; the solver may answer
  // with another one, which check() accepts if it satisfies the equations.
  for (const Vector& row : s.rows) {
    mpz_class sum = 0;
    for (std::size_t j = 0; j < shape.n; ++j)
      sum += row[j] * x[j];
    s.rhs.push_back(sum);
  }
  return s;
}

// The bit length of the longest entry, its sign ignored. GMP gives zero a length of 1, so the
// result is 0 only when there are no entries at all.
std::size_t widest(const Matrix& vectors) {
  std::size_t bits = 0;
  for (const Vector& v : vectors)
    for (const mpz_class& x : v)
      bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return bits;
}

// A x0 = b and A v = 0 for every basis vector, with n - rank of them.
void check(const System& s, const ldesolve::linear::SystemSolution& answer,
           const std::string& name) {
  // A 5 x 10 system of rank 5 must come with 10 - 5 = 5 basis vectors. The row loop stops at the
  // first row that fails.
  bool exact = answer.solvable && answer.basis.size() == s.rows[0].size() - answer.rank;
  for (std::size_t i = 0; i < s.rows.size() && exact; ++i) {
    mpz_class sum = 0;
    for (std::size_t j = 0; j < answer.particular.size(); ++j)
      sum += s.rows[i][j] * answer.particular[j];
    exact = sum == s.rhs[i];
    for (const Vector& v : answer.basis) {
      sum = 0;
      for (std::size_t j = 0; j < v.size(); ++j)
        sum += s.rows[i][j] * v[j];
      exact = exact && sum == 0;
    }
  }
  // Ends the whole process, so that no time is reported for a solver that answers wrongly.
  if (!exact) {
    std::fprintf(stderr, "%s: wrong answer\n", name.c_str());
    std::exit(1);
  }
}

// Built on the first call and never freed, so the references handed out stay valid until the
// process ends. Callers fetch their system before the timed loop, which keeps the building out of
// the times.
const std::map<std::string, System>& systems() {
  static const auto* all = [] {
    auto* s = new std::map<std::string, System>;
    if (large) {
      for (const Shape& shape : kLargeShapes)
        (*s)[name_of(shape)] = random_system(shape);
    } else {
      for (const Shape& shape : kShapes)
        (*s)[name_of(shape)] = random_system(shape);
    }
    return s;
  }();
  return *all;
}

std::string joined(const Vector& v, const char* separator) {
  std::string out;
  for (std::size_t j = 0; j < v.size(); ++j)
    out.append(j == 0 ? "" : separator).append(v[j].get_str());
  return out;
}

// The file is closed even after a short write, since fclose() comes first in the last expression.
// Its result counts too: buffered text may fail to reach the disk only at that point.
bool write_file(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

// 4ti2's matrix files: their size, then their rows.
std::string table(const Matrix& rows) {
  std::string out = std::to_string(rows.size());
  out.append(" ").append(std::to_string(rows.empty() ? 0 : rows[0].size())).append("\n");
  for (const Vector& row : rows)
    out.append(joined(row, " ")).append("\n");
  return out;
}

// The folder must already exist, as fopen() doesn't create it. The first file that fails ends the
// work and leaves the earlier ones in place.
bool write_systems(const std::string& folder) {
  for (const auto& [name, s] : systems()) {
    std::string base = folder;
    base.append("/").append(name);
    std::string gp = "A = [";
    for (std::size_t i = 0; i < s.rows.size(); ++i)
      gp.append(i == 0 ? "" : "; ").append(joined(s.rows[i], ", "));
    // In PARI/GP a semicolon separates matrix rows, and the closing ~ transposes b into a column,
    // which A x = b needs.
    gp.append("];\nb = [").append(joined(s.rhs, ", ")).append("]~;\n");
    // Every relation an equation, every unknown free of sign.
    std::string relations = "1 ";
    relations.append(std::to_string(s.rows.size())).append("\n");
    // Three equations give "1 3" and then "= = =", a matrix of one row like those that table()
    // writes.
    for (std::size_t i = 0; i < s.rows.size(); ++i)
      relations.append(i == 0 ? "=" : " =");
    relations.append("\n");
    const Vector signs(s.rows[0].size(), 0);
    // The braces make a matrix of one row from a single vector, so the right sides of 5 equations
    // are written under the header "1 5".
    if (!write_file(base + ".gp", gp) || !write_file(base + ".mat", table(s.rows)) ||
        !write_file(base + ".rhs", table({s.rhs})) || !write_file(base + ".rel", relations) ||
        !write_file(base + ".sign", table({signs})))
      return false;
  }
  return true;
}

// answer lives outside the loop, so that the last one is still there to be checked and measured
// once timing has ended.
void BM_solve_system(benchmark::State& state, const std::string& name) {
  const System& s = systems().at(name);
  ldesolve::linear::SystemSolution answer;
  for (auto _ : state) {
    answer = ldesolve::linear::solve_system(s.rows, s.rhs);
    // Makes the compiler treat the answer as used, so that it can't drop the work being timed.
    benchmark::DoNotOptimize(answer);
  }
  // A large system is timed once, and its answer checked after.
  if (large) check(s, answer, name);
  state.counters["basis_bits"] = static_cast<double>(widest(answer.basis));
  state.counters["particular_bits"] = static_cast<double>(widest({answer.particular}));
}

// ---- Small systems: many of them, one solved per iteration, by each
// route that solve_system() may take for them.

constexpr std::size_t kSmallCount = 1000;

struct SmallShape {
  const char* name;
  std::size_t m;
  std::size_t n;
  std::int64_t bound;  // entries in [-bound, bound]; x in [-9, 9]
};

constexpr SmallShape kSmallShapes[] = {{"2x3_1digit", 2, 3, 9}, {"3x5_2digit", 3, 5, 99}};

// The same systems in two forms: systems[k] and words[k] hold equal numbers, so the routes are
// compared on the same input.
struct SmallSet {
  std::vector<System> systems;
  std::vector<ldesolve::linear::SmallSystem> words;
};

SmallSet small_set(const SmallShape& shape) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(shape.m * 100 + shape.n);
  auto in = [&](std::int64_t bound) {
    // get_z_range(r) draws from 0 to r - 1. For a bound of 9 that is 0 to 18, and subtracting 9
    // gives -9 to 9, zero included.
    return ldesolve::wide::get<std::int64_t>(
               mpz_class(random.get_z_range(ldesolve::wide::to_mpz(2 * bound + 1)))) -
           bound;
  };
  SmallSet set;
  for (std::size_t k = 0; k < kSmallCount; ++k) {
    System s;
    ldesolve::linear::SmallSystem w;
    w.equations = shape.m;
    w.unknowns = shape.n;
    std::vector<std::int64_t> x(shape.n);
    for (std::int64_t& xj : x)
      xj = in(9);
    for (std::size_t i = 0; i < shape.m; ++i) {
      Vector row(shape.n);
      // Far from overflow: the largest sum, for 3x5_2digit, is 5 * 99 * 9 = 4455 in size.
      std::int64_t sum = 0;
      for (std::size_t j = 0; j < shape.n; ++j) {
        // w's rows are never resized here, so a new shape must fit in what a default SmallSystem
        // holds.
        w.rows[i][j] = in(shape.bound);
        row[j] = ldesolve::wide::to_mpz(w.rows[i][j]);
        sum += w.rows[i][j] * x[j];
      }
      w.rhs[i] = sum;
      s.rows.push_back(row);
      s.rhs.push_back(ldesolve::wide::to_mpz(sum));
    }
    set.systems.push_back(s);
    set.words.push_back(w);
  }
  return set;
}

const std::map<std::string, SmallSet>& small_sets() {
  static const auto* all = [] {
    auto* sets = new std::map<std::string, SmallSet>;
    for (const SmallShape& shape : kSmallShapes)
      (*sets)[shape.name] = small_set(shape);
    return sets;
  }();
  return *all;
}

// Cycles through the set, so that the time is an average over many systems and not that of a
// single one. The other two small benchmarks walk the set in the same order from k = 0.
void BM_small_solve_system(benchmark::State& state, const std::string& name) {
  const SmallSet& set = small_sets().at(name);
  std::size_t k = 0;
  for (auto _ : state) {
    const System& s = set.systems[k++ % kSmallCount];
    benchmark::DoNotOptimize(ldesolve::linear::solve_system(s.rows, s.rhs));
  }
}

void BM_small_gmp_route(benchmark::State& state, const std::string& name) {
  const SmallSet& set = small_sets().at(name);
  std::size_t k = 0;
  for (auto _ : state) {
    const System& s = set.systems[k++ % kSmallCount];
    benchmark::DoNotOptimize(ldesolve::linear::system_internal::solve_by(
        ldesolve::linear::system_internal::Route::kExact, s.rows, s.rhs));
  }
}

// Reads the word form directly, so no conversion from GMP numbers is part of the time.
void BM_small_words(benchmark::State& state, const std::string& name) {
  const SmallSet& set = small_sets().at(name);
  ldesolve::linear::SmallSolution answer;
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ldesolve::linear::solve_small_system(set.words[k++ % kSmallCount], &answer));
    benchmark::DoNotOptimize(answer);
  }
}

}  // namespace

// Takes this program's own options out of argv first and leaves the rest for
// benchmark::Initialize().
int main(int argc, char** argv) {
  const char* const kWrite = "--write-systems=";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--large") == 0) {
      large = true;
      // Closes the gap in argv. Stepping i back then makes the loop look at the argument that has
      // moved into this place.
      for (int j = i; j + 1 < argc; ++j)
        argv[j] = argv[j + 1];
      --argc;
      --i;
      continue;
    }
    if (std::strncmp(argv[i], kWrite, std::strlen(kWrite)) != 0) continue;
    // Writing happens as soon as the option is met and builds the systems, so --large has to stand
    // before it on the command line.
    if (!write_systems(argv[i] + std::strlen(kWrite))) {
      std::perror("system_bench: writing the systems");
      return 1;
    }
    for (int j = i; j + 1 < argc; ++j)
      argv[j] = argv[j + 1];
    --argc;
    --i;
  }
  if (large) {
    for (const Shape& shape : kLargeShapes) {
      const std::string name = name_of(shape);
      benchmark::RegisterBenchmark(("solve_system/" + name).c_str(), BM_solve_system, name)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1)
          ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  // Solves and checks everything once before timing, which also builds the systems outside the
  // timed loops.
  for (const auto& [name, s] : systems())
    check(s, ldesolve::linear::solve_system(s.rows, s.rhs), name);
  for (const auto& [name, set] : small_sets()) {
    for (const System& s : set.systems)
      check(s, ldesolve::linear::solve_system(s.rows, s.rhs), name);
    benchmark::RegisterBenchmark(("small/solve_system/" + name).c_str(), BM_small_solve_system,
                                 name);
    benchmark::RegisterBenchmark(("small/gmp_route/" + name).c_str(), BM_small_gmp_route, name);
    benchmark::RegisterBenchmark(("small/solve_small_system/" + name).c_str(), BM_small_words,
                                 name);
  }
  // Walks the array and not the map, whose string order would put 50x100 before 5x10 and 256bit
  // before 64bit.
  for (const Shape& shape : kShapes) {
    const std::string name = name_of(shape);
    benchmark::RegisterBenchmark(("solve_system/" + name).c_str(), BM_solve_system, name)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
