// The plane lattice of one equation in three unknowns: every answer checked
// with independent arithmetic (it solves the equation, spans the whole
// kernel, is reduced and canonical), the machine path against the exact
// one, and the exact one against itself from scrambled starting points;
// and the reduced lattice of many unknowns, checked the same way, with the
// size of its entries.
#include "linear/plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "linear/equation.h"
#include "linear/reduced_equation.h"
#include "linear/system.h"
#include "wide/int128.h"

namespace {

using Vec = std::array<mpz_class, 3>;

mpz_class dot(const Vec& u, const Vec& v) {
  return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

Vec combination(const mpz_class& p, const Vec& u, const mpz_class& q, const Vec& v) {
  return {p * u[0] + q * v[0], p * u[1] + q * v[1], p * u[2] + q * v[2]};
}

std::string text(const ldesolve::linear::Plane<mpz_class>& plane) {
  std::string s;
  for (const mpz_class& v : plane.particular)
    s += v.get_str() + " ";
  for (const Vec& b : plane.basis) {
    s += "|";
    for (const mpz_class& v : b)
      s += " " + v.get_str();
  }
  return s;
}

// A 128-bit integer in GMP's, built from its four 32-bit pieces with
// nothing wider than 32 bits passed to GMP.
mpz_class big(ldesolve::wide::Int128 v) {
  const bool negative = v < 0;
  auto m = static_cast<ldesolve::wide::UInt128>(v);
  if (negative) m = 0 - m;
  mpz_class r = 0;
  for (int shift = 96; shift >= 0; shift -= 32) {
    r <<= 32;
    r += static_cast<std::uint32_t>(static_cast<std::uint64_t>(m >> shift) & 0xFFFFFFFFU);
  }
  return negative ? mpz_class(-r) : r;
}

ldesolve::linear::Plane<mpz_class> widened(
    const ldesolve::linear::Plane<ldesolve::wide::Int128>& plane) {
  ldesolve::linear::Plane<mpz_class> out;
  for (std::size_t i = 0; i < 3; ++i) {
    out.particular[i] = big(plane.particular[i]);
    out.basis[0][i] = big(plane.basis[0][i]);
    out.basis[1][i] = big(plane.basis[1][i]);
  }
  return out;
}

// The exact answer from the general solver's echelon answer.
ldesolve::linear::Plane<mpz_class> exact(const std::array<mpz_class, 3>& a, const mpz_class& c) {
  const ldesolve::linear::LinearSolution s = ldesolve::linear::solve_linear({a[0], a[1], a[2]}, c);
  EXPECT_TRUE(s.solvable);
  EXPECT_EQ(s.basis.size(), 2U);
  ldesolve::linear::Plane<mpz_class> plane;
  for (std::size_t i = 0; i < 3; ++i) {
    plane.particular[i] = s.particular[i];
    plane.basis[0][i] = s.basis[0][i];
    plane.basis[1][i] = s.basis[1][i];
  }
  ldesolve::linear::reduce_plane(&plane);
  return plane;
}

// Everything the header promises, from the definitions.
void check(const std::array<mpz_class, 3>& a, const mpz_class& c,
           const ldesolve::linear::Plane<mpz_class>& plane, int line) {
  SCOPED_TRACE("line " + std::to_string(line) + ": " + a[0].get_str() + " " + a[1].get_str() + " " +
               a[2].get_str() + " " + c.get_str() + " -> " + text(plane));
  const Vec& b1 = plane.basis[0];
  const Vec& b2 = plane.basis[1];
  const Vec& p = plane.particular;
  const Vec av{a[0], a[1], a[2]};
  EXPECT_EQ(dot(av, p), c);
  EXPECT_EQ(dot(av, b1), 0);
  EXPECT_EQ(dot(av, b2), 0);
  // The kernel is spanned exactly when b1 x b2 is the primitive normal
  // a/gcd, up to sign.
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a[0].get_mpz_t(), a[1].get_mpz_t());
  mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), a[2].get_mpz_t());
  const Vec cross{b1[1] * b2[2] - b1[2] * b2[1], b1[2] * b2[0] - b1[0] * b2[2],
                  b1[0] * b2[1] - b1[1] * b2[0]};
  const bool plus = cross[0] * g == a[0] && cross[1] * g == a[1] && cross[2] * g == a[2];
  const bool minus = cross[0] * g == -a[0] && cross[1] * g == -a[1] && cross[2] * g == -a[2];
  EXPECT_TRUE(plus || minus);
  // Shortest, then shortest independent: no small combination beats them.
  const mpz_class n1 = dot(b1, b1);
  const mpz_class n2 = dot(b2, b2);
  for (int i = -4; i <= 4; ++i) {
    for (int j = -4; j <= 4; ++j) {
      if (i == 0 && j == 0) continue;
      const Vec v = combination(i, b1, j, b2);
      EXPECT_GE(dot(v, v), n1) << i << " " << j;
      if (j != 0) {
        EXPECT_GE(dot(v, v), n2) << i << " " << j;
      }
    }
  }
  for (const Vec* b : {&b1, &b2}) {
    const Vec& v = *b;
    const int first = v[0] != 0 ? 0 : v[1] != 0 ? 1 : 2;
    EXPECT_GT(v[first], 0);
  }
  // Nearest planes: the Gram-Schmidt coordinates in [-1/2, 1/2).
  const mpq_class mu(dot(b1, b2), n1);
  const std::array<mpq_class, 3> star{mpq_class(b2[0]) - mu * b1[0], mpq_class(b2[1]) - mu * b1[1],
                                      mpq_class(b2[2]) - mu * b1[2]};
  const mpq_class star_norm = star[0] * star[0] + star[1] * star[1] + star[2] * star[2];
  const mpq_class c2 = (star[0] * p[0] + star[1] * p[1] + star[2] * p[2]) / star_norm;
  const mpq_class c1 = mpq_class(dot(p, b1), n1);
  for (const mpq_class& coordinate : {c1, c2}) {
    EXPECT_GE(coordinate, mpq_class(-1, 2));
    EXPECT_LT(coordinate, mpq_class(1, 2));
  }
}

