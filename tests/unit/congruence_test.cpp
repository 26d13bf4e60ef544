// Tests of solve_congruence() and solve_congruences(): known answers and
// obstacles, every small congruence and many small systems against brute
// force, and large systems of every shape against independent arithmetic.
#include "linear/congruence.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/congruence_check.h"

namespace {

using ldesolve::linear::Congruence;
using ldesolve::linear::CongruenceObstacle;
using ldesolve::linear::LinearCongruence;
using Kind = CongruenceObstacle::Kind;
using System = std::vector<LinearCongruence>;

// The x in [0, period) that solve every congruence, period a multiple of
// every modulus.
std::vector<int> brute_force(const System& system, int period) {
  // Solutions are collected in increasing order of x. expect_brute_force compares them as a vector
  // with its own increasing list, so the scan must keep this order.
  std::vector<int> solutions;
  for (int x = 0; x < period; ++x) {
    bool all = true;
    for (const LinearCongruence& e : system)
      all = all && congruence_check::satisfies(e, x);
    if (all) solutions.push_back(x);
  }
  return solutions;
}

// The answer holds exactly the brute-force solutions in [0, period).
void expect_brute_force(const System& system, const Congruence& s, int period) {
  // Because period is a multiple of every modulus, adding period to a solution gives another one.
  // The window [0, period) therefore decides the whole question: if it holds no solution, no
  // integer is one, and the system must be reported unsolvable.
  const std::vector<int> solutions = brute_force(system, period);
  if (solutions.empty()) {
    EXPECT_FALSE(s.solvable);
    return;
  }
  ASSERT_TRUE(s.solvable);
  // This must come before the loop, which divides by s.modulus and would divide by zero on an
  // empty answer. A modulus of at most period also ensures that the class has a member in the
  // window.
  ASSERT_TRUE(s.modulus > 0 && s.modulus <= period);
  std::vector<int> members;
  // The difference x - residue can be negative, but a remainder of zero means a multiple whatever
  // the sign. For 6x = 4 mod 10 the answer 4 mod 5 gives the members 4 and 9, and 24 and 54 both
  // leave 4 modulo 10.
  for (int x = 0; x < period; ++x)
    if (mpz_class(x - s.residue) % s.modulus == 0) members.push_back(x);
  EXPECT_EQ(members, solutions);
}

// Each row is solved twice, with and without the obstacle argument. Asking for the reason must not
// change the class returned.
TEST(SolveCongruence, KnownAnswers) {
  struct Case {
    int line;
    int a, c, m;
    bool solvable;
    // The unsolvable rows expect residue 0 and modulus 0, so a modulus of 0 marks the empty class.
    // The gcd is that of a and m, and is expected whether or not the congruence has a solution.
    int residue, modulus, gcd;
  };
  // The first row, traced: gcd(6, 10) = 2 divides 4, leaving 3x = 2 mod 5; the inverse of 3 is 2,
  // so x = 4 mod 5. With a = 0 the gcd is |m| itself: c = 10 is a multiple of 5 and every x
  // solves, written 0 mod 1, while c = 3 has no solution.
  const Case cases[] = {
      {__LINE__, 6, 4, 10, true, 4, 5, 2},
      {__LINE__, 3, 1, 7, true, 5, 7, 1},  // the inverse of 3
      {__LINE__, 3, 1, -7, true, 5, 7, 1},
      {__LINE__, -3, 1, 7, true, 2, 7, 1},
      {__LINE__, 3, -1, 7, true, 2, 7, 1},
      {__LINE__, 10, 3, 7, true, 1, 7, 1},
      {__LINE__, 6, 5, 10, false, 0, 0, 2},
      {__LINE__, 4, 2, 8, false, 0, 0, 4},
      {__LINE__, 0, 0, 5, true, 0, 1, 5},
      {__LINE__, 0, 10, 5, true, 0, 1, 5},
      {__LINE__, 0, 3, 5, false, 0, 0, 5},
      {__LINE__, 15, 30, 5, true, 0, 1, 5},
      {__LINE__, 1, 123, 10, true, 3, 10, 1},
      {__LINE__, 1, -1, 10, true, 9, 10, 1},
      {__LINE__, 7, 3, 1, true, 0, 1, 1},
      {__LINE__, 7, 3, -1, true, 0, 1, 1},
      {__LINE__, 12, 18, 30, true, 4, 5, 6},
  };
  for (const Case& k : cases) {
    // All rows share the same EXPECT lines, so the trace names the table row that failed.
    SCOPED_TRACE("line " + std::to_string(k.line));
    CongruenceObstacle why;
    const Congruence s = ldesolve::linear::solve_congruence(k.a, k.c, k.m, &why);
    EXPECT_EQ(s.solvable, k.solvable);
    EXPECT_EQ(s.residue, k.residue);
    EXPECT_EQ(s.modulus, k.modulus);
    EXPECT_EQ(why.gcd, k.gcd);
    EXPECT_EQ(why.kind, k.solvable ? Kind::kNone : Kind::kNotDivisible);
    const Congruence plain = ldesolve::linear::solve_congruence(k.a, k.c, k.m);
    EXPECT_EQ(plain.residue, s.residue);
    EXPECT_EQ(plain.modulus, s.modulus);
  }
}

// A zero modulus must be refused wherever it stands, so the systems put it after a valid one. The
// last call has two residues but one modulus, and such unequal lengths are refused with the same
// exception type.
TEST(SolveCongruence, ModulusZeroIsRefused) {
  EXPECT_THROW(ldesolve::linear::solve_congruence(3, 1, 0), std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::solve_congruences(System{{1, 2, 3}, {1, 2, 0}}),
               std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::solve_congruences({2, 1}, {3, 0}), std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::solve_congruences({2, 1}, {3}), std::invalid_argument);
}

TEST(SolveCongruence, EverySmallCongruenceAgainstBruteForce) {
  // The ranges of a and c go one beyond the largest modulus, so coefficients equal to m, larger
  // than m and of either sign are all met unreduced. That makes 24 * 27 * 27 = 17496 congruences.
  for (int m = -12; m <= 12; ++m) {
    if (m == 0) continue;
    for (int a = -13; a <= 13; ++a) {
      for (int c = -13; c <= 13; ++c) {
        SCOPED_TRACE(std::to_string(a) + "*x = " + std::to_string(c) + " mod " + std::to_string(m));
        CongruenceObstacle why;
        const Congruence s = ldesolve::linear::solve_congruence(a, c, m, &why);
        // The period has to be positive, so a negative modulus is passed by its absolute value;
        // the solutions are the same for m and -m.
        expect_brute_force({{a, c, m}}, s, m < 0 ? -m : m);
        EXPECT_EQ(congruence_check::check_single({a, c, m}, s, why), "");
      }
    }
  }
}

// A random source over GMP's generator. The seed is fixed by each test, so a failure comes back on
// the next run; the draws share one state, so adding or moving a draw changes every case after it.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(gmp_randinit_default) { state_.seed(seed); }
  // Gives 0 to n - 1, so n must be at least 1.
  int below(int n) { return static_cast<int>(mpz_class(state_.get_z_range(n)).get_si()); }
  // Both ends are included: between(60, 66) is 60 + below(7).
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  // The number is below 2^n but may be shorter than n bits, and may be 0. Callers that need a
  // nonzero factor or modulus add 1 or use exact_bits.
  mpz_class bits(std::uint32_t n) { return state_.get_z_bits(n); }
  // A number of exactly n bits.
  mpz_class exact_bits(std::uint32_t n) {
    // Setting bit n - 1 fixes the length and leaves the lower bits random: for n = 3 a draw of 0
    // to 7 becomes 4 to 7. n must be at least 1.
    mpz_class x = bits(n);
    mpz_setbit(x.get_mpz_t(), n - 1);
    return x;
  }
  mpz_class prime(std::uint32_t n) {
    // The search goes upwards from a number of n bits and skips the number itself, so the prime
    // can be one bit longer: from 7, of three bits, it reaches 11, of four.
    mpz_class p = exact_bits(n);
    mpz_nextprime(p.get_mpz_t(), p.get_mpz_t());
    return p;
  }

