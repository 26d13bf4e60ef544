// Tests of solve_linear(): known answers, agreement with ldesolve::solver::solve(),
// exact checks on random equations of any size, the documented bound, and
// the machine path against the GMP path.
#include "linear/equation.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "linear/equation_internal.h"
#include "solver/solver.h"
#include "tests/support/capture.h"
#include "tests/support/general_check.h"
#include "wide/gmp.h"

namespace {

using general_check::Basis;
using general_check::text;
using general_check::Vector;
using ldesolve::linear::LinearSolution;

// The checker returns an empty text when nothing is wrong, so a failure prints its complaint
// followed by the equation and the answer it was given.
void expect_exact(const Vector& a, const mpz_class& c, const LinearSolution& s) {
  EXPECT_EQ(general_check::check_exact(a, c, s), "")
      << "coefficients " << text(a) << ", c = " << c.get_str() << ": " << text(s);
}

void expect_reduced(const Vector& a, const mpz_class& c, const LinearSolution& s) {
  EXPECT_EQ(general_check::check_reduced(a, c, s), "")
      << "coefficients " << text(a) << ", c = " << c.get_str() << ": " << text(s);
}

void expect_same(const LinearSolution& x, const LinearSolution& y) {
  EXPECT_EQ(general_check::check_same(x, y), "");
}

// GMP's C++ class has no constructor for long long, which is what a 64-bit integer is on targets
// with a 32-bit long, so each value goes through to_mpz() instead of converting directly.
Vector vec(std::initializer_list<std::int64_t> values) {
  Vector v;
  for (const std::int64_t x : values)
    v.push_back(ldesolve::wide::to_mpz(x));
  return v;
}

TEST(SolveLinear, KnownAnswers) {
  struct Case {
    // Filled with __LINE__ in each row. All rows share the same EXPECT lines, so only this number
    // tells which row failed.
    int line;
    Vector a;
    int c;
    bool solvable;
    int gcd;
    // Empty in the unsolvable rows, as is the basis. That differs from a vector of zeros, which is
    // a real solution such as (0, 0) for 0x + 0y = 0.
    Vector particular;
    Basis basis;
  };
  // The gcd column is never negative, but with two unknowns the basis takes its signs from the
  // signed gcd. For -6 and 4 that gcd is -2, so the row expects gcd 2 and basis (4 / -2, -(-6 /
  // -2)) = (-2, -3). In the first such row, 172 * 500 - 20 * 4250 = 86000 - 85000 = 1000.
  const Case cases[] = {
      {__LINE__, {}, 0, true, 0, {}, {}},
      {__LINE__, {}, 1, false, 0, {}, {}},
      {__LINE__, vec({7}), 21, true, 7, vec({3}), {}},
      {__LINE__, vec({-7}), 21, true, 7, vec({-3}), {}},
      {__LINE__, vec({7}), 5, false, 7, {}, {}},
      {__LINE__, vec({0}), 0, true, 0, vec({0}), {vec({1})}},
      {__LINE__, vec({0}), 4, false, 0, {}, {}},
      // Two unknowns: the dialogue's answer, basis (b/g, -a/g).
      {__LINE__, vec({172, 20}), 1000, true, 4, vec({500, -4250}), {vec({5, -43})}},
      {__LINE__, vec({2, 3}), 40, true, 1, vec({-40, 40}), {vec({3, -2})}},
      {__LINE__, vec({-6, 4}), 10, true, 2, vec({-5, -5}), {vec({-2, -3})}},
      {__LINE__, vec({-5, 5}), 10, true, 5, vec({0, 2}), {vec({-1, -1})}},
      {__LINE__, vec({5, -5}), 10, true, 5, vec({0, -2}), {vec({1, 1})}},
      {__LINE__, vec({5, 0}), 15, true, 5, vec({3, 0}), {vec({0, -1})}},
      {__LINE__, vec({-5, 0}), 15, true, 5, vec({-3, 0}), {vec({0, -1})}},
      {__LINE__, vec({0, -3}), 6, true, 3, vec({0, -2}), {vec({1, 0})}},
      {__LINE__, vec({INT32_MIN, -1}), 7, true, 1, vec({0, -7}), {vec({1, INT32_MIN})}},
      {__LINE__, vec({4, 6}), 5, false, 2, {}, {}},
      {__LINE__, vec({0, 0}), 0, true, 0, vec({0, 0}), {vec({1, 0}), vec({0, 1})}},
      {__LINE__, vec({0, 0}), 3, false, 0, {}, {}},
      // Three or more: size-reduced echelon form, smallest coefficient last.
      {__LINE__, vec({6, 10, 15}), 1, true, 1, vec({-4, 1, 1}), {vec({-5, 3, 0}), vec({-5, 0, 2})}},
      {__LINE__, vec({10, 15, 6}), 1, true, 1, vec({1, 1, -4}), {vec({3, 0, -5}), vec({0, 2, -5})}},
      {__LINE__,
       vec({0, 4, 0, 6}),
       2,
       true,
       2,
       vec({0, -1, 0, 1}),
       {vec({1, 0, 0, 0}), vec({0, 0, 1, 0}), vec({0, -3, 0, 2})}},
      {__LINE__, vec({2, 4, 6}), 3, false, 2, {}, {}},
      {__LINE__,
       vec({0, 0, 0}),
       0,
       true,
       0,
       vec({0, 0, 0}),
       {vec({1, 0, 0}), vec({0, 1, 0}), vec({0, 0, 1})}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    // Each row is solved by the public call and by the GMP path called directly, so the literals
    // bind both, whichever path the public call takes.
    for (const LinearSolution& s :
         {ldesolve::linear::solve_linear(k.a, k.c),
          ldesolve::linear::general_internal::solve_linear_gmp(k.a, k.c)}) {
      EXPECT_EQ(s.solvable, k.solvable);
      EXPECT_EQ(s.gcd, k.gcd);
      EXPECT_EQ(s.particular, k.particular) << text(s.particular);
      EXPECT_EQ(s.basis, k.basis) << text(s.basis);
      // Puts the answer back into the equation. A mistyped row that happened to match a wrong
      // answer would pass the comparisons above but not this.
      expect_exact(k.a, k.c, s);
    }
  }
}

// The answer for two 32-bit unknowns is ldesolve::solver::solve()'s, on both paths.
void expect_dialogue_answer(std::int32_t a, std::int32_t b, std::int32_t c) {
  SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c));
  const ldesolve::solver::Solution d = ldesolve::solver::solve(a, b, c);
  const Vector coefficients{mpz_class(a), mpz_class(b)};
  const mpz_class rhs(c);
  LinearSolution expected;
  expected.solvable = d.solvable;
  // The solver's gcd carries a sign, while LinearSolution holds the magnitude. Widening before the
  // negation matters for g = INT32_MIN, whose negative 2^31 does not fit 32 bits.
  expected.gcd = ldesolve::wide::to_mpz(d.g < 0 ? -std::int64_t{d.g} : std::int64_t{d.g});
  if (d.solvable) {
    expected.particular = vec({d.x0, d.y0});
    // Solvable with g == 0 means that a, b and c are all zero. Every pair is then a solution, so
    // the basis is the two unit vectors, and the divisions by g below must not be reached.
    if (d.g == 0) {
      expected.basis = {vec({1, 0}), vec({0, 1})};
    } else {
      // The quotients are taken in 64 bits because a / g can be 2^31: a = INT32_MIN, b = -1 has g
      // = -1, which gives b / g = 1 and -(a / g) = INT32_MIN.
      expected.basis = {vec({b / std::int64_t{d.g}, -(a / std::int64_t{d.g})})};
    }
  }
  expect_same(ldesolve::linear::solve_linear(coefficients, rhs), expected);
  expect_same(ldesolve::linear::general_internal::solve_linear_gmp(coefficients, rhs), expected);
}

