// Machine integers of stated width to GMP's integers and back: GMP's own
// calls take long, which is 32 bits on i386, armhf and wasm32, so every
// 64- and 128-bit value passes through here. Not installed.
#ifndef LDESOLVE_WIDE_GMP_H
#define LDESOLVE_WIDE_GMP_H

#include <gmpxx.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "wide/int128.h"

namespace ldesolve::wide {

namespace gmp_internal {

inline constexpr bool kLong64 = sizeof(long) * CHAR_BIT >= 64;

// |x| as two words, least significant first, into z.
inline void set_magnitude(mpz_ptr z, std::uint64_t high, std::uint64_t low) {
  if (kLong64 && high == 0) {
    mpz_set_ui(z, static_cast<unsigned long>(low));
    return;
  }
  const std::uint64_t words[2] = {low, high};
  mpz_import(z, high == 0 ? 1 : 2, -1, sizeof words[0], 0, 0, words);
}

// The low 128 bits of |z|.
inline UInt128 magnitude_bits(mpz_srcptr z) {
  if (kLong64 && mpz_size(z) <= 1) return static_cast<std::uint64_t>(mpz_getlimbn(z, 0));
  std::uint64_t words[2] = {0, 0};
  if (mpz_sizeinbase(z, 2) > 128) {
    mpz_t low;
    mpz_init(low);
    mpz_tdiv_r_2exp(low, z, 128);
    mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, low);
    mpz_clear(low);
  } else {
    mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, z);
  }
  return from_words(words[1], words[0]);
}

}  // namespace gmp_internal

// z = v, for any machine integer of up to 128 bits.
template <typename T>
void set(mpz_ptr z, T v) {
  static_assert(kIsInteger<T>, "a machine integer");
  if constexpr (std::is_signed_v<T> || std::is_same_v<T, Int128>) {
    if constexpr (sizeof(T) <= sizeof(long)) {
      mpz_set_si(z, static_cast<long>(v));
    } else {
      const bool negative = v < 0;
      // Negated in the unsigned type, which is exact for the minimum too.
      UInt128 magnitude = static_cast<UInt128>(v);
      if (negative) magnitude = -magnitude;
      gmp_internal::set_magnitude(z, high_word(magnitude), low_word(magnitude));
      if (negative) mpz_neg(z, z);
    }
  } else {
    if constexpr (sizeof(T) <= sizeof(unsigned long)) {
      mpz_set_ui(z, static_cast<unsigned long>(v));
    } else {
      const auto bits = static_cast<UInt128>(v);
      gmp_internal::set_magnitude(z, high_word(bits), low_word(bits));
    }
  }
}
template <typename T>
void set(mpz_class& z, T v) {
  set(z.get_mpz_t(), v);
}

// v as a new GMP integer.
template <typename T>
mpz_class to_mpz(T v) {
  mpz_class z;
  set(z.get_mpz_t(), v);
  return z;
}

// Whether z fits in T.
template <typename T>
bool fits(mpz_srcptr z) {
  static_assert(kIsInteger<T>, "a machine integer");
  constexpr bool kSigned = std::is_signed_v<T> || std::is_same_v<T, Int128>;
  constexpr std::size_t kBits = sizeof(T) * CHAR_BIT;
  if (mpz_sgn(z) == 0) return true;
  const std::size_t bits = mpz_sizeinbase(z, 2);
  if (!kSigned) return mpz_sgn(z) > 0 && bits <= kBits;
  if (bits < kBits) return true;
  if (bits > kBits || mpz_sgn(z) > 0) return false;
  // Of kBits bits, only -2^(kBits-1) fits.
  return mpz_scan1(z, 0) == kBits - 1;
}
template <typename T>
bool fits(const mpz_class& z) {
  return fits<T>(z.get_mpz_t());
}

// z as a T, which it must fit (else its low bits, as a cast keeps them).
template <typename T>
T get(mpz_srcptr z) {
  static_assert(kIsInteger<T>, "a machine integer");
  const UInt128 magnitude = gmp_internal::magnitude_bits(z);
  const UInt128 bits = mpz_sgn(z) < 0 ? -magnitude : magnitude;
  return static_cast<T>(bits);
}
template <typename T>
T get(const mpz_class& z) {
  return get<T>(z.get_mpz_t());
}

// |z| as the unsigned T, which it must fit (else the low bits of |z|).
template <typename T>
T magnitude(mpz_srcptr z) {
  static_assert(kIsInteger<T> && !std::is_signed_v<T> && !std::is_same_v<T, Int128>,
                "an unsigned machine integer");
  return static_cast<T>(gmp_internal::magnitude_bits(z));
}
template <typename T>
T magnitude(const mpz_class& z) {
  return magnitude<T>(z.get_mpz_t());
}

// z as a T when it fits; false, leaving *out alone, when not.
template <typename T>
bool get_if_fits(const mpz_class& z, T* out) {
  if (!fits<T>(z)) return false;
  *out = get<T>(z);
  return true;
}

}  // namespace ldesolve::wide

#endif  // LDESOLVE_WIDE_GMP_H
