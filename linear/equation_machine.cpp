// The machine-integer arithmetic of the general solver, for inputs that fit
// 64 bits: the extended Euclidean algorithm in 32, 64 and 128 bits, the
// two-unknown answer from it, and the conversions to and from GMP's
// integers.
#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "linear/echelon.h"
#include "linear/equation_internal.h"
#include "solver/signed_gcd.h"
#include "wide/gmp.h"

namespace ldesolve::linear::general_internal {
namespace {

// The extended Euclidean algorithm on r0, r1 >= 0 (not both 0), with the
// cofactors as magnitudes: along the sequence their signs alternate, s from
// +1 at r0 and t from +1 at r1, so the parity of the last remainder's index
// gives them back: s*r0 + t*r1 = gcd with s = +-s_magnitude (+ for even)
// and t = -+t_magnitude. The cofactors one step further are r1/gcd and
// r0/gcd, which come with them.
template <typename Unsigned>
struct UnsignedBezout {
  Unsigned gcd;
  Unsigned s_magnitude;
  Unsigned t_magnitude;
  Unsigned r1_over_gcd;
  Unsigned r0_over_gcd;
  bool even;
};

// The cofactors of remainder k are at most r1/r[k-1] and r0/r[k-1], so none
// exceeds r1 and r0 and nothing wraps. Two steps a round, so that the
// remainders trade places instead of moving along.
template <typename Unsigned>
UnsignedBezout<Unsigned> euclid(Unsigned r0, Unsigned r1) {
  if (r1 == 0) return {r0, 1, 0, 0, 1, true};
  Unsigned s0 = 1;
  Unsigned s1 = 0;
  Unsigned t0 = 0;
  Unsigned t1 = 1;
  for (;;) {
    // r1 is a remainder of odd index.
    Unsigned q = r0 / r1;
    r0 %= r1;
    if (r0 == 0) return {r1, s1, t1, s0 + q * s1, t0 + q * t1, false};
    s0 += q * s1;
    t0 += q * t1;
    // r0 is one of even index.
    q = r1 / r0;
    r1 %= r0;
    if (r1 == 0) return {r0, s0, t0, s1 + q * s0, t1 + q * t0, true};
    s1 += q * s0;
    t1 += q * t0;
  }
}

// The sequence of (|a|, |b|) for |a|, |b| <= 2^63, in 32-bit divisions
// where the magnitudes allow them, as they are the cheaper ones.
struct Cofactors {
  std::uint64_t gcd;
  Int128 s;
  Int128 t;
  std::uint64_t b_over_gcd;
  std::uint64_t a_over_gcd;
  bool even;
};

template <typename Unsigned>
Cofactors signed_cofactors(const UnsignedBezout<Unsigned>& e) {
  const Int128 s = e.s_magnitude;
  const Int128 t = e.t_magnitude;
  return {e.gcd, e.even ? s : -s, e.even ? -t : t, e.r1_over_gcd, e.r0_over_gcd, e.even};
}

Cofactors cofactors(std::uint64_t a_magnitude, std::uint64_t b_magnitude) {
  constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  if (a_magnitude <= kMax32 && b_magnitude <= kMax32) {
    return signed_cofactors(
        euclid(static_cast<std::uint32_t>(a_magnitude), static_cast<std::uint32_t>(b_magnitude)));
  }
  return signed_cofactors(euclid(a_magnitude, b_magnitude));
}

std::uint64_t magnitude(Int128 x) {
  return static_cast<std::uint64_t>(x < 0 ? -x : x);
}

int sign(Int128 x) {
  return (x > 0) - (x < 0);
}

}  // namespace

void assign_wide(mpz_class& out, Int128 value) {
  wide::set(out, value);
}

// The dialogue's answer (see solve_pair_gmp(), which reads the same from
// mpz_gcdext()); here the sequence itself is run. The cofactors and c/gcd
// are at most 2^63, so their products fit 128 bits.
bool solve_pair_machine(Int128 a, Int128 b, Int128 c, const PairSlots& out) {
  const Cofactors e = cofactors(magnitude(a), magnitude(b));
  const int g_sign = ldesolve::solver::signed_gcd_rule::sign(sign(a), sign(b), e.even, a == -b);
  assign(*out.g, g_sign * Int128{e.gcd});
  const std::uint64_t c_magnitude = magnitude(c);
  if (c_magnitude % e.gcd != 0) {
    *out.x0 = 0;
    *out.y0 = 0;
    *out.b_over_g = 0;
    *out.a_over_g = 0;
    return false;
  }
  const Int128 multiple = sign(c) * Int128{c_magnitude / e.gcd};
  assign(*out.x0, sign(a) * e.s * multiple);
  assign(*out.y0, sign(b) * e.t * multiple);
  assign(*out.b_over_g, Int128{sign(b)} * g_sign * e.b_over_gcd);
  assign(*out.a_over_g, Int128{sign(a)} * g_sign * e.a_over_gcd);
  return true;
}

// For g > 0: the sequence of (g, |a|) gives s*g + t*|a|.
void bezout(Int128 g, Int128 a, Bezout<Int128>* out) {
  const Cofactors e = cofactors(magnitude(g), magnitude(a));
  *out = {e.gcd, e.s, a < 0 ? -e.t : e.t};
}

}  // namespace ldesolve::linear::general_internal