// 27 values for each of a, b and c make 19683 equations, with zeros and both signs in every
// position.
TEST(SolveLinear, TwoUnknownsGiveTheDialoguesAnswerOnEverySmallEquation) {
  for (std::int32_t a = -13; a <= 13; ++a) {
    for (std::int32_t b = -13; b <= 13; ++b) {
      for (std::int32_t c = -13; c <= 13; ++c)
        expect_dialogue_answer(a, b, c);
    }
  }
}

TEST(SolveLinear, TwoUnknownsGiveTheDialoguesAnswerOn32BitEquations) {
  const std::int32_t special[] = {INT32_MIN, INT32_MIN + 1, -1,         0,
                                  1,         INT32_MAX,     1134903170, 1836311903};
  // The fixed seed makes the engine repeat its sequence on each run, so a failure can be
  // reproduced with the same standard library.
  std::mt19937 random(10);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(special) - 1);
  // A quarter of the values are special ones; c is often a multiple of the
  // gcd, so that both outcomes are common.
  auto value = [&] { return random() % 4 == 0 ? special[pick(random)] : any(random); };
  for (int i = 0; i < 4000; ++i) {
    // Drawing into named variables fixes the order of the draws. Written as arguments of one call,
    // they could be evaluated in any order.
    const std::int32_t a = value();
    const std::int32_t b = value();
    std::int32_t c = value();
    const std::int32_t g = ldesolve::solver::gcd(a, b);
    // Truncating division rounds c towards zero to a multiple of g: 17 with g = -5 becomes -3 * -5
    // = 15. The magnitude never grows, so the cast back loses nothing. The 64-bit step covers
    // INT32_MIN / -1.
    if (random() % 2 == 0 && g != 0) c = static_cast<std::int32_t>(std::int64_t{c} / g * g);
    expect_dialogue_answer(a, b, c);
  }
  // All 8^3 = 512 triples of special values, since the random loop above is not certain to hit
  // each of them.
  for (const std::int32_t a : special) {
    for (const std::int32_t b : special) {
      for (const std::int32_t c : special)
        expect_dialogue_answer(a, b, c);
    }
  }
}

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(gmp_randinit_default) { state_.seed(seed); }

  // Below n < 2^32, which GMP's unsigned long holds on every target.
  std::uint32_t below(std::uint32_t n) {
    // GMP draws uniformly from 0 to n - 1, so n must not be zero. The draw is an expression object
    // and has to become an mpz_class before get_ui() can read it.
    return static_cast<std::uint32_t>(mpz_class(state_.get_z_range(n)).get_ui());
  }

  // A value with up to `bits` bits (a quarter with exactly that many), of
  // either sign.
  mpz_class value(std::uint32_t bits) {
    // The draw lies in 0 to 2^bits - 1, and setting the top bit forces the full length: with bits
    // = 3, 0 to 7 becomes 4 to 7. Callers must pass at least 1, or bits - 1 would wrap round.
    mpz_class x = state_.get_z_bits(bits);
    if (below(4) == 0) mpz_setbit(x.get_mpz_t(), bits - 1);
    if (below(2) == 0) x = -x;
    return x;
  }

  // n coefficients, some zero, often with a common factor, and a c that is
  // often a multiple of it.
  void equation(std::size_t n, std::uint32_t bits, Vector* a, mpz_class* c) {
    // The factor is 1 or a number from 1 to 256. The added 1 keeps it from being zero, which would
    // wipe out all coefficients.
    const mpz_class factor = below(2) == 0 ? mpz_class(1) : mpz_class(state_.get_z_bits(8) + 1);
    a->clear();
    // n may be 0, which leaves the vector empty: the equation without unknowns.
    for (std::size_t i = 0; i < n; ++i)
      a->push_back(below(6) == 0 ? mpz_class(0) : value(bits));
    // The factor can add 8 bits, so a coefficient may end up longer than the requested size. Tests
    // that need a hard limit must cut the values down themselves.
    for (mpz_class& x : *a)
      x *= factor;
    *c = value(bits + 1);
    // This makes c a multiple of the factor, not necessarily of the whole gcd. With factor 6 and
    // coefficients 12 and 24 the gcd is 12, and c = 6 still has no solution.
    if (below(2) == 0) *c *= factor;
  }

 private:
  gmp_randclass state_;
};

