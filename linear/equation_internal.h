// Internals of the general solver (not installed): the two arithmetic paths
// of the two-unknown answer, the solver behind LinearSolver, and the entry
// points that the tests hold one path against the other with.
#ifndef LDESOLVE_LINEAR_EQUATION_INTERNAL_H
#define LDESOLVE_LINEAR_EQUATION_INTERNAL_H

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "linear/echelon.h"
#include "linear/equation.h"

namespace ldesolve::linear::general_internal {

// |x| <= 2^63: x into *out; else false. Read from the limbs, as the inline
// accessors of gmp.h allow: the calls that would do it cost as much as the
// arithmetic of a small equation. 32-bit limbs (i386, armhf, wasm32) take
// two for the 64 bits.
inline bool fits(const mpz_class& x, Int128* out) {
  static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "limbs of 64 or 32 bits");
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  const mpz_srcptr z = x.get_mpz_t();
  const std::size_t size = mpz_size(z);
  if (size > 64 / GMP_NUMB_BITS) return false;
  std::uint64_t magnitude = size == 0 ? 0 : mpz_getlimbn(z, 0);
  if constexpr (GMP_NUMB_BITS == 32) {
    if (size == 2) magnitude |= std::uint64_t{mpz_getlimbn(z, 1)} << 32;
  }
  if (magnitude > kLimit) return false;
  *out = mpz_sgn(z) < 0 ? -Int128{magnitude} : Int128{magnitude};
  return true;
}

// A value beyond a long into out.
void assign_wide(mpz_class& out, Int128 value);

// One call for the values of a long, which are nearly all of them.
inline void assign(mpz_class& out, Int128 value) {
  if (value >= std::numeric_limits<long>::min() && value <= std::numeric_limits<long>::max()) {
    mpz_set_si(out.get_mpz_t(), static_cast<long>(value));
  } else {
    assign_wide(out, value);
  }
}

// Where the dialogue's answer to a*x + b*y = c is written: the signed g,
// x0, y0, b/g and a/g.
struct PairSlots {
  mpz_class* g;
  mpz_class* x0;
  mpz_class* y0;
  mpz_class* b_over_g;
  mpz_class* a_over_g;
};

// The dialogue's answer for a and b not both 0, with g by the one sign
// rule; returns whether it is solvable. When it is not, g is written and
// the others are 0. The machine one takes |a|, |b|, |c| <= 2^63; the GMP
// one any size, its inputs apart from the slots.
bool solve_pair_machine(Int128 a, Int128 b, Int128 c, const PairSlots& out);
bool solve_pair_gmp(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                    const PairSlots& out);

// Which arithmetic a solver may take: machine integers wherever the
// inputs fit 64 bits (as solve_linear() does), or GMP's throughout.
enum class Paths { kFastest, kGmpOnly };

// What LinearSolver does, with the choice of path open to the tests.
class Solver {
 public:
  void solve(const std::vector<mpz_class>& coefficients, const mpz_class& c, Paths paths);

  bool solvable() const { return solvable_; }
  const mpz_class& gcd() const { return gcd_; }
  const std::vector<mpz_class>& particular() const { return particular_; }
  std::size_t basis_size() const { return vectors_; }
  const mpz_class& basis_entry(std::size_t j, std::size_t i);
  // Whether the machine path was taken.
  bool took_machine_path() const { return machine_; }

 private:
  enum class Kind { kNoUnknowns, kAllZero, kOneUnknown, kTwoUnknowns, kEchelon };

  void solve_degenerate(std::size_t n, const mpz_class& a0, const mpz_class& c);

  Kind kind_ = Kind::kNoUnknowns;
  bool machine_ = false;
  bool solvable_ = false;
  mpz_class gcd_;
  std::vector<mpz_class> particular_;
  std::size_t vectors_ = 0;
  // The inputs, copied.
  std::vector<mpz_class> a_;
  mpz_class c_;
  std::vector<Int128> small_a_;
  Int128 small_c_ = 0;
  TwoUnknownSolution pair_;
  mpz_class minus_a_over_g_;
  Echelon<mpz_class> gmp_;
  Echelon<Int128> machine_echelon_;
  mpz_class entry_;
  mpz_class zero_ = 0;
  mpz_class one_ = 1;
};

// The answer of one Solver written into a LinearSolution.
void copy_answer(Solver& solver, LinearSolution* out);

// solve_linear() done with GMP's integers throughout, whatever the sizes.
void solve_linear_gmp(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out);
inline LinearSolution solve_linear_gmp(const std::vector<mpz_class>& coefficients,
                                       const mpz_class& c) {
  LinearSolution solution;
  solve_linear_gmp(coefficients, c, &solution);
  return solution;
}

// solve_linear() done with machine integers. Returns false, leaving *out
// alone, when an input is beyond +-2^63.
bool solve_linear_machine(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          LinearSolution* out);

}  // namespace ldesolve::linear::general_internal

#endif  // LDESOLVE_LINEAR_EQUATION_INTERNAL_H
