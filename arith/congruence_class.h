// The class of one congruence a*x ≡ c (mod m), x ≡ residue (mod modulus),
// by the one extended gcd of each width: in 64-bit words, and in limbs up
// to kMaxLimbs. Internals of the congruence solver, not installed.
#ifndef LDESOLVE_ARITH_CONGRUENCE_CLASS_H
#define LDESOLVE_ARITH_CONGRUENCE_CLASS_H

#include <gmpxx.h>

#include <cstdint>

#include "arith/limb_bezout.h"
#include "arith/limb_number.h"
#include "arith/word_bezout.h"

namespace ldesolve::arith {

// gcd = gcd(a, m); when solvable, 0 <= residue < modulus = m / gcd.
struct WordClass {
  bool solvable;
  std::uint64_t gcd;
  std::uint64_t residue;
  std::uint64_t modulus;
};

// For a >= 1 and m >= 1, the magnitudes of a and c given apart from their
// signs: (-1)^a_negative * a * x ≡ (-1)^c_negative * c (mod m). g =
// gcd(a, m) divides c exactly when there is an answer; it is then c/g times
// s modulo m/g, for s with s*a ≡ g (mod m), and its negative when a or c
// (not both) is negative. Inline: around the gcd it is a few operations,
// which a batch line's call would double.
inline WordClass word_class(std::uint64_t a, bool a_negative, std::uint64_t c, bool c_negative,
                            std::uint64_t m) {
  const WordBezout b = word_bezout(a, m);
  std::uint64_t n = m;
  std::uint64_t s = b.s;
  if (b.g != 1) {
    if (c % b.g != 0) return {false, b.g, 0, 0};
    n = m / b.g;
    s %= n;
    c /= b.g;
  }
  std::uint64_t x = multiply_mod(c, s, n);
  if (a_negative != c_negative && x != 0) x = n - x;
  return {true, b.g, x, n};
}

// The numbers and the answer of the limbs' route, kept from call to call
// so that a call allocates nothing once their sizes have been seen.
struct LimbClass {
  // The magnitudes, set by the caller: a, m >= 1.
  LimbNumber a, c, m;
  LimbBezout bezout;  // bezout.g is gcd(a, m) after the call
  mpz_class product, quotient;
  // When solvable: the residue, and the modulus unless modulus_is_m says
  // that it is m itself (gcd 1), left as it is to save its conversion.
  mpz_class residue, modulus;
  bool modulus_is_m = false;
};

// The same as word_class() on work->a, c, m; whether solvable.
bool limb_class(bool a_negative, bool c_negative, LimbClass* work);

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_CONGRUENCE_CLASS_H