TEST(SolveLinear, ExactForAnyNumberOfUnknownsAndAnySize) {
  Random random(300);
  Vector a;
  mpz_class c;
  for (int i = 0; i < 1500; ++i) {
    const std::size_t n = 1 + random.below(6);
    const std::uint32_t bits = 1 + random.below(300);
    random.equation(n, bits, &a, &c);
    const LinearSolution s = ldesolve::linear::solve_linear(a, c);
    expect_exact(a, c, s);
    expect_reduced(a, c, s);
    // EXPECT failures do not end a test, so without this one defect could be reported for each of
    // the remaining equations. HasFailure() also sees failures raised inside the helpers.
    if (HasFailure()) return;
  }
}

// Inputs up to 2^63 in magnitude take the machine path; the GMP path must give
// the very same answer, down to every entry.
TEST(SolveLinear, MachinePathMatchesTheGmpPath) {
  const mpz_class two_63 = mpz_class(1) << 63;
  const mpz_class special[] = {-two_63, -two_63 + 1, -1,
                               0,       1,           two_63 - 1,
                               two_63,  two_63 / 2,  mpz_class("7540113804746346429")};  // F(92)
  Random random(64);
  Vector a;
  mpz_class c;
  for (int i = 0; i < 4000; ++i) {
    const std::size_t n = 2 + random.below(5);
    const std::uint32_t bits = 1 + random.below(63);
    random.equation(n, bits, &a, &c);
    for (mpz_class& x : a) {
      // Replacing single coefficients after equation() has run often destroys the common factor,
      // which mixes limit values with ordinary ones.
      if (random.below(5) == 0) x = special[random.below(std::size(special))];
    }
    if (random.below(5) == 0) c = special[random.below(std::size(special))];
    // Halves a value until it fits a signed 64-bit integer, truncating towards zero so that the
    // sign is kept. -2^63 fits and stays as it is, while 2^63 becomes 2^62.
    const auto shrink = [](mpz_class& x) {
      while (!ldesolve::wide::fits<std::int64_t>(x))
        x /= 2;
    };
    shrink(c);
    for (mpz_class& x : a)
      shrink(x);
    SCOPED_TRACE("coefficients " + text(a) + ", c = " + c.get_str());
    LinearSolution machine;
    // The result says whether the machine path accepted the input. A refusal has to end the test
    // here, because there would be no answer in machine to compare.
    ASSERT_TRUE(ldesolve::linear::general_internal::solve_linear_machine(a, c, &machine));
    expect_same(machine, ldesolve::linear::general_internal::solve_linear_gmp(a, c));
    expect_exact(a, c, machine);
    expect_reduced(a, c, machine);
    if (HasFailure()) return;
  }
}