TEST(CliPlane, AnswersHoldAndBothPathsAgree) {
  std::mt19937_64 random(2026);
  int decided = 0;
  int tries = 0;
  const auto run = [&](std::int64_t a1, std::int64_t a2, std::int64_t a3, std::int64_t c,
                       int line) {
    const std::array<mpz_class, 3> a{mpz_class(std::to_string(a1)), mpz_class(std::to_string(a2)),
                                     mpz_class(std::to_string(a3))};
    const mpz_class cz(std::to_string(c));
    ldesolve::linear::Plane<ldesolve::wide::Int128> fast;
    std::int64_t fast_gcd = 0;
    const ldesolve::linear::PlaneOutcome outcome =
        ldesolve::linear::reduce_plane_fast({a1, a2, a3}, c, &fast, &fast_gcd);
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a[0].get_mpz_t(), a[1].get_mpz_t());
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), a[2].get_mpz_t());
    const bool solvable = g != 0 ? cz % g == 0 : cz == 0;
    ++tries;
    if (outcome != ldesolve::linear::PlaneOutcome::kUndecided) {
      EXPECT_EQ(std::to_string(fast_gcd), g.get_str()) << "line " << line;
    }
    if (outcome == ldesolve::linear::PlaneOutcome::kUnsolvable) {
      EXPECT_FALSE(solvable) << "line " << line;
      return;
    }
    if (!solvable || (a1 == 0 && a2 == 0 && a3 == 0)) {
      EXPECT_EQ(outcome, ldesolve::linear::PlaneOutcome::kUndecided) << "line " << line;
      return;
    }
    const ldesolve::linear::Plane<mpz_class> reference = exact(a, cz);
    check(a, cz, reference, line);
    if (outcome == ldesolve::linear::PlaneOutcome::kUndecided) return;
    ++decided;
    EXPECT_EQ(text(widened(fast)), text(reference)) << "line " << line;
  };
  const std::int64_t kMax = INT64_MAX;
  const struct {
    int line;
    std::int64_t a1, a2, a3, c;
  } cases[] = {
      {__LINE__, 6, 10, 15, 7},
      {__LINE__, 1, 1, 1, 1},  // the particular solution's ties
      {__LINE__, 1, 1, 1, 2},
      {__LINE__, 1, -1, 1, 0},
      {__LINE__, 2, 2, 2, 2},
      {__LINE__, 1, 2, 3, 0},
      {__LINE__, 3, 5, 7, 1},
      {__LINE__, 1, 0, 0, 5},  // zero coefficients: the exact path only
      {__LINE__, 0, 4, 6, 2},
      {__LINE__, 4, 6, 5, 7},
      {__LINE__, kMax, kMax, kMax, kMax},
      {__LINE__, kMax, -kMax, 1, kMax},
      {__LINE__, 1, kMax, kMax - 1, 3},  // a long second vector
      {__LINE__, kMax, kMax - 1, kMax - 2, -kMax},
      {__LINE__, INT64_MIN, 1, 1, 0},
      {__LINE__, 1000000007, 998244353, 1000000009, 1},
      {__LINE__, 6, 10, 14, 7},  // no solution
      // Either side of 32 bits.
      {__LINE__, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
      {__LINE__, INT32_MAX, -(1LL << 32), (1LL << 32) + 1, 1LL << 33},
      {__LINE__, (1LL << 32) - 1, (1LL << 32) + 1, 1LL << 31, -(1LL << 40)},
      {__LINE__, -(1LL << 31) - 1, 1LL << 32, 3, INT32_MAX},
  };
  for (const auto& t : cases)
    run(t.a1, t.a2, t.a3, t.c, t.line);
  // Random 64-bit coefficients, as the batch meets them; then small ones,
  // which tie often; then mixed sizes.
  for (int i = 0; i < 3000; ++i) {
    const auto r = [&] { return static_cast<std::int64_t>(random()); };
    run(r(), r(), r(), r(), __LINE__);
  }
  for (int i = 0; i < 3000; ++i) {
    const auto r = [&] { return static_cast<std::int64_t>(random() % 13) - 6; };
    run(r(), r(), r(), r(), __LINE__);
  }
  for (int i = 0; i < 3000; ++i) {
    const auto r = [&] {
      const int bits = static_cast<int>(random() % 63);
      return static_cast<std::int64_t>(random() >> (63 - bits)) * (random() % 2 == 0 ? 1 : -1);
    };
    run(r(), r(), r(), r(), __LINE__);
  }
  // The machine path decides nearly every equation.
  EXPECT_GT(decided, tries / 2);
}