 private:
  gmp_randclass state_;
};

TEST(SolveCongruence, LargeAgainstIndependentArithmetic) {
  Random random(7);
  for (int i = 0; i < 300; ++i) {
    // Often a common factor of a and m, and a c that it divides or not.
    const mpz_class factor = random.below(3) == 0 ? mpz_class(1) : random.bits(300) + 1;
    // exact_bits keeps the modulus away from 0, which the solver refuses. The factor goes into
    // both a and m, so it always divides their gcd.
    LinearCongruence e{random.bits(1000) * factor, random.bits(1000),
                       random.exact_bits(1000) * factor};
    // When c takes the factor too, that part of the gcd cannot be an obstacle. Without it a large
    // factor will rarely divide c, so both outcomes are met.
    if (random.below(2) == 0) e.c *= factor;
    if (random.below(2) == 0) e.m = -e.m;
    if (random.below(2) == 0) e.a = -e.a;
    CongruenceObstacle why;
    const Congruence s = ldesolve::linear::solve_congruence(e.a, e.c, e.m, &why);
    EXPECT_EQ(congruence_check::check_single(e, s, why), "") << congruence_check::text(e);
  }
}

// Numbers of 60 to 66 bits go on either side of the machine-integer path's
// limit of 64 bits; each answer is checked independently either way.
TEST(SolveCongruence, AroundTheMachineIntegerLimit) {
  Random random(13);
  // The largest value that 64 bits hold, 2^64 - 1; the table below uses it and its neighbours as
  // coefficient, right-hand side and modulus.
  const mpz_class top = (mpz_class(1) << 64) - 1;
  std::vector<LinearCongruence> cases = {
      {top, 1, top - 1}, {top - 1, top, top},   {-top, top, -top}, {0, top, top},
      {top, 0, 1},       {2, top - 1, top - 1}, {1, -top, top},    {3, 1, (mpz_class(1) << 64) + 1},
  };
  for (int i = 0; i < 2000; ++i) {
    // Each call draws a new length, so in one congruence some of the numbers may fit 64 bits while
    // others do not.
    const auto bits = [&] { return static_cast<std::uint32_t>(random.between(60, 66)); };
    const mpz_class factor = random.below(2) == 0 ? mpz_class(1) : random.bits(20) + 1;
    // The added 1 keeps the modulus nonzero. With a factor of up to 2^20, a can grow to 86 bits.
    LinearCongruence e{random.bits(bits()) * factor, random.bits(bits()), random.bits(bits()) + 1};
    // If m takes the factor as well, it is common to a and m; if not, it only makes a longer.
    if (random.below(2) == 0) e.m *= factor;
    if (random.below(2) == 0) e.c = -e.c;
    if (random.below(2) == 0) e.a = -e.a;
    if (random.below(2) == 0) e.m = -e.m;
    cases.push_back(e);
  }
  for (const LinearCongruence& e : cases) {
    CongruenceObstacle why;
    const Congruence s = ldesolve::linear::solve_congruence(e.a, e.c, e.m, &why);
    EXPECT_EQ(congruence_check::check_single(e, s, why), "") << congruence_check::text(e);
  }
}