// 9^3 coefficient triples with 7 right-hand sides make 5103 equations. Among them is the triple of
// zeros, which is solvable only for c = 0.
TEST(SolveLinear, MachinePathMatchesTheGmpPathOnEverySmallEquationInThreeUnknowns) {
  for (int a = -4; a <= 4; ++a) {
    for (int b = -4; b <= 4; ++b) {
      for (int d = -4; d <= 4; ++d) {
        for (int c = -3; c <= 3; ++c) {
          const Vector coefficients = vec({a, b, d});
          SCOPED_TRACE("coefficients " + text(coefficients) + ", c = " + std::to_string(c));
          const LinearSolution s = ldesolve::linear::solve_linear(coefficients, c);
          expect_same(s, ldesolve::linear::general_internal::solve_linear_gmp(coefficients, c));
          expect_exact(coefficients, c, s);
          expect_reduced(coefficients, c, s);
        }
      }
    }
  }
}

// One LinearSolution reused across equations of every kind ends up as a
// fresh one would.
TEST(SolveLinear, ReusedSolutionGivesTheSameAnswers) {
  Random random(7);
  Vector a;
  mpz_class c;
  LinearSolution reused;
  for (int i = 0; i < 600; ++i) {
    // The number of unknowns jumps between 0 and 6 and the size limit alternates between 60 and
    // 200 bits. Entries left over from a longer or a solvable equation therefore show up if a
    // later call does not clear them.
    random.equation(random.below(7), 1 + random.below(i % 2 == 0 ? 60 : 200), &a, &c);
    ldesolve::linear::solve_linear(a, c, &reused);
    expect_same(reused, ldesolve::linear::solve_linear(a, c));
    if (HasFailure()) return;
  }
}

