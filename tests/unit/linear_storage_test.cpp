// The general solver's storage: solving again into a reused answer
// allocates nothing, counted at operator new and at GMP's allocation
// functions; and inputs that are parts of the answer they are solved into
// give the answer of their copies.
#include <gmp.h>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "linear/equation.h"
#include "tests/support/general_check.h"

namespace {

// Gates both counters: allocations_of() turns it on just around the measured call, so building
// equations, traces and assertions is not counted. Plain globals, so the measured work is expected
// to stay on one thread.
bool counting = false;
std::size_t allocations = 0;

void* counted(void* block) {
  // operator new must not return null, and GMP expects its allocation functions never to do so
  // either, so a failed request ends here as an exception.
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* gmp_allocate(std::size_t size) {
  if (counting) ++allocations;
  return counted(std::malloc(size));
}

void* gmp_reallocate(void* block, std::size_t /*old_size*/, std::size_t new_size) {
  // Each call counts, even one that shrinks a block or leaves it in place, so a count of zero also
  // rules out resizing integers.
  if (counting) ++allocations;
  return counted(std::realloc(block, new_size));
}

void gmp_free(void* block, std::size_t /*size*/) {
  std::free(block);
}

}  // namespace

// Every allocation of the C++ library goes through these; GMP's through
// the functions above, which also take malloc's blocks, so that integers
// made before they are set are freed alike.
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which counted() would take for exhaustion; one byte gives operator
  // new the non-null pointer it owes.
  return counted(std::malloc(size == 0 ? 1 : size));
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}

namespace {

using general_check::Vector;

// The allocations that `work` makes.
template <typename Work>
std::size_t allocations_of(Work work) {
  // Set on each call and left in place afterwards. This precedes the switch of the flag, and the
  // count restarts at zero, so calls do not add up.
  mp_set_memory_functions(gmp_allocate, gmp_reallocate, gmp_free);
  allocations = 0;
  counting = true;
  work();
  counting = false;
  return allocations;
}

// Equations of one shape: n coefficients of exactly `bits` bits with a
// common factor of 6 or more, and a c that is a multiple of it or one more.
std::vector<std::pair<Vector, mpz_class>> equations(std::size_t n, unsigned long bits,
                                                    bool solvable) {
  gmp_randclass random(gmp_randinit_default);
  // The seed depends on the shape alone, so each run sees the same equations; solvable and
  // unsolvable sets of one shape share their coefficients.
  random.seed(n * 1000 + bits);
  std::vector<std::pair<Vector, mpz_class>> set;
  for (int k = 0; k < 40; ++k) {
    Vector a;
    for (std::size_t i = 0; i < n; ++i) {
      mpz_class x = random.get_z_bits(bits);
      // get_z_bits() may return fewer bits, even zero. Forcing the top bit makes x non-zero and of
      // full width.
      mpz_setbit(x.get_mpz_t(), bits - 1);
      // The factor 6 keeps the gcd above 1 and adds two or three bits: with 60 bits the magnitude
      // stays below 6 * 2^60, still under 2^63. Signs alternate, starting positive.
      a.push_back(6 * (i % 2 == 0 ? x : mpz_class(-x)));
    }
    // The gcd is at least 6, so adding 1 leaves remainder 1 and no integer solution.
    const mpz_class c = general_check::gcd_of(a) * random.get_z_bits(bits) + (solvable ? 0 : 1);
    set.emplace_back(a, c);
  }
  return set;
}

struct Shape {
  int line;
  std::size_t unknowns;
  unsigned long bits;  // 60 take the machine path, 300 GMP's
  bool solvable;
};

const Shape kShapes[] = {
    {__LINE__, 1, 60, true},    //
    {__LINE__, 2, 28, true},    //
    {__LINE__, 2, 60, true},    //
    {__LINE__, 2, 300, true},   //
    {__LINE__, 3, 60, true},    //
    {__LINE__, 3, 300, true},   //
    {__LINE__, 5, 60, true},    //
    {__LINE__, 5, 300, true},   //
    {__LINE__, 12, 60, true},   //
    {__LINE__, 3, 60, false},   //
    {__LINE__, 5, 300, false},  //
    {__LINE__, 2, 300, false},  //
};

// Once one round has grown every vector and integer, a second round of the
// same equations allocates nothing.
TEST(Storage, TheCountSeesBothAllocators) {
  // A control for the zero counts below, which would mean nothing if the replaced functions were
  // not reached. The vector exercises operator new; the product needs new limbs from GMP while its
  // mpz_class sits on the stack.
  const mpz_class big("123456789012345678901234567890");
  EXPECT_GT(allocations_of([] { std::vector<int> v(3); }), 0U);
  EXPECT_GT(allocations_of([&] { mpz_class x = big * big; }), 0U);
}

TEST(Storage, ReusedLinearSolutionAllocatesNothingOnceGrown) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE("line " + std::to_string(shape.line));
    const auto set = equations(shape.unknowns, shape.bits, shape.solvable);
    // Declared outside the round so that its vectors and integers keep their capacity from one
    // equation to the next.
    ldesolve::linear::LinearSolution s;
    const auto round = [&] {
      for (const auto& [a, c] : set)
        ldesolve::linear::solve_linear(a, c, &s);
    };
    // The warm-up runs the whole set, since a later equation may need more room than the first;
    // the counted round then repeats it in the same order.
    round();
    EXPECT_EQ(allocations_of(round), 0U);
    // s holds the answer to the last equation, which stands for the set because all of its
    // equations share one solvability.
    EXPECT_EQ(s.solvable, shape.solvable);
  }
}

