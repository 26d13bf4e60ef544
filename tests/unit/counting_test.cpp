// Tests of the counting: every small equation against brute force, each
// way of counting against the generating function, large right-hand sides
// against independent identities and formulae, the enumerator against the
// count and the lexicographic order, and the Frobenius number against a
// sieve and known formulae.
#include "linear/counting.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "linear/counting_internal.h"
#include "tests/support/counting_check.h"
#include "wide/gmp.h"

namespace {

using counting_check::text;
using counting_check::Vector;
using ldesolve::linear::Domain;
using ldesolve::linear::Infinitude;
namespace internal = ldesolve::linear::counting_internal;

// The values pass through to_mpz because mpz_class has no constructor from long long, which
// std::int64_t is on some platforms.
Vector vec(std::initializer_list<std::int64_t> values) {
  Vector v;
  for (const std::int64_t x : values)
    v.push_back(ldesolve::wide::to_mpz(x));
  return v;
}

// Computed in integers, since a floating-point literal such as 1e30 would be rounded.
mpz_class power_of_ten(std::uint32_t e) {
  mpz_class x;
  mpz_ui_pow_ui(x.get_mpz_t(), 10, e);
  return x;
}

// n may be of any size, but k must be small: the tests use it for the number of unknowns less one.
mpz_class binomial(const mpz_class& n, std::uint32_t k) {
  mpz_class b;
  mpz_bin_ui(b.get_mpz_t(), n.get_mpz_t(), k);
  return b;
}

// Collects every solution in the order the enumerator gives them, so it may only be used where
// their number is finite and small. solution() is read only after next() has returned true.
std::vector<Vector> enumerate(const Vector& a, const mpz_class& c, Domain domain) {
  std::vector<Vector> out;
  ldesolve::linear::SolutionEnumerator e(a, c, domain);
  while (e.next())
    out.push_back(e.solution());
  // The end must be stable: a further call after the last solution has to return false again.
  EXPECT_FALSE(e.next()) << "next() after the end";
  return out;
}

// Every equation with up to three unknowns and coefficients in [-4, 4], and
// c in [-6, 10], in both domains. A finite count must be the number of
// solutions in a box that holds them all (|a_i| x_i <= |c| when the
// coefficients share a sign, so x_i <= 10); an infinite one must grow with
// the box, and its reason must hold.
TEST(CountSolutions, EverySmallEquationAgainstBruteForce) {
  // Starts from the equation without unknowns and lengthens it step by step: 1 + 9 + 81 + 729 =
  // 820 equations, each tried with 17 right-hand sides in two domains.
  std::vector<Vector> equations = {{}};
  for (std::size_t n = 1; n <= 3; ++n) {
    std::vector<Vector> longer;
    for (const Vector& a : equations) {
      // Only the equations of the previous length are extended; the shorter ones are still in the
      // list and would otherwise produce duplicates.
      if (a.size() + 1 != n) continue;
      for (int x = -4; x <= 4; ++x) {
        Vector b = a;
        b.emplace_back(x);
        longer.push_back(b);
      }
    }
    // The new equations are added after the loop over the old ones, because growing the vector
    // during it would invalidate its iterators.
    equations.insert(equations.end(), longer.begin(), longer.end());
  }
  for (const Vector& a : equations) {
    for (int c = -6; c <= 10; ++c) {
      for (Domain domain : {Domain::kNonnegative, Domain::kPositive}) {
        const int low = domain == Domain::kPositive ? 1 : 0;
        SCOPED_TRACE(text(a) + ", c = " + std::to_string(c) + (low == 1 ? ", positive" : ""));
        const ldesolve::linear::SolutionCount result =
            ldesolve::linear::count_solutions(a, c, domain);
        const std::vector<Vector> in_box = counting_check::solutions_in_box(a, c, low, 11);
        const std::size_t in_larger = counting_check::solutions_in_box(a, c, low, 18).size();
        // The reason is asked for on its own as well and must agree with the one that came with
        // the count, fields for both unknowns included.
        const Infinitude why = ldesolve::linear::find_infinitude(a, c, domain);
        EXPECT_EQ(why.reason, result.infinitude.reason);
        EXPECT_EQ(why.index, result.infinitude.index);
        EXPECT_EQ(why.other, result.infinitude.other);
        // An infinite result carries a count of 0, so a caller must look at infinite() first: the
        // 0 does not mean that there are no solutions.
        if (result.infinite()) {
          EXPECT_GT(in_larger, in_box.size());
          EXPECT_EQ(result.count, 0);
          if (why.reason == Infinitude::kZeroCoefficient) {
            EXPECT_EQ(a[why.index], 0);
          } else {
            // For opposite signs, index names the positive coefficient and other the negative one,
            // whichever comes first in the equation.
            EXPECT_GT(a[why.index], 0);
            EXPECT_LT(a[why.other], 0);
          }
          EXPECT_THROW(ldesolve::linear::SolutionEnumerator(a, c, domain),
                       ldesolve::linear::InfinitelyMany);
        } else {
          EXPECT_EQ(result.count, in_box.size());
          EXPECT_EQ(in_larger, in_box.size());
          // The lists are compared element by element, so the order of the solutions is checked
          // here along with their number.
          EXPECT_EQ(enumerate(a, c, domain), in_box);
        }
      }
    }
  }
}

TEST(CountSolutions, KnownAnswers) {
  struct Case {
    int line;
    Vector a;
    int c;
    Domain domain;
    // The negative value only marks the row: the test then expects infinite() and compares the two
    // indices, which are not compared in finite rows.
    int count;  // -1: infinite
    Infinitude::Reason reason;
    std::size_t index;
    std::size_t other;
  };
  constexpr Domain kNonnegative = Domain::kNonnegative;
  constexpr Domain kPositive = Domain::kPositive;
  constexpr auto kFinite = Infinitude::kFinite;
  constexpr auto kZero = Infinitude::kZeroCoefficient;
  constexpr auto kSigns = Infinitude::kOppositeSigns;
  // A zero coefficient or opposite signs alone do not make the number infinite; there must be a
  // solution. For {3, 0, 5}, 8 = 3 + 5 leaves x2 free, but 7 cannot be made. For {0, 4, -6, 0} the
  // gcd 2 rules out 3, while at 2 the opposite signs are reported before the zeros.
  const Case cases[] = {
      // Paying 100 with coins of 6, 9 and 20.
      {__LINE__, vec({6, 9, 20}), 100, kNonnegative, 5, kFinite, 0, 0},
      {__LINE__, vec({6, 9, 20}), 43, kNonnegative, 0, kFinite, 0, 0},
      {__LINE__, vec({6, 9, 20}), 44, kNonnegative, 2, kFinite, 0, 0},  // (1, 2, 1), (4, 0, 1)
      {__LINE__, vec({6, 9, 20}), 100, kPositive, 3, kFinite, 0, 0},
      {__LINE__, vec({-6, -9, -20}), -100, kNonnegative, 5, kFinite, 0, 0},
      {__LINE__, vec({-6, -9, -20}), 100, kNonnegative, 0, kFinite, 0, 0},
      {__LINE__, vec({1, 5, 10, 25, 50}), 100, kNonnegative, 292, kFinite, 0, 0},
      {__LINE__, vec({1, 2, 5, 10, 20, 50, 100, 200}), 200, kNonnegative, 73682, kFinite, 0, 0},
      {__LINE__, {}, 0, kNonnegative, 1, kFinite, 0, 0},
      {__LINE__, {}, 0, kPositive, 1, kFinite, 0, 0},
      {__LINE__, {}, 3, kNonnegative, 0, kFinite, 0, 0},
      {__LINE__, vec({0}), 0, kNonnegative, -1, kZero, 0, 0},
      {__LINE__, vec({0}), 1, kNonnegative, 0, kFinite, 0, 0},
      {__LINE__, vec({3, 0, 5}), 8, kNonnegative, -1, kZero, 1, 0},
      {__LINE__, vec({3, 0, 5}), 7, kNonnegative, 0, kFinite, 0, 0},
      {__LINE__, vec({3, 0, 5}), 9, kPositive, 0, kFinite, 0, 0},
      {__LINE__, vec({3, 0, 5}), 8, kPositive, -1, kZero, 1, 0},
      {__LINE__, vec({3, 0, 5}), 16, kPositive, -1, kZero, 1, 0},
      {__LINE__, vec({0, 4, -6, 0}), 3, kNonnegative, 0, kFinite, 0, 0},
      {__LINE__, vec({0, 4, -6, 0}), 2, kNonnegative, -1, kSigns, 1, 2},
      {__LINE__, vec({-2, 0, 3}), -1, kPositive, -1, kSigns, 2, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const ldesolve::linear::SolutionCount result =
        ldesolve::linear::count_solutions(k.a, k.c, k.domain);
    EXPECT_EQ(result.infinitude.reason, k.reason);
    if (k.count < 0) {
      EXPECT_TRUE(result.infinite());
      EXPECT_EQ(result.infinitude.index, k.index);
      EXPECT_EQ(result.infinitude.other, k.other);
    } else {
      EXPECT_EQ(result.count, k.count);
    }
  }
}

TEST(CountSolutions, NamedEntryPoints) {
  EXPECT_EQ(ldesolve::linear::count_nonnegative(vec({6, 9, 20}), 100), 5);
  EXPECT_EQ(ldesolve::linear::count_positive(vec({6, 9, 20}), 100), 3);
  EXPECT_EQ(ldesolve::linear::count_positive(vec({1, 1, 1}), 5),
            6);  // compositions of 5 into 3 parts
  // The question is about the whole equation: 6 + 20 = 26 leaves the unknown with coefficient 0
  // free, whereas 7 has no solution at all. In the same way {6, -9} reaches 3 but not 4, since the
  // gcd is 3.
  EXPECT_FALSE(ldesolve::linear::has_infinitely_many_nonnegative(vec({6, 9, 20}), 100));
  EXPECT_TRUE(ldesolve::linear::has_infinitely_many_nonnegative(vec({6, 0, 20}), 26));
  EXPECT_FALSE(ldesolve::linear::has_infinitely_many_nonnegative(vec({6, 0, 20}), 7));
  EXPECT_TRUE(ldesolve::linear::has_infinitely_many_nonnegative(vec({6, -9}), 3));
  EXPECT_FALSE(ldesolve::linear::has_infinitely_many_nonnegative(vec({6, -9}), 4));
  // The failure line is reached only if nothing is thrown. The message counts unknowns from 1,
  // while the index fields count from 0, so index 0 appears as x1.
  try {
    ldesolve::linear::count_nonnegative(vec({2, -3, 5}), 4);
    ADD_FAILURE() << "no exception";
  } catch (const ldesolve::linear::InfinitelyMany& e) {
    EXPECT_EQ(e.why().reason, Infinitude::kOppositeSigns);
    EXPECT_STREQ(e.what(),
                 "infinitely many solutions: the coefficients of x1 and x2 have opposite signs");
  }
  try {
    ldesolve::linear::count_positive(vec({2, 0}), 4);
    ADD_FAILURE() << "no exception";
  } catch (const ldesolve::linear::InfinitelyMany& e) {
    EXPECT_EQ(e.why().reason, Infinitude::kZeroCoefficient);
    EXPECT_STREQ(e.what(), "infinitely many solutions: the coefficient of x2 is 0");
  }
}

// Each way of counting, on every c up to 300, against the coefficients of
// the generating function.
TEST(CountSolutions, EveryWayAgainstTheGeneratingFunction) {
  struct Case {
    int line;
    Vector a;
  };
  // The sets include single unknowns, repeated coefficients, coprime ones and ones with a common
  // factor. With {4, 6} every odd c has to give 0, which each way of counting must find without a
  // reduction by the caller.
  const Case cases[] = {
      {__LINE__, vec({1})},
      {__LINE__, vec({7})},
      {__LINE__, vec({3, 5})},
      {__LINE__, vec({4, 6})},
      {__LINE__, vec({1, 1})},
      {__LINE__, vec({6, 9, 20})},
      {__LINE__, vec({4, 6, 10})},
      {__LINE__, vec({1, 1, 1})},
      {__LINE__, vec({2, 2, 3})},
      {__LINE__, vec({5, 7, 11})},
      {__LINE__, vec({12, 18, 27})},
      {__LINE__, vec({1, 2, 3, 4})},
      {__LINE__, vec({6, 9, 20, 25})},
      {__LINE__, vec({3, 3, 4, 4})},
      {__LINE__, vec({1, 5, 10, 25, 50})},
      {__LINE__, vec({7, 11, 13, 17, 19})},
      {__LINE__, vec({2, 4, 6, 8, 10, 3})},
      {__LINE__, vec({1, 1, 1, 1, 1, 1, 1})},
      {__LINE__, vec({30, 42, 70, 105})},  // every three share a factor
      {__LINE__, vec({12, 18, 35, 77, 143})},
      {__LINE__, vec({8, 8, 12, 16, 2})},  // gcd 2, poles of order 5 at -1
  };
  constexpr std::size_t kTop = 300;
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line) + ": " + text(k.a));
    // Entry c is the coefficient of t^c in the product of the series 1 / (1 - t^a), one factor for
    // each unknown, so it is the expected count for that c.
    const Vector expected = counting_check::generating_function(k.a, kTop);
    mpz_class period = 1;
    for (const mpz_class& x : k.a)
      mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), x.get_mpz_t());
    for (std::size_t c = 0; c <= kTop; ++c) {
      SCOPED_TRACE("c = " + std::to_string(c));
      const mpz_class rhs = ldesolve::wide::to_mpz(c);
      // The public function chooses a way by itself; the calls after it force each one in turn,
      // also where it would not be chosen. The nullptr means that no progress is reported.
      EXPECT_EQ(ldesolve::linear::count_nonnegative(k.a, rhs), expected[c]);
      EXPECT_EQ(internal::count_reduced(k.a, rhs, nullptr), expected[c]);
      EXPECT_EQ(internal::count_by_dynamic_program(k.a, rhs, nullptr), expected[c]);
      EXPECT_EQ(internal::count_by_quasi_polynomial(k.a, rhs, nullptr), expected[c]);
      EXPECT_EQ(internal::count_by_waves(k.a, rhs, nullptr), expected[c]);
      EXPECT_EQ(internal::count_by_splitting(k.a, rhs, nullptr), expected[c]);
      if (k.a.size() == 2) {
        EXPECT_EQ(internal::count_two(k.a[0], k.a[1], rhs), expected[c]);
      }
      // Three unknowns are also counted in a rotated order, since the result must not depend on
      // which coefficient comes first.
      if (k.a.size() == 3) {
        EXPECT_EQ(internal::count_three(k.a[0], k.a[1], k.a[2], rhs), expected[c]);
        EXPECT_EQ(internal::count_three(k.a[2], k.a[0], k.a[1], rhs), expected[c]);
      }
    }
  }
}