TEST(SolveLinear, MachinePathRefusesInputsBeyond2To63) {
  // 2^63 + 1 is the smallest magnitude that must be refused. The calls below try it as a
  // coefficient, as the right-hand side and with a negative sign.
  const mpz_class big = (mpz_class(1) << 63) + 1;
  LinearSolution s;
  EXPECT_FALSE(ldesolve::linear::general_internal::solve_linear_machine({big, 3}, 1, &s));
  EXPECT_FALSE(ldesolve::linear::general_internal::solve_linear_machine({3, 5}, big, &s));
  EXPECT_FALSE(ldesolve::linear::general_internal::solve_linear_machine({3, 5, -big}, 1, &s));
  // After three refusals the solution still looks like a newly made one: a refused call must not
  // leave a partial answer behind.
  EXPECT_FALSE(s.solvable);
  EXPECT_TRUE(s.particular.empty());
}

// The dialogue's own definition, run as it states it: the remainder
// sequence of (larger, smaller) under truncating division.
mpz_class reference_signed_gcd(const mpz_class& a, const mpz_class& b) {
  if (a == 0 && b == 0) return 0;
  // Larger and smaller go by signed value, not by magnitude, and this decides the sign of the
  // result. For -6 and 4 the pairs run (4, -6), (-6, 4), (4, -2), (-2, 0), so the answer is -2.
  mpz_class large = a < b ? b : a;
  mpz_class small = a < b ? a : b;
  mpz_class r;
  while (small != 0) {
    // The remainder takes the sign of the dividend, as with the % operator. The two swaps then
    // shift the sequence by one step without copying, and r is left with a value that the next
    // division overwrites.
    mpz_tdiv_r(r.get_mpz_t(), large.get_mpz_t(), small.get_mpz_t());
    large.swap(small);
    small.swap(r);
  }
  return large;
}

TEST(SignedGcd, KnownValues) {
  const struct {
    int line;
    int a;
    int b;
    // Swapping a and b does not change the sign, but moving the minus to the other number can: (2,
    // -3) gives -1 and (3, -2) gives 1.
    int g;
  } cases[] = {
      {__LINE__, 172, 20, 4}, {__LINE__, 20, 172, 4}, {__LINE__, -6, 4, -2}, {__LINE__, 6, -4, 2},
      {__LINE__, -6, -4, -2}, {__LINE__, -5, 5, -5},  {__LINE__, 5, -5, -5}, {__LINE__, 0, -5, -5},
      {__LINE__, -5, 0, -5},  {__LINE__, 0, 5, 5},    {__LINE__, 0, 0, 0},   {__LINE__, 2, -3, -1},
      {__LINE__, 3, -2, 1},   {__LINE__, 6, -3, -3},  {__LINE__, -3, 6, -3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ldesolve::linear::signed_gcd(c.a, c.b), c.g) << "line " << c.line;
  }
}

TEST(SignedGcd, FollowsTheDialoguesSequenceAndTheThirtyTwoBitSolver) {
  for (int a = -40; a <= 40; ++a) {
    for (int b = -40; b <= 40; ++b) {
      const mpz_class g = ldesolve::linear::signed_gcd(a, b);
      ASSERT_EQ(g, reference_signed_gcd(a, b)) << a << ", " << b;
      if (a != 0 || b != 0) {
        ASSERT_EQ(g,
                  ldesolve::solver::gcd(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)))
            << a << ", " << b;
      }
    }
  }
  Random random(12);
  for (int i = 0; i < 3000; ++i) {
    // Every third pair may reach 2000 bits and the others 128, so the lengths fall on both sides
    // of 64 bits.
    const std::uint32_t bits = 1 + random.below(i % 3 == 0 ? 2000 : 128);
    mpz_class a = random.value(bits);
    mpz_class b = random.value(1 + random.below(bits));
    // Makes b exactly -1, -2 or -3 times a, where the division ends early and the sign depends on
    // which number is the multiple: (6, -3) gives -3, but (3, -6) gives 3.
    if (random.below(4) == 0) b = -a * (1 + random.below(3));
    if (random.below(2) == 0) a.swap(b);
    ASSERT_EQ(ldesolve::linear::signed_gcd(a, b), reference_signed_gcd(a, b))
        << a.get_str() << ", " << b.get_str();
  }
}