// The batch's choice between the machine path and the exact one, through
// solve_reduced(): every equation whose numbers fit 64 bits is offered to
// the machine path, and either way the gcd and the answer are the exact
// ones (a gcd of 2^31 or 2^32 included).
TEST(CliPlane, TakesTheMachinePathForEverySixtyFourBitEquation) {
  const mpz_class w31 = mpz_class(1) << 31;
  const mpz_class w32 = mpz_class(1) << 32;
  const mpz_class w63 = mpz_class(1) << 63;
  struct Case {
    int line;
    mpz_class a1, a2, a3, c;
  };
  const Case cases[] = {
      {__LINE__, -w31, -w31, -w31, 1},  // gcd 2^31, no solution
      {__LINE__, -w31, -w31, -w31, w31},
      {__LINE__, w32, -w32, w32 * 3, w32 * 5},
      {__LINE__, w31, w32, w32 + w31, w32},
      {__LINE__, w32 - 1, w32 + 1, w32 * 2, 7},
      {__LINE__, w32 + 7, w32 * 3 - 1, w31 * 5 + 3, 1},
      {__LINE__, (w32 << 8) + 1, -(w32 << 13) + 3, (w32 << 18) - 7, w32},
      {__LINE__, mpz_class("1234567890123"), mpz_class("-987654321987"), mpz_class("555555555555"),
       w32 * 3},
      {__LINE__, w63 - 1, -(w63 - 1), 3, w63 - 1},
      {__LINE__, w63 - 1, w63 - 2, w63 - 3, -(w63 - 1)},
      {__LINE__, -w63, 1, 1, 0},  // INT64_MIN: the exact path
      {__LINE__, w63, 3, 5, 1},   // beyond 64 bits: the exact path
      {__LINE__, 6, 10, 15, w63},
  };
  ldesolve::linear::LinearSolver scratch;
  ldesolve::linear::ReducedEquation e;
  int machined = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    const std::array<mpz_class, 3> a{k.a1, k.a2, k.a3};
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), k.a1.get_mpz_t(), k.a2.get_mpz_t());
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), k.a3.get_mpz_t());
    ldesolve::linear::solve_reduced({k.a1, k.a2, k.a3}, k.c, scratch, &e);
    EXPECT_EQ(e.gcd, g);
    EXPECT_EQ(e.solvable, k.c % g == 0);
    // Numbers below 2^63 in magnitude go to the machine path, which answers
    // where it decides alone.
    bool small = true;
    for (const mpz_class* v : {&k.a1, &k.a2, &k.a3, &k.c})
      small = small && abs(*v) < w63;
    bool machine = false;
    if (small) {
      ldesolve::linear::Plane<ldesolve::wide::Int128> plane;
      std::int64_t plane_gcd = 0;
      const auto word = [](const mpz_class& v) { return std::stoll(v.get_str()); };
      machine = ldesolve::linear::reduce_plane_fast({word(k.a1), word(k.a2), word(k.a3)}, word(k.c),
                                                    &plane, &plane_gcd) ==
                ldesolve::linear::PlaneOutcome::kSolved;
    }
    EXPECT_EQ(e.machine, machine);
    machined += machine ? 1 : 0;
    if (!e.solvable) continue;
    ldesolve::linear::hold_in_gmp(&e);
    ldesolve::linear::Plane<mpz_class> answer;
    for (std::size_t i = 0; i < 3; ++i) {
      answer.particular[i] = e.particular[i];
      answer.basis[0][i] = e.basis[0][i];
      answer.basis[1][i] = e.basis[1][i];
    }
    EXPECT_EQ(text(answer), text(exact(a, k.c)));
  }
  EXPECT_GE(machined, 6);
}