// Builds x = r[i] mod m[i] as congruences with a = 1. Both lists must have the same length, since
// m is read at every index of r. Signs are passed on as given.
System residues(const std::vector<int>& r, const std::vector<int>& m) {
  System system;
  for (std::size_t i = 0; i < r.size(); ++i)
    system.push_back({1, r[i], m[i]});
  return system;
}

TEST(SolveCongruences, KnownAnswersAndObstacles) {
  struct Case {
    int line;
    System system;
    bool solvable;
    int residue, modulus;
    // Solvable rows leave this as a fresh obstacle, and all of its fields are compared, so solving
    // a system must leave no trace of a partial conflict behind.
    CongruenceObstacle why;
  };
  // The arguments are the two indices, the gcd of the two moduli, then residue and modulus of the
  // first congruence and of the second. In differ(0, 1, 2, 1, 4, 2, 6), 1 mod 4 and 2 mod 6 clash
  // because 1 and 2 differ modulo gcd(4, 6) = 2.
  auto differ = [](std::size_t i, std::size_t j, int g, int r, int n, int s, int k) {
    return CongruenceObstacle{Kind::kResiduesDiffer, i, j, g, r, n, s, k};
  };
  // Only the index and gcd(a, m) have a meaning here, so the second index and both residue classes
  // are expected to be 0.
  auto not_divisible = [](std::size_t i, int g) {
    return CongruenceObstacle{Kind::kNotDivisible, i, 0, g, 0, 0, 0, 0};
  };
  // The rows cover the empty system, which every integer solves and which is written 0 mod 1, as
  // well as repeated and negative moduli. In the row with {6, 5, 10}, gcd(6, 10) = 2 does not
  // divide 5, so the second congruence fails alone, at index 1, whatever the others say.
  const Case cases[] = {
      {__LINE__, residues({2, 3, 2}, {3, 5, 7}), true, 23, 105, {}},
      {__LINE__, residues({1, 3}, {4, 6}), true, 9, 12, {}},
      {__LINE__, residues({1, 2}, {4, 6}), false, 0, 0, differ(0, 1, 2, 1, 4, 2, 6)},
      {__LINE__, {}, true, 0, 1, {}},
      {__LINE__, residues({5}, {-7}), true, 5, 7, {}},
      {__LINE__, residues({-1, 7}, {10, 1}), true, 9, 10, {}},
      {__LINE__, residues({3, 3, 3}, {6, 6, 4}), true, 3, 12, {}},
      // 6x ≡ 4 (mod 10) and 3x ≡ 1 (mod 7): x ≡ 4 (mod 5) and x ≡ 5 (mod 7).
      {__LINE__, {{6, 4, 10}, {3, 1, 7}}, true, 19, 35, {}},
      {__LINE__, {{0, 0, 5}, {2, 1, 3}}, true, 2, 3, {}},
      {__LINE__, {{1, 1, 3}, {6, 5, 10}, {1, 2, 4}}, false, 0, 0, not_divisible(1, 2)},
      {__LINE__, {{1, 0, 2}, {0, 1, 3}}, false, 0, 0, not_divisible(1, 3)},
      // The second contradicts nothing; the third contradicts the first.
      {__LINE__, residues({0, 1, 2}, {3, 5, 6}), false, 0, 0, differ(0, 2, 3, 0, 3, 2, 6)},
      {__LINE__, residues({1, 0, 1}, {5, 2, 4}), false, 0, 0, differ(1, 2, 2, 0, 2, 1, 4)},
      // Reduced forms are reported: 2x ≡ 2 (mod 8) is x ≡ 1 (mod 4).
      {__LINE__, {{2, 2, 8}, {1, 0, -6}}, false, 0, 0, differ(0, 1, 2, 1, 4, 0, 6)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    CongruenceObstacle why;
    const Congruence s = ldesolve::linear::solve_congruences(k.system, &why);
    EXPECT_EQ(s.solvable, k.solvable);
    EXPECT_EQ(s.residue, k.residue);
    EXPECT_EQ(s.modulus, k.modulus);
    EXPECT_EQ(why.kind, k.why.kind);
    EXPECT_EQ(why.index, k.why.index);
    EXPECT_EQ(why.other, k.why.other);
    EXPECT_EQ(why.gcd, k.why.gcd);
    EXPECT_EQ(why.residue, k.why.residue);
    EXPECT_EQ(why.modulus, k.why.modulus);
    EXPECT_EQ(why.other_residue, k.why.other_residue);
    EXPECT_EQ(why.other_modulus, k.why.other_modulus);
    EXPECT_EQ(congruence_check::check_system(k.system, s, why), "");
  }
}

// Residues and moduli, and the same as congruences in a = 1: one answer.
Congruence solve_both_ways(const System& system, CongruenceObstacle* why) {
  // The caller must pass a real obstacle, since its fields are read below.
  const Congruence s = ldesolve::linear::solve_congruences(system, why);
  bool plain = true;
  std::vector<mpz_class> r;
  std::vector<mpz_class> m;
  for (const LinearCongruence& e : system) {
    plain = plain && e.a == 1;
    r.push_back(e.c);
    m.push_back(e.m);
  }
  // Only if every a is 1 do the right-hand sides act as residues, so only then is the second entry
  // point given the same problem.
  if (plain) {
    CongruenceObstacle other;
    const Congruence t = ldesolve::linear::solve_congruences(r, m, &other);
    EXPECT_EQ(t.solvable, s.solvable);
    EXPECT_EQ(t.residue, s.residue);
    EXPECT_EQ(t.modulus, s.modulus);
    EXPECT_EQ(other.kind, why->kind);
    EXPECT_EQ(other.index, why->index);
    EXPECT_EQ(other.other, why->other);
  }
  return s;
}

TEST(SolveCongruences, SmallSystemsAgainstBruteForce) {
  Random random(11);
  for (int i = 0; i < 3000; ++i) {
    System system;
    // The least common multiple of up to five moduli from 1 to 12 is at most 5 * 7 * 8 * 9 * 11 =
    // 27720, which keeps the brute-force scan short.
    int period = 1;
    const int x = random.below(1000);
    const bool from_x = random.below(2) == 0;  // solvable by construction
    const bool plain = random.below(2) == 0;
    const int count = random.between(1, 5);
    for (int j = 0; j < count; ++j) {
      int m = random.between(1, 12);
      // The period is updated before m may change sign, so it is built from positive moduli.
      period = std::lcm(period, m);
      if (random.below(3) == 0) m = -m;
      const int a = plain ? 1 : random.between(-13, 13);
      // With from_x, each congruence holds at the hidden x, so the system has a solution. For a =
      // 3, x = 10, m = 7 and a multiplier of -1, c is 23, and 3 * 10 - 23 = 7.
      const int c = from_x ? a * x + m * random.between(-3, 3) : random.between(-13, 13);
      system.push_back({a, c, m});
    }
    SCOPED_TRACE("system " + std::to_string(i));
    CongruenceObstacle why;
    const Congruence s = solve_both_ways(system, &why);
    expect_brute_force(system, s, period);
    EXPECT_EQ(congruence_check::check_system(system, s, why), "");
  }
}

// Moduli of every shape the solver treats its own way: pairwise coprime,
// random (sharing small primes), each sharing a large prime with its
// neighbours, and products of primes from a small pool; solvable by
// construction, and then with one residue changed so that it may not be.
std::vector<mpz_class> moduli_of_shape(int shape, std::size_t count, std::uint32_t bits,
                                       Random* random) {
  // Shape 0 uses two primes for each modulus, shape 2 a chain with one prime more than there are
  // moduli, and shape 3 five primes for all. Shape 1 needs no pool.
  const std::size_t primes = shape == 0 ? 2 * count : shape == 2 ? count + 1 : shape == 3 ? 5 : 0;
  std::vector<mpz_class> pool;
  for (std::size_t i = 0; i < primes; ++i)
    pool.push_back(random->prime(shape == 3 ? bits / 3 : bits / 2));
  std::vector<mpz_class> moduli;
  for (std::size_t i = 0; i < count; ++i) {
    switch (shape) {
      case 0: moduli.push_back(pool[2 * i] * pool[2 * i + 1]); break;
      case 1: moduli.push_back(random->exact_bits(bits)); break;
      // Modulus i and modulus i + 1 both contain pool[i + 1], so each neighbouring pair shares a
      // prime.
      case 2: moduli.push_back(pool[i] * pool[i + 1]); break;
      // The same prime may be drawn more than once, so squares, cubes and equal moduli can occur.
      default: {
        mpz_class m = 1;
        for (int k = 0; k < 3; ++k)
          m *= pool[static_cast<std::size_t>(random->below(5))];
        moduli.push_back(m);
      }
    }
  }
  return moduli;
}

TEST(SolveCongruences, LargeSystemsOfEveryShape) {
  Random random(5);
  struct Size {
    std::size_t count;
    std::uint32_t bits;
  };
  for (const Size size : {Size{2, 64}, Size{3, 1000}, Size{40, 1000}, Size{600, 64}}) {
    for (int shape = 0; shape < 4; ++shape) {
      const std::vector<mpz_class> moduli = moduli_of_shape(shape, size.count, size.bits, &random);
      // x has about as many bits as the product of all the moduli, so the class found is generally
      // a number of full size.
      const mpz_class x = random.bits(size.bits * size.count);
      for (const bool linear : {false, true}) {
        System system;
        for (const mpz_class& m : moduli) {
          const mpz_class a = linear ? random.bits(size.bits) : mpz_class(1);
          // Adding a multiple of m leaves the congruence true at x but gives a right-hand side
          // that is not reduced.
          system.push_back({a, a * x + m * random.bits(8), m});
        }
        for (int changed = 0; changed < 2; ++changed) {
          SCOPED_TRACE(std::to_string(size.count) + " congruences of " + std::to_string(size.bits) +
                       " bits, shape " + std::to_string(shape) + (linear ? ", a*x" : ", x") +
                       (changed == 1 ? ", one residue changed" : ""));
          // The change is made in place after the unchanged system has been checked, so the order
          // of the two passes matters. It hits the entry two thirds along: index 1 of 2, 26 of 40,
          // 400 of 600.
          if (changed == 1) system[system.size() * 2 / 3].c += 1;
          CongruenceObstacle why;
          const Congruence s = solve_both_ways(system, &why);
          EXPECT_EQ(congruence_check::check_system(system, s, why), "");
          // After the change either outcome may be right: coprime moduli with a = 1 still have a
          // solution. Only the unchanged system must be solvable; check_system judges the rest.
          EXPECT_TRUE(changed == 1 || s.solvable);
        }
      }
    }
  }
}

}  // namespace