// x = x0 + k*(b/g), y = y0 - k*(a/g) with every part checked by its own
// arithmetic.
void expect_two_unknown_answer(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                               const ldesolve::linear::TwoUnknownSolution& s) {
  SCOPED_TRACE(a.get_str() + ", " + b.get_str() + ", " + c.get_str());
  // The expected gcd comes from the reference sequence and not from s, so a wrong s.g cannot
  // justify the other fields.
  const mpz_class g = reference_signed_gcd(a, b);
  EXPECT_EQ(s.g, g);
  EXPECT_EQ(s.solvable, g == 0 ? c == 0 : mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t()) != 0);
  // All four numbers must be zero here, even where g divides the coefficients: 4x + 6y = 5 has g =
  // 2, yet b_over_g is expected to be 0 and not 3.
  if (!s.solvable || g == 0) {
    EXPECT_EQ(s.x0, 0);
    EXPECT_EQ(s.y0, 0);
    EXPECT_EQ(s.b_over_g, 0);
    EXPECT_EQ(s.a_over_g, 0);
    return;
  }
  // The quotients are checked by multiplying back, which demands exact division and the right
  // sign. Together the three lines prove the whole family, since a * (b/g) - b * (a/g) = 0.
  EXPECT_EQ(a * s.x0 + b * s.y0, c);
  EXPECT_EQ(s.b_over_g * g, b);
  EXPECT_EQ(s.a_over_g * g, a);
}

TEST(SolveTwoUnknowns, IsTheThirtyTwoBitSolversAnswer) {
  std::mt19937 random(5);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  // An ASSERT in this lambda leaves only the lambda, so the loops below carry on with the next
  // equation after a failure.
  const auto check = [](std::int32_t a, std::int32_t b, std::int32_t c) {
    const ldesolve::solver::Solution d = ldesolve::solver::solve(a, b, c);
    const ldesolve::linear::TwoUnknownSolution s = ldesolve::linear::solve_two_unknowns(a, b, c);
    ASSERT_EQ(s.solvable, d.solvable) << a << " " << b << " " << c;
    ASSERT_EQ(s.g, d.g) << a << " " << b << " " << c;
    if (!d.solvable) return;
    ASSERT_EQ(s.x0, ldesolve::wide::to_mpz(d.x0)) << a << " " << b << " " << c;
    ASSERT_EQ(s.y0, ldesolve::wide::to_mpz(d.y0)) << a << " " << b << " " << c;
    expect_two_unknown_answer(a, b, c, s);
  };
  for (std::int32_t a = -13; a <= 13; ++a) {
    for (std::int32_t b = -13; b <= 13; ++b) {
      for (std::int32_t c = -13; c <= 13; ++c)
        check(a, b, c);
    }
  }
  for (int i = 0; i < 3000; ++i) {
    const std::int32_t a = any(random);
    const std::int32_t b = i % 4 == 0 ? -a : any(random);
    const std::int32_t g = ldesolve::solver::gcd(a, b);
    const std::int32_t c =
        i % 2 == 0 ? static_cast<std::int32_t>(std::int64_t{any(random)} / g * g) : any(random);
    check(a, b, c);
  }
}