TEST(FloorSum, AgainstTheSumOfFloors) {
  // n = 0 is included and must give the empty sum, 0.
  for (int n = 0; n <= 12; ++n) {
    for (int m = 1; m <= 9; ++m) {
      for (int a = -20; a <= 20; a += 3) {
        for (int b = -25; b <= 25; b += 4) {
          mpz_class expected = 0;
          for (int i = 0; i < n; ++i) {
            // The reference rounds towards minus infinity, where C++ integer division would cut
            // towards 0. For n = 3, m = 4, a = 1, b = -1 the floors are -1, 0 and 0, so the sum is
            // -1 and not 0.
            mpz_class q;
            mpz_fdiv_q(q.get_mpz_t(), mpz_class(a * i + b).get_mpz_t(), mpz_class(m).get_mpz_t());
            expected += q;
          }
          EXPECT_EQ(internal::floor_sum(n, m, a, b), expected)
              << n << ", " << m << ", " << a << ", " << b;
        }
      }
    }
  }
}

// f(c) - f(c - a_n) counts the solutions with x_n = 0, so over every subset
// S of the unknowns after the first `kept`, the alternating sum of the
// counts for c - sum(S) is the count of the first `kept` unknowns alone.
mpz_class inclusion_exclusion(const Vector& a, std::size_t kept, const mpz_class& c) {
  mpz_class sum = 0;
  // kept must not exceed the number of unknowns, or this unsigned difference wraps round.
  const std::size_t extra = a.size() - kept;
  // Each bit of subset stands for one extra unknown, so the work doubles with each of them; the
  // tests have at most three.
  for (std::uint32_t subset = 0; subset < (std::uint32_t{1} << extra); ++subset) {
    mpz_class rhs = c;
    int sign = 1;
    for (std::size_t j = 0; j < extra; ++j) {
      if ((subset >> j & 1) != 0) {
        // The right-hand side may fall below 0; with positive coefficients the count is then 0 and
        // the term drops out.
        rhs -= a[kept + j];
        sign = -sign;
      }
    }
    // For {6, 9, 20} with two kept and c = 44, the sum is f(44) - f(24) = 2 - 2 = 0. That is right
    // for 6x + 9y = 44, since 3 does not divide 44.
    sum += sign * ldesolve::linear::count_nonnegative(a, rhs);
  }
  return sum;
}

