// Non-negative numbers of up to a few thousand bits in a fixed array of GMP
// limbs, read from decimal digits: the numbers of the quick route for a
// written congruence whose numbers do not fit a word. Not installed.
#ifndef LDESOLVE_ARITH_LIMB_NUMBER_H
#define LDESOLVE_ARITH_LIMB_NUMBER_H

#include <gmp.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "wide/int128.h"

namespace ldesolve::arith {

// GMP's limb, of 64 bits on most 64-bit targets and of 32 on i386, armhf
// and wasm32; the route's arithmetic follows its width, so that its arrays
// are GMP's own numbers with nothing converted.
using Limb = mp_limb_t;
inline constexpr int kLimbBits = GMP_NUMB_BITS;
static_assert(GMP_NAIL_BITS == 0 && sizeof(Limb) * CHAR_BIT == kLimbBits, "limbs without nails");
static_assert(kLimbBits == 64 || kLimbBits == 32, "limbs of 64 or 32 bits");

// Twice a limb, unsigned and signed: a product of two limbs and its carry.
using DoubleLimb = std::conditional_t<kLimbBits == 64, wide::UInt128, std::uint64_t>;
using SignedDoubleLimb = std::conditional_t<kLimbBits == 64, wide::Int128, std::int64_t>;

// The largest numbers in limbs, 4096 bits whatever the limbs' width.
// Beyond that GMP's subquadratic algorithms take over.
inline constexpr std::size_t kMaxLimbBits = 4096;
inline constexpr std::size_t kMaxLimbs = kMaxLimbBits / kLimbBits;
// Digits that always fit: 10^1216 < 2^4040.
inline constexpr std::size_t kMaxLimbDigits = 1216;
// Room above the largest number for the carries of the extended gcd's
// cofactors.
inline constexpr std::size_t kLimbSlack = 4;

// limbs[0, size) least significant first, no leading zero limb (0 has
// size 0); the limbs above size are not kept.
struct LimbNumber {
  std::array<Limb, kMaxLimbs + kLimbSlack> limbs;
  std::size_t size = 0;
};

// The value of decimal digits ('0' to '9', leading zeros allowed) into *x;
// false, with *x unspecified, when they have more than kMaxLimbDigits
// digits after the leading zeros.
bool read_limbs(std::string_view digits, LimbNumber* x);

// A read-only GMP view of x under the given sign, nothing copied.
mpz_srcptr mpz_view(const LimbNumber& x, bool negative, mpz_ptr view);

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_LIMB_NUMBER_H