// Beyond 64 bits the GMP path answers; up to them the machine path, which
// must give the same answer as GMP's for the same numbers.
TEST(SolveTwoUnknowns, ExactForAnySizeAndTheSameOnBothPaths) {
  using ldesolve::linear::general_internal::Int128;
  Random random(16);
  ldesolve::linear::TwoUnknownSolution machine;
  ldesolve::linear::TwoUnknownSolution gmp;
  // Points the internal functions at the fields of s, so they write their numbers straight into
  // it. The solvable flag is not among the slots: it is their return value and must be stored by
  // the caller.
  const auto slots = [](ldesolve::linear::TwoUnknownSolution& s) {
    return ldesolve::linear::general_internal::PairSlots{&s.g, &s.x0, &s.y0, &s.b_over_g,
                                                         &s.a_over_g};
  };
  for (int i = 0; i < 3000; ++i) {
    const bool small = i % 2 == 0;
    // With at most 62 bits for a and b, c has at most 63, so the small equations stay within a
    // signed 64-bit integer.
    const std::uint32_t bits = 1 + random.below(small ? 62 : 400);
    mpz_class a = random.value(bits);
    mpz_class b = random.below(8) == 0 ? mpz_class(-a) : random.value(bits);
    mpz_class c = random.value(bits + 1);
    const mpz_class g = reference_signed_gcd(a, b);
    if (random.below(2) == 0 && g != 0) c = c / g * g;
    // This comes after c was fitted to g, so c need not be a multiple of the new gcd. g is stale
    // from here on, and expect_two_unknown_answer() works out its own.
    if (random.below(10) == 0) a = 0;
    expect_two_unknown_answer(a, b, c, ldesolve::linear::solve_two_unknowns(a, b, c));
    if (!small || (a == 0 && b == 0)) continue;
    Int128 sa = 0;
    Int128 sb = 0;
    Int128 sc = 0;
    // fits() both tests a value and stores it. The chain stops at the first refusal, so the three
    // copies may be used only once the whole condition holds.
    ASSERT_TRUE(ldesolve::linear::general_internal::fits(a, &sa) &&
                ldesolve::linear::general_internal::fits(b, &sb) &&
                ldesolve::linear::general_internal::fits(c, &sc));
    machine.solvable =
        ldesolve::linear::general_internal::solve_pair_machine(sa, sb, sc, slots(machine));
    gmp.solvable = ldesolve::linear::general_internal::solve_pair_gmp(a, b, c, slots(gmp));
    ASSERT_EQ(machine.solvable, gmp.solvable);
    ASSERT_EQ(machine.g, gmp.g);
    ASSERT_EQ(machine.x0, gmp.x0);
    ASSERT_EQ(machine.y0, gmp.y0);
    ASSERT_EQ(machine.b_over_g, gmp.b_over_g);
    ASSERT_EQ(machine.a_over_g, gmp.a_over_g);
  }
}

// The solver's basis read in any order, entry by entry, is solve_linear()'s.
TEST(LinearSolver, GivesTheBasisOfSolveLinearInAnyOrder) {
  Random random(41);
  Vector a;
  mpz_class c;
  // One solver serves all equations, so each solve() has to replace everything the previous one
  // left.
  ldesolve::linear::LinearSolver solver;
  for (int i = 0; i < 400; ++i) {
    random.equation(random.below(9), 1 + random.below(i % 2 == 0 ? 60 : 200), &a, &c);
    solver.solve(a, c);
    const LinearSolution expected = ldesolve::linear::solve_linear(a, c);
    SCOPED_TRACE("coefficients " + text(a) + ", c = " + c.get_str());
    ASSERT_EQ(solver.solvable(), expected.solvable);
    ASSERT_EQ(solver.gcd(), expected.gcd);
    ASSERT_EQ(solver.particular(), expected.particular);
    // Must hold before the loop below, which uses the solver's size to index the expected basis.
    ASSERT_EQ(solver.basis_size(), expected.basis.size());
    const std::size_t n = a.size();
    // About three reads per entry in random order, so entries are repeated and skipped. An empty
    // basis gives no steps at all, which also keeps below() from being called with 0.
    for (std::size_t step = 0; step < 3 * n * solver.basis_size(); ++step) {
      const std::size_t j = random.below(solver.basis_size());
      const std::size_t k = random.below(n);
      ASSERT_EQ(solver.basis_entry(j, k), expected.basis[j][k]) << j << ", " << k;
    }
  }
}

TEST(SolveLinear, WritesNothing) {
  const auto transcript = testing_support::capture("", [] {
    // Sends error output to wherever standard output goes, so that a message on either stream ends
    // up in the transcript.
    dup2(STDOUT_FILENO, STDERR_FILENO);
    Random random(1);
    Vector a;
    mpz_class c;
    for (int i = 0; i < 50; ++i) {
      random.equation(1 + random.below(6), 1 + random.below(200), &a, &c);
      ldesolve::linear::solve_linear(a, c);
    }
  });
  EXPECT_EQ(transcript.output, "");
}

}  // namespace