// ---- One congruence in every width: words, limbs and GMP.

namespace width_checks {

// The class by mpz_invert, a way that no route takes: g = gcd(a, m)
// divides c, and x = (c/g) * (a/g)^-1 mod |m|/g.
Congruence expected_class(const mpz_class& a, const mpz_class& c, const mpz_class& m) {
  const mpz_class n0 = abs(m);
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), n0.get_mpz_t());
  // The empty class is written with residue and modulus 0, the form the solver is expected to
  // return, so the tests can compare field by field.
  if (!mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t())) return Congruence{false, 0, 0};
  const mpz_class n = n0 / g;
  mpz_class inverse = 0;
  mpz_class a_over_g = a / g;
  // Floor division brings a negative a/g into [0, n).
  mpz_fdiv_r(a_over_g.get_mpz_t(), a_over_g.get_mpz_t(), n.get_mpz_t());
  // Modulo 1 every integer solves, so no inverse is sought; the 0 set above then gives the class 0
  // mod 1.
  if (n != 1) {
    EXPECT_NE(mpz_invert(inverse.get_mpz_t(), a_over_g.get_mpz_t(), n.get_mpz_t()), 0);
  }
  // For 12x = 18 mod 30: g = 6, n = 5, the inverse of 2 is 3, and 3 * 3 = 9 reduces to 4. The
  // floor remainder after it also brings a negative c into range.
  mpz_class x = (c / g) * inverse;
  mpz_fdiv_r(x.get_mpz_t(), x.get_mpz_t(), n.get_mpz_t());
  return Congruence{true, x, n};
}