TEST(CountSolutions, LargeRightHandSidesAgainstIndependentCounts) {
  const mpz_class big = power_of_ten(30);
  struct Case {
    int line;
    Vector a;
    // Also selects the reference: 2 takes the closed form for two unknowns, any other value the
    // floor sums for three, so only 2 and 3 are valid here.
    std::size_t kept;  // the unknowns counted by the closed forms
    mpz_class c;
  };
  const Case cases[] = {
      // Three unknowns of any size: f3(c) - f3(c - a3) is the count of two.
      {__LINE__, vec({6, 9, 20}), 2, big},
      {__LINE__, vec({6, 9, 20}), 2, big + 43},
      {__LINE__, {mpz_class("1000000000039"), mpz_class("1000000000000037"), 99991}, 2, big + 7},
      {__LINE__,
       {mpz_class("123456789012345678901"), mpz_class("98765432109876543211"), mpz_class(77)},
       2,
       big * big + 1},
      {__LINE__, vec({4, 6, 9}), 2, big + 1},  // pairs that share factors
      // More unknowns with a small period: the alternating sum is the count
      // of three, by floor sums.
      {__LINE__, vec({6, 9, 20, 25}), 3, big},
      {__LINE__, vec({6, 9, 20, 25}), 3, big + 17},
      {__LINE__, vec({1, 5, 10, 25, 50}), 3, big},
      {__LINE__, vec({7, 11, 13, 17, 19}), 3, big + 5},
      {__LINE__, vec({2, 3, 4, 5, 6, 7}), 3, big * big},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line) + ": " + text(k.a) + ", c = " + k.c.get_str());
    const Vector first(k.a.begin(), k.a.begin() + static_cast<std::ptrdiff_t>(k.kept));
    const mpz_class expected = k.kept == 2
                                   ? internal::count_two(first[0], first[1], k.c)
                                   : internal::count_three(first[0], first[1], first[2], k.c);
    // The left side goes through the public count of the full equation, the right side through a
    // formula that never sees the extra unknowns, so an error in one is not hidden by the other.
    EXPECT_EQ(inclusion_exclusion(k.a, k.kept, k.c), expected);
  }
}

