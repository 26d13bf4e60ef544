// Addition, subtraction and multiplication of signed 128-bit integers that
// say when the exact result does not fit (not installed): the compiler's
// builtins where wide::Int128 is its own type, the same answers from the
// two words where it is a class, which the builtins do not take.
#ifndef LDESOLVE_LINEAR_CHECKED_INT128_H
#define LDESOLVE_LINEAR_CHECKED_INT128_H

#include <cstdint>

#include "wide/int128.h"

namespace ldesolve::linear::checked_int128 {

// Each writes the result modulo 2^128 to *r and returns whether the exact
// one lies outside [-2^127, 2^127), as the builtins do.

inline bool add_overflows(wide::PortableInt128 a, wide::PortableInt128 b, wide::PortableInt128* r) {
  *r = a + b;
  // Only two of one sign can pass the range, and then the sum's sign is
  // the other.
  return (a < 0) == (b < 0) && (*r < 0) != (a < 0);
}

inline bool sub_overflows(wide::PortableInt128 a, wide::PortableInt128 b, wide::PortableInt128* r) {
  *r = a - b;
  return (a < 0) != (b < 0) && (*r < 0) != (a < 0);
}

namespace internal {

inline wide::PortableUInt128 magnitude(wide::PortableInt128 x) {
  const auto bits = static_cast<wide::PortableUInt128>(x);
  return x < 0 ? -bits : bits;
}

// |a| * |b| when it is below 2^128, else false.
inline bool magnitude_product(wide::PortableUInt128 a, wide::PortableUInt128 b,
                              wide::PortableUInt128* p) {
  if (a.high() != 0 && b.high() != 0) return false;
  if (a.high() == 0 && b.high() == 0) {
    *p = wide::PortableUInt128::multiply(a.low(), b.low());
    return true;
  }
  if (a.high() == 0) return magnitude_product(b, a, p);
  // a = high * 2^64 + low and b below 2^64.
  const wide::PortableUInt128 upper = wide::PortableUInt128::multiply(a.high(), b.low());
  if (upper.high() != 0) return false;
  const wide::PortableUInt128 lower = wide::PortableUInt128::multiply(a.low(), b.low());
  *p = lower + wide::PortableUInt128::from_words(upper.low(), 0);
  return *p >= lower;
}

}  // namespace internal

inline bool mul_overflows(wide::PortableInt128 a, wide::PortableInt128 b, wide::PortableInt128* r) {
  const bool negative = (a < 0) != (b < 0);
  wide::PortableUInt128 p;
  if (!internal::magnitude_product(internal::magnitude(a), internal::magnitude(b), &p)) {
    *r = a * b;
    return true;
  }
  *r = negative ? wide::PortableInt128(-p) : wide::PortableInt128(p);
  // -2^127 is the one magnitude of 2^127 that fits.
  const auto top = wide::PortableUInt128::from_words(std::uint64_t{1} << 63, 0);
  return negative ? p > top : p >= top;
}

#if defined(__SIZEOF_INT128__) && !defined(LDESOLVE_PORTABLE_INT128)
inline bool add_overflows(wide::Int128 a, wide::Int128 b, wide::Int128* r) {
  return __builtin_add_overflow(a, b, r);
}
inline bool sub_overflows(wide::Int128 a, wide::Int128 b, wide::Int128* r) {
  return __builtin_sub_overflow(a, b, r);
}
inline bool mul_overflows(wide::Int128 a, wide::Int128 b, wide::Int128* r) {
  return __builtin_mul_overflow(a, b, r);
}
#endif

}  // namespace ldesolve::linear::checked_int128

#endif  // LDESOLVE_LINEAR_CHECKED_INT128_H
