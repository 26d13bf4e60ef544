// Tests of the range arithmetic of two unknowns (linear/range.h): the count,
// the first and the last solution and the walk, against brute-force
// enumeration of small boxes, of half-open ones through a widening window,
// and of narrow windows far out among numbers of any size; the count of
// non-negative solutions against Popoviciu's formula.
#include "linear/range.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "linear/two_unknowns.h"

namespace {

using ldesolve::linear::Interval;
using Pair = std::pair<mpz_class, mpz_class>;
using Pairs = std::vector<Pair>;

// "LO:HI", either end empty for no bound.
Interval interval(const std::string& lo, const std::string& hi) {
  Interval range;
  range.lo.set = !lo.empty();
  if (range.lo.set) range.lo.value = mpz_class(lo, 10);
  range.hi.set = !hi.empty();
  if (range.hi.set) range.hi.value = mpz_class(hi, 10);
  return range;
}

Interval closed(long lo, long hi) {
  return interval(std::to_string(lo), std::to_string(hi));
}

bool inside(const Interval& range, const mpz_class& v) {
  return (!range.lo.set || range.lo.value <= v) && (!range.hi.set || v <= range.hi.value);
}

std::string text(const Pair& p) {
  return "(" + p.first.get_str() + ", " + p.second.get_str() + ")";
}

// Every solution of a*x + b*y = c with x in [x_lo, x_hi] and y in `y`: for
// each x, the y that b*y = c - a*x gives (every y of the box when b = 0), in
// ascending x, then y.
Pairs along_x(const mpz_class& a, const mpz_class& b, const mpz_class& c, const mpz_class& x_lo,
              const mpz_class& x_hi, const Interval& y) {
  Pairs found;
  for (mpz_class x = x_lo; x <= x_hi; ++x) {
    const mpz_class rest = c - a * x;
    if (b == 0) {
      if (rest != 0) continue;
      for (mpz_class v = y.lo.value; v <= y.hi.value; ++v)
        found.emplace_back(x, v);
    } else if (mpz_divisible_p(rest.get_mpz_t(), b.get_mpz_t()) != 0) {
      mpz_class v = rest / b;
      if (inside(y, v)) found.emplace_back(x, v);
    }
  }
  return found;
}

// The same, enumerating y and giving each x, for boxes narrow in y.
Pairs along_y(const mpz_class& a, const mpz_class& b, const mpz_class& c, const Interval& x,
              const mpz_class& y_lo, const mpz_class& y_hi) {
  Pairs found;
  for (const Pair& p : along_x(b, a, c, y_lo, y_hi, x))
    found.emplace_back(p.second, p.first);
  std::sort(found.begin(), found.end());
  return found;
}

Pairs walked(const ldesolve::linear::TwoUnknowns& s, const ldesolve::linear::InRange& r,
             const Interval& x, const Interval& y) {
  Pairs walk;
  ldesolve::linear::SolutionWalk w(s, r, x, y);
  mpz_class u;
  mpz_class v;
  while (w.next(&u, &v))
    walk.emplace_back(u, v);
  EXPECT_FALSE(w.next(&u, &v)) << "the walk goes on after its end";
  return walk;
}

// What solutions_in_range() says of a finite box, against `expected`:
// empty, count, first and last, their k, and every solution walked.
std::string check_finite(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                         const Interval& x, const Interval& y, const Pairs& expected) {
  const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(a, b, c);
  const std::string equation = a.get_str() + " " + b.get_str() + " " + c.get_str();
  if (!s.solvable) return expected.empty() ? "" : equation + ": unsolved, but has solutions";
  const ldesolve::linear::InRange r = ldesolve::linear::solutions_in_range(s, x, y);
  if (r.infinite) return equation + ": infinite";
  if (r.empty != expected.empty()) return equation + ": empty is wrong";
  if (r.empty) return "";
  if (r.count != static_cast<unsigned long>(expected.size()))
    return equation + ": count " + r.count.get_str() + ", not " + std::to_string(expected.size());
  if (Pair(r.first_x, r.first_y) != expected.front())
    return equation + ": first " + text({r.first_x, r.first_y});
  if (Pair(r.last_x, r.last_y) != expected.back())
    return equation + ": last " + text({r.last_x, r.last_y});
  if (!r.every_pair) {
    mpz_class u;
    mpz_class v;
    ldesolve::linear::solution_at(s, r.first_k, &u, &v);
    if (Pair(u, v) != expected.front()) return equation + ": first_k";
    ldesolve::linear::solution_at(s, r.last_k, &u, &v);
    if (Pair(u, v) != expected.back()) return equation + ": last_k";
    if (std::min(r.first_k, r.last_k) != r.k.lo.value ||
        std::max(r.first_k, r.last_k) != r.k.hi.value)
      return equation + ": k";
  }
  if (walked(s, r, x, y) != expected) return equation + ": the walk";
  return "";
}

Pair big(const std::string& x, const std::string& y) {
  return {mpz_class(x, 10), mpz_class(y, 10)};
}

TEST(Range, Cases) {
  struct Case {
    int line;
    std::string a, b, c;
    std::string x_lo, x_hi, y_lo, y_hi;
    std::string count;  // digits, or "infinite"
    Pairs ends;         // first and last, when finite and not empty
  };
  const Case cases[] = {
      {__LINE__, "172", "20", "1000", "0", "", "0", "", "2", {{0, 50}, {5, 7}}},
      {__LINE__, "172", "20", "1000", "0", "10", "", "", "3", {{0, 50}, {10, -36}}},
      // b/g < 0: by ascending x is by descending k.
      {__LINE__, "-172", "20", "1000", "0", "10", "", "", "3", {{0, 50}, {10, 136}}},
      {__LINE__, "-172", "-20", "-1000", "0", "", "0", "", "2", {{0, 50}, {5, 7}}},
      {__LINE__, "172", "-20", "1000", "0", "10", "", "", "3", {{0, -50}, {10, 36}}},
      {__LINE__, "-5", "5", "10", "0", "2", "", "", "3", {{0, 2}, {2, 4}}},
      {__LINE__, "5", "-5", "10", "0", "2", "", "", "3", {{0, -2}, {2, 0}}},
      // b = 0 fixes x: ascending y, whatever the sign of a.
      {__LINE__, "3", "0", "6", "", "", "-2", "2", "5", {{2, -2}, {2, 2}}},
      {__LINE__, "-3", "0", "6", "", "", "-2", "2", "5", {{-2, -2}, {-2, 2}}},
      {__LINE__, "0", "-3", "6", "-1", "1", "", "", "3", {{-1, -2}, {1, -2}}},
      {__LINE__, "4", "0", "4", "1", "1", "7", "7", "1", {{1, 7}, {1, 7}}},
      {__LINE__, "0", "0", "0", "0", "1", "-1", "1", "6", {{0, -1}, {1, 1}}},
      {__LINE__, "0", "0", "0", "0", "", "-1", "1", "infinite", {}},
      {__LINE__, "0", "0", "0", "1", "0", "", "", "0", {}},
      {__LINE__, "2", "3", "40", "0", "", "", "", "infinite", {}},
      {__LINE__, "2", "3", "40", "", "", "", "0", "infinite", {}},
      {__LINE__, "2", "3", "40", "", "", "", "", "infinite", {}},
      {__LINE__, "2", "3", "-1", "0", "", "0", "", "0", {}},
      {__LINE__, "2", "3", "40", "5", "4", "", "", "0", {}},
      {__LINE__, "2", "3", "40", "1", "1", "", "", "0", {}},
      // 10^30 and 10^29.
      {__LINE__,
       "1",
       "1",
       "1000000000000000000000000000000",
       "0",
       "",
       "0",
       "",
       "1000000000000000000000000000001",
       {big("0", "1000000000000000000000000000000"), big("1000000000000000000000000000000", "0")}},
      {__LINE__,
       "100000000000000000000000000001",
       "100000000000000000000000000000",
       "20000000000000000000000000000100000000000000000000000000001",
       "1",
       "",
       "1",
       "",
       "2",
       {big("1", "200000000000000000000000000000"),
        big("100000000000000000000000000001", "99999999999999999999999999999")}},
      // x = 10^29*t, y = (10^29 + 1)*t for -10 <= t <= 10.
      {__LINE__,
       "-100000000000000000000000000001",
       "100000000000000000000000000000",
       "0",
       "-1000000000000000000000000000000",
       "1000000000000000000000000000000",
       "",
       "",
       "21",
       {big("-1000000000000000000000000000000", "-1000000000000000000000000000010"),
        big("1000000000000000000000000000000", "1000000000000000000000000000010")}},
  };
  for (const Case& k : cases) {
    const mpz_class a(k.a, 10);
    const mpz_class b(k.b, 10);
    const mpz_class c(k.c, 10);
    const Interval x = interval(k.x_lo, k.x_hi);
    const Interval y = interval(k.y_lo, k.y_hi);
    const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(a, b, c);
    const ldesolve::linear::InRange r =
        s.solvable ? ldesolve::linear::solutions_in_range(s, x, y) : ldesolve::linear::InRange{};
    if (k.count == "infinite") {
      EXPECT_TRUE(r.infinite && !r.empty) << "line " << k.line;
      continue;
    }
    EXPECT_FALSE(r.infinite) << "line " << k.line;
    EXPECT_EQ(r.empty ? "0" : r.count.get_str(), k.count) << "line " << k.line;
    if (k.ends.empty()) {
      EXPECT_TRUE(r.empty) << "line " << k.line;
      continue;
    }
    EXPECT_EQ(text({r.first_x, r.first_y}), text(k.ends[0])) << "line " << k.line;
    EXPECT_EQ(text({r.last_x, r.last_y}), text(k.ends[1])) << "line " << k.line;
  }
}

// Every a, b in [-6, 6] and c in [-12, 12], in boxes of every shape: the
// answer is the brute-force one, solution for solution.
TEST(Range, SmallBoxesAgainstBruteForce) {
  struct Box {
    long x_lo, x_hi, y_lo, y_hi;
  };
  const Box boxes[] = {{-4, 4, -3, 5}, {0, 3, -2, 0}, {2, 2, -9, 9}, {-7, 7, -7, 7},
                       {-9, 9, 1, 1},  {3, 2, -5, 5}, {0, 0, 0, 0}};
  int failures = 0;
  for (const Box& box : boxes) {
    const Interval x = closed(box.x_lo, box.x_hi);
    const Interval y = closed(box.y_lo, box.y_hi);
    for (long a = -6; a <= 6; ++a)
      for (long b = -6; b <= 6; ++b)
        for (long c = -12; c <= 12; ++c) {
          Pairs expected;
          for (long u = box.x_lo; u <= box.x_hi; ++u)
            for (long v = box.y_lo; v <= box.y_hi; ++v)
              if (a * u + b * v == c) expected.emplace_back(u, v);
          const std::string problem = check_finite(a, b, c, x, y, expected);
          EXPECT_EQ(problem, "") << "box " << box.x_lo << ":" << box.x_hi << " " << box.y_lo << ":"
                                 << box.y_hi;
          if (!problem.empty() && ++failures > 10) return;
        }
  }
}

// Boxes open on one side: a count is infinite exactly when widening a
// window finds more, and a finite one is that of the window.
TEST(Range, HalfOpenBoxes) {
  constexpr long kNear = 60;
  constexpr long kFar = 120;
  const Interval y = closed(-3, 3);
  for (const bool upwards : {true, false}) {
    const Interval x = upwards ? interval("-2", "") : interval("", "2");
    for (long a = -5; a <= 5; ++a)
      for (long b = -5; b <= 5; ++b)
        for (long c = -8; c <= 8; ++c) {
          const auto window = [&](long width) {
            Pairs found;
            for (long u = upwards ? -2 : -width; u <= (upwards ? width : 2); ++u)
              for (long v = -3; v <= 3; ++v)
                if (a * u + b * v == c) found.emplace_back(u, v);
            return found;
          };
          const Pairs near = window(kNear);
          const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(a, b, c);
          if (!s.solvable) {
            EXPECT_TRUE(near.empty());
            continue;
          }
          const ldesolve::linear::InRange r = ldesolve::linear::solutions_in_range(s, x, y);
          if (near.size() != window(kFar).size()) {
            EXPECT_TRUE(r.infinite) << a << " " << b << " " << c;
            continue;
          }
          EXPECT_EQ(check_finite(a, b, c, x, y, near), "") << (upwards ? "x >= -2" : "x <= 2");
        }
  }
}

// Equations of 100 to 400 bits in windows far from 0, narrow in x where
// b/g is small and narrow in y where a/g is.
TEST(Range, HugeNumbersInNarrowWindows) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(29);
  std::mt19937 small(29);
  for (int i = 0; i < 400; ++i) {
    const unsigned long bits = 100 + small() % 300;
    const mpz_class g = random.get_z_bits(bits) + 1;
    mpz_class step = static_cast<long>(small() % 5) + 1;  // b/g or a/g
    mpz_class other = random.get_z_bits(bits) + 1;
    if (small() % 2 == 0) step = -step;
    if (small() % 2 == 0) other = -other;
    const bool narrow_x = i % 2 == 0;
    const mpz_class a = g * (narrow_x ? other : step);
    const mpz_class b = g * (narrow_x ? step : other);
    // A solution far out, and c from it.
    const mpz_class x_star = random.get_z_bits(bits) - random.get_z_bits(bits);
    const mpz_class y_star = random.get_z_bits(bits) - random.get_z_bits(bits);
    const mpz_class c = a * x_star + b * y_star;
    const long width = 1 + static_cast<long>(small() % 30);
    if (narrow_x) {
      const mpz_class lo = x_star - static_cast<long>(small() % 20);
      const Interval x = interval(lo.get_str(), mpz_class(lo + width).get_str());
      // Without a bound on y, or cut at a y the window holds.
      Interval y;
      if (i % 4 == 0) {
        const mpz_class cut = y_star - step;
        y = step > 0 ? interval("", cut.get_str()) : interval(cut.get_str(), "");
      }
      ASSERT_EQ(check_finite(a, b, c, x, y, along_x(a, b, c, lo, lo + width, y)), "");
    } else {
      const mpz_class lo = y_star - static_cast<long>(small() % 20);
      const Interval y = interval(lo.get_str(), mpz_class(lo + width).get_str());
      Interval x;
      if (i % 4 == 1) x = interval(x_star.get_str(), "");
      ASSERT_EQ(check_finite(a, b, c, x, y, along_y(a, b, c, x, lo, lo + width)), "");
    }
  }
}

