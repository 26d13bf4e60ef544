// Tests of the machine-word routes of the linear library at the limits of
// their words, which 32-bit targets reach through other arithmetic: values
// around 2^31, 2^32, 2^63 and 2^64 in the general solver, the congruence
// solver, the Frobenius number, the counting's 64- and 128-bit tiers, the
// small systems and the written terms, each against answers worked out by
// hand or by GMP in the test.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "linear/congruence.h"
#include "linear/counting.h"
#include "linear/counting_internal.h"
#include "linear/equation.h"
#include "linear/equation_internal.h"
#include "linear/system.h"
#include "linear/system_internal.h"
#include "linear/written.h"
#include "tests/support/congruence_check.h"
#include "tests/support/counting_check.h"
#include "tests/support/general_check.h"
#include "wide/gmp.h"

namespace {

using Vector = std::vector<mpz_class>;
using Matrix = std::vector<Vector>;

mpz_class z(const char* decimal) {
  return mpz_class(decimal);
}

Vector vec(const std::vector<const char*>& decimals) {
  Vector v;
  for (const char* d : decimals)
    v.push_back(z(d));
  return v;
}

mpz_class power_of_two(unsigned long e) {
  mpz_class x;
  mpz_ui_pow_ui(x.get_mpz_t(), 2, e);
  return x;
}

mpz_class binomial(const mpz_class& n, unsigned long k) {
  mpz_class b;
  mpz_bin_ui(b.get_mpz_t(), n.get_mpz_t(), k);
  return b;
}

// ---------------------------------------------------------------------------
// The general solver's words.

TEST(GeneralWords, FitsAndAssignAtTheLimits) {
  using ldesolve::linear::general_internal::Int128;
  const char* values[] = {
      "0",
      "1",
      "-1",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "4294967295",
      "4294967296",
      "-4294967297",
      "9223372036854775807",
      "9223372036854775808",
      "-9223372036854775808",
      "-9223372036854775809",
      "9223372036854775809",
      "18446744073709551615",
      "-18446744073709551616",
      "340282366920938463463374607431768211456",
  };
  for (const char* text : values) {
    SCOPED_TRACE(text);
    const mpz_class x(text);
    Int128 word = 12345;
    const bool fits = ldesolve::linear::general_internal::fits(x, &word);
    EXPECT_EQ(fits, abs(x) <= power_of_two(63));
    if (!fits) {
      EXPECT_TRUE(word == 12345);  // left alone
      continue;
    }
    mpz_class back = 7;
    ldesolve::linear::general_internal::assign(back, word);
    EXPECT_EQ(back, x);
  }
  // assign() takes any 128-bit value, as the echelon form's products are.
  for (const mpz_class& x :
       {mpz_class(power_of_two(127) - 1), mpz_class(-power_of_two(127)),
        mpz_class(power_of_two(64) + 1), mpz_class(-power_of_two(64)), z("-2147483649")}) {
    mpz_class back;
    ldesolve::linear::general_internal::assign(back, ldesolve::wide::get<Int128>(x));
    EXPECT_EQ(back, x);
  }
}

// The dialogue's answer to a*x + b*y = c, by the steps of its remainder
// sequence: one division (|b| divides |a|) leaves x0 = 0 and y0 = c/b; two
// (a = b + 1) leave x0 = c, y0 = -c.
TEST(GeneralWords, TwoUnknownsAtTheLimits) {
  struct Case {
    int line;
    const char* a;
    const char* b;
    const char* c;
    bool solvable;
    const char* gcd;
    const char* x0;
    const char* y0;
    const char* b_over_g;
    const char* minus_a_over_g;
  };
  const Case cases[] = {
      {__LINE__, "4294967296", "1", "9223372036854775807", true, "1", "0", "9223372036854775807",
       "1", "-4294967296"},
      {__LINE__, "-9223372036854775808", "1", "5", true, "1", "0", "5", "1", "9223372036854775808"},
      {__LINE__, "9223372036854775808", "4611686018427387904", "-4611686018427387904", true,
       "4611686018427387904", "0", "-1", "1", "-2"},
      {__LINE__, "4294967297", "4294967296", "1099511627776", true, "1", "1099511627776",
       "-1099511627776", "4294967296", "-4294967297"},
      {__LINE__, "9223372036854775808", "9223372036854775807", "1", true, "1", "1", "-1",
       "9223372036854775807", "-9223372036854775808"},
      {__LINE__, "2147483649", "2147483648", "-9223372036854775808", true, "1",
       "-9223372036854775808", "9223372036854775808", "2147483648", "-2147483649"},
      {__LINE__, "8589934592", "4294967296", "2147483648", false, "4294967296", "", "", "", ""},
      // Beyond 2^63: GMP's route, with the same answer.
      {__LINE__, "18446744073709551616", "1", "7", true, "1", "0", "7", "1",
       "-18446744073709551616"},
      {__LINE__, "9223372036854775809", "9223372036854775808", "1", true, "1", "1", "-1",
       "9223372036854775808", "-9223372036854775809"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const Vector a = {z(k.a), z(k.b)};
    const mpz_class c(k.c);
    const ldesolve::linear::LinearSolution s = ldesolve::linear::solve_linear(a, c);
    EXPECT_EQ(s.solvable, k.solvable);
    EXPECT_EQ(s.gcd, z(k.gcd));
    EXPECT_EQ(general_check::check_exact(a, c, s), "");
    if (!k.solvable) continue;
    EXPECT_EQ(s.particular, vec({k.x0, k.y0}));
    ASSERT_EQ(s.basis.size(), 1U);
    EXPECT_EQ(s.basis[0], vec({k.b_over_g, k.minus_a_over_g}));
    ldesolve::linear::LinearSolution gmp =
        ldesolve::linear::general_internal::solve_linear_gmp(a, c);
    EXPECT_EQ(general_check::check_same(s, gmp), "");
  }
}

// The echelon form on 128-bit words gives GMP's canonical answer for every
// coefficient up to 2^63 in magnitude, and declines beyond.
TEST(GeneralWords, EchelonAtTheLimits) {
  struct Case {
    int line;
    std::vector<const char*> a;
    const char* c;
    bool machine;
  };
  const Case cases[] = {
      {__LINE__,
       {"9223372036854775808", "9223372036854775807", "4611686018427387905"},
       "-9223372036854775808",
       true},
      {__LINE__,
       {"4294967297", "4294967296", "2147483648", "-2147483647"},
       "9223372036854775807",
       true},
      {__LINE__, {"-9223372036854775808", "3", "5"}, "7", true},
      {__LINE__, {"8589934592", "17179869186", "6", "9223372036854775806"}, "1099511627776", true},
      {__LINE__,
       {"9223372036854775808", "9223372036854775808", "-9223372036854775808"},
       "9223372036854775808",
       true},
      {__LINE__, {"4294967296", "4294967296", "4294967298"}, "3", true},  // gcd 2: none
      {__LINE__, {"1", "9223372036854775808", "-9223372036854775808", "2147483648"}, "0", true},
      {__LINE__, {"6700417", "4294967297", "18446744073709551557"}, "-2", false},
      {__LINE__, {"9223372036854775809", "2", "3"}, "1", false},
      {__LINE__, {"3", "5", "7"}, "-9223372036854775809", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const Vector a = vec(k.a);
    const mpz_class c(k.c);
    const ldesolve::linear::LinearSolution s = ldesolve::linear::solve_linear(a, c);
    EXPECT_EQ(general_check::check_exact(a, c, s), "") << general_check::text(s);
    EXPECT_EQ(general_check::check_reduced(a, c, s), "") << general_check::text(s);
    EXPECT_EQ(
        general_check::check_same(s, ldesolve::linear::general_internal::solve_linear_gmp(a, c)),
        "");
    ldesolve::linear::LinearSolution machine;
    EXPECT_EQ(ldesolve::linear::general_internal::solve_linear_machine(a, c, &machine), k.machine);
    if (k.machine) {
      EXPECT_EQ(general_check::check_same(machine, s), "");
    }
  }
}

// ---------------------------------------------------------------------------
// Congruences of up to 64 bits, on words.

TEST(CongruenceWords, ModuliAtTheLimits) {
  struct Case {
    int line;
    const char* a;
    const char* c;
    const char* m;
    bool solvable;
    const char* residue;  // "" where only GMP's inverse below gives it
    const char* modulus;
    const char* gcd;
  };
  const Case cases[] = {
      {__LINE__, "1", "1", "18446744073709551614", true, "1", "18446744073709551614", "1"},
      {__LINE__, "2", "4", "18446744073709551614", true, "2", "9223372036854775807", "2"},
      {__LINE__, "3", "1", "18446744073709551614", true, "6148914691236517205",
       "18446744073709551614", "1"},
      {__LINE__, "4294967296", "1", "4294967297", true, "4294967296", "4294967297", "1"},
      {__LINE__, "2147483648", "5", "2147483647", true, "5", "2147483647", "1"},
      // 2^64 - 1 = (2^32 - 1)(2^32 + 1).
      {__LINE__, "4294967297", "12884901891", "18446744073709551615", true, "3", "4294967295",
       "4294967297"},
      {__LINE__, "4294967297", "1", "18446744073709551615", false, "", "", "4294967297"},
      {__LINE__, "0", "0", "18446744073709551615", true, "0", "1", "18446744073709551615"},
      {__LINE__, "-1", "1", "-18446744073709551615", true, "18446744073709551614",
       "18446744073709551615", "1"},
      {__LINE__, "-18446744073709551615", "-18446744073709551615", "18446744073709551614", true,
       "1", "18446744073709551614", "1"},
      // a = -1 and c = -2 modulo m, with products near 2^128 on the way.
      {__LINE__, "18446744073709551613", "18446744073709551612", "18446744073709551614", true, "2",
       "18446744073709551614", "1"},
      {__LINE__, "18446744073709551615", "18446744073709551614", "18446744073709551557", true, "",
       "18446744073709551557", "1"},
      {__LINE__, "9223372036854775808", "-9223372036854775807", "18446744073709551615", true, "",
       "18446744073709551615", "1"},
      // Of 65 bits: GMP's route.
      {__LINE__, "1", "18446744073709551616", "18446744073709551615", true, "1",
       "18446744073709551615", "1"},
      {__LINE__, "1", "5", "18446744073709551616", true, "5", "18446744073709551616", "1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const ldesolve::linear::LinearCongruence e{z(k.a), z(k.c), z(k.m)};
    ldesolve::linear::CongruenceObstacle why;
    const ldesolve::linear::Congruence s = ldesolve::linear::solve_congruence(e.a, e.c, e.m, &why);
    EXPECT_EQ(why.gcd, z(k.gcd));
    ASSERT_EQ(s.solvable, k.solvable) << congruence_check::text(s);
    if (!k.solvable) {
      EXPECT_EQ(why.kind, ldesolve::linear::CongruenceObstacle::Kind::kNotDivisible);
      continue;
    }
    EXPECT_EQ(s.modulus, z(k.modulus));
    // The residue by the theorem: (c/g) * (a/g)^-1 modulo |m|/g.
    const mpz_class g = z(k.gcd);
    const mpz_class n = abs(e.m) / g;
    mpz_class inverse = 0;
    if (n != 1) {
      mpz_class a_mod = e.a / g;
      ASSERT_NE(mpz_invert(inverse.get_mpz_t(), a_mod.get_mpz_t(), n.get_mpz_t()), 0);
    }
    mpz_class residue = e.c / g * inverse;
    mpz_fdiv_r(residue.get_mpz_t(), residue.get_mpz_t(), n.get_mpz_t());
    EXPECT_EQ(s.residue, residue) << congruence_check::text(s);
    if (*k.residue != '\0') {
      EXPECT_EQ(s.residue, z(k.residue));
    }
    EXPECT_TRUE(congruence_check::satisfies(e, s.residue));
    EXPECT_TRUE(congruence_check::satisfies(e, s.residue + s.modulus));
  }
}

TEST(CongruenceWords, SystemOfModuliNear64Bits) {
  // 2^64 - 2 = 2 * 7^2 * 73 * 127 * 337 * 92737 * 649657 and 2^32 + 1 =
  // 641 * 6700417 share nothing; 2^64 - 1 shares 2^32 + 1 with the second.
  const std::vector<ldesolve::linear::LinearCongruence> system = {
      {1, 1, z("18446744073709551614")},
      {3, 1, z("4294967297")},
      {z("4294967297"), z("8589934594"), z("18446744073709551615")},
  };
  const ldesolve::linear::Congruence s = ldesolve::linear::solve_congruences(system);
  // The third is x ≡ 2 (mod 2^32 - 1), and 2^32 - 1 = 3 * 5 * 17 * 257 *
  // 65537: the three moduli are coprime, so the solutions are one class
  // modulo their product.
  const mpz_class product = z("18446744073709551614") * z("4294967297") * z("4294967295");
  mpz_class lcm = 1;
  for (const char* m : {"18446744073709551614", "4294967297", "4294967295"})
    mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), z(m).get_mpz_t());
  ASSERT_EQ(lcm, product);
  EXPECT_EQ(congruence_check::check_class(system, s, product), "") << congruence_check::text(s);
}

// ---------------------------------------------------------------------------
// The Frobenius number on words, against Roberts' formula for arithmetic
// sequences a, a + d, ..., a + s*d with gcd(a, d) = 1:
//   (floor((a - 2)/s) + 1) * a + (d - 1)(a - 1) - 1.

mpz_class roberts(const mpz_class& a, const mpz_class& d, unsigned long s) {
  mpz_class q = (a - 2) / s;  // a >= 2
  return (q + 1) * a + (d - 1) * (a - 1) - 1;
}

TEST(FrobeniusWords, ArithmeticSequencesBeyond32Bits) {
  struct Case {
    int line;
    const char* a;
    const char* d;
    unsigned long s;
    const char* expected;  // "" where only the formula gives it
  };
  const Case cases[] = {
      {__LINE__, "4", "3", 2, "13"},
      {__LINE__, "6", "199800000064201", 3, "999000000321011"},
      {__LINE__, "1000", "1000000000001", 2, "999000000499999"},
      {__LINE__, "3", "4294967296", 2, "8589934592"},  // 3, 2^32 + 3, 2^33 + 3
      {__LINE__, "65537", "4294967297", 3, "281476408431957"},
      {__LINE__, "65537", "1099511627779", 5, "72057594897118003"},
      // m times the largest just below 2^63, the words' last: 4.6e18.
      {__LINE__, "7", "329406144173384850", 2, "1976436865040309114"},
      // Beyond: GMP's route.
      {__LINE__, "7", "4611686018427387905", 2, ""},
      {__LINE__, "5", "18446744073709551617", 4, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const mpz_class a(k.a);
    const mpz_class d(k.d);
    Vector coefficients;
    for (unsigned long i = k.s + 1; i-- > 0;)  // the largest first: the order is free
      coefficients.push_back(a + i * d);
    const mpz_class expected = roberts(a, d, k.s);
    if (*k.expected != '\0') {  // the formula, by hand
      ASSERT_EQ(expected, z(k.expected));
    }
    EXPECT_EQ(ldesolve::linear::frobenius_number(coefficients), expected);
  }
}

// ---------------------------------------------------------------------------
// The counting's words.

// n copies of a for c = a*k: the compositions of k into n parts,
// C(k + n - 1, n - 1); none for c = a*k + 1 when a > 1.
TEST(CountingWords, DynamicProgramAtEachTierBoundary) {
  struct Case {
    int line;
    unsigned long a;
    std::size_t n;
    unsigned long k;
  };
  // The program's values are bounded by (c/a + 1)^(n-1), which picks the
  // words: five ones to 65534 bound them below 2^64, the last that 64 bits
  // take, and to 65535 by 2^64, the first that goes to 128 bits; nine ones
  // do the same at 2^128, where GMP's integers take over.
  const Case cases[] = {
      {__LINE__, 1, 5, 65534},  {__LINE__, 1, 5, 65535}, {__LINE__, 1, 9, 65534},
      {__LINE__, 1, 9, 65535},  {__LINE__, 1, 12, 1000}, {__LINE__, 3, 12, 600},
      {__LINE__, 1, 20, 3000},  {__LINE__, 7, 4, 5000},  {__LINE__, 65537, 3, 40},
      {__LINE__, 2, 2, 100000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const Vector a(k.n, mpz_class(k.a));
    const mpz_class c = mpz_class(k.a) * k.k;
    const mpz_class expected = binomial(mpz_class(k.k) + (k.n - 1), k.n - 1);
    EXPECT_EQ(ldesolve::linear::counting_internal::count_by_dynamic_program(a, c, nullptr),
              expected);
    if (k.a > 1) {
      EXPECT_EQ(ldesolve::linear::counting_internal::count_by_dynamic_program(a, c + 1, nullptr),
                0);
    }
  }
  // The counts themselves come near 2^64 in 64 bits, and pass 2^64 and
  // 2^128 in the wider tiers.
  EXPECT_GT(binomial(65538, 4), power_of_two(59));
  EXPECT_GT(binomial(65542, 8), power_of_two(112));
  EXPECT_GT(binomial(3019, 19), power_of_two(160));
}

TEST(CountingWords, CoefficientsAndRightSidesBeyondWords) {
  using ldesolve::linear::counting_internal::count_by_dynamic_program;
  // A coefficient above c takes no value but 0, whatever its low bits.
  EXPECT_EQ(count_by_dynamic_program(vec({"1", "4294967297"}), 1000, nullptr), 1);
  EXPECT_EQ(
      count_by_dynamic_program(vec({"2", "18446744073709551618", "4294967298"}), 1000, nullptr), 1);
  // 3x + 5z = 999: z = 3t with 15t <= 999, 67 of them.
  EXPECT_EQ(count_by_dynamic_program(vec({"3", "8589934595", "5"}), 999, nullptr), 67);
  for (const char* c : {"4611686018427387905", "18446744073709551616", "18446744073709551621",
                        "340282366920938463463374607431768211457"}) {
    SCOPED_TRACE(c);
    EXPECT_THROW(count_by_dynamic_program(vec({"1", "2"}), z(c), nullptr), std::length_error);
  }
  // A coefficient of more than 32 bits but up to c would have a ring of
  // that many values.
  EXPECT_THROW(count_by_dynamic_program(vec({"1", "4294967297"}), z("4294967301"), nullptr),
               std::length_error);
  // A c of more than 32 bits is run to in full: the first report, after
  // 2^16 values, gives the fraction of c done (and stops the program).
  for (const char* c : {"4294967301", "4611686018427387904"}) {
    SCOPED_TRACE(c);
    double reported = -1;
    const ldesolve::linear::Progress stop = [&reported](double done) {
      reported = done;
      return false;
    };
    EXPECT_THROW(count_by_dynamic_program(vec({"1", "2"}), z(c), stop),
                 ldesolve::linear::Cancelled);
    EXPECT_DOUBLE_EQ(reported, 65535.0 / z(c).get_d());
  }
}

// The count of x1 + x2 + x3 + L*y = c: with t = c - L*y = L*u + r, the sum
// over u = 0..K (K = c div L, r = c mod L) of (t + 1)(t + 2)/2, that is
//   (L^2 S2 + L (2r + 3) S1 + (r + 1)(r + 2) S0) / 2
// with S0 = K + 1, S1 = K(K + 1)/2 and S2 = K(K + 1)(2K + 1)/6.
mpz_class three_ones_and(unsigned long l, const mpz_class& c) {
  const mpz_class k = c / l;
  const mpz_class r = c % l;
  const mpz_class s0 = k + 1;
  const mpz_class s1 = k * (k + 1) / 2;
  const mpz_class s2 = k * (k + 1) * (2 * k + 1) / 6;
  return (mpz_class(l) * l * s2 + mpz_class(l) * (2 * r + 3) * s1 + (r + 1) * (r + 2) * s0) / 2;
}

TEST(CountingWords, QuasiPolynomialFarBeyondWords) {
  // The formula itself, against the generating function.
  for (unsigned long l : {1UL, 2UL, 3UL, 1000UL}) {
    const Vector series = counting_check::generating_function({1, 1, 1, mpz_class(l)}, 60);
    for (unsigned long c = 0; c <= 60; ++c)
      ASSERT_EQ(three_ones_and(l, c), series[c]) << l << " " << c;
  }
  const char* sides[] = {"4294967297",           "8589934593",
                         "1099511627779",        "9223372036854775807",
                         "18446744073709551617", "1000000000000000000000000000001"};
  for (unsigned long l : {1UL, 2UL, 3UL, 1000UL}) {
    const Vector a = {1, 1, 1, mpz_class(l)};
    for (const char* side : sides) {
      SCOPED_TRACE(std::to_string(l) + " " + side);
      const mpz_class c(side);
      const mpz_class expected = three_ones_and(l, c);
      EXPECT_EQ(ldesolve::linear::counting_internal::choose_method(a, c),
                ldesolve::linear::counting_internal::Method::kQuasiPolynomial);
      EXPECT_EQ(ldesolve::linear::counting_internal::count_by_quasi_polynomial(a, c, nullptr),
                expected);
      EXPECT_EQ(ldesolve::linear::count_nonnegative(a, c), expected);
    }
  }
  // Four ones: C(c + 3, 3).
  const mpz_class c("18446744073709551621");
  EXPECT_EQ(ldesolve::linear::count_nonnegative({1, 1, 1, 1}, c), binomial(c + 3, 3));
}

// ---------------------------------------------------------------------------
// The small systems' words.

struct SystemCase {
  int line;
  std::vector<std::vector<const char*>> rows;
  std::vector<const char*> rhs;
  bool solvable;
  std::size_t rank;
  std::vector<const char*> particular;
  std::vector<std::vector<const char*>> basis;
};

// The system in words, as solve_system() makes it, when every entry fits.
bool to_words(const Matrix& rows, const Vector& rhs, ldesolve::linear::SmallSystem* small) {
  small->equations = rows.size();
  small->unknowns = rows[0].size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      if (!ldesolve::wide::get_if_fits(rows[i][j], &small->rows[i][j])) return false;
    if (!ldesolve::wide::get_if_fits(rhs[i], &small->rhs[i])) return false;
  }
  return true;
}

// The answers are unique: each kernel here has one primitive vector, whose
// first non-zero entry is positive, and each particular solution is the
// one nearest to the kernel's orthogonal plane (a solution minus the
// rounded multiple of that vector, worked out by hand).
TEST(SystemWords, EntriesAtTheLimits) {
  const SystemCase cases[] = {
      {__LINE__,
       {{"1", "-1073741824"}, {"0", "1"}},
       {"0", "1073741824"},
       true,
       2,
       {"1152921504606846976", "1073741824"},
       {}},
      {__LINE__, {{"2"}}, {"9223372036854775806"}, true, 1, {"4611686018427387903"}, {}},
      {__LINE__, {{"4294967296"}}, {"9223372032559808512"}, true, 1, {"2147483647"}, {}},
      {__LINE__, {{"3"}}, {"9223372036854775807"}, false, 1, {}, {}},
      {__LINE__, {{"1"}}, {"-9223372036854775808"}, true, 1, {"-9223372036854775808"}, {}},
      {__LINE__,
       {{"1", "2147483648"}},
       {"4611686018427387904"},
       true,
       1,
       {"0", "2147483648"},
       {{"2147483648", "-1"}}},
      {__LINE__,
       {{"1", "4611686018427387904"}},
       {"4611686018427387904"},
       true,
       1,
       {"0", "1"},
       {{"4611686018427387904", "-1"}}},
      {__LINE__,
       {{"4294967296", "4294967297"}},
       {"1"},
       true,
       1,
       {"-1", "1"},
       {{"4294967297", "-4294967296"}}},
      {__LINE__,
       {{"1", "0", "-2147483648"}, {"0", "1", "-2147483648"}},
       {"0", "0"},
       true,
       2,
       {"0", "0", "0"},
       {{"2147483648", "2147483648", "1"}}},
      {__LINE__,
       {{"1", "0"}, {"0", "1"}},
       {"9223372036854775807", "-9223372036854775807"},
       true,
       2,
       {"9223372036854775807", "-9223372036854775807"},
       {}},
      // Beyond words: GMP alone.
      {__LINE__, {{"1"}}, {"9223372036854775808"}, true, 1, {"9223372036854775808"}, {}},
      {__LINE__, {{"18446744073709551616"}}, {"36893488147419103232"}, true, 1, {"2"}, {}},
  };
  for (const SystemCase& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    Matrix rows;
    for (const auto& row : k.rows)
      rows.push_back(vec(row));
    const Vector rhs = vec(k.rhs);
    Matrix basis;
    for (const auto& v : k.basis)
      basis.push_back(vec(v));
    // The table itself: a solution, and kernel vectors.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (k.solvable) {
        ASSERT_EQ(general_check::dot(rows[i], vec(k.particular)), rhs[i]);
      }
      for (const Vector& v : basis)
        ASSERT_EQ(general_check::dot(rows[i], v), 0);
    }
    const ldesolve::linear::SystemSolution s = ldesolve::linear::solve_system(rows, rhs);
    ASSERT_EQ(s.solvable, k.solvable);
    EXPECT_EQ(s.rank, k.rank);
    if (k.solvable) {
      EXPECT_EQ(s.particular, vec(k.particular));
    }
    EXPECT_EQ(s.basis, basis);

    // The words give the same, or decline.
    ldesolve::linear::SmallSystem small;
    if (!to_words(rows, rhs, &small)) continue;
    ldesolve::linear::SmallSolution words;
    if (!ldesolve::linear::solve_small_system(small, &words)) continue;
    EXPECT_EQ(words.solvable, k.solvable);
    EXPECT_EQ(words.rank, k.rank);
    const std::size_t n = rows[0].size();
    if (k.solvable) {
      for (std::size_t j = 0; j < n; ++j)
        EXPECT_EQ(ldesolve::wide::to_mpz(words.particular[j]), s.particular[j]) << j;
    }
    ASSERT_EQ(words.basis_size, basis.size());
    for (std::size_t b = 0; b < basis.size(); ++b)
      for (std::size_t j = 0; j < n; ++j)
        EXPECT_EQ(ldesolve::wide::to_mpz(words.basis[b][j]), basis[b][j]) << b << " " << j;
  }
}

// Which equations the words answer does not depend on the target: their
// checks of every 128-bit step are exact. Either way, solve_system()
// answers.
TEST(SystemWords, DeclinesWhereAStepOutgrows128Bits) {
  struct Case {
    int line;
    std::vector<const char*> a;
    const char* c;
    bool answered;
  };
  const Case cases[] = {
      {__LINE__, {"1", "2147483648"}, "4611686018427387904", true},
      {__LINE__, {"4294967296", "4294967297"}, "1", true},
      {__LINE__, {"1", "4611686018427387904"}, "4611686018427387904", true},
      // The kernel vector (2^63, 2^63 - 1) has an entry beyond words.
      {__LINE__, {"9223372036854775807", "-9223372036854775808"}, "-9223372036854775808", false},
      // A kernel of (-2^62, 1, 0) and (1 - 2^62, 0, 1): the Gram
      // determinant of the two, |b0|^2 |b1|^2 - <b0, b1>^2, passes through
      // a product of about 2^248.
      {__LINE__, {"1", "4611686018427387904", "4611686018427387903"}, "0", false},
      {__LINE__, {"1", "-4611686018427387904", "4611686018427387903"}, "5", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const Vector a = vec(k.a);
    const Matrix rows = {a};
    const Vector rhs = {z(k.c)};
    ldesolve::linear::SmallSystem small;
    ASSERT_TRUE(to_words(rows, rhs, &small));
    ldesolve::linear::SmallSolution words;
    EXPECT_EQ(ldesolve::linear::solve_small_system(small, &words), k.answered);
    const ldesolve::linear::SystemSolution s = ldesolve::linear::solve_system(rows, rhs);
    ASSERT_TRUE(s.solvable);
    EXPECT_EQ(s.rank, 1U);
    EXPECT_EQ(general_check::dot(a, s.particular), rhs[0]);
    EXPECT_TRUE(general_check::spans_solutions(a, s.basis)) << general_check::text(s.basis);
  }
}

// GMP alone is chosen while n^3 times the widest entry's bits stays within
// 2048, which products of sizes would get wrong where they wrap: 2048^3 is
// 2^33, and 12^3 * 2485514 is 2^32 + 896.
TEST(SystemWords, RouteChoiceAtTheSizeLimits) {
  struct Case {
    int line;
    std::size_t n;
    std::size_t bits;
    bool exact;
  };
  const Case cases[] = {
      {__LINE__, 1, 2048, true},      {__LINE__, 1, 2049, false},
      {__LINE__, 3, 75, true},        {__LINE__, 3, 76, false},
      {__LINE__, 5, 16, true},        {__LINE__, 5, 17, false},
      {__LINE__, 6, 9, true},         {__LINE__, 6, 10, false},
      {__LINE__, 12, 1, true},        {__LINE__, 13, 1, false},
      {__LINE__, 12, 2485514, false}, {__LINE__, 2048, 1, false},
      {__LINE__, 1626, 1, false},     {__LINE__, std::size_t{1} << 22, 1, false},
      {__LINE__, 65536, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    EXPECT_EQ(ldesolve::linear::system_internal::exact_route_is_faster(k.n, k.bits), k.exact);
  }
}

// ---------------------------------------------------------------------------
// Written terms of up to 18 digits, summed on words.

// The text with every number written with leading zeros to 20 digits,
// which the reader takes by GMP's own decimal reading.
std::string padded(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
      ++end;
    out += std::string(20 - (end - i), '0') + text.substr(i, end - i);
    i = end;
  }
  return out;
}

TEST(WrittenWords, TermsBeyond32Bits) {
  struct Case {
    int line;
    const char* text;
    std::vector<const char*> coefficients;
    const char* c;
    const char* modulus;
  };
  const Case cases[] = {
      {__LINE__, "2147483648x = 4294967296", {"2147483648"}, "4294967296", "0"},
      {__LINE__,
       "10000000000x + 999999999999999999y - 4294967296 = -2147483649z",
       {"10000000000", "999999999999999999", "2147483649"},
       "4294967296",
       "0"},
      {__LINE__,
       "999999999999999999a + 999999999999999999a - 999999999999999999 = 0",
       {"1999999999999999998"},
       "999999999999999999",
       "0"},
      {__LINE__,
       "-4294967295x ≡ 922337203685477580 (mod 18446744073709551614)",
       {"-4294967295"},
       "922337203685477580",
       "18446744073709551614"},
      {__LINE__,
       "x - 123456789012345678 - 876543210987654322 = 0",
       {"1"},
       "1000000000000000000",
       "0"},
      {__LINE__, "-2147483648x - 2147483648x = -4294967297", {"-4294967296"}, "-4294967297", "0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    for (const std::string& text : {std::string(k.text), padded(k.text)}) {
      SCOPED_TRACE(text);
      const ldesolve::linear::WrittenParse p = ldesolve::linear::parse_written(text);
      ASSERT_TRUE(p.ok) << p.error.message;
      ASSERT_EQ(p.system.relations.size(), 1U);
      const ldesolve::linear::WrittenRelation& r = p.system.relations[0];
      EXPECT_EQ(r.coefficients, vec(k.coefficients));
      EXPECT_EQ(r.c, z(k.c));
      EXPECT_EQ(r.modulus, z(k.modulus));
    }
  }
}

}  // namespace
