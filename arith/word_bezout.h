// The extended gcd of two 64-bit words, g = gcd(a, m) and s with
// s*a ≡ g (mod m), by a binary algorithm whose steps do not branch on the
// numbers; and the 128-by-64-bit divisions around it.
// Internals of the quick routes, not installed.
#ifndef LDESOLVE_ARITH_WORD_BEZOUT_H
#define LDESOLVE_ARITH_WORD_BEZOUT_H

#include <cstdint>

#include "wide/int128.h"

namespace ldesolve::arith {

struct WordBezout {
  std::uint64_t g;  // gcd(a, m)
  std::uint64_t s;  // 0 <= s < m, s*a ≡ g (mod m)
};

// For a >= 1 and m >= 1, of any order.
WordBezout word_bezout(std::uint64_t a, std::uint64_t m);

// (x*y) mod n for y < n: the product's high word is then below n, so that
// one hardware division gives the remainder.
std::uint64_t multiply_mod(std::uint64_t x, std::uint64_t y, std::uint64_t n);

// n / d for a quotient below 2^64, by one hardware division where the
// target divides 128 bits by 64.
std::uint64_t wide_quotient(wide::UInt128 n, std::uint64_t d);

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_WORD_BEZOUT_H