// The formulae hold for any c and can be tried by hand. For 1, 2, 3 and c = 6, (81 + 6) / 12 gives
// 7, the number of partitions of 6 into such parts; the added 6 turns the truncating division into
// rounding to the nearest integer.
TEST(CountSolutions, LargeRightHandSidesAgainstFormulae) {
  const mpz_class c = power_of_ten(30) + 11;
  // x + y + z + ... = c: C(c + n - 1, n - 1).
  EXPECT_EQ(ldesolve::linear::count_nonnegative(vec({1, 1, 1}), c), binomial(c + 2, 2));
  EXPECT_EQ(ldesolve::linear::count_nonnegative(vec({1, 1, 1, 1, 1}), c), binomial(c + 4, 4));
  // Positive unknowns lose one unit each before counting, so the upper number is c - 1 and not c +
  // 3.
  EXPECT_EQ(ldesolve::linear::count_positive(vec({1, 1, 1, 1}), c), binomial(c - 1, 3));
  // Partitions into parts 1, 2, 3: the integer nearest (c + 3)^2 / 12.
  EXPECT_EQ(ldesolve::linear::count_nonnegative(vec({1, 2, 3}), c), ((c + 3) * (c + 3) + 6) / 12);
  // Three unknowns with a small period by floor sums and by the
  // quasi-polynomial.
  for (const mpz_class& rhs : Vector{c, c + 1, c * c + 5}) {
    EXPECT_EQ(internal::count_three(6, 9, 20, rhs),
              internal::count_by_quasi_polynomial(vec({6, 9, 20}), rhs, nullptr));
  }
}

// The count for c = r + k*L is a polynomial in k of degree < n: from its
// values at k = 0 .. n-1 (the generating function's), Newton's forward
// differences give it at any k, as sum_j C(k, j) * (delta^j P)(0).
TEST(CountSolutions, LargeRightHandSidesOnTheQuasiPolynomial) {
  struct Case {
    int line;
    Vector a;
    // The r of c = r + k*L. It need not be below the period: the last row has 14 with a period of
    // 5.
    std::size_t residue;
  };
  const Case cases[] = {
      {__LINE__, vec({1, 2, 3, 4, 5}), 0}, {__LINE__, vec({1, 2, 3, 4, 5}), 37},
      {__LINE__, vec({2, 3, 5, 6}), 29},   {__LINE__, vec({3, 4, 6, 8}), 23},
      {__LINE__, vec({5, 5, 5, 5}), 14},  // none: 5 does not divide c
  };
  const mpz_class k = power_of_ten(28) + 3;
  for (const Case& t : cases) {
    SCOPED_TRACE("line " + std::to_string(t.line));
    mpz_class period = 1;
    for (const mpz_class& x : t.a)
      mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), x.get_mpz_t());
    const std::size_t n = t.a.size();
    // The series has to reach the last of the n samples, at r + (n - 1) * L. For 1, 2, 3, 4, 5
    // with r = 0 the period is 60 and the top is 240.
    const std::size_t top = t.residue + (n - 1) * ldesolve::wide::get<std::size_t>(period);
    const Vector series = counting_check::generating_function(t.a, top);
    Vector differences;
    // Takes the n counts that lie one period apart, which are P(0) to P(n - 1) and fix a
    // polynomial of degree below n.
    for (std::size_t j = 0; j < n; ++j)
      differences.push_back(series[t.residue + j * ldesolve::wide::get<std::size_t>(period)]);
    mpz_class expected = 0;
    // Each pass uses the first entry of the current row of differences and then makes the next
    // row. From 1, 4, 9 the leading entries are 1, 3 and 2, and at k = 3 they give 1 + 3 * 3 + 3 *
    // 2 = 16.
    for (std::size_t j = 0; j < n; ++j) {
      expected += binomial(k, j) * differences[0];
      // The row is overwritten from the left, which works because each entry needs only itself and
      // its right neighbour, not yet changed. The last entry has no neighbour and is dropped
      // afterwards.
      for (std::size_t i = 0; i + 1 < differences.size(); ++i)
        differences[i] = differences[i + 1] - differences[i];
      differences.pop_back();
    }
    EXPECT_EQ(
        ldesolve::linear::count_nonnegative(t.a, ldesolve::wide::to_mpz(t.residue) + k * period),
        expected);
  }
}

