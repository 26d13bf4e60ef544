// The answer of written equations and congruences: the solutions as a
// lattice or, when each unknown is on its own, as residues; or why there
// is none, with the proof. One equation in two unknowns is answered as its
// coefficient form is (linear/two_unknowns.h), not here.
#ifndef LDESOLVE_LINEAR_WRITTEN_ANSWER_H
#define LDESOLVE_LINEAR_WRITTEN_ANSWER_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/equation.h"
#include "linear/reduced_equation.h"
#include "linear/two_unknowns.h"
#include "linear/written.h"

namespace ldesolve::linear {

// Why written relations have no solution.
struct WrittenFailure {
  enum class Kind {
    kNone,
    // Relation `index` alone: the gcd of its coefficients (and modulus)
    // does not divide its right side.
    kNotDivisible,
    // Relations `index` and `other`, congruences in the unknown `unknown`,
    // each solvable alone: reduced to x ≡ residue (mod modulus) and x ≡
    // other_residue (mod other_modulus), the moduli share `gcd`, modulo
    // which the residues differ.
    kResiduesDiffer,
    // The certificate's combination of the relations: integer
    // coefficients and a right side that is not an integer, modulo
    // `combined_modulus` when congruences take part in it (0 when not).
    kCombination,
    // The same with every coefficient 0 and no congruence: the equations
    // contradict each other even over the rationals.
    kContradiction,
  };
  Kind kind = Kind::kNone;
  std::size_t index = 0;
  std::size_t other = 0;
  std::size_t unknown = 0;
  mpz_class gcd;
  mpz_class residue;
  mpz_class modulus;
  mpz_class other_residue;
  mpz_class other_modulus;
  std::vector<mpq_class> coefficients;  // kCombination, kContradiction: over the unknowns
  mpq_class c;
  mpz_class combined_modulus;
};

// The answer. The solutions are particular + the integer combinations of
// basis, over the unknowns of the system (congruences' own unknowns, t in
// a*x - m*t = c, are not shown).
struct WrittenAnswer {
  bool solvable = false;
  // The rank over the rationals of the relations' coefficients, one row
  // per relation, congruences' as written (their moduli and right sides
  // take no part), solvable or not. For equations alone and solvable: the
  // unknowns less the basis vectors.
  std::size_t rank = 0;
  // Each unknown on its own: x ≡ particular (mod moduli[i]), or x =
  // particular where moduli[i] is 0; basis holds the moduli's vectors.
  bool residues = false;
  // One equation in more than kMaxReducedUnknowns unknowns: particular is
  // held, the basis is read from the general solver of the work area.
  bool streamed = false;
  std::vector<mpz_class> particular;
  std::vector<std::vector<mpz_class>> basis;
  std::vector<mpz_class> moduli;
  // When not solvable: one rational per relation, a combination with
  // integer coefficients (over the unknowns and the congruences' own) and
  // a right side that is not an integer.
  std::vector<mpq_class> certificate;
  WrittenFailure failure;
  mpz_class gcd;  // one equation: of its coefficients, never negative
};

// The storage of the answers, reused from one batch line to the next.
struct WrittenWork {
  linear::LinearSolver general;
  ReducedEquation reduced;
  TwoUnknowns two;
};

// Solves the relations of `system` (at least one unknown, and not one
// equation in two unknowns) into *answer.
void solve_written(const linear::WrittenSystem& system, WrittenWork& work, WrittenAnswer* answer);

// The certificate of an equation a . x = c with g = gcd(a) not dividing c:
// 1/g, or 1/(2c) when every coefficient is 0.
mpq_class equation_certificate(const mpz_class& gcd, const mpz_class& c);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_WRITTEN_ANSWER_H