// Popoviciu: for coprime a, b > 0 and c >= 0, a*x + b*y = c has
// (c - b*(b'*c mod a) - a*(a'*c mod b))/(a*b) + 1 solutions with x, y >= 0,
// where b*b' = 1 (mod a) and a*a' = 1 (mod b). The same count holds for
// g*a, g*b, g*c, for -a, -b, -c, and for b and a swapped.
TEST(Range, NonNegativeCountsOfAnySize) {
  gmp_randclass random(gmp_randinit_default);
  random.seed(41);
  const Interval nonnegative = interval("0", "");
  for (int i = 0; i < 300; ++i) {
    const unsigned long bits = 2 + static_cast<unsigned long>(i % 200);
    mpz_class a = random.get_z_bits(bits) + 2;
    mpz_class b = random.get_z_bits(bits) + 2;
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    if (common != 1) continue;
    // c below a*b (often no solution) or up to a thousand times above it.
    const mpz_class c = i % 3 == 0 ? mpz_class(random.get_z_range(a * b))
                                   : mpz_class(random.get_z_range(a * b * 1000));
    mpz_class b_inverse;
    mpz_class a_inverse;
    mpz_invert(b_inverse.get_mpz_t(), b.get_mpz_t(), a.get_mpz_t());
    mpz_invert(a_inverse.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    const mpz_class from_a = b_inverse * c % a;
    const mpz_class from_b = a_inverse * c % b;
    const mpz_class count = (c - b * from_a - a * from_b) / (a * b) + 1;
    const mpz_class g = random.get_z_bits(bits) + 1;
    struct Variant {
      mpz_class a, b, c;
    };
    const Variant variants[] = {{a, b, c}, {g * a, g * b, g * c}, {-a, -b, -c}, {b, a, c}};
    for (const Variant& v : variants) {
      const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(v.a, v.b, v.c);
      ASSERT_TRUE(s.solvable);
      const ldesolve::linear::InRange r =
          ldesolve::linear::solutions_in_range(s, nonnegative, nonnegative);
      ASSERT_FALSE(r.infinite);
      ASSERT_EQ(r.empty ? mpz_class(0) : r.count, count)
          << v.a.get_str() << " " << v.b.get_str() << " " << v.c.get_str();
      if (r.empty) continue;
      // The first has the smallest x >= 0, the last the smallest y >= 0.
      mpz_class step;
      mpz_gcd(step.get_mpz_t(), v.a.get_mpz_t(), v.b.get_mpz_t());
      EXPECT_TRUE(r.first_x >= 0 && r.first_x < abs(v.b) / step);
      EXPECT_TRUE(r.last_y >= 0 && r.last_y < abs(v.a) / step);
    }
  }
}

}  // namespace