mpz_class power_of_two(unsigned long bits) {
  mpz_class x;
  mpz_ui_pow_ui(x.get_mpz_t(), 2, bits);
  return x;
}

}  // namespace width_checks

TEST(SolveCongruence, EveryWidthAgreesWithIndependentArithmetic) {
  using width_checks::expected_class;
  using width_checks::power_of_two;
  // Sizes at the edges of a word (64 bits) and of the limbs (4096 bits),
  // each number on either side of either edge, with both signs.
  const unsigned long bits[] = {1, 2, 63, 64, 65, 127, 128, 2000, 4095, 4096, 4097, 6000};
  gmp_randclass random(gmp_randinit_default);
  random.seed(20270102);
  std::size_t cases = 0;
  for (const unsigned long a_bits : bits) {
    for (const unsigned long m_bits : bits) {
      for (int round = 0; round < 6; ++round) {
        // Random numbers of exactly these bits, or 2^bits - 1, or with a
        // shared factor so that g > 1 is met and missed.
        mpz_class a = power_of_two(a_bits - 1) + random.get_z_bits(a_bits - 1);
        // The top bit plus a random number below it has exactly the wanted length; for one bit
        // this is 1 + 0.
        mpz_class m = power_of_two(m_bits - 1) + random.get_z_bits(m_bits - 1);
        if (round == 1) a = power_of_two(a_bits) - 1;
        if (round == 2) m = power_of_two(m_bits) - 1;
        // c is drawn up to three bits longer than the longer of a and m, so it usually arrives
        // unreduced.
        mpz_class c = random.get_z_bits(std::max(a_bits, m_bits) + 3);
        // Rounds 3 to 5 give a and m a common factor of at least 2. Round 4 gives it to c too, so
        // that this factor is no obstacle there.
        if (round >= 3) {
          const mpz_class f = random.get_z_bits(20) + 2;
          a *= f;
          m *= f;
          if (round == 4) c *= f;
        }
        // The round also sets the signs: a is negative in rounds 1, 3 and 5, c in 2 and 5, and m
        // in 5, where all three are negative.
        if (round % 2 == 1) a = -a;
        if (round % 3 == 2) c = -c;
        if (round == 5) m = -m;
        SCOPED_TRACE(a.get_str() + " x = " + c.get_str() + " mod " + m.get_str());
        const Congruence want = expected_class(a, c, m);
        CongruenceObstacle why;
        const Congruence got = ldesolve::linear::solve_congruence(a, c, m, &why);
        ASSERT_EQ(got.solvable, want.solvable);
        EXPECT_EQ(got.residue, want.residue);
        EXPECT_EQ(got.modulus, want.modulus);
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
        EXPECT_EQ(why.gcd, g);
        EXPECT_EQ(why.kind, want.solvable ? Kind::kNone : Kind::kNotDivisible);
        ++cases;
      }
    }
  }
  // The count of 12 * 12 * 6 = 864 shows that no combination was skipped.
  EXPECT_EQ(cases, std::size(bits) * std::size(bits) * 6);
}