// Random equations of up to six unknowns with small coefficients, which
// share factors and repeat: the waves against the generating function on
// every c up to 400, and far beyond against the quasi-polynomial's
// interpolation, two unrelated computations of one count.
TEST(CountSolutions, WavesOnRandomEquations) {
  // The seed fixes the engine's output, but the standard leaves the mapping of
  // uniform_int_distribution open, so another standard library may try other equations.
  std::mt19937 random(20270102);
  std::uniform_int_distribution<int> unknowns(1, 6);
  std::uniform_int_distribution<int> coefficient(1, 36);
  constexpr std::size_t kTop = 400;
  for (int round = 0; round < 60; ++round) {
    Vector a;
    const int n = unknowns(random);
    mpz_class period = 1;
    for (int i = 0; i < n; ++i) {
      a.emplace_back(coefficient(random));
      mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), a.back().get_mpz_t());
    }
    SCOPED_TRACE(text(a));
    const Vector expected = counting_check::generating_function(a, kTop);
    // The step grows with c: every value up to 50, then every second one up to 100, and wider gaps
    // after that.
    for (std::size_t c = 0; c <= kTop; c += 1 + c / 50) {
      ASSERT_EQ(internal::count_by_waves(a, ldesolve::wide::to_mpz(c), nullptr), expected[c])
          << "c = " << c;
    }
    // The quasi-polynomial is compared only up to the library's limit on the period. Longer ones
    // have already been checked against the series above.
    if (period > ldesolve::linear::kMaxPeriod) continue;
    // The last value lies just above a multiple of the period, by 0 to 4, and so looks at the
    // start of a period at a very large c.
    for (const mpz_class& c : Vector{power_of_ten(18) + round, power_of_ten(40) + 7 * round,
                                     power_of_ten(30) * period + round % 5}) {
      ASSERT_EQ(internal::count_by_waves(a, c, nullptr),
                internal::count_by_quasi_polynomial(a, c, nullptr))
          << "c = " << c.get_str();
    }
  }
}

// Equations whose period is far beyond the quasi-polynomial's reach, at c
// up to 10^30: the alternating sum over the unknowns after the first three
// of counts by the waves is the count of three by floor sums.
TEST(CountSolutions, WavesOfLargePeriodsAgainstFloorSums) {
  struct Case {
    int line;
    Vector a;
    mpz_class c;
  };
  const mpz_class big = power_of_ten(30);
  // Most rows use coefficients without common factors, whose period is their product: 97 * 101 *
  // 103 * 107 is already 107972737. The row with 12 and 18 adds a pair that shares a factor.
  const Case cases[] = {
      {__LINE__, vec({97, 101, 103, 107}), power_of_ten(12)},
      {__LINE__, vec({97, 101, 103, 107}), big},
      {__LINE__, vec({101, 103, 107, 109, 113}), power_of_ten(12) + 1},
      {__LINE__, vec({101, 103, 107, 109, 113}), big},
      {__LINE__, vec({31, 37, 41, 43, 47, 53}), big + 3},
      {__LINE__, vec({1009, 1013, 1019, 1021}), power_of_ten(12)},
      {__LINE__, vec({1009, 1013, 1019, 1021}), big},
      {__LINE__, vec({12, 18, 35, 77, 143}), big + 1},
      {__LINE__, vec({100003, 100019, 100043, 100049, 100057}), power_of_ten(10) + 12345},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line) + ": " + text(k.a) + ", c = " + k.c.get_str());
    // Without this check a change in the choice of method could leave the comparison below passing
    // while the waves were no longer tested.
    EXPECT_EQ(internal::choose_method(k.a, k.c), internal::Method::kWaves);
    EXPECT_EQ(inclusion_exclusion(k.a, 3, k.c), internal::count_three(k.a[0], k.a[1], k.a[2], k.c));
  }
  // Where the program still reaches, the two agree.
  const Vector a = vec({97, 101, 103, 107});
  // Small enough for a table over all right-hand sides up to c, so the waves can also be compared
  // directly, without the alternating sum.
  const mpz_class c = 3000017;
  EXPECT_EQ(internal::count_by_waves(a, c, nullptr),
            internal::count_by_dynamic_program(a, c, nullptr));
}

TEST(CountSolutions, WavesRefuseWhatWouldNotFit) {
  // 2^30 + 1, a single coefficient too large for the waves. In the second call no coefficient
  // comes near it, yet 2^25 and 2^24 with their large common factor must be refused too.
  const mpz_class too_large = mpz_class(1) + (mpz_class(1) << 30);
  EXPECT_THROW(internal::count_by_waves(Vector{3, too_large}, 100, nullptr), std::length_error);
  EXPECT_THROW(
      internal::count_by_waves(Vector{3, mpz_class(1) << 25, mpz_class(1) << 24}, 100, nullptr),
      std::length_error);
}

TEST(CountSolutions, ChoosesTheWayThatCostsLeast) {
  struct Case {
    int line;
    Vector a;  // reduced: gcd 1, increasing
    mpz_class c;
    internal::Method method;
  };
  using internal::Method;
  const mpz_class big = power_of_ten(30);
  // The choice depends on c as well as on the coefficients: 1, 5, 10, 25, 50 go to the dynamic
  // program at 1000 and to the quasi-polynomial at 10^30, and the five near 1009 change from the
  // program to the waves between 5000 and 100000.
  const Case cases[] = {
      {__LINE__, vec({3, 5}), big, Method::kClosedForm},
      {__LINE__, vec({6, 9, 20}), big, Method::kFloorSums},
      {__LINE__, vec({1, 5, 10, 25, 50}), big, Method::kQuasiPolynomial},
      {__LINE__, vec({1, 5, 10, 25, 50}), 1000, Method::kDynamicProgram},
      {__LINE__, vec({1009, 1013, 1019, 1021, 1031}), 5000, Method::kDynamicProgram},
      {__LINE__, vec({1009, 1013, 1019, 1021, 1031}), 100000, Method::kWaves},
      {__LINE__, vec({97, 101, 103, 107}), power_of_ten(12), Method::kWaves},
      {__LINE__, vec({31, 37, 41, 43, 47, 53}), big, Method::kWaves},
      {__LINE__, vec({12, 18, 35, 77, 143}), big, Method::kWaves},
      {__LINE__, vec({1000003, 1000033, 1000037, 1000039, 1000081}), power_of_ten(11),
       Method::kWaves},
      {__LINE__, {6, 9, 20, mpz_class("10000000000000000000000000001")}, big, Method::kSplitting},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    EXPECT_EQ(internal::choose_method(k.a, k.c), k.method);
  }
  // The split one, against the alternating sum by floor sums.
  const Vector a{6, 9, 20, mpz_class("10000000000000000000000000001")};
  // With one unknown beyond the first three the sum has two terms, f(c) - f(c - a4). Both go
  // through the public count, and the huge coefficient must not disturb their difference.
  EXPECT_EQ(inclusion_exclusion(a, 3, big), internal::count_three(6, 9, 20, big));
}