TEST(Storage, LinearSolverAllocatesNothingOnceGrown) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE("line " + std::to_string(shape.line));
    const auto set = equations(shape.unknowns, shape.bits, shape.solvable);
    ldesolve::linear::LinearSolver solver;
    std::size_t entries = 0;
    const auto round = [&] {
      for (const auto& [a, c] : set) {
        solver.solve(a, c);
        for (std::size_t j = 0; j < solver.basis_size(); ++j) {
          // Reading the basis is part of the counted round, so the accessors must not allocate
          // either.
          for (std::size_t i = 0; i < a.size(); ++i)
            entries += solver.basis_entry(j, i) != 0;
        }
      }
    };
    round();
    EXPECT_EQ(allocations_of(round), 0U);
    // One unknown with a non-zero coefficient leaves no basis, and neither does an unsolvable
    // equation; every other shape must show non-zero entries.
    EXPECT_EQ(entries > 0, shape.solvable && shape.unknowns > 1);
  }
}

TEST(Storage, ReusedTwoUnknownSolutionAllocatesNothingOnceGrown) {
  for (const unsigned long bits : {28UL, 60UL, 300UL, 3000UL}) {
    SCOPED_TRACE(bits);
    const auto set = equations(2, bits, true);
    ldesolve::linear::TwoUnknownSolution s;
    const auto round = [&] {
      for (const auto& [a, c] : set)
        ldesolve::linear::solve_two_unknowns(a[0], a[1], c, &s);
    };
    round();
    EXPECT_EQ(allocations_of(round), 0U);
  }
}

// One way of placing an equation's inputs inside the answer it is solved
// into.
struct Placement {
  const char* name;
  // Receives inputs that live outside s, copies one or both into s, then solves with references to
  // those copies, which the solver overwrites as it writes its answer.
  void (*solve)(const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s);
};

const Placement kPlacements[] = {
    {"c is the gcd",
     [](const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s) {
       s->gcd = c;
       ldesolve::linear::solve_linear(a, s->gcd, s);
     }},
    {"c is a particular entry",
     [](const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s) {
       // Three entries, with c in the last: for one or two unknowns the answer is shorter, so
       // shrinking the vector would destroy c. The sevens are stale values that must not survive.
       s->particular.assign(3, 7);
       s->particular[2] = c;
       ldesolve::linear::solve_linear(a, s->particular[2], s);
     }},
    {"c is a basis entry",
     [](const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s) {
       // No case below has more than two basis vectors, so c sits in a third one that the answer
       // has to drop.
       s->basis.assign(3, Vector(2, 9));
       s->basis[2][1] = c;
       ldesolve::linear::solve_linear(a, s->basis[2][1], s);
     }},
    {"the coefficients are the particular solution",
     [](const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s) {
       s->particular = a;
       ldesolve::linear::solve_linear(s->particular, c, s);
     }},
    {"the coefficients are the last basis vector",
     [](const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s) {
       s->basis.assign(4, Vector(3, 5));
       s->basis[3] = a;
       ldesolve::linear::solve_linear(s->basis[3], c, s);
     }},
    {"both are inside",
     [](const Vector& a, const mpz_class& c, ldesolve::linear::LinearSolution* s) {
       s->particular = a;
       // c is the sole entry of the sole vector, so an answer with two unknowns, such as that of
       // 172x + 20y = 1000, must resize the very vector holding it.
       s->basis.assign(1, Vector{c});
       ldesolve::linear::solve_linear(s->particular, s->basis[0][0], s);
     }},
};

