// Internals of the congruence solver for the front ends (not installed):
// one congruence a*x ≡ c (mod m) given by the decimal digits of its
// numbers, as a reader finds them, solved without converting what the
// route in words or in limbs does not need.
#ifndef LDESOLVE_LINEAR_CONGRUENCE_DIGITS_H
#define LDESOLVE_LINEAR_CONGRUENCE_DIGITS_H

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "arith/congruence_class.h"

namespace ldesolve::linear {

// The magnitudes' digits (leading zeros allowed) and the signs; the sign of
// m does not matter.
struct CongruenceDigits {
  std::string_view a, c, m;
  bool a_negative = false;
  bool c_negative = false;
};

// The storage of solve_congruence_digits(), reused from call to call: a
// call allocates nothing once the numbers' sizes have been seen.
struct CongruenceDigitsWork {
  arith::LimbClass limbs;
  std::string digits;
  mpz_class a, c, m, gcd, residue, modulus;
};

// The class x ≡ residue (mod modulus) when solvable, in words, or as
// integers of any size that live in the work; a null modulus in the
// latter is m itself, of the digits as given.
struct DigitsClass {
  bool solvable = false;
  bool in_words = false;
  std::uint64_t word_residue = 0;
  std::uint64_t word_modulus = 0;
  const mpz_class* residue = nullptr;
  const mpz_class* modulus = nullptr;
};

// For a and m not 0: in words when all three fit 64 bits, in limbs when
// they fit arith::kMaxLimbs, else on GMP: the same dispatch as
// solve_congruence()'s.
DigitsClass solve_congruence_digits(const CongruenceDigits& d, CongruenceDigitsWork* work);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_CONGRUENCE_DIGITS_H
