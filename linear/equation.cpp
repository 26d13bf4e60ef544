// solve_linear() and LinearSolver: the cases without arithmetic, the choice
// of path, the basis read one entry at a time, and the inputs that live in
// the answer they are solved into.
#include "linear/equation.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/echelon.h"
#include "linear/equation_internal.h"

namespace ldesolve::linear {
namespace general_internal {
namespace {

// Gives *out n entries and `vectors` basis vectors of n entries, keeping
// what storage it has; or, for an unsolvable equation, none.
void shape(std::size_t n, std::size_t vectors, LinearSolution* out) {
  // An entry that survives a resize keeps its old value, so the caller must overwrite each one.
  // copy_answer() and solve_pair_into() both do.
  out->particular.resize(n);
  out->basis.resize(vectors);
  for (std::vector<mpz_class>& v : out->basis)
    v.resize(n);
}

// Leaves out->gcd as it is, because callers store the gcd before coming here and an unsolvable
// equation still reports it.
void shape_unsolvable(LinearSolution* out) {
  out->solvable = false;
  out->particular.clear();
  out->basis.clear();
}

// Whether x is one of the integers of *s, which solving into *s overwrites.
bool inside(const LinearSolution& s, const mpz_class& x) {
  // Tests the half-open range of the vector's elements by address. An empty vector is ruled out
  // first, since its data() may be null.
  const auto in = [&x](const std::vector<mpz_class>& v) {
    return !v.empty() && &x >= v.data() && &x < v.data() + v.size();
  };
  if (&x == &s.gcd || in(s.particular)) return true;
  for (const std::vector<mpz_class>& v : s.basis) {
    if (in(v)) return true;
  }
  return false;
}

// The coefficients are compared as a whole vector, because a vector shares its elements with no
// other. c is a single integer and may be any element or the gcd, so it goes through inside().
bool aliases(const LinearSolution& s, const std::vector<mpz_class>& coefficients,
             const mpz_class& c) {
  if (&coefficients == &s.particular || inside(s, c)) return true;
  for (const std::vector<mpz_class>& v : s.basis) {
    if (&coefficients == &v) return true;
  }
  return false;
}

// Two unknowns, not both 0, into *out. When *out holds a two-unknown
// answer already, straight into its entries; otherwise in storage of its
// own, which then trades places with the new entries, so that solving
// unsolvable equations again and again keeps its integers' storage too.
bool solve_pair(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                const PairSlots& slots) {
  Int128 a = 0;
  Int128 b = 0;
  Int128 rhs = 0;
  // All three must fit for the machine path. One value of 2^63 + 1 sends the whole equation to
  // GMP, while 2^63 itself still fits.
  if (fits(coefficients[0], &a) && fits(coefficients[1], &b) && fits(c, &rhs))
    return solve_pair_machine(a, b, rhs, slots);
  return solve_pair_gmp(coefficients[0], coefficients[1], c, slots);
}

void solve_pair_into(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                     LinearSolution* out) {
  bool solvable = false;
  // Only this exact shape has an integer ready for each slot. An answer emptied by an unsolvable
  // equation, or one of another size, takes the other branch.
  if (out->particular.size() == 2 && out->basis.size() == 1 && out->basis[0].size() == 2) {
    std::vector<mpz_class>& v = out->basis[0];
    solvable = solve_pair(coefficients, c,
                          {&out->gcd, &out->particular[0], &out->particular[1], &v[0], &v[1]});
  } else {
    thread_local TwoUnknownSolution pair;
    solvable = solve_pair(coefficients, c,
                          {&out->gcd, &pair.x0, &pair.y0, &pair.b_over_g, &pair.a_over_g});
    // The swaps wait for a solvable result, so an unsolvable equation leaves the integers in pair
    // for the next call on this thread.
    if (solvable) {
      shape(2, 1, out);
      out->particular[0].swap(pair.x0);
      out->particular[1].swap(pair.y0);
      out->basis[0][0].swap(pair.b_over_g);
      out->basis[0][1].swap(pair.a_over_g);
    }
  }
  // The slot received the signed g, but LinearSolution::gcd is never negative. The quotients were
  // already formed with the signed g, so dropping the sign here does not touch them.
  mpz_abs(out->gcd.get_mpz_t(), out->gcd.get_mpz_t());
  if (!solvable) return shape_unsolvable(out);
  mpz_class& minus_a_over_g = out->basis[0][1];
  // The slot holds a/g, while the basis vector needs -a/g. For -6*x + 4*y the signed g is -2, so
  // b/g = -2 and a/g = 3, and the vector is (-2, -3): -6*(-2) + 4*(-3) = 0.
  mpz_neg(minus_a_over_g.get_mpz_t(), minus_a_over_g.get_mpz_t());
  out->solvable = true;
}

}  // namespace

// Reads kind_, which solve() must set first. a0 matters only for one unknown, where it is not 0
// because solve() tests for all zeros before n == 1.
void Solver::solve_degenerate(std::size_t n, const mpz_class& a0, const mpz_class& c) {
  vectors_ = 0;
  if (kind_ == Kind::kOneUnknown) {
    mpz_abs(gcd_.get_mpz_t(), a0.get_mpz_t());
    solvable_ = mpz_divisible_p(c.get_mpz_t(), a0.get_mpz_t()) != 0;
    if (!solvable_) return;
    particular_.resize(1);
    // mpz_divexact is correct only when the division leaves no remainder, which the test above has
    // established. For -4*x = 12 the gcd is 4 and x = -3; for -4*x = 6 the method has already
    // returned.
    mpz_divexact(particular_[0].get_mpz_t(), c.get_mpz_t(), a0.get_mpz_t());
    return;
  }
  // No unknowns, or all coefficients 0: 0 = c, which every vector solves
  // when c is 0 and none otherwise; the unit vectors span the solutions.
  gcd_ = 0;
  solvable_ = sgn(c) == 0;
  if (!solvable_) return;
  particular_.resize(n);
  for (mpz_class& x : particular_)
    x = 0;
  vectors_ = n;
}

void Solver::solve(const std::vector<mpz_class>& coefficients, const mpz_class& c, Paths paths) {
  const std::size_t n = coefficients.size();
  // The inputs are read first, into 128 bits where they fit and copied
  // otherwise, so that they may be parts of this answer.
  machine_ = paths == Paths::kFastest && fits(c, &small_c_);
  small_a_.resize(n);
  bool all_zero = true;
  // Stops at the first coefficient that does not fit. The entries of small_a_ after it are then
  // stale, and the GMP branch below does not read them.
  for (std::size_t i = 0; i < n && machine_; ++i)
    machine_ = fits(coefficients[i], &small_a_[i]);
  if (machine_) {
    for (const Int128 x : small_a_)
      all_zero = all_zero && x == 0;
  } else {
    a_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      a_[i] = coefficients[i];
      all_zero = all_zero && sgn(a_[i]) == 0;
    }
    c_ = c;
  }
  // On the machine path c_ still holds an older equation's value, so it is filled from small_c_
  // when a case needs an mpz_class. coefficient() does the same for a_.
  const auto rhs = [&]() -> const mpz_class& {
    if (machine_) assign(c_, small_c_);
    return c_;
  };
  const auto coefficient = [&](std::size_t i) -> const mpz_class& {
    if (machine_) {
      a_.resize(n);
      assign(a_[i], small_a_[i]);
    }
    return a_[i];
  };

