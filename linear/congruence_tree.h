// Internals of the congruence solver (not installed): residue classes and
// their combination, pairwise and through a product tree.
#ifndef LDESOLVE_LINEAR_CONGRUENCE_TREE_H
#define LDESOLVE_LINEAR_CONGRUENCE_TREE_H

#include <gmpxx.h>

#include <cstddef>

namespace ldesolve::linear::congruence_internal {

// The integers x ≡ residue (mod modulus), 0 <= residue < modulus.
struct ResidueClass {
  mpz_class residue;
  mpz_class modulus;
};

// The intersection of two classes with one extended gcd: false, leaving
// *out alone, when it is empty (their residues differ modulo the gcd of
// the moduli). *out may be either input.
bool merge(const ResidueClass& x, const ResidueClass& y, ResidueClass* out);

// The intersection of classes[0..count): false, leaving *out alone, when
// it is empty. Moduli that share no factor with the others are combined by
// products and remainders only; the parts that do share one, pairwise by
// merge().
bool combine(const ResidueClass* classes, std::size_t count, ResidueClass* out);

}  // namespace ldesolve::linear::congruence_internal

#endif  // LDESOLVE_LINEAR_CONGRUENCE_TREE_H