TEST(CountSolutions, ReportsProgressAndStopsWhenTold) {
  const Vector a = vec({1009, 1013, 1019, 1021});
  const mpz_class c = 1000000;
  // The three functions can stand in one list because they have the same signature; one with other
  // parameters would need its own test.
  for (auto way : {internal::count_by_dynamic_program, internal::count_by_splitting,
                   internal::count_by_waves}) {
    std::vector<double> seen;
    // The callback's result decides whether the work goes on: true continues it, false ends it
    // with Cancelled. Watching the progress must not change the count.
    const mpz_class count = way(a, c, [&](double done) {
      seen.push_back(done);
      return true;
    });
    EXPECT_EQ(count, internal::count_by_splitting(a, c, nullptr));
    ASSERT_FALSE(seen.empty());
    // Reported values may repeat but never fall, and stay between 0 and 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 0);
    EXPECT_LE(seen.back(), 1);
    // The third call returns false, and the final count of exactly 3 shows that the callback is
    // not called again after it has asked to stop.
    int calls = 0;
    EXPECT_THROW(way(a, c, [&](double) { return ++calls < 3; }), ldesolve::linear::Cancelled);
    EXPECT_EQ(calls, 3);
  }
  // The quasi-polynomial's program, through the public entry.
  int calls = 0;
  // The callback has to pass from the public entry down to the way it selects, and the exception
  // has to come back up unchanged.
  EXPECT_THROW(
      ldesolve::linear::count_solutions(vec({1, 2, 3, 4, 5, 7, 8, 9, 11, 13}), power_of_ten(20),
                                        Domain::kNonnegative, [&](double) { return ++calls < 2; }),
      ldesolve::linear::Cancelled);
  EXPECT_EQ(calls, 2);
}

// The estimate that a front end warns of a long count by: none where no
// counting is done, small for what the waves or closed forms answer, large
// where only splitting is left. (Orders of magnitude of the model, not
// times measured.)
TEST(CountSolutions, EstimatesItsOwnCost) {
  using ldesolve::linear::estimated_count_seconds;
  // An estimate of exactly 0 means that no counting is needed. In the fourth call 100 is larger
  // than 21, so it can only be taken zero times and the equation is left with the single
  // coefficient 7.
  EXPECT_EQ(estimated_count_seconds(vec({2, -3, 5}), 4), 0);   // infinitely many
  EXPECT_EQ(estimated_count_seconds(vec({6, 9, 20}), -1), 0);  // none
  EXPECT_EQ(estimated_count_seconds(vec({4, 6}), 7), 0);       // the gcd says none
  EXPECT_EQ(estimated_count_seconds(vec({7, 100}), 21), 0);    // one coefficient up to c
  const double small = estimated_count_seconds(vec({6, 9, 20}), 100);
  EXPECT_GT(small, 0);
  EXPECT_LT(small, 1e-3);
  EXPECT_LT(estimated_count_seconds(vec({97, 101, 103, 107}), power_of_ten(30)), 1e-2);
  EXPECT_LT(
      estimated_count_seconds(vec({1000003, 1000033, 1000037, 1000039, 1000081}), power_of_ten(11)),
      10);
  // All four coefficients are just above 2^31, beyond what the waves accept, and c = 10^21 is far
  // beyond a table. The bound of 86400 seconds below is one day.
  const Vector beyond{mpz_class("2147483659"), mpz_class("2147483693"), mpz_class("2147483713"),
                      mpz_class("2147483743")};
  EXPECT_GT(estimated_count_seconds(beyond, power_of_ten(21)), 86400);
  EXPECT_GT(estimated_count_seconds(beyond, power_of_ten(21), Domain::kPositive), 86400);
}

TEST(CountSolutions, DynamicProgramRefusesWhatWouldNotFit) {
  // At c = 10^19 a table with an entry for each right-hand side is out of reach, however small the
  // coefficients are. The refusal has to come as an exception before the memory is asked for.
  EXPECT_THROW(internal::count_by_dynamic_program(vec({3, 5, 7, 11}), power_of_ten(19), nullptr),
               std::length_error);
  const std::uint32_t two_to_25 = std::uint32_t{1} << 25;
  // Here it is the coefficients that are large: c is only 2^27, which still fits the unsigned
  // 32-bit product.
  const Vector large{mpz_class(two_to_25), mpz_class(two_to_25 + 1), mpz_class(two_to_25 + 3)};
  EXPECT_THROW(internal::count_by_dynamic_program(large, mpz_class(two_to_25 * 4), nullptr),
               std::length_error);
}