TEST(SolveCongruence, ZeroAndTrivialCoefficientsInEveryWidth) {
  const mpz_class big = width_checks::power_of_two(5000) + 1;
  const mpz_class limbs = width_checks::power_of_two(1000) + 7;
  struct Case {
    mpz_class a, c, m;
  };
  // In the last row the gcd of 2 * limbs and 6 * limbs is 2 * limbs, far above 4, so there is no
  // solution. In {0, limbs, limbs} the gcd is the modulus and divides c, so every x solves.
  const Case cases[] = {
      {0, 0, 7},         {0, 14, 7},     {0, 3, 7},       {0, 0, limbs},  {0, limbs, limbs},
      {0, 1, big},       {1, 5, 7},      {-1, 5, 7},      {7, 3, 7},      {14, 0, 7},
      {limbs, 1, limbs}, {big, 0, big},  {1, big, limbs}, {-1, big, big}, {big, limbs, 3},
      {3, 1, big},       {limbs, -1, 2}, {1, 0, 1},       {5, 3, -1},     {limbs * 2, 4, limbs * 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.a.get_str() + " x = " + k.c.get_str() + " mod " + k.m.get_str());
    const Congruence want = width_checks::expected_class(k.a, k.c, k.m);
    const Congruence got = ldesolve::linear::solve_congruence(k.a, k.c, k.m);
    ASSERT_EQ(got.solvable, want.solvable);
    EXPECT_EQ(got.residue, want.residue);
    EXPECT_EQ(got.modulus, want.modulus);
  }
}