  // Must come before the cases by size: the two-unknown functions require a and b not both 0, and
  // one unknown divides by its coefficient.
  if (n == 0 || all_zero) {
    kind_ = Kind::kAllZero;
    solve_degenerate(n, zero_, rhs());
  } else if (n == 1) {
    kind_ = Kind::kOneUnknown;
    solve_degenerate(n, coefficient(0), rhs());
  } else if (n == 2) {
    kind_ = Kind::kTwoUnknowns;
    const PairSlots slots{&pair_.g, &pair_.x0, &pair_.y0, &pair_.b_over_g, &pair_.a_over_g};
    solvable_ = machine_ ? solve_pair_machine(small_a_[0], small_a_[1], small_c_, slots)
                         : solve_pair_gmp(a_[0], a_[1], c_, slots);
    // g is written whether or not the pair is solvable, so the gcd is right for a failed equation
    // too.
    mpz_abs(gcd_.get_mpz_t(), pair_.g.get_mpz_t());
    vectors_ = solvable_ ? 1 : 0;
    if (solvable_) {
      particular_.resize(2);
      particular_[0] = pair_.x0;
      particular_[1] = pair_.y0;
      // Kept as a member of its own so that basis_entry() can return a reference to the negated
      // value.
      mpz_neg(minus_a_over_g_.get_mpz_t(), pair_.a_over_g.get_mpz_t());
    }
  } else {
    kind_ = Kind::kEchelon;
    if (machine_) {
      machine_echelon_.solve(small_a_, small_c_);
      assign(gcd_, machine_echelon_.gcd());
      solvable_ = machine_echelon_.solvable();
      if (solvable_) {
        particular_.resize(n);
        for (std::size_t i = 0; i < n; ++i)
          assign(particular_[i], machine_echelon_.particular()[i]);
      }
    } else {
      gmp_.solve(a_, c_);
      gcd_ = gmp_.gcd();
      solvable_ = gmp_.solvable();
      if (solvable_) particular_ = gmp_.particular();
    }
    vectors_ = solvable_ ? n - 1 : 0;
  }
  // The branches above leave particular_ alone when they fail, so without this the previous
  // equation's solution would still show.
  if (!solvable_) particular_.clear();
}

// Does no range check: j must be below basis_size() and i below the number of coefficients.
const mpz_class& Solver::basis_entry(std::size_t j, std::size_t i) {
  switch (kind_) {
    case Kind::kAllZero: return i == j ? one_ : zero_;
    case Kind::kTwoUnknowns: return i == 0 ? pair_.b_over_g : minus_a_over_g_;
    case Kind::kEchelon: break;
    default: return zero_;
  }
  if (!machine_) {
    // Asked before select(), so that reading an entry known to be 0 does not switch vectors.
    if (!gmp_.may_be_nonzero(j, i)) return zero_;
    gmp_.select(j);
    return gmp_.entry(i);
  }
  if (!machine_echelon_.may_be_nonzero(j, i)) return zero_;
  machine_echelon_.select(j);
  const Int128 value = machine_echelon_.entry(i);
  if (value == 0) return zero_;
  // Each non-zero machine entry goes through the one entry_, so a reference from an earlier call
  // then shows the newer value. Copy an entry before reading the next.
  assign(entry_, value);
  return entry_;
}

void copy_answer(Solver& solver, LinearSolution* out) {
  out->gcd = solver.gcd();
  if (!solver.solvable()) return shape_unsolvable(out);
  const std::size_t n = solver.particular().size();
  const std::size_t m = solver.basis_size();
  shape(n, m, out);
  for (std::size_t i = 0; i < n; ++i)
    out->particular[i] = solver.particular()[i];
  // Finishes one vector before starting the next, so the solver selects each vector once rather
  // than once per entry.
  for (std::size_t j = 0; j < m; ++j) {
    std::vector<mpz_class>& v = out->basis[j];
    for (std::size_t i = 0; i < n; ++i)
      v[i] = solver.basis_entry(j, i);
  }
  out->solvable = true;
}

void solve_linear_gmp(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out) {
  thread_local Solver solver;
  solver.solve(coefficients, c, Paths::kGmpOnly);
  copy_answer(solver, out);
}

bool solve_linear_machine(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          LinearSolution* out) {
  thread_local Solver solver;
  solver.solve(coefficients, c, Paths::kFastest);
  // Tested before copy_answer(), which is what keeps *out untouched when an input was too large.
  if (!solver.took_machine_path()) return false;
  copy_answer(solver, out);
  return true;
}

}  // namespace general_internal

void solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                  LinearSolution* solution) {
  using general_internal::aliases;
  // Needed for the two-unknown path, which writes into *solution without copying its inputs. The
  // copies lie outside *solution, so the call below finds no alias and recurses only once.
  if (aliases(*solution, coefficients, c)) {
    thread_local std::vector<mpz_class> coefficients_copy;
    thread_local mpz_class c_copy;
    coefficients_copy = coefficients;
    c_copy = c;
    return solve_linear(coefficients_copy, c_copy, solution);
  }
  // Two unknowns, the most common equation, skip the copies of the solver.
  if (coefficients.size() == 2 && (sgn(coefficients[0]) != 0 || sgn(coefficients[1]) != 0))
    return general_internal::solve_pair_into(coefficients, c, solution);
  thread_local general_internal::Solver solver;
  solver.solve(coefficients, c, general_internal::Paths::kFastest);
  general_internal::copy_answer(solver, solution);
}

LinearSolution solve_linear(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  LinearSolution solution;
  solve_linear(coefficients, c, &solution);
  return solution;
}

LinearSolver::LinearSolver() : solver_(new general_internal::Solver) {}
// Defined here because unique_ptr can delete a Solver only where the class is complete, and the
// public header merely declares it.
LinearSolver::~LinearSolver() = default;

void LinearSolver::solve(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  solver_->solve(coefficients, c, general_internal::Paths::kFastest);
}

bool LinearSolver::solvable() const {
  return solver_->solvable();
}

const mpz_class& LinearSolver::gcd() const {
  return solver_->gcd();
}

const std::vector<mpz_class>& LinearSolver::particular() const {
  return solver_->particular();
}

std::size_t LinearSolver::basis_size() const {
  return solver_->basis_size();
}

// Not const, since a read may select another vector and overwrite the solver's entry.
const mpz_class& LinearSolver::basis_entry(std::size_t j, std::size_t i) {
  return solver_->basis_entry(j, i);
}

}  // namespace ldesolve::linear