TEST(SolutionEnumerator, ListsInLexicographicOrder) {
  struct Case {
    int line;
    Vector a;
    int c;
    Domain domain;
    std::vector<Vector> solutions;
  };
  // The first unknown changes slowest, so (0, 0, 5) comes before (1, 6, 2). An equation without
  // unknowns and c = 0 has one solution, the empty vector, in both domains; that differs from the
  // empty list expected for {0, 0} and c = 1.
  const Case cases[] = {
      {__LINE__,
       vec({6, 9, 20}),
       100,
       Domain::kNonnegative,
       {vec({0, 0, 5}), vec({1, 6, 2}), vec({4, 4, 2}), vec({7, 2, 2}), vec({10, 0, 2})}},
      {__LINE__,
       vec({6, 9, 20}),
       100,
       Domain::kPositive,
       {vec({1, 6, 2}), vec({4, 4, 2}), vec({7, 2, 2})}},
      {__LINE__, vec({-2, -3}), -7, Domain::kNonnegative, {vec({2, 1})}},
      {__LINE__, vec({0, 0}), 1, Domain::kNonnegative, {}},
      {__LINE__, {}, 0, Domain::kNonnegative, {{}}},
      {__LINE__, {}, 0, Domain::kPositive, {{}}},
      {__LINE__, vec({5}), 15, Domain::kNonnegative, {vec({3})}},
      {__LINE__, vec({5}), 15, Domain::kPositive, {vec({3})}},
      {__LINE__, vec({5}), 14, Domain::kNonnegative, {}},
      {__LINE__,
       vec({2, 2, 2}),
       4,
       Domain::kNonnegative,
       {vec({0, 0, 2}), vec({0, 1, 1}), vec({0, 2, 0}), vec({1, 0, 1}), vec({1, 1, 0}),
        vec({2, 0, 0})}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    EXPECT_EQ(enumerate(k.a, k.c, k.domain), k.solutions);
  }
}

// Positive coefficients of up to six unknowns: the solutions listed are
// exactly the count's number, distinct, in increasing order, and solve the
// equation.
TEST(SolutionEnumerator, AgreesWithTheCount) {
  std::mt19937 random(20);
  for (int round = 0; round < 200; ++round) {
    // Gives 2 to 6 unknowns, with coefficients from 1 to 24 and c from 0 to 89, so the full list
    // stays short enough to build.
    const std::size_t n = 2 + random() % 5;
    Vector a;
    for (std::size_t i = 0; i < n; ++i)
      a.emplace_back(static_cast<std::uint32_t>(1 + random() % 24));
    const mpz_class c = static_cast<std::uint32_t>(random() % 90);
    SCOPED_TRACE(text(a) + ", c = " + c.get_str());
    const std::vector<Vector> listed = enumerate(a, c, Domain::kNonnegative);
    // Together these checks prove the list complete: the entries are distinct, each solves the
    // equation, and there are as many as the count says. Sortedness alone would allow equal
    // neighbours, which adjacent_find then rules out.
    EXPECT_EQ(listed.size(), ldesolve::linear::count_nonnegative(a, c));
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
    for (const Vector& x : listed) {
      mpz_class sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        EXPECT_GE(x[i], 0);
        sum += a[i] * x[i];
      }
      EXPECT_EQ(sum, c);
    }
  }
}

TEST(SolutionEnumerator, LargeValues) {
  const mpz_class t = power_of_ten(29);
  // Dividing by t leaves x + 3y + 10z = 10, so the five solutions can be checked by hand, although
  // the enumerator works with numbers of about 100 bits.
  const Vector a{t, 3 * t, 10 * t};
  const std::vector<Vector> listed = enumerate(a, 10 * t, Domain::kNonnegative);
  const std::vector<Vector> expected = {vec({0, 0, 1}), vec({1, 3, 0}), vec({4, 2, 0}),
                                        vec({7, 1, 0}), vec({10, 0, 0})};
  EXPECT_EQ(listed, expected);
  // The first few of a great many, from the lexicographic start.
  ldesolve::linear::SolutionEnumerator e(vec({1, 1, 1}), power_of_ten(30));
  // This equation has about 5 * 10^59 solutions, so the enumerator must produce them one at a
  // time; building the list first would never end. For the same reason enumerate() cannot be used
  // here.
  ASSERT_TRUE(e.next());
  EXPECT_EQ(e.solution(), (Vector{0, 0, power_of_ten(30)}));
  ASSERT_TRUE(e.next());
  EXPECT_EQ(e.solution(), (Vector{0, 1, power_of_ten(30) - 1}));
}

TEST(FrobeniusNumber, KnownAnswers) {
  struct Case {
    int line;
    Vector a;
    int expected;
  };
  // The expected value is the largest integer that is no sum of the coefficients. If 1 is among
  // them every number from 0 up can be made, and the answer is -1. Order and repetition do not
  // matter, and in {6, 10, 15} each pair shares a factor although the three do not.
  const Case cases[] = {
      {__LINE__, vec({6, 9, 20}), 43},
      {__LINE__, vec({1}), -1},
      {__LINE__, vec({3, 1, 7}), -1},
      {__LINE__, vec({2, 3}), 1},
      {__LINE__, vec({3, 5}), 7},
      {__LINE__, vec({5, 3, 5, 3}), 7},
      {__LINE__, vec({6, 10, 15}), 29},
      {__LINE__, vec({4, 6, 9}), 11},
      {__LINE__, vec({12, 13, 14, 15, 16, 17}), 35},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    EXPECT_EQ(ldesolve::linear::frobenius_number(k.a), k.expected);
  }
}

TEST(FrobeniusNumber, AgainstASieve) {
  // Every pair up to 50, then random sets of three to six.
  for (int a = 1; a <= 50; ++a) {
    // b starts at a because the order adds nothing new, and pairs with a common factor are passed
    // over since they have no largest number.
    for (int b = a; b <= 50; ++b) {
      if (std::gcd(a, b) != 1) continue;
      EXPECT_EQ(ldesolve::linear::frobenius_number(vec({a, b})),
                ldesolve::wide::to_mpz(counting_check::frobenius_by_sieve({a, b})))
          << a << ", " << b;
    }
  }
  std::mt19937 random(50);
  int tried = 0;
  // Only sets with gcd 1 are counted, so the loop ends after 400 usable sets and not after 400
  // draws.
  while (tried < 400) {
    const std::size_t n = 3 + random() % 4;
    std::vector<std::int64_t> a;
    // Starting from 0 works because gcd(0, x) is x.
    std::int64_t g = 0;
    for (std::size_t i = 0; i < n; ++i) {
      a.push_back(static_cast<std::int64_t>(1 + random() % 50));
      g = std::gcd(g, a.back());
    }
    if (g != 1) continue;
    ++tried;
    const Vector coefficients = counting_check::exact(a);
    EXPECT_EQ(ldesolve::linear::frobenius_number(coefficients),
              ldesolve::wide::to_mpz(counting_check::frobenius_by_sieve(a)))
        << text(coefficients);
  }
}