TEST(Aliasing, TheGcdAsTheRightHandSide) {
  ldesolve::linear::LinearSolution s;
  // 5x = 10 has gcd 5 and x = 10/5 = 2. Were c read after the gcd had been written over it, x
  // would come out as 5/5 = 1.
  s.gcd = 10;
  ldesolve::linear::solve_linear({5}, s.gcd, &s);
  EXPECT_TRUE(s.solvable);
  EXPECT_EQ(s.gcd, 5);
  EXPECT_EQ(s.particular, Vector{2});
}

TEST(Aliasing, InputsInsideTheAnswerGiveTheAnswerOfTheirCopies) {
  const mpz_class big("123456789012345678901234567890123456789");
  const struct {
    int line;
    Vector a;
    mpz_class c;
  } cases[] = {
      {__LINE__, {5}, 10},
      {__LINE__, {0}, 0},
      {__LINE__, {172, 20}, 1000},
      {__LINE__, {0, 0}, 0},
      {__LINE__, {big, 3 * big + 1}, big},
      {__LINE__, {6, 10, 15}, 7},
      {__LINE__, {6 * big, 10 * big, 15 * big + 2}, 7 * big},
      {__LINE__, {4, 6}, 5},
  };
  for (const auto& k : cases) {
    // Solved from inputs outside any answer, this is the reference for all placements of the case.
    const ldesolve::linear::LinearSolution expected = ldesolve::linear::solve_linear(k.a, k.c);
    for (const Placement& placement : kPlacements) {
      SCOPED_TRACE("line " + std::to_string(k.line) + ": " + placement.name);
      // A fresh answer for each placement, so nothing carries over from the previous one.
      ldesolve::linear::LinearSolution s;
      placement.solve(k.a, k.c, &s);
      EXPECT_EQ(general_check::check_same(s, expected), "");
    }
  }
}

TEST(Aliasing, TwoUnknownsFromTheirOwnAnswer) {
  const mpz_class big("98765432109876543210987654321");
  for (const auto& [a, b, c] : {std::tuple<mpz_class, mpz_class, mpz_class>{172, 20, 1000},
                                {big, -big, 2 * big},
                                {big * 6, big * 10, big * 4},
                                {big, big + 1, -big}}) {
    SCOPED_TRACE(a.get_str() + " " + b.get_str() + " " + c.get_str());
    const ldesolve::linear::TwoUnknownSolution expected =
        ldesolve::linear::solve_two_unknowns(a, b, c);
    ldesolve::linear::TwoUnknownSolution s;
    // Each input occupies a field the solver must write, so storing any of these three results too
    // early would corrupt a, b or c.
    s.g = a;
    s.x0 = b;
    s.b_over_g = c;
    ldesolve::linear::solve_two_unknowns(s.g, s.x0, s.b_over_g, &s);
    EXPECT_EQ(s.solvable, expected.solvable);
    EXPECT_EQ(s.g, expected.g);
    EXPECT_EQ(s.x0, expected.x0);
    EXPECT_EQ(s.y0, expected.y0);
    EXPECT_EQ(s.b_over_g, expected.b_over_g);
    EXPECT_EQ(s.a_over_g, expected.a_over_g);
  }
}

TEST(Aliasing, LinearSolverSolvesItsOwnAnswer) {
  const mpz_class big("340282366920938463463374607431768211457");
  for (const Vector& a : {Vector{6, 10, 15}, Vector{big, 2 * big + 1, 3}}) {
    ldesolve::linear::LinearSolver solver;
    solver.solve(a, 1);
    // Copies, taken before the second solve replaces the solver's answer. Since a times this
    // vector is 1, its entries have gcd 1, so the second equation is solvable too.
    const Vector coefficients = solver.particular();
    const mpz_class c = solver.gcd();
    const ldesolve::linear::LinearSolution expected =
        ldesolve::linear::solve_linear(coefficients, c);
    // Coefficients and right-hand side both come from the solver being called; the result must
    // match the one computed from the copies.
    solver.solve(solver.particular(), solver.gcd());
    EXPECT_EQ(solver.solvable(), expected.solvable);
    EXPECT_EQ(solver.particular(), expected.particular);
  }
}

}  // namespace
