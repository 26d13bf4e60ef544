/*
 * Checks the solver for a*x + b*y = c in three ways: against tables of fixed answers, against a
 * plain 32-bit version of the algorithm, and by putting the solution back into the equation in
 * 128-bit arithmetic. Tests that care about printing run the call inside capture(), where the
 * lambda prints its results after anything the solver printed, so that both come back as one text
 * to compare. The 32-bit version takes its divisor from the solver's own gcd(), so the table of
 * gcd values is the check that does not depend on the solver.
 */
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/capture.h"
#include "wide/int128.h"

namespace {

using testing_support::capture;

struct GcdCase {
  std::int32_t a, b, expected;
};

// A C++ remainder has the sign of the dividend, and the last nonzero one is the result: -6 % 4 =
// -2 and 4 % -2 = 0 give -2, while 6 % -4 = 2 gives 2. gcd(0, 0) is 1, so the tests below can take
// c % gcd(a, b) for every pair.
TEST(Gcd, SignFollowsTheRemainderSequence) {
  const GcdCase cases[] = {
      {172, 20, 4},
      {20, 172, 4},
      {-6, 4, -2},
      {6, -4, 2},
      {-6, -4, -2},
      {0, -5, -5},
      {-5, 0, -5},
      {5, 0, 5},
      {0, 5, 5},
      {0, 0, 1},
      {7, 7, 7},
      {1134903170, 1836311903, 1},
      {INT32_MIN, -1, -1},
      {-1, INT32_MIN, -1},
      {INT32_MIN, 0, INT32_MIN},
      {INT32_MIN, INT32_MIN, INT32_MIN},
      {INT32_MAX, INT32_MIN, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ldesolve::solver::gcd(c.a, c.b), c.expected) << "gcd(" << c.a << ", " << c.b << ")";
  }
}

// One equation with the exact solution and the exact text expected. On failure x0 and y0 are 0,
// the values the outputs start with.
struct SolveCase {
  std::int32_t a, b, c;
  int result;
  std::int64_t x0, y0;
  const char* output;
};

// An equation has many solutions, and the table holds dsolve to one of them: 172 * 500 + 20 *
// -4250 = 86000 - 85000 = 1000.
TEST(Dsolve, ParticularSolutionsAndReports) {
  const SolveCase cases[] = {
      {172, 20, 1000, 1, 500, -4250, ""},
      {2, 3, 40, 1, -40, 40, ""},
      {2, 3, -40, 1, 40, -40, ""},
      {6, 3, 3, 1, 0, 1, ""},
      {0, -3, 6, 1, 0, -2, ""},
      {0, 3, 6, 1, 0, 2, ""},
      {-5, 5, 10, 1, 0, 2, ""},
      {-30, 7, -40, 1, -120, -520, ""},
      {3, -2, 1, 1, 1, 1, ""},
      {5, 0, 15, 1, 3, 0, ""},
      {-5, 0, 15, 1, -3, 0, ""},
      {0, 0, 0, 1, 0, 0, ""},
      {INT32_MIN, -1, 7, 1, 0, -7, ""},
      // 32-bit products would wrap here; the solution is still exact.
      {INT32_MIN, -1, INT32_MIN, 1, 0, 2147483648LL, ""},
      {4, 6, 5, 0, 0, 0,
       "gcd(4,6) = 2\nc = 5 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n"},
      {5, 0, 7, 0, 0, 0,
       "gcd(5,0) = 5\nc = 7 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n"},
      {-6, 6, 5, 0, 0, 0,
       "gcd(-6,6) = -6\nc = 5 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n"},
      {6, -6, 5, 0, 0, 0,
       "gcd(6,-6) = -6\nc = 5 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n"},
      {-1, INT32_MIN, 5, 1, -5, 0, ""},
      {0, 0, 3, 0, 0, 0,
       "gcd(0,0) = 0\nc = 3 not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b) + ", " + std::to_string(c.c));
    // The child prints what dsolve printed, then a marker line with the
    // result and the outputs, which start as sentinels that a failure must
    // leave alone.
    const auto transcript = capture("", [&] {
      std::int64_t x = 0;
      std::int64_t y = 0;
      const int r = ldesolve::solver::dsolve(c.a, c.b, c.c, &x, &y);
      std::printf("=%d %lld %lld", r, static_cast<long long>(x), static_cast<long long>(y));
    });
    // The failure report has equals signs of its own, as in "gcd(4,6) = 2", so only the last one
    // is sure to be the marker.
    const auto marker = transcript.output.rfind('=');
    ASSERT_NE(marker, std::string::npos);
    int result = -1;
    long long x0 = -1;
    long long y0 = -1;
    ASSERT_EQ(std::sscanf(transcript.output.c_str() + marker, "=%d %lld %lld", &result, &x0, &y0),
              3);
    EXPECT_EQ(transcript.output.substr(0, marker), c.output);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(y0, c.y0);
  }
}

// solve() reports the same outcome without printing, with the gcd that the
// failure report shows.
TEST(Solve, GivesTheOutcomeAndTheGcdWithoutPrinting) {
  struct Case {
    // Names the failing row in the trace, since the loop has a single check for all rows.
    int line;
    std::int32_t a, b, c;
    ldesolve::solver::Solution expected;
  };
  const Case cases[] = {
      {__LINE__, 172, 20, 1000, {true, 4, 500, -4250}},
      {__LINE__, 2, 3, 40, {true, 1, -40, 40}},
      {__LINE__, -6, 4, 10, {true, -2, -5, -5}},
      {__LINE__, 4, 6, 5, {false, 2, 0, 0}},
      {__LINE__, -6, 6, 5, {false, -6, 0, 0}},
      {__LINE__, 5, 0, 15, {true, 5, 3, 0}},
      {__LINE__, 5, 0, 7, {false, 5, 0, 0}},
      {__LINE__, 0, -3, 6, {true, -3, 0, -2}},
      {__LINE__, 0, 0, 0, {true, 0, 0, 0}},
      {__LINE__, 0, 0, 3, {false, 0, 0, 0}},
      {__LINE__, INT32_MIN, -1, INT32_MIN, {true, -1, 0, 2147483648LL}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The text must equal the four fields and nothing else, so a single character printed by
    // solve() fails the comparison.
    const auto transcript = capture("", [&] {
      const ldesolve::solver::Solution s = ldesolve::solver::solve(c.a, c.b, c.c);
      std::printf("%d %d %lld %lld", s.solvable, s.g, static_cast<long long>(s.x0),
                  static_cast<long long>(s.y0));
    });
    EXPECT_EQ(transcript.output,
              std::to_string(c.expected.solvable) + " " + std::to_string(c.expected.g) + " " +
                  std::to_string(c.expected.x0) + " " + std::to_string(c.expected.y0));
  }
}

TEST(Dsolve, LeavesOutputsUntouchedOnFailure) {
  const auto transcript = capture("", [] {
    // Nonzero sentinels show up a write of 0, which the zero ones in the table test above would
    // hide.
    std::int64_t x0 = 111;
    std::int64_t y0 = 222;
    const int result = ldesolve::solver::dsolve(4, 6, 5, &x0, &y0);
    std::printf("=%d %lld %lld", result, static_cast<long long>(x0), static_cast<long long>(y0));
  });
  EXPECT_NE(transcript.output.find("=0 111 222"), std::string::npos) << transcript.output;
}

// The textbook algorithm in 32-bit arithmetic, giving up (false) when any
// step would leave the 32-bit range. Where it does not give up, the exact
// solver must find the very same particular solution.
bool reference_dsolve32(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t* x0,
                        std::int32_t* y0) {
  const std::int32_t g = ldesolve::solver::gcd(a, b);
  // False covers an unsolvable equation as well as giving up. With b == 0, r[2] would be 0 and the
  // first quotient a division by zero.
  if (c % g != 0 || b == 0) return false;
  // Indices start at 1. Euclid's algorithm on 32-bit values ends in fewer than 50 divisions, so
  // the arrays cannot overrun.
  std::int32_t q[101], r[103], p[102];
  r[1] = a / g;
  r[2] = b / g;
  int n = 1;
  // Leaves n as the number of divisions and r[n + 1] as the last nonzero remainder. For 172 and
  // 20, divided by 4, r is 43, 5, 3, 2, 1, 0 and q is 8, 1, 1, 2, so n = 4.
  for (;; ++n) {
    std::int32_t product = 0;
    q[n] = r[n] / r[n + 1];
    if (__builtin_mul_overflow(q[n], r[n + 1], &product)) return false;
    if (__builtin_sub_overflow(r[n], product, &r[n + 2])) return false;
    if (r[n + 2] == 0) break;
  }
  p[n] = 1;
  p[n + 1] = 0;
  // Runs the quotients backwards to get the multipliers of the two coefficients. In the same
  // example p[4] = 1, p[3] = 1, p[2] = 2 and p[1] = 8 * 2 + 1 = 17.
  for (int i = n - 1; i >= 1; --i) {
    std::int32_t product = 0;
    if (__builtin_mul_overflow(q[i], p[i + 1], &product)) return false;
    if (__builtin_add_overflow(product, p[i + 2], &p[i])) return false;
  }
  // The sign alternates with the number of divisions. Here n = 4 gives t = 1, as 43 * 2 - 5 * 17 =
  // 1 needs.
  const std::int32_t t = (n % 2 == 0 ? 1 : -1) * r[n + 1];
  std::int32_t tx = 0;
  std::int32_t ty = 0;
  // c is multiplied in before the division by g, so this can give up even where the answer itself
  // would fit. The later division is exact because g divides c: 2 * 1000 / 4 = 500 and -17 * 1000
  // / 4 = -4250.
  if (__builtin_mul_overflow(t * p[2], c, &tx)) return false;
  if (__builtin_mul_overflow(-t * p[1], c, &ty)) return false;
  *x0 = tx / g;
  *y0 = ty / g;
  return true;
}

TEST(Dsolve, MatchesThe32BitAlgorithmWhereverItDoesNotOverflow) {
  std::mt19937 random(12345);
  int compared = 0;
  for (int bits : {4, 8, 12, 16, 31}) {
    // The values of a signed number of that many bits: -8 to 7 for 4. At 31 the shift is by 30,
    // which still fits an int.
    std::uniform_int_distribution<std::int32_t> coefficient(-(1 << (bits - 1)),
                                                            (1 << (bits - 1)) - 1);
    for (int i = 0; i < 4000; ++i) {
      const std::int32_t a = coefficient(random);
      const std::int32_t b = coefficient(random);
      const std::int32_t c = coefficient(random);
      std::int32_t rx = 0;
      std::int32_t ry = 0;
      // Skips draws with b == 0, with c not a multiple of the gcd, or with an overflow on the way.
      if (!reference_dsolve32(a, b, c, &rx, &ry)) continue;
      std::int64_t x0 = 0;
      std::int64_t y0 = 0;
      ASSERT_EQ(ldesolve::solver::dsolve(a, b, c, &x0, &y0), 1) << a << " " << b << " " << c;
      EXPECT_EQ(x0, rx) << a << " " << b << " " << c;
      EXPECT_EQ(y0, ry) << a << " " << b << " " << c;
      ++compared;
    }
  }
  // Keeps the test from passing with next to nothing compared, as most of the 20000 draws could be
  // skipped.
  EXPECT_GT(compared, 1000);
}

// Every small equation, signs and zeros included: the same solution as the
// 32-bit algorithm, and a refusal exactly when c is not a multiple of gcd().
TEST(Dsolve, MatchesThe32BitAlgorithmOnEverySmallEquation) {
  for (std::int32_t a = -13; a <= 13; ++a) {
    for (std::int32_t b = -13; b <= 13; ++b) {
      if (b == 0) continue;  // the 32-bit algorithm divides by zero there
      for (std::int32_t c = -13; c <= 13; ++c) {
        std::int32_t rx = 0;
        std::int32_t ry = 0;
        const bool solvable = c % ldesolve::solver::gcd(a, b) == 0;
        // With values up to 13 no step overflows, and b is not 0, so false from the reference can
        // only mean that there is no solution.
        ASSERT_EQ(reference_dsolve32(a, b, c, &rx, &ry), solvable);
        if (!solvable) continue;
        std::int64_t x0 = 0;
        std::int64_t y0 = 0;
        ASSERT_EQ(ldesolve::solver::dsolve(a, b, c, &x0, &y0), 1) << a << " " << b << " " << c;
        EXPECT_EQ(x0, rx) << a << " " << b << " " << c;
        EXPECT_EQ(y0, ry) << a << " " << b << " " << c;
      }
    }
  }
}

TEST(Dsolve, SolutionsAreExactForLargeCoefficients) {
  struct Case {
    std::int32_t a, b, c;
  };
  std::mt19937 random(777);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  // The first two pairs are neighbouring Fibonacci numbers, which need the most divisions for
  // their size. The last two rows put coefficients and right side at the ends of the range.
  std::vector<Case> cases = {{1134903170, 1836311903, INT32_MAX},
                             {1836311903, 1134903170, INT32_MIN},
                             {123456, 654321, 999999},
                             {INT32_MAX, INT32_MIN, INT32_MIN},
                             {INT32_MIN, INT32_MIN + 2, -2}};
  for (int i = 0; i < 20000; ++i) {
    const std::int32_t a = any(random);
    const std::int32_t b = any(random);
    const std::int32_t g = ldesolve::solver::gcd(a, b);
    // Rounds a random c towards zero to a multiple of g, as 17 / 4 * 4 = 16, so the equation is
    // solvable. The quotient needs 64 bits, since INT32_MIN / -1 is 2^31; the product is no larger
    // than the draw and fits again.
    cases.push_back({a, b, static_cast<std::int32_t>(std::int64_t{any(random)} / g * g)});
  }
  for (const auto& c : cases) {
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    if (ldesolve::solver::dsolve(c.a, c.b, c.c, &x0, &y0) == 0) {
      ADD_FAILURE() << "no solution for " << c.a << " " << c.b << " " << c.c;
      continue;
    }
    // Widening a and b first makes the products 128-bit. Each can be far beyond 64 bits even
    // though they cancel down to a 32-bit c.
    const ldesolve::wide::Int128 sum =
        ldesolve::wide::Int128{c.a} * x0 + ldesolve::wide::Int128{c.b} * y0;
    EXPECT_TRUE(sum == c.c) << c.a << " " << c.b << " " << c.c;
  }
}

}  // namespace