// For a, a + d, ..., a + s*d with gcd(a, d) = 1 (Roberts):
//   (floor((a - 2) / s) + 1) * a + (d - 1) * (a - 1) - 1.
mpz_class arithmetic_sequence_frobenius(int a, const mpz_class& d, int s) {
  // For 5, 7, 9, that is a = 5, d = 2, s = 2, this gives (1 + 1) * 5 + 1 * 4 - 1 = 13, and indeed
  // 13 cannot be made while 14 = 7 + 7 can. a must be at least 2, where the integer division
  // equals the floor.
  return ((a - 2) / s + 1) * mpz_class(a) + (d - 1) * (a - 1) - 1;
}

// Returns s + 1 terms, from a up to a + s*d, both included.
Vector arithmetic_sequence(int a, const mpz_class& d, int s) {
  Vector v;
  for (int i = 0; i <= s; ++i)
    v.push_back(a + i * d);
  return v;
}

TEST(FrobeniusNumber, AgainstFormulaeForAnySize) {
  // Roberts' formula, first where a sieve confirms it.
  for (int a = 2; a <= 12; ++a) {
    for (int d = 1; d <= 9; ++d) {
      for (int s = 1; s <= 4; ++s) {
        if (std::gcd(a, d) != 1) continue;
        std::vector<std::int64_t> small;
        for (int i = 0; i <= s; ++i)
          small.push_back(a + i * d);
        // The formula is confirmed first, and the assertion ends the test if it fails, because the
        // large cases below have nothing else to be compared with.
        ASSERT_EQ(arithmetic_sequence_frobenius(a, d, s),
                  ldesolve::wide::to_mpz(counting_check::frobenius_by_sieve(small)));
        EXPECT_EQ(ldesolve::linear::frobenius_number(arithmetic_sequence(a, d, s)),
                  arithmetic_sequence_frobenius(a, d, s));
      }
    }
  }
  struct Case {
    int line;
    int a;
    mpz_class d;
    int s;
  };
  // The differences must share no factor with a. In the last row a is a power of two and d is 2^64
  // + 1, which is odd.
  const Case cases[] = {
      {__LINE__, 1000, mpz_class("999999999989"), 3},                  // machine integers
      {__LINE__, 97, mpz_class("100000000000000000000000000001"), 5},  // GMP's
      {__LINE__, 65536, mpz_class("18446744073709551617"), 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    EXPECT_EQ(ldesolve::linear::frobenius_number(arithmetic_sequence(k.a, k.d, k.s)),
              arithmetic_sequence_frobenius(k.a, k.d, k.s));
  }
  // a*b - a - b, with a coefficient that adds nothing so that the residues
  // are walked, and for two of any size.
  const mpz_class b("340282366920938463463374607431768211507");  // prime, above 2^128
  for (const int a : {2, 3, 1009, 65521}) {
    SCOPED_TRACE(a);
    const mpz_class expected = a * b - a - b;
    // The other calls must give the same value: 2b + a and a*b are already sums of a and b, so
    // adding them makes no new number reachable. The last call also puts the smallest coefficient
    // at the end.
    EXPECT_EQ(ldesolve::linear::frobenius_number({a, b}), expected);
    EXPECT_EQ(ldesolve::linear::frobenius_number({a, b, 2 * b + a}), expected);
    EXPECT_EQ(ldesolve::linear::frobenius_number({b * a, b, a}), expected);
  }
  // Consecutive numbers are coprime, so this pair has an answer although both are above 2^128.
  EXPECT_EQ(ldesolve::linear::frobenius_number({b, b + 1}), b * (b + 1) - b - (b + 1));
}

TEST(FrobeniusNumber, RefusesWhatHasNone) {
  struct Case {
    int line;
    Vector a;
    std::string message;
  };
  // The messages number the coefficients from 1, so the 0 in {6, 0, 9} is coefficient 2. A single
  // coefficient above 1 is its own gcd and falls under the same refusal as {6, 9, 12}.
  const Case cases[] = {
      {__LINE__, {}, "no coefficients"},
      {__LINE__, vec({6, 0, 9}), "coefficient 2 is 0: each must be positive"},
      {__LINE__, vec({6, -9}), "coefficient 2 is -9: each must be positive"},
      {__LINE__, vec({6, 9, 12}),
       "the coefficients' gcd is 3, above 1: no number outside the multiples of 3 is a "
       "combination of them, so there is no largest"},
      {__LINE__, vec({4}),
       "the coefficients' gcd is 4, above 1: no number outside the "
       "multiples of 4 is a combination of them, so there is no largest"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    try {
      ldesolve::linear::frobenius_number(k.a);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), k.message);
    }
  }
  // One above the limit. Three coefficients are used, because two are answered by a*b - a - b
  // whatever their size, as the last check shows. The exception is a length_error here, not the
  // invalid_argument of the inputs that have no answer.
  const mpz_class m = ldesolve::linear::kMaxFrobeniusModulus + 1UL;
  try {
    ldesolve::linear::frobenius_number({m, m + 1, m + 2});
    ADD_FAILURE() << "no exception";
  } catch (const std::length_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "the smallest coefficient, 67108865, is above 67108864: its table of "
              "residues would not fit in memory");
  }
  // Two of any size need no table.
  EXPECT_EQ(ldesolve::linear::frobenius_number({m, m + 1}), m * (m + 1) - m - (m + 1));
}

TEST(FrobeniusNumber, ReportsProgressAndStopsWhenTold) {
  const Vector a = vec({100003, 100019, 100043, 100049});
  std::vector<double> seen;
  // The callback follows the same contract as the one for counting: true goes on, and the values
  // reported must not fall or pass 1.
  const mpz_class f = ldesolve::linear::frobenius_number(a, [&](double done) {
    seen.push_back(done);
    return true;
  });
  EXPECT_EQ(f, ldesolve::linear::frobenius_number(a));
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_LE(seen.back(), 1);
  // The second call returns false, so the work must end there with Cancelled and without a third
  // call.
  int calls = 0;
  EXPECT_THROW(ldesolve::linear::frobenius_number(a, [&](double) { return ++calls < 2; }),
               ldesolve::linear::Cancelled);
  EXPECT_EQ(calls, 2);
}

}  // namespace
