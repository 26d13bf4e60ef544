// Linear congruences in one unknown: a*x ≡ c (mod m), and systems of them
// by the Chinese remainder theorem for any moduli, with integers of any size.
#ifndef LDESOLVE_LINEAR_CONGRUENCE_H
#define LDESOLVE_LINEAR_CONGRUENCE_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

namespace ldesolve::linear {

// The solutions of a congruence or of a system of them: when solvable,
// exactly the integers x ≡ residue (mod modulus), with 0 <= residue <
// modulus and modulus >= 1 (1: every integer). When not solvable, residue
// and modulus are 0.
struct Congruence {
  bool solvable;
  mpz_class residue;
  mpz_class modulus;
};

// One congruence a*x ≡ c (mod m) of a system.
struct LinearCongruence {
  mpz_class a;
  mpz_class c;
  mpz_class m;
};

// Why a congruence or a system of them has no solution, as data to be put
// into words by the caller.
struct CongruenceObstacle {
  enum class Kind {
    kNone,            // solvable: nothing stands in the way
    kNotDivisible,    // congruence `index`: gcd(a, m) = `gcd` does not divide c
    kResiduesDiffer,  // congruences `index` < `other`, each solvable alone,
                      // contradict each other (see below)
  };
  Kind kind = Kind::kNone;
  std::size_t index = 0;  // the congruence in question, or the first of the two
  std::size_t other = 0;  // the second of the two (kResiduesDiffer)
  // kNotDivisible: gcd(a, m) of congruence `index`. kResiduesDiffer: the
  // factor shared by the two moduli below, gcd(modulus, other_modulus),
  // modulo which the two residues differ.
  mpz_class gcd;
  // kResiduesDiffer: the two congruences reduced to x ≡ residue (mod
  // modulus) and x ≡ other_residue (mod other_modulus), as
  // solve_congruence() gives them. For x ≡ 1 (mod 4), x ≡ 2 (mod 6): 4 and
  // 6 share 2 while 1 and 2 differ mod 2.
  mpz_class residue;
  mpz_class modulus;
  mpz_class other_residue;
  mpz_class other_modulus;
};

// Solves a*x ≡ c (mod m). The sign of m does not matter; m = 0 throws
// std::invalid_argument (that is the equation a*x = c, not a congruence).
// Solvable exactly when g = gcd(a, m) divides c; the solutions are then one
// class modulo |m|/g: 6x ≡ 4 (mod 10) gives x ≡ 4 (mod 5), and 3x ≡ 1
// (mod 7), the inverse of 3, gives x ≡ 5 (mod 7).
Congruence solve_congruence(const mpz_class& a, const mpz_class& c, const mpz_class& m);

// The same, and *why (when not null) says what prevents a solution: kind
// kNotDivisible, index 0 and gcd = g, or kNone with gcd = g when solvable.
Congruence solve_congruence(const mpz_class& a, const mpz_class& c, const mpz_class& m,
                            CongruenceObstacle* why);

// Solves the system of all congruences given, with any moduli (coprime or
// not): x ≡ 2 (mod 3), x ≡ 3 (mod 5), x ≡ 2 (mod 7) gives x ≡ 23 (mod
// 105); x ≡ 1 (mod 4), x ≡ 3 (mod 6) gives x ≡ 9 (mod 12). No congruences:
// every integer, x ≡ 0 (mod 1). A modulus of 0 throws std::invalid_argument.
//
// When the system has no solution, *why (when not null) names the first
// congruence that has none of its own (kNotDivisible), or else two
// congruences that contradict each other (kResiduesDiffer): some always do,
// since a system whose congruences agree two by two is solvable. The pair
// is the first congruence `other` that contradicts those before it, and the
// first of those that it contradicts.
//
// Cost: each congruence is reduced to x ≡ r (mod n) with one extended gcd;
// the classes are then combined through a product tree of the moduli,
// where moduli that share no factor with any other cost only products and
// remainders (about log2(count) multiplications of the size of the
// result), and those that do are combined pairwise with one extended gcd
// each. Memory: the product tree, about log2(count) times the size of the
// result.
Congruence solve_congruences(const std::vector<LinearCongruence>& system,
                             CongruenceObstacle* why = nullptr);

// The same for x ≡ residues[i] (mod moduli[i]); the two lists must have
// the same length (else std::invalid_argument).
Congruence solve_congruences(const std::vector<mpz_class>& residues,
                             const std::vector<mpz_class>& moduli,
                             CongruenceObstacle* why = nullptr);

}  // namespace ldesolve::linear

// The former names, for code written against them.
#include "linear/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_LINEAR_CONGRUENCE_H
