// One equation in three or more unknowns answered with its reduced solution
// lattice: for three unknowns the canonical plane of linear/plane.h, in
// machine integers whenever they settle it; up to kMaxWholeUnknowns, the
// systems solver's LLL-reduced basis; beyond, blocks of unknowns reduced
// one at a time and joined through their gcds. Above kMaxReducedUnknowns
// the basis, n - 1 vectors of n entries, would be held whole: the general
// solver's echelon answer, written one vector at a time, stands in for it
// there.
#ifndef LDESOLVE_LINEAR_REDUCED_EQUATION_H
#define LDESOLVE_LINEAR_REDUCED_EQUATION_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/equation.h"
#include "linear/plane.h"
#include "wide/int128.h"

namespace ldesolve::linear {

// The most unknowns whose kernel the systems solver reduces whole (64
// unknowns of 64 bits in about 12 ms; 256 would take 0.8 s).
inline constexpr std::size_t kMaxWholeUnknowns = 64;

// The fewest unknowns of a block beyond kMaxWholeUnknowns.
inline constexpr std::size_t kMinReducedBlock = 16;

// The unknowns of a block for coefficients of up to `bits` bits: the
// reduced kernel of s coefficients of b bits has entries of about b/(s-1)
// bits, so about 3 bits, within [kMinReducedBlock, kMaxWholeUnknowns]
// (24 unknowns for 64 bits, reduced in about 3 ms).
std::size_t reduced_block_size(std::size_t bits);

// The most unknowns whose reduced lattice is held: 1024 unknowns of 64
// bits take about 0.15 s and 17 MB (n^2 integers).
inline constexpr std::size_t kMaxReducedUnknowns = 1024;

// Whether an equation in n unknowns is answered with its reduced lattice.
inline bool is_reduced(std::size_t n) {
  return n >= 3 && n <= kMaxReducedUnknowns;
}

// The answer, in storage reused from one equation to the next.
struct ReducedEquation {
  bool solvable = false;
  mpz_class gcd;         // of the coefficients, never negative
  bool machine = false;  // the answer is in `plane`, not in particular and basis
  Plane<wide::Int128> plane;
  std::vector<mpz_class> particular;
  std::vector<std::vector<mpz_class>> basis;
};

// Solves coefficients . x = c into *out (is_reduced(n) for its n
// coefficients); `scratch` serves the exact path of three unknowns.
void solve_reduced(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                   linear::LinearSolver& scratch, ReducedEquation* out);

// Moves a machine answer into particular and basis.
void hold_in_gmp(ReducedEquation* e);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_REDUCED_EQUATION_H
