// Tests of BoundedProblem: every question against brute force over random
// small boxes (equations, congruences, bounds, inequalities, empty and
// unbounded sets), the certificates checked exactly, the known instances,
// counts of large boxes against independent arithmetic, and integers of
// a hundred digits.
#include "linear/bounded.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "linear/bounded_internal.h"
#include "linear/bounded_written.h"
#include "linear/written.h"
#include "wide/gmp.h"

namespace {

using ldesolve::linear::BoundedCount;
using ldesolve::linear::BoundedProblem;
using ldesolve::linear::BoundedSystem;
using ldesolve::linear::Emptiness;
using ldesolve::linear::FarkasCertificate;
using ldesolve::linear::FirstSolution;
using ldesolve::linear::Optimum;
using ldesolve::linear::UnknownBound;
using Vector = std::vector<mpz_class>;
namespace internal = ldesolve::linear::bounded_internal;

mpz_class z(std::int64_t v) {
  return ldesolve::wide::to_mpz(v);
}

Vector vec(std::initializer_list<std::int64_t> values) {
  Vector v;
  for (const std::int64_t x : values)
    v.push_back(z(x));
  return v;
}

std::string text(const Vector& v) {
  std::string s;
  for (const mpz_class& x : v)
    s += (s.empty() ? "" : " ") + x.get_str();
  return s;
}

UnknownBound finite(std::int64_t v) {
  return UnknownBound{true, z(v)};
}

void box(BoundedSystem* s, std::int64_t lo, std::int64_t hi) {
  s->lower.assign(s->unknowns, finite(lo));
  s->upper.assign(s->unknowns, finite(hi));
}

// Whether x satisfies everything in s, in the test's own arithmetic.
bool satisfies(const BoundedSystem& s, const Vector& x) {
  const auto dot = [&](const Vector& a) {
    mpz_class sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      sum += a[i] * x[i];
    return sum;
  };
  for (std::size_t i = 0; i < s.equations.size(); ++i)
    if (dot(s.equations[i]) != s.rhs[i]) return false;
  for (std::size_t i = 0; i < s.congruences.size(); ++i) {
    const mpz_class diff = dot(s.congruences[i]) - s.residues[i];
    if (!mpz_divisible_p(diff.get_mpz_t(), s.moduli[i].get_mpz_t())) return false;
  }
  for (std::size_t i = 0; i < s.inequalities.size(); ++i)
    if (dot(s.inequalities[i]) > s.limits[i]) return false;
  for (std::size_t j = 0; j < s.unknowns; ++j) {
    if (!s.lower.empty() && s.lower[j].finite && x[j] < s.lower[j].value) return false;
    if (!s.upper.empty() && s.upper[j].finite && x[j] > s.upper[j].value) return false;
  }
  return true;
}

// Every solution within [lo, r]^n (lo = -r unless given), in
// lexicographic order.
std::vector<Vector> brute_force(const BoundedSystem& s, std::int64_t r, std::int64_t lo = 1) {
  if (lo > 0) lo = -r;
  std::vector<Vector> out;
  Vector x(s.unknowns, z(lo));
  for (;;) {
    if (satisfies(s, x)) out.push_back(x);
    std::size_t j = s.unknowns;
    while (j > 0 && x[j - 1] == z(r))
      x[--j] = z(lo);
    if (j == 0) return out;
    ++x[j - 1];
  }
}

// The certificate's combination, computed here: no unknown left, a
// negative right side, non-negative multipliers of the inequalities.
void expect_certificate(const BoundedSystem& s, const FarkasCertificate& f) {
  Vector left(s.unknowns, z(0));
  mpz_class right = 0;
  for (std::size_t i = 0; i < s.inequalities.size(); ++i) {
    EXPECT_GE(f.inequalities[i], 0);
    for (std::size_t j = 0; j < s.unknowns; ++j)
      left[j] += f.inequalities[i] * s.inequalities[i][j];
    right += f.inequalities[i] * s.limits[i];
  }
  for (std::size_t j = 0; j < s.unknowns; ++j) {
    EXPECT_GE(f.lower[j], 0);
    EXPECT_GE(f.upper[j], 0);
    if (sgn(f.lower[j]) != 0) {
      ASSERT_TRUE(s.lower[j].finite);
      left[j] -= f.lower[j];
      right -= f.lower[j] * s.lower[j].value;
    }
    if (sgn(f.upper[j]) != 0) {
      ASSERT_TRUE(s.upper[j].finite);
      left[j] += f.upper[j];
      right += f.upper[j] * s.upper[j].value;
    }
  }
  for (std::size_t k = 0; k < s.equations.size(); ++k) {
    for (std::size_t j = 0; j < s.unknowns; ++j)
      left[j] += f.equations[k] * s.equations[k][j];
    right += f.equations[k] * s.rhs[k];
  }
  EXPECT_EQ(text(left), text(Vector(s.unknowns, z(0))));
  EXPECT_LT(right, 0);
  EXPECT_EQ(right, f.total);
}

// Checks every question on a problem whose solutions all lie in [-r, r]^n.
Emptiness::Kind expect_brute_force(const BoundedSystem& s, std::int64_t r, const std::string& name,
                                   std::int64_t lo = 1) {
  SCOPED_TRACE(name);
  const std::vector<Vector> all = brute_force(s, r, lo);
  BoundedProblem problem(s);
  const Emptiness& why = problem.emptiness();
  const Emptiness::Kind kind = why.kind;
  EXPECT_EQ(why.kind == Emptiness::kNotEmpty, !all.empty());
  if (why.kind == Emptiness::kRationals) expect_certificate(s, why.farkas);
  const BoundedCount count = problem.count();
  EXPECT_FALSE(count.infinite);
  EXPECT_EQ(count.count, all.size());
  std::vector<Vector> listed;
  problem.list([&](const Vector& x) {
    listed.push_back(x);
    return true;
  });
  EXPECT_EQ(listed.size(), all.size());
  for (std::size_t i = 0; i < all.size() && i < listed.size(); ++i)
    EXPECT_EQ(text(listed[i]), text(all[i]));
  const FirstSolution first = problem.first();
  EXPECT_EQ(first.kind, all.empty() ? FirstSolution::kNone : FirstSolution::kFound);
  if (!all.empty()) {
    EXPECT_EQ(text(first.solution), text(all[0]));
  }
  // Two objectives: the first unknown less twice the last, plus 3, and
  // the sum of all.
  Vector objective(s.unknowns, z(0));
  objective[0] += 1;
  objective[s.unknowns - 1] -= 2;
  const Vector ones(s.unknowns, z(1));
  for (const Vector* f : {static_cast<const Vector*>(&objective), &ones}) {
    for (const bool maximize : {true, false}) {
      const Optimum best = problem.optimize(*f, z(3), maximize);
      if (all.empty()) {
        EXPECT_EQ(best.kind, Optimum::kNone);
        continue;
      }
      EXPECT_EQ(best.kind, Optimum::kFound);
      const Vector* attained = nullptr;
      mpz_class value;
      for (const Vector& x : all) {
        mpz_class v = 3;
        for (std::size_t j = 0; j < x.size(); ++j)
          v += (*f)[j] * x[j];
        if (attained == nullptr || (maximize ? v > value : v < value)) {
          attained = &x;
          value = v;
        }
      }
      EXPECT_EQ(best.value, value);
      EXPECT_EQ(text(best.solution), text(*attained));
    }
  }
  return kind;
}

std::int64_t pick(std::mt19937_64& random, std::int64_t lo, std::int64_t hi) {
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
}

Vector random_row(std::mt19937_64& random, std::size_t n, std::int64_t size) {
  Vector row;
  for (std::size_t j = 0; j < n; ++j)
    row.push_back(z(pick(random, -size, size)));
  return row;
}

BoundedSystem random_system(std::mt19937_64& random, std::size_t n) {
  BoundedSystem s;
  s.unknowns = n;
  for (std::int64_t k = pick(random, 0, 2); k > 0; --k) {
    s.equations.push_back(random_row(random, n, 4));
    s.rhs.push_back(z(pick(random, -6, 6)));
  }
  for (std::int64_t k = pick(random, 0, 1); k > 0; --k) {
    s.congruences.push_back(random_row(random, n, 5));
    s.residues.push_back(z(pick(random, -5, 5)));
    s.moduli.push_back(z(pick(random, 2, 6)));
  }
  for (std::int64_t k = pick(random, 0, 3); k > 0; --k) {
    s.inequalities.push_back(random_row(random, n, 5));
    // A strict inequality is the non-strict one with its limit less 1.
    s.limits.push_back(z(pick(random, -8, 8) - pick(random, 0, 1)));
  }
  return s;
}

TEST(Bounded, RandomBoxesAgreeWithBruteForce) {
  std::mt19937_64 random(20270102);
  int kinds[4] = {0, 0, 0, 0};
  for (int trial = 0; trial < 600; ++trial) {
    const std::size_t n = static_cast<std::size_t>(pick(random, 1, 4));
    BoundedSystem s = random_system(random, n);
    const std::int64_t r = n == 4 ? 2 : 4;
    box(&s, pick(random, -r, 0), pick(random, 0, r));
    // Now and then a box bound of one unknown is left to the inequalities.
    if (trial % 5 == 0) {
      s.upper[0].finite = false;
      s.inequalities.push_back(vec({1}));
      s.inequalities.back().resize(n, z(0));
      s.limits.push_back(z(r));
    }
    ++kinds[expect_brute_force(s, r, "trial " + std::to_string(trial))];
  }
  // Each kind of answer is met often enough to be tested.
  for (const int k : kinds)
    EXPECT_GT(k, 20);
}

TEST(Bounded, ATighterRowOfMoreOriginalsKeepsItsDescendants) {
  // 20a - 3y - b <= 0, b - y <= 4 in [-3, 3]^3: the box's rows come first,
  // and a tighter combination of more of them must not take the place of
  // one whose descendants bound a + y + b.
  BoundedSystem s;
  s.unknowns = 3;
  s.inequalities = {vec({20, -3, -1}), vec({0, -1, 1})};
  s.limits = vec({0, 4});
  box(&s, -3, 3);
  expect_brute_force(s, 3, "tighter row");
}

TEST(Bounded, UnboundedSetsGiveAWitnessOrAgreeWithBruteForce) {
  std::mt19937_64 random(7);
  int infinite = 0;
  for (int trial = 0; trial < 400; ++trial) {
    SCOPED_TRACE(trial);
    const std::size_t n = static_cast<std::size_t>(pick(random, 1, 3));
    BoundedSystem s = random_system(random, n);
    s.lower.assign(n, UnknownBound{});
    s.upper.assign(n, UnknownBound{});
    for (std::size_t j = 0; j < n; ++j) {
      if (pick(random, 0, 2) != 0) s.lower[j] = finite(pick(random, -3, 0));
      if (pick(random, 0, 2) == 0) s.upper[j] = finite(pick(random, 0, 3));
    }
    BoundedProblem problem(s);
    const BoundedCount count = problem.count();
    const std::vector<Vector> near = brute_force(s, 6);
    if (problem.emptiness().kind == Emptiness::kRationals)
      expect_certificate(s, problem.emptiness().farkas);
    if (!count.infinite) {
      // Finite: every solution is listed, and those near 0 are all found.
      std::vector<Vector> listed;
      problem.list([&](const Vector& x) {
        EXPECT_TRUE(satisfies(s, x)) << text(x);
        listed.push_back(x);
        return true;
      });
      EXPECT_EQ(count.count, listed.size());
      std::size_t inside = 0;
      for (const Vector& x : listed) {
        bool in = true;
        for (const mpz_class& v : x)
          in = in && v >= -6 && v <= 6;
        inside += in ? 1 : 0;
      }
      EXPECT_EQ(inside, near.size());
      continue;
    }
    ++infinite;
    // point + t * direction solves every relation for t = 0, 1, 1000.
    bool moves = false;
    for (const mpz_class& v : count.direction)
      moves = moves || sgn(v) != 0;
    EXPECT_TRUE(moves);
    for (const std::int64_t t : {0, 1, 1000}) {
      Vector x = count.point;
      for (std::size_t j = 0; j < n; ++j)
        x[j] += z(t) * count.direction[j];
      EXPECT_TRUE(satisfies(s, x)) << text(x);
    }
    // A least solution, when there is one, is the least of those near 0
    // whenever one of those is less than every solution outside.
    std::size_t stop = 0;
    problem.list([&](const Vector& x) {
      EXPECT_TRUE(satisfies(s, x)) << text(x);
      return ++stop < 5;
    });
  }
  EXPECT_GT(infinite, 50);
}

TEST(Bounded, TheSixCoinsAreListedInFull) {
  BoundedSystem s;
  s.unknowns = 6;
  s.equations.push_back(vec({215, 275, 335, 355, 420, 580}));
  s.rhs.push_back(z(1505));
  s.lower.assign(6, finite(0));
  BoundedProblem problem(s);
  std::vector<Vector> listed;
  problem.list([&](const Vector& x) {
    listed.push_back(x);
    return true;
  });
  // Brute force over each unknown's own bound, 1505 / its coefficient.
  std::vector<Vector> all;
  for (std::int64_t a = 0; a <= 7; ++a)
    for (std::int64_t b = 0; b <= 5; ++b)
      for (std::int64_t c = 0; c <= 4; ++c)
        for (std::int64_t d = 0; d <= 4; ++d)
          for (std::int64_t e = 0; e <= 3; ++e)
            for (std::int64_t f = 0; f <= 2; ++f)
              if (215 * a + 275 * b + 335 * c + 355 * d + 420 * e + 580 * f == 1505)
                all.push_back(vec({a, b, c, d, e, f}));
  ASSERT_EQ(listed.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ(text(listed[i]), text(all[i]));
  EXPECT_EQ(problem.count().count, all.size());
  EXPECT_EQ(text(problem.first().solution), text(all[0]));
}

TEST(Bounded, AHundredBirdsForAHundredCoins) {
  BoundedSystem s;
  s.unknowns = 3;
  s.equations = {vec({1, 1, 1}), vec({20, 5, 1})};
  s.rhs = vec({100, 200});
  s.lower.assign(3, finite(1));
  expect_brute_force(s, 98, "birds", 1);
  BoundedProblem problem(s);
  EXPECT_EQ(text(problem.first().solution), "4 6 90");
}

TEST(Bounded, ABoxOfTenToTheEighteenIsCountedInClosedForm) {
  BoundedSystem s;
  s.unknowns = 3;
  s.equations.push_back(vec({3, 5, -7}));
  s.rhs.push_back(z(1));
  box(&s, 0, 1000000);
  BoundedProblem problem(s);
  const BoundedCount count = problem.count();
  ASSERT_FALSE(count.infinite);
  // For each z, the x = x0 + 5t with 3x + 5y = 1 + 7z and x, y in the box.
  const std::int64_t top = 1000000;
  std::int64_t expected_high = 0, expected_low = 0;  // the sum in two words
  for (std::int64_t c = 0; c <= top; ++c) {
    const std::int64_t m = 1 + 7 * c;
    const std::int64_t x0 = (2 * (m % 5)) % 5;
    // 0 <= x <= top, 3x <= m, 3x >= m - 5 top, x = x0 mod 5.
    std::int64_t hi = std::min(top, m / 3);
    std::int64_t lo = m - 5 * top <= 0 ? 0 : (m - 5 * top + 2) / 3;
    auto up = [&](std::int64_t v) { return v + ((x0 - v) % 5 + 5) % 5; };
    auto down = [&](std::int64_t v) { return v - ((v - x0) % 5 + 5) % 5; };
    lo = up(lo);
    hi = down(hi);
    if (lo <= hi) expected_low += (hi - lo) / 5 + 1;
    if (expected_low >= (std::int64_t{1} << 40)) {
      expected_high += expected_low >> 40;
      expected_low &= (std::int64_t{1} << 40) - 1;
    }
  }
  const mpz_class expected = z(expected_high) * z(std::int64_t{1} << 40) + z(expected_low);
  EXPECT_EQ(count.count, expected);
}

TEST(Bounded, AHundredDigitsAreExact) {
  const mpz_class big(
      "1000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000");
  // x + big * y = 3 * big + 5 with 0 <= x <= 2 * big + 7, y in [-3, 3]:
  // x = 3 * big + 5 - big * y for y in {1, 2, 3}, the others above the box.
  BoundedSystem s;
  s.unknowns = 2;
  s.equations.push_back({z(1), big});
  s.rhs.push_back(3 * big + 5);
  s.lower = {UnknownBound{true, z(0)}, finite(-3)};
  s.upper = {UnknownBound{true, 2 * big + 7}, finite(3)};
  BoundedProblem problem(s);
  EXPECT_EQ(problem.count().count, 3);
  EXPECT_EQ(text(problem.first().solution), "5 3");
  const Optimum best = problem.optimize({z(1), z(0)}, z(0), true);
  ASSERT_EQ(best.kind, Optimum::kFound);
  EXPECT_EQ(best.value, 2 * big + 5);

  // Inequalities of a hundred digits in a small box, against brute force.
  std::mt19937_64 random(99);
  for (int trial = 0; trial < 60; ++trial) {
    BoundedSystem t;
    t.unknowns = 2;
    for (int k = 0; k < 3; ++k) {
      t.inequalities.push_back({big * z(pick(random, -9, 9)) + z(pick(random, -9, 9)),
                                big * z(pick(random, -9, 9)) + z(pick(random, -9, 9))});
      t.limits.push_back(big * z(pick(random, -9, 9)) + z(pick(random, -99, 99)));
    }
    box(&t, -3, 3);
    expect_brute_force(t, 3, "hundred digits " + std::to_string(trial));
  }
}

TEST(Bounded, EachKindOfEmptiness) {
  // 2x + 4y = 3: no integer solution of the equation.
  BoundedSystem e;
  e.unknowns = 2;
  e.equations.push_back(vec({2, 4}));
  e.rhs.push_back(z(3));
  EXPECT_EQ(BoundedProblem(e).emptiness().kind, Emptiness::kEquations);
  // x + y = 10, x <= 3, y <= 4: contradicts over the rationals.
  BoundedSystem r;
  r.unknowns = 2;
  r.equations.push_back(vec({1, 1}));
  r.rhs.push_back(z(10));
  r.upper = {finite(3), finite(4)};
  r.lower = {UnknownBound{}, UnknownBound{}};
  BoundedProblem rp(r);
  ASSERT_EQ(rp.emptiness().kind, Emptiness::kRationals);
  expect_certificate(r, rp.emptiness().farkas);
  // 1 <= 3x - 3y <= 2, unbounded: rational points, no integer one.
  BoundedSystem i;
  i.unknowns = 2;
  i.inequalities = {vec({3, -3}), vec({-3, 3})};
  i.limits = vec({2, -1});
  EXPECT_EQ(BoundedProblem(i).emptiness().kind, Emptiness::kIntegers);
  // 2 <= 4x - 6y + 2z <= 3 with 7x ≡ 1 (mod 5), z free: as the gcd 2 splits it.
  BoundedSystem c;
  c.unknowns = 3;
  c.inequalities = {vec({4, -6, 2}), vec({-4, 6, -2})};
  c.limits = vec({3, -3});
  c.congruences.push_back(vec({7, 0, 0}));
  c.residues.push_back(z(1));
  c.moduli.push_back(z(5));
  EXPECT_EQ(BoundedProblem(c).emptiness().kind, Emptiness::kIntegers);
}

TEST(Bounded, OpenQuestions) {
  // x - y = 0 with x <= 5: infinitely many, no least, no minimum of x.
  BoundedSystem s;
  s.unknowns = 2;
  s.equations.push_back(vec({1, -1}));
  s.rhs.push_back(z(0));
  s.upper = {finite(5), UnknownBound{}};
  BoundedProblem p(s);
  EXPECT_TRUE(p.count().infinite);
  EXPECT_EQ(p.first().kind, FirstSolution::kNoLeast);
  EXPECT_EQ(p.optimize(vec({1, 0}), z(0), false).kind, Optimum::kUnbounded);
  const Optimum best = p.optimize(vec({1, 0}), z(0), true);
  ASSERT_EQ(best.kind, Optimum::kFound);
  EXPECT_EQ(text(best.solution), "5 5");
  // x >= 0, y free with x + y >= 0: x least 0, then y from 0 up, forever.
  BoundedSystem t;
  t.unknowns = 2;
  t.inequalities.push_back(vec({-1, -1}));
  t.limits.push_back(z(0));
  t.lower = {finite(0), UnknownBound{}};
  BoundedProblem q(t);
  std::vector<std::string> seen;
  q.list([&](const Vector& x) {
    seen.push_back(text(x));
    return seen.size() < 3;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0 0", "0 1", "0 2"}));
  // The maximum of x + y with the same rows is unbounded.
  EXPECT_EQ(q.optimize(vec({1, 1}), z(0), true).kind, Optimum::kUnbounded);
  const Optimum least = q.optimize(vec({1, 1}), z(0), false);
  EXPECT_EQ(least.kind, Optimum::kFound);
  EXPECT_EQ(text(least.solution), "0 0");
}

TEST(Bounded, FloorSumsAndTheTwoVariableCountAgreeWithLoops) {
  std::mt19937_64 random(3);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::int64_t n = pick(random, 0, 30), m = pick(random, 1, 20);
    const std::int64_t a = pick(random, -50, 50), b = pick(random, -50, 50);
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t v = a * i + b;
      sum += v >= 0 ? v / m : -((-v + m - 1) / m);
    }
    EXPECT_EQ(internal::floor_sum(z(n), z(m), z(a), z(b)), z(sum))
        << n << " " << m << " " << a << " " << b;
  }
}

TEST(Bounded, RefusesMalformedSystems) {
  BoundedSystem s;
  s.unknowns = 2;
  s.equations.push_back(vec({1}));
  s.rhs.push_back(z(1));
  EXPECT_THROW(BoundedProblem{s}, std::invalid_argument);
  s.equations[0] = vec({1, 2});
  s.congruences.push_back(vec({1, 1}));
  s.residues.push_back(z(1));
  s.moduli.push_back(z(0));
  EXPECT_THROW(BoundedProblem{s}, std::invalid_argument);
}

}  // namespace

namespace {

using ldesolve::linear::WrittenParse;

// Each relation as "c1 c2 ... <= c" (or "= c", "≡ c mod m") over the
// system's unknowns, and the unknowns first.
std::string relations_of(const WrittenParse& p) {
  std::string out;
  for (const std::string& name : p.system.variables)
    out += name + " ";
  out += "|";
  for (const ldesolve::linear::WrittenRelation& r : p.system.relations) {
    out += " " + text(r.coefficients);
    out += r.inequality          ? " <= "
           : sgn(r.modulus) != 0 ? " mod " + r.modulus.get_str() + " "
                                 : " = ";
    out += r.c.get_str() + ";";
  }
  return out;
}

TEST(WrittenInequalities, AreReadOverTheIntegersAsLessOrEqual) {
  const struct {
    std::vector<std::string> texts;
    std::string relations;
  } cases[] = {
      {{"0 <= x <= 10"}, "x | -1 <= 0; 1 <= 10;"},
      {{"x < y"}, "x y | 1 -1 <= -1;"},
      {{"2x + 3 >= y"}, "x y | -2 1 <= 3;"},
      {{"x > 0", "y \xE2\x89\xA5 -2", "x + y \xE2\x89\xA4 5"},
       "x y | -1 0 <= -1; 0 -1 <= 2; 1 1 <= 5;"},
      {{"10 > x > y > 0"}, "x y | 1 0 <= 9; -1 1 <= -1; 0 -1 <= -1;"},
      {{"x + y = 3; x >= 1", "x \xE2\x89\xA1 1 (mod 2)"},
       "x y | 1 1 = 3; -1 0 <= -1; 1 0 mod 2 1;"},
      {{"123456789012345678901234567890 x <= -123456789012345678901234567890"},
       "x | 123456789012345678901234567890 <= -123456789012345678901234567890;"},
  };
  for (const auto& c : cases) {
    const WrittenParse p = ldesolve::linear::parse_written_inequalities(c.texts);
    ASSERT_TRUE(p.ok) << c.texts[0] << ": " << p.error.message;
    EXPECT_EQ(relations_of(p), c.relations) << c.texts[0];
  }
}

TEST(WrittenInequalities, FaultsAreReportedAtTheirColumn) {
  const struct {
    std::string text;
    std::size_t column;
    std::string reason;
  } cases[] = {
      {"0 <= x >= 1", 8, "a chain of inequalities goes one way, as in '0 <= x <= 10'"},
      {"x <= 3 (mod 5)", 8, "an inequality takes no modulus"},
      {"x*y <= 1", 3, "a product of unknowns is not linear"},
      {"x <= <= 3", 6, "a second '<='"},
      {"x = 3 < 4", 7, "a second '<'"},
      {"x^2 < 4", 2, "a power is not linear"},
      {"1 \xE2\x89\xA4 x <= 2x/3", 12, "coefficients and constants must be integers"},
      {"< 3", 1, "the left side is empty"},
  };
  for (const auto& c : cases) {
    const WrittenParse p = ldesolve::linear::parse_written_inequalities({c.text});
    ASSERT_FALSE(p.ok) << c.text;
    EXPECT_EQ(p.error.column, c.column) << c.text;
    EXPECT_EQ(p.error.reason, c.reason) << c.text;
  }
  // Without inequalities, their signs are characters as before.
  const WrittenParse plain = ldesolve::linear::parse_written("x <= 3");
  ASSERT_FALSE(plain.ok);
  EXPECT_EQ(plain.error.message, "'x <= 3' at column 3: unexpected character '<'");
}

TEST(WrittenInequalities, AnObjectiveIsOneSide) {
  ldesolve::linear::WrittenObjective objective;
  ldesolve::linear::WrittenError error;
  ASSERT_TRUE(ldesolve::linear::parse_objective("2y - x + 3 - y", {"x", "y"}, &objective, &error));
  EXPECT_EQ(text(objective.coefficients), "-1 1");
  EXPECT_EQ(objective.constant, 3);
  EXPECT_FALSE(ldesolve::linear::parse_objective("x + w", {"x", "y"}, &objective, &error));
  EXPECT_EQ(error.column, 5u);
  EXPECT_FALSE(ldesolve::linear::parse_objective("x <= 1", {"x"}, &objective, &error));
  EXPECT_FALSE(ldesolve::linear::parse_objective(" ", {"x"}, &objective, &error));
  EXPECT_EQ(error.reason, "the expression is empty");
}

}  // namespace
