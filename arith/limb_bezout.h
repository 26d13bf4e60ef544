// The extended gcd of numbers of up to kMaxLimbs limbs, g = gcd(a, m) and
// s with s*a ≡ g (mod m), by Lehmer's algorithm: Euclid's steps on the
// leading words gathered into one matrix of words, applied to the whole
// numbers and their cofactors about once per limb less two bits (62 of 64,
// 30 of 32). Internals of the quick routes, not installed.
#ifndef LDESOLVE_ARITH_LIMB_BEZOUT_H
#define LDESOLVE_ARITH_LIMB_BEZOUT_H

#include "arith/limb_number.h"

namespace ldesolve::arith {

// The answer and the working numbers of one extended gcd, kept from call to
// call.
struct LimbBezout {
  LimbNumber g;
  LimbNumber s;  // |s| <= 2^64 * max(a, m)
  bool s_negative = false;
  // The two remainders and their cofactors.
  LimbNumber x, y, x_cofactor, y_cofactor;
  // A quotient and its product by a cofactor, for the rare long division.
  LimbNumber quotient;
  std::array<Limb, 2 * (kMaxLimbs + kLimbSlack)> product;
};

// For a, m >= 1 (sizes at least 1, at most kMaxLimbs): fills work->g,
// work->s and work->s_negative.
void limb_bezout(const LimbNumber& a, const LimbNumber& m, LimbBezout* work);

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_LIMB_BEZOUT_H