// Any basis of the lattice and any solution give the same answer.
TEST(CliPlane, ExactAnswerIsCanonical) {
  std::mt19937_64 random(17);
  for (int i = 0; i < 500; ++i) {
    // A random integer of up to `bits` bits, either sign.
    const auto r = [&](int bits) {
      mpz_class v = 0;
      for (int have = 0; have < bits; have += 32) {
        v <<= 32;
        v += static_cast<std::uint32_t>(random());
      }
      mpz_fdiv_r_2exp(v.get_mpz_t(), v.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
      return random() % 2 == 0 ? v : mpz_class(-v);
    };
    const std::array<mpz_class, 3> a{r(40), r(8), r(90)};
    if (a[0] == 0 || a[1] == 0 || a[2] == 0) continue;
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a[0].get_mpz_t(), a[1].get_mpz_t());
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), a[2].get_mpz_t());
    const mpz_class c = g * r(70);
    const ldesolve::linear::Plane<mpz_class> reference = exact(a, c);
    check(a, c, reference, __LINE__);
    // A unimodular change of basis and a shift by a lattice vector.
    ldesolve::linear::Plane<mpz_class> scrambled = reference;
    const mpz_class p = r(20);
    const mpz_class q = r(20);
    const Vec b1 = reference.basis[0];
    const Vec b2 = reference.basis[1];
    scrambled.basis[0] = combination(1, b1, p, b2);
    scrambled.basis[1] = combination(q, scrambled.basis[0], 1, b2);
    scrambled.basis[1] = combination(-1, scrambled.basis[1], 0, b2);
    const Vec shift = combination(r(30), b1, r(30), b2);
    for (std::size_t k = 0; k < 3; ++k)
      scrambled.particular[k] += shift[k];
    ldesolve::linear::reduce_plane(&scrambled);
    EXPECT_EQ(text(scrambled), text(reference));
  }
}

// ---- Many unknowns.

using Row = std::vector<mpz_class>;

