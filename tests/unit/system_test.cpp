// Tests of solve_system(): systems of every shape and kind of answer, the
// known answers that are unique, refused input, integers of hundreds of
// digits, and random systems, each answer checked exactly with arithmetic
// of the test's own (tests/support/system_check.h).
#include "linear/system.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "linear/system_internal.h"
#include "tests/support/capture.h"
#include "tests/support/system_check.h"
#include "wide/gmp.h"

namespace {

using ldesolve::linear::SystemSolution;
using system_check::Matrix;
using system_check::text;
using system_check::Vector;

Vector vec(std::initializer_list<std::int64_t> values) {
  Vector v;
  for (const std::int64_t x : values)
    v.push_back(ldesolve::wide::to_mpz(x));
  return v;
}

Matrix mat(std::initializer_list<std::initializer_list<std::int64_t>> rows) {
  Matrix m;
  for (const auto& row : rows)
    m.push_back(vec(row));
  return m;
}

std::vector<mpq_class> fractions(std::initializer_list<const char*> values) {
  std::vector<mpq_class> v;
  for (const char* x : values)
    v.emplace_back(x);
  return v;
}

std::string system_text(const Matrix& rows, const Vector& rhs) {
  return "rows " + text(rows) + ", rhs " + text(rhs);
}

void expect_passes(const Matrix& rows, const Vector& rhs, const SystemSolution& s,
                   const char* route) {
  EXPECT_EQ(system_check::check_system(rows, rhs, s), "")
      << route << ", " << system_text(rows, rhs) << ": particular " << text(s.particular)
      << ", basis " << text(s.basis) << ", certificate " << text(s.certificate);
}

// The answer of solve_system(), checked, and both of its routes' answers
// checked as well: whichever it takes for a system, the other must be
// right too.
SystemSolution solve_and_check(const Matrix& rows, const Vector& rhs) {
  SystemSolution s = ldesolve::linear::solve_system(rows, rhs);
  expect_passes(rows, rhs, s, "solve_system");
  if (!rows.empty() && !rows[0].empty()) {
    using ldesolve::linear::system_internal::Route;
    for (const Route route : {Route::kLibraries, Route::kExact}) {
      const SystemSolution by_route = ldesolve::linear::system_internal::solve_by(route, rows, rhs);
      expect_passes(rows, rhs, by_route, route == Route::kExact ? "GMP alone" : "FLINT and fplll");
      EXPECT_EQ(by_route.solvable, s.solvable);
    }
  }
  bool taken = false;
  EXPECT_EQ(system_check::check_small_system(rows, rhs, &taken), "") << system_text(rows, rhs);
  return s;
}

// What each kind of system gives; every answer is also checked in full.
TEST(SolveSystem, EveryShapeAndKindOfAnswer) {
  struct Case {
    int line;
    Matrix rows;
    Vector rhs;
    bool solvable;
    std::size_t rank;
  };
  const Case cases[] = {
      // No equations, and equations in no unknowns.
      {__LINE__, {}, {}, true, 0},
      {__LINE__, {{}, {}}, vec({0, 0}), true, 0},
      {__LINE__, {{}, {}}, vec({0, -3}), false, 0},
      // One unknown.
      {__LINE__, mat({{3}}), vec({12}), true, 1},
      {__LINE__, mat({{3}}), vec({13}), false, 1},
      {__LINE__, mat({{0}}), vec({0}), true, 0},
      {__LINE__, mat({{0}}), vec({5}), false, 0},
      {__LINE__, mat({{3}, {6}, {-9}}), vec({12, 24, -36}), true, 1},
      {__LINE__, mat({{3}, {6}}), vec({12, 25}), false, 1},
      // One equation.
      {__LINE__, mat({{6, 10, 15}}), vec({1}), true, 1},
      {__LINE__, mat({{2, 4, 6}}), vec({3}), false, 1},
      // Dependent rows, consistent and not.
      {__LINE__, mat({{1, 2, 3}, {2, 4, 6}}), vec({6, 12}), true, 1},
      {__LINE__, mat({{1, 2, 3}, {2, 4, 6}}), vec({6, 13}), false, 1},
      {__LINE__, mat({{1, 1, 0}, {0, 1, 1}, {1, 2, 1}}), vec({1, 2, 3}), true, 2},
      {__LINE__, mat({{1, 1, 0}, {0, 1, 1}, {1, 2, 1}}), vec({1, 2, 4}), false, 2},
      {__LINE__, mat({{2, 2, 0}, {0, 2, 2}, {1, 2, 1}}), vec({2, 2, 2}), true, 2},
      {__LINE__, mat({{2, 2, 0}, {0, 2, 2}, {1, 2, 1}}), vec({1, 3, 2}), false, 2},
      // Zero rows and zero columns.
      {__LINE__, mat({{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}), vec({0, 3, 0}), true, 1},
      {__LINE__, mat({{0, 0, 0}, {1, 1, 1}}), vec({1, 3}), false, 1},
      {__LINE__, mat({{1, 0, 2, 0}, {3, 0, 4, 0}}), vec({5, 11}), true, 2},
      {__LINE__, mat({{1, 0, 2, 0}, {3, 0, 4, 0}}), vec({5, 10}), false, 2},
      {__LINE__, mat({{0, 0}, {0, 0}}), vec({0, 0}), true, 0},
      {__LINE__, mat({{0, 0}, {0, 0}}), vec({0, 7}), false, 0},
      // More equations than unknowns.
      {__LINE__, mat({{1, 1}, {1, -1}, {2, 1}, {3, 3}}), vec({4, 2, 7, 12}), true, 2},
      {__LINE__, mat({{1, 1}, {1, -1}, {2, 1}, {3, 3}}), vec({4, 2, 7, 11}), false, 2},
      {__LINE__, mat({{1, 1}, {1, -1}}), vec({4, 1}), false, 2},
      // A unique solution, and its square system solvable over the
      // rationals only.
      {__LINE__, mat({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}), vec({3, 5, 5}), true, 3},
      {__LINE__, mat({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}), vec({3, 5, 6}), false, 3},
      // Contradictory over the rationals, and over the integers only.
      {__LINE__, mat({{1, 1}, {1, 1}}), vec({1, 2}), false, 1},
      {__LINE__, mat({{1, 3}, {1, -1}}), vec({2, 3}), false, 2},
      {__LINE__, mat({{2, 0, 0}, {0, 3, 0}, {0, 0, 5}}), vec({2, 3, 4}), false, 3},
      // Negative entries and several kernel vectors.
      {__LINE__, mat({{-3, 5, -7, 11, 0}, {2, -4, 6, -8, 10}}), vec({-13, 42}), true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const SystemSolution s = solve_and_check(c.rows, c.rhs);
    EXPECT_EQ(s.solvable, c.solvable);
    EXPECT_EQ(s.rank, c.rank);
  }
}

// Where the answer is unique or the certificate evident, it is that one.
TEST(SolveSystem, KnownAnswers) {
  struct Case {
    int line;
    Matrix rows;
    Vector rhs;
    Vector particular;
    Matrix basis;
    std::vector<mpq_class> certificate;
  };
  const Case cases[] = {
      {__LINE__, mat({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}), vec({3, 5, 5}), vec({1, 1, 1}), {}, {}},
      {__LINE__, mat({{3}, {6}}), vec({12, 24}), vec({4}), {}, {}},
      {__LINE__, mat({{1, 1}, {1, -1}, {2, 1}, {3, 3}}), vec({4, 2, 7, 12}), vec({3, 1}), {}, {}},
      // The kernel of a zero matrix: the unit vectors, already reduced.
      {__LINE__,
       mat({{0, 0, 0}}),
       vec({0}),
       vec({0, 0, 0}),
       mat({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}),
       {}},
      {__LINE__, mat({{1, 0, 0}, {0, 1, 0}}), vec({-4, 9}), vec({-4, 9, 0}), mat({{0, 0, 1}}), {}},
      // 2x = 3: half of it reads x = 3/2.
      {__LINE__, mat({{2}}), vec({3}), {}, {}, fractions({"1/2"})},
      // 0 = 5 and 0 = -3: a fifth, halved, reads 0 = 1/2.
      {__LINE__, mat({{0, 0}}), vec({5}), {}, mat({{1, 0}, {0, 1}}), fractions({"1/10"})},
      {__LINE__, {{}, {}}, vec({0, -3}), {}, {}, fractions({"0", "-1/6"})},
      // x + y = 1 and x + y = 2: their difference, halved.
      {__LINE__,
       mat({{1, 1}, {1, 1}}),
       vec({1, 2}),
       {},
       mat({{1, -1}}),
       fractions({"-1/2", "1/2"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const SystemSolution s = solve_and_check(c.rows, c.rhs);
    EXPECT_EQ(text(s.particular), text(c.particular));
    EXPECT_EQ(text(s.basis), text(c.basis));
    EXPECT_EQ(text(s.certificate), text(c.certificate));
  }
}

TEST(SolveSystem, RefusesRowsOfDifferentLengthsAndAMismatchedRightSide) {
  EXPECT_THROW(ldesolve::linear::solve_system(mat({{1, 2}, {3}}), vec({1, 2})),
               std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::solve_system(mat({{1, 2}, {3, 4}}), vec({1})),
               std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::solve_system(mat({{1, 2}}), vec({1, 2})), std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::solve_system({}, vec({0})), std::invalid_argument);
}

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(gmp_randinit_default) { state_.seed(seed); }

  // Below n < 2^32, which GMP's unsigned long holds on every target.
  std::uint32_t below(std::uint32_t n) {
    return static_cast<std::uint32_t>(mpz_class(state_.get_z_range(n)).get_ui());
  }

  // A value with up to `bits` bits, of either sign.
  mpz_class value(std::uint32_t bits) {
    mpz_class x = state_.get_z_bits(bits);
    return below(2) == 0 ? mpz_class(-x) : x;
  }

  Matrix matrix(std::size_t m, std::size_t n, std::uint32_t bits) {
    Matrix a(m, Vector(n));
    for (Vector& row : a)
      for (mpz_class& x : row)
        x = value(bits);
    return a;
  }

  // An m x n matrix of rank at most k, as a product of m x k and k x n.
  Matrix low_rank(std::size_t m, std::size_t n, std::size_t k, std::uint32_t bits) {
    const Matrix left = matrix(m, k, bits);
    const Matrix right = matrix(k, n, bits);
    Matrix a(m, Vector(n, 0));
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t t = 0; t < k; ++t)
        for (std::size_t j = 0; j < n; ++j)
          a[i][j] += left[i][t] * right[t][j];
    return a;
  }

 private:
  gmp_randclass state_;
};

Vector times(const Matrix& a, const Vector& x) {
  Vector b;
  for (const Vector& row : a) {
    mpz_class sum = 0;
    for (std::size_t j = 0; j < x.size(); ++j)
      sum += row[j] * x[j];
    b.push_back(sum);
  }
  return b;
}

// Integers of hundreds of digits, in small systems.
TEST(SolveSystem, HugeEntries) {
  Random random(2024);
  for (int i = 0; i < 12; ++i) {
    const std::size_t m = 1 + random.below(3);
    const std::size_t n = m + random.below(3);
    const Matrix a = random.matrix(m, n, 700 + random.below(400));
    SCOPED_TRACE("case " + std::to_string(i));
    const SystemSolution solvable = solve_and_check(a, times(a, random.matrix(1, n, 900)[0]));
    EXPECT_TRUE(solvable.solvable);
    Vector b = random.matrix(1, m, 1000)[0];
    solve_and_check(a, b);
    if (HasFailure()) return;
  }
  // One unknown times 10^300 is 7 times that.
  const mpz_class big("1" + std::string(300, '0'));
  const SystemSolution s = solve_and_check({{big}, {-big}}, {7 * big, -7 * big});
  EXPECT_EQ(text(s.particular), "(7)");
}

// Random systems of every shape: solvable by construction, with a random
// right side (mostly unsolvable), and of lower rank than their size.
TEST(SolveSystem, RandomSystems) {
  Random random(18);
  for (int i = 0; i < 1500; ++i) {
    const std::size_t m = random.below(i % 10 == 0 ? 9 : 5);
    const std::size_t n = 1 + random.below(i % 10 == 0 ? 12 : 7);
    const std::uint32_t bits = 1 + random.below(i % 3 == 0 ? 64 : 10);
    const Matrix a = random.below(3) == 0 ? random.low_rank(m, n, random.below(4), bits)
                                          : random.matrix(m, n, bits);
    SCOPED_TRACE(system_text(a, {}));
    const Vector x = random.matrix(1, n, bits + 2)[0];
    EXPECT_TRUE(solve_and_check(a, times(a, x)).solvable);
    solve_and_check(a, random.matrix(1, m, bits + 3)[0]);
    if (HasFailure()) return;
  }
}

// The machine-word route at its edges: what it must take, with the answer
// of GMP alone, and what it must leave to GMP (numbers that outgrow 64
// bits on the way, systems beyond its capacities or that solve_system()
// takes to FLINT and fplll).
TEST(SolveSmallSystem, TakesWhatFitsAndLeavesTheRest) {
  const std::int64_t kMax = INT64_MAX;
  const std::int64_t kMin = INT64_MIN;
  const std::int64_t k2to62 = std::int64_t{1} << 62;
  const std::int64_t k2to31 = std::int64_t{1} << 31;
  struct Case {
    int line;
    Matrix rows;
    Vector rhs;
    bool taken;
  };
  const Case cases[] = {
      {__LINE__, mat({{8, 7, -7}, {8, -6, -6}}), vec({-132, -72}), true},
      // Not solvable, over the integers and over the rationals: the words
      // still give the rank and the reduced kernel.
      {__LINE__, mat({{2, 4, 6}, {1, 1, 1}}), vec({3, 1}), true},
      {__LINE__, mat({{1, 1, 1}, {1, 1, 1}}), vec({1, 2}), true},
      // Zero rows, zero columns, one unknown, a unique solution, more
      // equations than unknowns.
      {__LINE__, mat({{0, 0, 0}, {0, 0, 0}}), vec({0, 0}), true},
      {__LINE__, mat({{1, 0, 2, 0}, {3, 0, 4, 0}}), vec({5, 11}), true},
      {__LINE__, mat({{3}, {6}, {-9}}), vec({12, 24, -36}), true},
      {__LINE__, mat({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}), vec({3, 5, 5}), true},
      {__LINE__, mat({{1, 1}, {1, -1}, {2, 1}, {3, 3}}), vec({4, 2, 7, 12}), true},
      // 64-bit extremes where the vectors stay within 64 bits: the kernel
      // (1, -kMax, -kMax) has a squared length near 2^127, and the
      // quotients of kMax go through 128 bits.
      {__LINE__, mat({{kMax, 1, 0}, {0, 1, -1}}), vec({kMax, 0}), true},
      {__LINE__, mat({{kMax, kMax - 1}, {1, 1}}), vec({1, 0}), true},
      {__LINE__, mat({{1}, {1}}), vec({kMin, kMin}), true},
      // Entries that fit, and vectors that do not: a kernel vector (1, 0,
      // 2^63); one of 12 * 2^62 in its last entry; x = A^-1 b with det A =
      // 1 and an entry of 2^31 * 2^62.
      {__LINE__, mat({{kMin, kMax, 1}}), vec({kMin}), false},
      {__LINE__, mat({{k2to62, k2to62 + 1, 3}, {-7, 5, 1}}), vec({0, 0}), false},
      {__LINE__, mat({{k2to31, 1}, {k2to31 - 1, 1}}), vec({k2to62, 0}), false},
      // -(2^63) as a pivot cannot be made positive in 64 bits.
      {__LINE__, mat({{kMin}}), vec({0}), false},
      // At the capacities: 12 unknowns of one bit; 13 unknowns or 13
      // equations are beyond them. 5 unknowns of 17 bits are beyond GMP's
      // route, and the words take them all the same.
      {__LINE__,
       mat({{1, -1, 0, 1, 1, 0, -1, 1, 0, 1, -1, 1}, {0, 1, 1, -1, 0, 1, 1, 0, -1, 1, 0, 1}}),
       vec({2, 3}), true},
      {__LINE__, mat({{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}), vec({1}), false},
      {__LINE__, Matrix(13, vec({1})), Vector(13, 1), false},
      {__LINE__, mat({{65536, 1, 1, 1, 1}}), vec({1}), true},
      {__LINE__, mat({{65535, 1, 1, 1, 1}}), vec({1}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    solve_and_check(c.rows, c.rhs);
    bool taken = false;
    EXPECT_EQ(system_check::check_small_system(c.rows, c.rhs, &taken), "");
    EXPECT_EQ(taken, c.taken);
  }
}

// Random systems of every shape the words take, entries from one bit to
// 64 bits: wherever they take one, their answer is GMP's; and they take
// nearly all with small entries.
TEST(SolveSmallSystem, AgreesWithGmpOnRandomSystems) {
  Random random(23);
  int small = 0;
  int small_taken = 0;
  for (int i = 0; i < 6000; ++i) {
    const std::size_t m = 1 + random.below(i % 10 == 0 ? 12 : 5);
    const std::size_t n = 1 + random.below(i % 10 == 0 ? 12 : 6);
    const std::size_t most_bits = std::max<std::size_t>(1, 2048 / (n * n * n));
    const std::uint32_t bits = 1 + random.below(std::min<std::size_t>(most_bits, 63));
    const Matrix a = random.below(4) == 0 ? random.low_rank(m, n, random.below(4), (bits + 1) / 2)
                                          : random.matrix(m, n, bits);
    const Vector b = random.below(2) == 0 ? times(a, random.matrix(1, n, 1 + random.below(8))[0])
                                          : random.matrix(1, m, bits)[0];
    bool taken = false;
    EXPECT_EQ(system_check::check_small_system(a, b, &taken), "") << system_text(a, b);
    if (bits <= 8) {
      ++small;
      small_taken += taken ? 1 : 0;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(small_taken, small * 9 / 10);
}

// Past 64 kernel vectors, the particular solution is reduced by fplll
// rather than exactly (|c_i| <= 0.51).
TEST(SolveSystem, LargeKernel) {
  Random random(70);
  const Matrix a = random.matrix(2, 68, 12);
  const SystemSolution s = solve_and_check(a, times(a, random.matrix(1, 68, 20)[0]));
  EXPECT_TRUE(s.solvable);
  EXPECT_EQ(s.basis.size(), 66U);
}

// The route that solve_system() takes for a system, for the tests that
// hold it to one.
ldesolve::linear::system_internal::Route route_of(const Matrix& a) {
  using ldesolve::linear::system_internal::Route;
  std::size_t bits = 0;
  for (const Vector& row : a)
    for (const mpz_class& x : row)
      bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return ldesolve::linear::system_internal::exact_route_is_faster(a[0].size(), bits)
             ? Route::kExact
             : Route::kLibraries;
}

// The equations that solve_system() keeps, by the rule written plainly:
// each one unless it is 0 = 0 or a rational multiple of one kept before
// it, right side included (x * b = y * a across the two).
std::vector<std::size_t> kept_equations(const Matrix& a, const Vector& b) {
  std::vector<std::size_t> kept;
  const auto multiple = [&](std::size_t r, std::size_t s) {
    std::size_t first = 0;
    while (first < a[s].size() && a[s][first] == 0)
      ++first;
    if (first == a[s].size()) return false;
    const mpz_class& x = a[r][first];
    const mpz_class& y = a[s][first];
    for (std::size_t j = 0; j < a[r].size(); ++j)
      if (a[r][j] * y != a[s][j] * x) return false;
    return b[r] * y == b[s] * x;
  };
  for (std::size_t r = 0; r < a.size(); ++r) {
    const bool zero =
        std::all_of(a[r].begin(), a[r].end(), [](const mpz_class& x) { return x == 0; });
    if (zero && b[r] == 0) continue;
    if (!zero &&
        std::any_of(kept.begin(), kept.end(), [&](std::size_t s) { return multiple(r, s); }))
      continue;
    kept.push_back(r);
  }
  return kept;
}

// Equations 0 = 0 and multiples of earlier equations, right side included,
// are left out before the steps. Words and GMP alone give the answer that
// they give with them, entry for entry, the proof of no solution included
// (zeros at the equations left out); FLINT's transform, and so the reduced
// basis that follows from it, depends on them, and the answer is that of
// the equations kept. 0 = b with b != 0, and a multiple whose right side
// differs, are kept and prove that there is no solution.
TEST(SolveSystem, EquationsThatSayNothingAreLeftOut) {
  Random random(2027);
  int left_out = 0;
  for (int i = 0; i < 400; ++i) {
    const std::size_t m = 1 + random.below(6);
    const std::size_t n = 1 + random.below(i % 4 == 0 ? 16 : 9);
    const std::uint32_t bits = 1 + random.below(i % 3 == 0 ? 40 : 8);
    Matrix a = random.below(3) == 0 ? random.low_rank(m, n, random.below(4), bits)
                                    : random.matrix(m, n, bits);
    Vector b = random.below(3) != 0 ? times(a, random.matrix(1, n, bits + 2)[0])
                                    : random.matrix(1, m, bits + 3)[0];
    // Up to 12 more equations, so that some systems have more than a small
    // one's capacity: 0 = 0 mostly, multiples of the equations so far, at
    // times 0 = 1 or a multiple with another right side.
    for (std::size_t extra = random.below(13); extra-- > 0;) {
      const std::size_t at = random.below(static_cast<std::uint32_t>(a.size() + 1));
      Vector row(n, 0);
      mpz_class c = 0;
      const std::uint32_t kind = random.below(10);
      if (kind >= 4) {
        const std::size_t of = random.below(static_cast<std::uint32_t>(a.size()));
        const std::int64_t factors[] = {-3, -1, 1, 2, 7};
        const mpz_class k = ldesolve::wide::to_mpz(factors[random.below(5)]);
        for (std::size_t j = 0; j < n; ++j)
          row[j] = k * a[of][j];
        c = k * b[of] + (kind == 9 ? 1 : 0);
      } else if (kind == 3) {
        c = 1;
      }
      a.insert(a.begin() + static_cast<std::ptrdiff_t>(at), row);
      b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), c);
    }
    SCOPED_TRACE(system_text(a, b));
    const std::vector<std::size_t> kept = kept_equations(a, b);
    const SystemSolution s = ldesolve::linear::solve_system(a, b);
    using ldesolve::linear::system_internal::Route;
    if (route_of(a) == Route::kExact) {
      const SystemSolution all = ldesolve::linear::system_internal::solve_by(Route::kExact, a, b);
      EXPECT_EQ(s.solvable, all.solvable);
      EXPECT_EQ(s.rank, all.rank);
      EXPECT_EQ(text(s.particular), text(all.particular));
      EXPECT_EQ(text(s.basis), text(all.basis));
      EXPECT_EQ(s.certificate, all.certificate);
    }
    if (!kept.empty()) {
      Matrix kept_a;
      Vector kept_b;
      for (const std::size_t r : kept) {
        kept_a.push_back(a[r]);
        kept_b.push_back(b[r]);
      }
      // Words that take the equations kept give GMP's answer.
      bool words = false;
      EXPECT_EQ(system_check::check_small_system(kept_a, kept_b, &words), "");
      const SystemSolution k = ldesolve::linear::system_internal::solve_by(
          words ? Route::kExact : route_of(a), kept_a, kept_b);
      EXPECT_EQ(s.solvable, k.solvable);
      EXPECT_EQ(s.rank, k.rank);
      EXPECT_EQ(text(s.particular), text(k.particular));
      EXPECT_EQ(text(s.basis), text(k.basis));
      std::vector<mpq_class> certificate;
      if (!k.certificate.empty()) {
        certificate.resize(a.size());
        for (std::size_t t = 0; t < kept.size(); ++t)
          certificate[kept[t]] = k.certificate[t];
      }
      EXPECT_EQ(s.certificate, certificate);
    }
    expect_passes(a, b, s, "solve_system");
    left_out += kept.size() < a.size() ? 1 : 0;
    if (HasFailure()) return;
  }
  EXPECT_GT(left_out, 250);
  // Only 0 = 0: every x, the unit vectors for basis, as the steps give them.
  for (const std::size_t n : {1, 5, 20}) {
    const Matrix zero(30, Vector(n, 0));
    const Vector b(30, 0);
    const SystemSolution s = ldesolve::linear::solve_system(zero, b);
    for (const auto route : {ldesolve::linear::system_internal::Route::kExact,
                             ldesolve::linear::system_internal::Route::kLibraries}) {
      const SystemSolution all = ldesolve::linear::system_internal::solve_by(route, zero, b);
      EXPECT_TRUE(s.solvable);
      EXPECT_EQ(s.rank, 0U);
      EXPECT_EQ(text(s.particular), text(all.particular));
      EXPECT_EQ(text(s.basis), text(all.basis));
    }
  }
}

TEST(SolveSystem, WritesNothing) {
  const auto transcript = testing_support::capture("", [] {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    Random random(1);
    for (int i = 0; i < 30; ++i) {
      const Matrix a = random.matrix(1 + random.below(5), 1 + random.below(8), 80);
      ldesolve::linear::solve_system(a, random.matrix(1, a.size(), 80)[0]);
    }
  });
  EXPECT_EQ(transcript.output, "");
}

// Installs a lattice backend for one test, and the linked one again after.
class BackendForTest {
 public:
  explicit BackendForTest(const ldesolve::linear::LatticeBackend* backend) {
    ldesolve::linear::set_lattice_backend(backend);
  }
  ~BackendForTest() {
    ldesolve::linear::set_lattice_backend(ldesolve::linear::linked_lattice_backend());
  }
  BackendForTest(const BackendForTest&) = delete;
  BackendForTest& operator=(const BackendForTest&) = delete;
};

std::size_t widest_bits(const Matrix& a) {
  std::size_t bits = 0;
  for (const Vector& row : a)
    for (const mpz_class& x : row)
      bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return bits;
}

// The library starts with FLINT's and fplll's backend, linked in, unless
// it is built without them.
TEST(SolveSystem, StartsWithTheLinkedBackend) {
  EXPECT_EQ(ldesolve::linear::lattice_backend(), ldesolve::linear::linked_lattice_backend());
  if (ldesolve::linear::linked_lattice_backend() == nullptr)
    GTEST_SKIP() << "built without FLINT and fplll";
}

// Without a backend (a build without FLINT and fplll), GMP alone solves
// every system, beyond its reach as well, and gives every answer that it
// gives with one where it is taken anyway.
TEST(SolveSystem, WithoutABackendGmpAloneSolvesEverySystem) {
  Random random(31);
  std::vector<SystemSolution> linked;
  std::vector<std::pair<Matrix, Vector>> systems;
  for (int i = 0; i < 300; ++i) {
    const std::size_t m = 1 + random.below(i % 10 == 0 ? 9 : 5);
    const std::size_t n = 1 + random.below(i % 10 == 0 ? 14 : 8);
    const std::uint32_t bits = 1 + random.below(i % 3 == 0 ? 80 : 12);
    const Matrix a = random.below(3) == 0 ? random.low_rank(m, n, random.below(4), bits)
                                          : random.matrix(m, n, bits);
    const Vector b = random.below(2) == 0 ? times(a, random.matrix(1, n, bits + 2)[0])
                                          : random.matrix(1, m, bits + 3)[0];
    linked.push_back(ldesolve::linear::solve_system(a, b));
    systems.emplace_back(a, b);
  }
  const BackendForTest none(nullptr);
  int beyond = 0;
  for (std::size_t i = 0; i < systems.size(); ++i) {
    const auto& [a, b] = systems[i];
    SCOPED_TRACE(system_text(a, b));
    const SystemSolution s = ldesolve::linear::solve_system(a, b);
    expect_passes(a, b, s, "without a backend");
    using ldesolve::linear::system_internal::Route;
    const SystemSolution exact = ldesolve::linear::system_internal::solve_by(Route::kExact, a, b);
    EXPECT_EQ(text(s.particular), text(exact.particular));
    EXPECT_EQ(text(s.basis), text(exact.basis));
    EXPECT_EQ(s.certificate, exact.certificate);
    if (ldesolve::linear::system_internal::exact_route_is_faster(a[0].size(), widest_bits(a))) {
      EXPECT_EQ(text(s.particular), text(linked[i].particular));
      EXPECT_EQ(text(s.basis), text(linked[i].basis));
      EXPECT_EQ(s.certificate, linked[i].certificate);
    } else {
      ++beyond;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(beyond, 50);
}

// A backend's statuses, as solve_system() throws them, and the systems
// that never reach it.
int calls = 0;
int status_of_fake = ldesolve::linear::kLatticeDone;
int fake_hermite(std::size_t, std::size_t, const mpz_srcptr*, const mpz_ptr*, const mpz_ptr*) {
  ++calls;
  return status_of_fake;
}
int fake_lll(std::size_t, std::size_t, const mpz_ptr*, double, double, int) {
  ++calls;
  return status_of_fake;
}
const char* fake_why() {
  return "cannot load the systems solver: no module";
}
constexpr ldesolve::linear::LatticeBackend kFake = {fake_hermite, fake_lll, fake_why};

TEST(SolveSystem, ThrowsWhatTheBackendReports) {
  const BackendForTest fake(&kFake);
  Random random(5);
  const Matrix large = random.matrix(3, 14, 40);
  const Vector rhs = random.matrix(1, 3, 40)[0];
  status_of_fake = ldesolve::linear::kLatticeUnavailable;
  try {
    ldesolve::linear::solve_system(large, rhs);
    ADD_FAILURE() << "no LatticeUnavailable";
  } catch (const ldesolve::linear::LatticeUnavailable& e) {
    EXPECT_STREQ(e.what(), "cannot load the systems solver: no module");
  }
  status_of_fake = ldesolve::linear::kLatticeOutOfMemory;
  EXPECT_THROW(ldesolve::linear::solve_system(large, rhs), std::bad_alloc);
  status_of_fake = ldesolve::linear::kLatticeFailed;
  EXPECT_THROW(ldesolve::linear::solve_system(large, rhs), std::runtime_error);
  EXPECT_GT(calls, 0);

  // Small systems, on machine words or GMP alone, and systems without
  // unknowns never call it.
  calls = 0;
  for (int i = 0; i < 200; ++i) {
    const Matrix a = random.matrix(1 + random.below(4), 1 + random.below(5), 1 + random.below(8));
    if (!ldesolve::linear::system_internal::exact_route_is_faster(a[0].size(), widest_bits(a)))
      continue;
    ldesolve::linear::solve_system(a, random.matrix(1, a.size(), 10)[0]);
  }
  ldesolve::linear::solve_system(mat({{}, {}}), vec({0, 1}));
  EXPECT_EQ(calls, 0);

  // Nor do systems beyond GMP's route that the words take: 5 x 10 with
  // one-digit entries, solvable or not; they have GMP's answer.
  int taken = 0;
  for (int i = 0; i < 50; ++i) {
    const Matrix a = random.matrix(5, 10, 3);
    const Vector b = i % 2 == 0 ? times(a, random.matrix(1, 10, 3)[0]) : random.matrix(1, 5, 4)[0];
    ASSERT_FALSE(ldesolve::linear::system_internal::exact_route_is_faster(10, widest_bits(a)));
    bool words = false;
    EXPECT_EQ(system_check::check_small_system(a, b, &words), "");
    if (!words) continue;
    ++taken;
    calls = 0;
    const SystemSolution s = ldesolve::linear::solve_system(a, b);
    EXPECT_EQ(calls, 0);
    using ldesolve::linear::system_internal::Route;
    const SystemSolution exact = ldesolve::linear::system_internal::solve_by(Route::kExact, a, b);
    EXPECT_EQ(text(s.particular), text(exact.particular));
    EXPECT_EQ(text(s.basis), text(exact.basis));
    EXPECT_EQ(s.certificate, exact.certificate);
  }
  EXPECT_GT(taken, 40);
}

}  // namespace
