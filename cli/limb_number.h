// Non-negative numbers of up to a few thousand bits in a fixed array of GMP
// limbs, read from decimal digits: the numbers of the quick route for a
// written congruence whose numbers do not fit a word. Not installed.
#ifndef LDESOLVE_CLI_LIMB_NUMBER_H
#define LDESOLVE_CLI_LIMB_NUMBER_H

#include <gmp.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace cli {

// The largest numbers in limbs: 64 limbs are 4096 bits. Beyond that GMP's
// subquadratic algorithms take over.
inline constexpr std::size_t kMaxLimbs = 64;
// Digits that always fit: 10^1216 < 2^4040.
inline constexpr std::size_t kMaxLimbDigits = 1216;
// Room above the largest number for the carries of the extended gcd's
// cofactors.
inline constexpr std::size_t kLimbSlack = 4;

// limbs[0, size) least significant first, no leading zero limb (0 has
// size 0); the limbs above size are not kept.
struct LimbNumber {
  std::array<mp_limb_t, kMaxLimbs + kLimbSlack> limbs;
  std::size_t size = 0;
};

// The value of decimal digits ('0' to '9', leading zeros allowed) into *x;
// false, with *x unspecified, when they have more than kMaxLimbDigits
// digits after the leading zeros.
bool read_limbs(std::string_view digits, LimbNumber* x);

// A read-only GMP view of x under the given sign, nothing copied.
mpz_srcptr mpz_view(const LimbNumber& x, bool negative, mpz_ptr view);

}  // namespace cli

#endif  // LDESOLVE_CLI_LIMB_NUMBER_H