// The determinant of a square matrix, by Bareiss' fraction-free
// elimination in GMP's integers.
mpz_class determinant(std::vector<Row> m) {
  const std::size_t n = m.size();
  mpz_class previous = 1;
  mpz_class sign = 1;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (m[k][k] == 0) {
      std::size_t swap = k + 1;
      while (swap < n && m[swap][k] == 0)
        ++swap;
      if (swap == n) return 0;
      std::swap(m[k], m[swap]);
      sign = -sign;
    }
    for (std::size_t i = k + 1; i < n; ++i) {
      for (std::size_t j = k + 1; j < n; ++j) {
        m[i][j] = m[i][j] * m[k][k] - m[i][k] * m[k][j];
        mpz_divexact(m[i][j].get_mpz_t(), m[i][j].get_mpz_t(), previous.get_mpz_t());
      }
    }
    previous = m[k][k];
  }
  return sign * m[n - 1][n - 1];
}

mpz_class dot(const Row& a, const Row& x) {
  mpz_class sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += a[i] * x[i];
  return sum;
}

std::size_t widest_bits(const std::vector<Row>& vectors) {
  std::size_t bits = 0;
  for (const Row& v : vectors)
    for (const mpz_class& x : v)
      bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return bits;
}

// The answer of solve_reduced() is that of the equation: the gcd, whether
// it is solvable, a particular solution, and n - 1 vectors of the kernel
// that span it all. With u any solution of a . u = g, Z^n is the kernel
// plus the multiples of u, so the vectors are a basis of the kernel
// exactly when they and u make a matrix of determinant +-1.
void check_answer(const Row& a, const mpz_class& c, const ldesolve::linear::ReducedEquation& e) {
  const std::size_t n = a.size();
  mpz_class g = 0;
  for (const mpz_class& x : a)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
  ASSERT_EQ(e.gcd, g);
  ASSERT_EQ(e.solvable, g != 0 ? c % g == 0 : c == 0);
  if (!e.solvable) return;
  ASSERT_EQ(e.particular.size(), n);
  EXPECT_EQ(dot(a, e.particular), c);
  ASSERT_EQ(e.basis.size(), n - 1);
  for (const Row& v : e.basis) {
    ASSERT_EQ(v.size(), n);
    EXPECT_EQ(dot(a, v), 0);
  }
  const ldesolve::linear::LinearSolution u = ldesolve::linear::solve_linear(a, g);
  std::vector<Row> m = e.basis;
  m.push_back(u.particular);
  EXPECT_EQ(abs(determinant(std::move(m))), 1);
}

Row random_row(std::mt19937_64& random, std::size_t n) {
  Row a(n);
  for (mpz_class& x : a)
    x = mpz_class(std::to_string(static_cast<std::int64_t>(random())));
  return a;
}

// 64-bit coefficients on both sides of the point where the kernel stops
// being reduced whole: every basis entry within 12 bits (the kernel's
// vectors of about 2^(64/(n-1)) leave 2 or 3), where the echelon basis had
// 60 and more.
TEST(ReducedEquation, ManyUnknownsOfSixtyFourBitsHaveSmallEntries) {
  struct Case {
    std::size_t n;
    std::size_t most_bits;
  };
  const Case cases[] = {{63, 12}, {64, 12}, {65, 12}, {100, 12}, {200, 12}};
  std::mt19937_64 random(65);
  ldesolve::linear::LinearSolver scratch;
  ldesolve::linear::ReducedEquation e;
  for (const Case& k : cases) {
    SCOPED_TRACE("n = " + std::to_string(k.n));
    const Row a = random_row(random, k.n);
    const mpz_class c = mpz_class(std::to_string(static_cast<std::int64_t>(random()))) * 1000;
    ldesolve::linear::solve_reduced(a, c, scratch, &e);
    check_answer(a, c, e);
    EXPECT_LE(widest_bits(e.basis), k.most_bits);
    EXPECT_LE(widest_bits({e.particular}), k.most_bits);
  }
}

