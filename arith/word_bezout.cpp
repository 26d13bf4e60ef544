// The binary extended gcd of two words. Euclid's algorithm takes a
// hardware division per step, whose latency is most of the cost of a
// congruence of 64 bits; the binary algorithm takes a fifth more steps,
// each a subtraction, a count of trailing zeros and a shift, its one
// comparison turned into conditional moves: half the time in all. The
// shifts take out powers of 2 that one or two Montgomery reductions put
// back at the end.
#include "arith/word_bezout.h"

#include <algorithm>

namespace ldesolve::arith {
namespace {

using Wide = wide::UInt128;

int trailing_zeros(std::uint64_t x) {
  return __builtin_ctzll(x);
}

// p^-1 mod 2^64 for odd p: 3p xor 2 is right in its low 5 bits, and each
// Newton step doubles that.
std::uint64_t inverse_mod_word(std::uint64_t p) {
  std::uint64_t x = (3 * p) ^ 2;
  for (int i = 0; i < 4; ++i)
    x *= 2 - p * x;
  return x;
}

// t * 2^-64 mod p for odd p and t <= p * 2^64, with minus_inverse =
// -p^-1 mod 2^64: Montgomery's reduction, which adds the multiple of p
// that clears the low word. The sum, below 2^65 * p, may carry out of 128
// bits; the quotient is then below 2p.
std::uint64_t montgomery_reduce(Wide t, std::uint64_t p, std::uint64_t minus_inverse) {
  const std::uint64_t q = static_cast<std::uint64_t>(t) * minus_inverse;
  const Wide sum = t + wide::multiply_wide(q, p);
  const bool carry = sum < t;
  const auto r = static_cast<std::uint64_t>(sum >> 64);
  return carry || r >= p ? r - p : r;
}

// One step on odd x != y: the larger becomes |x - y| without its factors
// 2, the smaller stays, as y; the cofactor of the larger becomes the sum
// of both, that of the smaller is doubled as often as the difference was
// halved. `swapped` is all ones when y was the larger.
struct Step {
  std::uint64_t difference;  // |x - y|
  std::uint64_t smaller;
  std::uint64_t carried;  // the cofactor that goes with the smaller
  std::uint64_t swapped;
};

// Compilers turn the selections below into a branch that is taken half
// the time, unpredictably; on x86-64 they are written as conditional moves.
Step compare(std::uint64_t x, std::uint64_t y, std::uint64_t cx, std::uint64_t cy) {
#if defined(__x86_64__) && defined(__GNUC__)
  std::uint64_t difference = x;
  std::uint64_t smaller = y;
  std::uint64_t carried = cy;
  std::uint64_t swapped = 0;
  const std::uint64_t reverse = y - x;
  __asm__(
      "sub %[y], %[d]\n\t"
      "cmovb %[e], %[d]\n\t"
      "cmovb %[x], %[y]\n\t"
      "cmovb %[cx], %[c]\n\t"
      "sbb %[s], %[s]"
      : [d] "+&r"(difference), [y] "+&r"(smaller), [c] "+&r"(carried), [s] "+&r"(swapped)
      : [e] "r"(reverse), [x] "r"(x), [cx] "r"(cx)
      : "cc");
  return {difference, smaller, carried, swapped};
#else
  const std::uint64_t mask = 0 - static_cast<std::uint64_t>(x < y);
  const std::uint64_t d = x - y;
  return {(d ^ mask) - mask, y ^ ((x ^ y) & mask), cy ^ ((cx ^ cy) & mask), mask};
#endif
}

// For odd p and a >= 1. With x = p and y = a over 2^k, it keeps
//   a*cx ≡ -σ*x*2^k,  a*cy ≡ σ*y*2^k (mod p),  x*cy + y*cx = p,
// σ = ±1 flipping at each swap: so cofactors stay within p, and when x = y
// = gcd(a, p), s = σ*cy*2^-k. Each step divides x*y by at least 2^t, so
// that k stays below 128.
WordBezout odd_modulus_bezout(std::uint64_t a, std::uint64_t p) {
  // Independent of the loop, so that it runs beside it.
  const std::uint64_t minus_inverse = 0 - inverse_mod_word(p);
  int k = trailing_zeros(a);
  std::uint64_t x = p;
  std::uint64_t y = a >> k;
  std::uint64_t cx = 0;
  std::uint64_t cy = 1;
  std::uint64_t sign = 0;
  while (x != y) {
    const int t = trailing_zeros(x - y);
    const Step step = compare(x, y, cx, cy);
    cx += cy;
    cy = step.carried << t;
    sign ^= step.swapped;
    x = step.difference >> t;
    y = step.smaller;
    k += t;
  }
  std::uint64_t r = cy;
  for (; k > 64; k -= 64)
    r = montgomery_reduce(r, p, minus_inverse);
  r = montgomery_reduce(static_cast<Wide>(r) << (64 - k), p, minus_inverse);
  if ((sign & 1) != 0 && r != 0) r = p - r;
  return {x, r};
}

}  // namespace

// g = 2^e * gcd(a', m') for a and m over their common 2^e; one of those is
// odd. For an odd modulus the answer is direct; otherwise a' is odd and
// t*m' ≡ g' (mod a') gives s = (g' - t*m')/a', an exact division that the
// inverse of a' modulo 2^64 does, since |s| < m' fits a word.
WordBezout word_bezout(std::uint64_t a, std::uint64_t m) {
  const int e = std::min(trailing_zeros(a), trailing_zeros(m));
  a >>= e;
  m >>= e;
  if ((m & 1) != 0) {
    const WordBezout b = odd_modulus_bezout(a, m);
    return {b.g << e, b.s};
  }
  const std::uint64_t inverse = inverse_mod_word(a);
  const WordBezout b = odd_modulus_bezout(m, a);
  // t = 0: a' divides g', so a' = g' and s = 1.
  if (b.s == 0) return {b.g << e, 1};
  // -s = (t*m' - g')/a' lies in [0, m').
  const std::uint64_t minus_s = (b.s * m - b.g) * inverse;
  return {b.g << e, minus_s == 0 ? 0 : m - minus_s};
}

namespace {

struct WideDivision {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// (n_high * 2^32 + n_low) / d for n_high < d and d >= 2^63 (normalized):
// one step of long division in base 2^32, the estimate from the leading
// digits corrected at most twice (Knuth's algorithm D), in 64-bit words.
WideDivision divide_step(std::uint64_t n_high, std::uint32_t n_low, std::uint64_t d) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t d_high = d >> 32;
  const std::uint64_t d_low = d & 0xFFFFFFFFU;
  std::uint64_t q = n_high / d_high;
  std::uint64_t r = n_high % d_high;
  while (q >= kBase || q * d_low > (r << 32 | n_low)) {
    --q;
    r += d_high;
    if (r >= kBase) break;
  }
  // The true remainder is below d, so the low 64 bits of the difference are it.
  return {q, (n_high << 32 | n_low) - q * d};
}

// n / d and n % d for a quotient below 2^64, without a 128-bit type: the
// divisor normalized to its top bit, then two steps of 32 bits each. Not
// called where x86-64's divq does it.
[[maybe_unused]] WideDivision divide_in_halves(std::uint64_t high, std::uint64_t low,
                                               std::uint64_t d) {
  const int shift = __builtin_clzll(d);
  d <<= shift;
  if (shift != 0) {
    high = high << shift | low >> (64 - shift);
    low <<= shift;
  }
  const WideDivision upper = divide_step(high, static_cast<std::uint32_t>(low >> 32), d);
  const WideDivision lower =
      divide_step(upper.remainder, static_cast<std::uint32_t>(low & 0xFFFFFFFFU), d);
  return {upper.quotient << 32 | lower.quotient, lower.remainder >> shift};
}

// n / d and n % d when the quotient fits a word.
WideDivision divide_wide(Wide n, std::uint64_t d) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(LDESOLVE_PORTABLE_INT128)
  // The compiler's 128-bit division is a library call for any divisor.
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  __asm__("divq %[d]"
          : "=a"(quotient), "=d"(remainder)
          : "a"(static_cast<std::uint64_t>(n)),
            "d"(static_cast<std::uint64_t>(n >> 64)), [d] "rm"(d)
          : "cc");
  return {quotient, remainder};
#else
  if constexpr (wide::kNativeInt128) {
    return {static_cast<std::uint64_t>(n / d), static_cast<std::uint64_t>(n % d)};
  } else {
    return divide_in_halves(wide::high_word(n), wide::low_word(n), d);
  }
#endif
}

}  // namespace

std::uint64_t multiply_mod(std::uint64_t x, std::uint64_t y, std::uint64_t n) {
  return divide_wide(wide::multiply_wide(x, y), n).remainder;
}

std::uint64_t wide_quotient(Wide n, std::uint64_t d) {
  return divide_wide(n, d).quotient;
}

}  // namespace ldesolve::arith