// The joins of the blocks through their gcds: zero coefficients and a
// whole block of them, blocks whose gcd exceeds 1 or the whole gcd, a
// common factor, ones (whose kernel is of vectors of two entries +-1),
// coefficients of very different sizes, wide ones, a wide right side, and
// no solution.
TEST(ReducedEquation, BlocksJoinThroughTheirGcds) {
  std::mt19937_64 random(1024);
  struct Case {
    int line;
    Row a;
    mpz_class c;
    std::size_t most_bits;  // of a basis entry
  };
  std::vector<Case> cases;
  const auto repeated = [](std::size_t count, const mpz_class& x) { return Row(count, x); };
  const auto joined = [](Row x, const Row& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
  };
  cases.push_back({__LINE__, repeated(70, 1), 5, 1});
  cases.push_back({__LINE__, joined(repeated(65, 2), {3}), 7, 2});
  cases.push_back({__LINE__, repeated(66, 2), 7, 1});
  cases.push_back({__LINE__, joined(repeated(40, 0), random_row(random, 60)), 12345, 12});
  {
    Row a = random_row(random, 90);
    for (std::size_t i = 0; i < a.size(); i += 3)
      a[i] = 0;
    cases.push_back({__LINE__, a, -99, 12});
  }
  {
    Row a = random_row(random, 80);
    for (mpz_class& x : a)
      x *= 6;
    cases.push_back({__LINE__, a, mpz_class(6) << 100, 12});
    cases.push_back({__LINE__, a, 9, 12});  // no solution
  }
  {
    // Each block of even coefficients but the last, whose one odd
    // coefficient brings the gcd to 1.
    Row a = random_row(random, 99);
    for (mpz_class& x : a)
      x *= 2;
    a.back() += 1;
    cases.push_back({__LINE__, a, 1, 12});
  }
  {
    Row a = joined(repeated(60, 1), random_row(random, 10));
    for (std::size_t i = 60; i < 70; ++i)
      a[i] <<= 200;
    cases.push_back({__LINE__, a, 3, 300});
  }
  {
    Row a(70);
    for (mpz_class& x : a) {
      for (int word = 0; word < 4; ++word) {
        x <<= 64;
        x += mpz_class(std::to_string(random()));
      }
    }
    cases.push_back({__LINE__, a, mpz_class(1) << 300, 12});
  }
  ldesolve::linear::LinearSolver scratch;
  ldesolve::linear::ReducedEquation e;
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    ldesolve::linear::solve_reduced(k.a, k.c, scratch, &e);
    check_answer(k.a, k.c, e);
    if (e.solvable) {
      EXPECT_LE(widest_bits(e.basis), k.most_bits);
    }
  }
}

// Up to 64 bits the blocks are reduced on GMP alone: the same answer with
// the lattice backend or without one.
TEST(ReducedEquation, ManyUnknownsTakeNoLatticeBackend) {
  std::mt19937_64 random(66);
  const Row a = random_row(random, 130);
  const mpz_class c = mpz_class(std::to_string(random())) << 20;
  ldesolve::linear::LinearSolver scratch;
  ldesolve::linear::ReducedEquation with;
  ldesolve::linear::solve_reduced(a, c, scratch, &with);
  const ldesolve::linear::LatticeBackend* backend = ldesolve::linear::lattice_backend();
  ldesolve::linear::set_lattice_backend(nullptr);
  ldesolve::linear::ReducedEquation without;
  ldesolve::linear::solve_reduced(a, c, scratch, &without);
  ldesolve::linear::set_lattice_backend(backend);
  check_answer(a, c, without);
  EXPECT_EQ(with.particular, without.particular);
  EXPECT_EQ(with.basis, without.basis);
}

// Where the reduced lattice ends, and the first block size.
TEST(ReducedEquation, TheReducedLatticeReachesAThousandUnknowns) {
  EXPECT_TRUE(ldesolve::linear::is_reduced(3));
  EXPECT_TRUE(ldesolve::linear::is_reduced(65));
  EXPECT_TRUE(ldesolve::linear::is_reduced(1024));
  EXPECT_FALSE(ldesolve::linear::is_reduced(1025));
  EXPECT_EQ(ldesolve::linear::reduced_block_size(64), 24U);
  EXPECT_EQ(ldesolve::linear::reduced_block_size(1), ldesolve::linear::kMinReducedBlock);
  EXPECT_EQ(ldesolve::linear::reduced_block_size(4096), ldesolve::linear::kMaxWholeUnknowns);
}

}  // namespace
