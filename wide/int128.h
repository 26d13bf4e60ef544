// 128-bit integers: the compiler's own where it has them, else two 64-bit
// words with the same arithmetic, so that the word routes give the same
// answers on 32-bit targets (i386, armhf, wasm32 under GCC). Not installed.
#ifndef LDESOLVE_WIDE_INT128_H
#define LDESOLVE_WIDE_INT128_H

#include <cstdint>
#include <limits>
#include <type_traits>

namespace ldesolve::wide {

namespace int128_internal {

// Without comparing an unsigned value (or a bool) with 0, which GCC warns
// of. Outside the class, as clang 14 (emscripten's) cannot evaluate a
// member template that the class's constant expressions use before its end.
template <typename T>
constexpr bool is_negative(T value) {
  if constexpr (std::is_signed_v<T>) {
    return value < 0;
  } else {
    return false;
  }
}

}  // namespace int128_internal

// Unsigned 128-bit integers in two 64-bit words, arithmetic modulo 2^128.
// Used where the compiler has no 128-bit type, and tested against it where
// it has one. Conversions to narrower types are explicit and keep the low
// bits, as the built-in ones do.
class PortableUInt128 {
 public:
  constexpr PortableUInt128() = default;
  template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
  constexpr PortableUInt128(T value)  // NOLINT(google-explicit-constructor): as built-ins convert
      : low_(static_cast<std::uint64_t>(value)),
        high_(int128_internal::is_negative(value) ? ~std::uint64_t{0} : 0) {}
  static constexpr PortableUInt128 from_words(std::uint64_t high, std::uint64_t low) {
    PortableUInt128 v;
    v.high_ = high;
    v.low_ = low;
    return v;
  }

  constexpr std::uint64_t low() const { return low_; }
  constexpr std::uint64_t high() const { return high_; }

  template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
  explicit constexpr operator T() const {
    if constexpr (std::is_same_v<T, bool>) {
      return (low_ | high_) != 0;
    } else {
      return static_cast<T>(low_);
    }
  }
  explicit constexpr operator double() const { return to_floating<double>(); }
  explicit constexpr operator long double() const { return to_floating<long double>(); }

  friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return from_words(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b) {
    return from_words(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  friend constexpr PortableUInt128 operator-(PortableUInt128 a) { return PortableUInt128{} - a; }
  friend constexpr PortableUInt128 operator~(PortableUInt128 a) {
    return from_words(~a.high_, ~a.low_);
  }
  friend constexpr PortableUInt128 operator+(PortableUInt128 a) { return a; }
  friend constexpr PortableUInt128 operator*(PortableUInt128 a, PortableUInt128 b) {
    PortableUInt128 p = multiply(a.low_, b.low_);
    p.high_ += a.high_ * b.low_ + a.low_ * b.high_;
    return p;
  }
  friend constexpr PortableUInt128 operator/(PortableUInt128 a, PortableUInt128 b) {
    PortableUInt128 remainder;
    return divide(a, b, &remainder);
  }
  friend constexpr PortableUInt128 operator%(PortableUInt128 a, PortableUInt128 b) {
    PortableUInt128 remainder;
    divide(a, b, &remainder);
    return remainder;
  }
  friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b) {
    return from_words(a.high_ & b.high_, a.low_ & b.low_);
  }
  friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b) {
    return from_words(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr PortableUInt128 operator^(PortableUInt128 a, PortableUInt128 b) {
    return from_words(a.high_ ^ b.high_, a.low_ ^ b.low_);
  }
  friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int shift) {
    if (shift >= 64) return from_words(a.low_ << (shift - 64), 0);
    if (shift == 0) return a;
    return from_words(a.high_ << shift | a.low_ >> (64 - shift), a.low_ << shift);
  }
  friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int shift) {
    if (shift >= 64) return from_words(0, a.high_ >> (shift - 64));
    if (shift == 0) return a;
    return from_words(a.high_ >> shift, a.low_ >> shift | a.high_ << (64 - shift));
  }

  friend constexpr bool operator==(PortableUInt128 a, PortableUInt128 b) {
    return a.high_ == b.high_ && a.low_ == b.low_;
  }
  friend constexpr bool operator!=(PortableUInt128 a, PortableUInt128 b) { return !(a == b); }
  friend constexpr bool operator<(PortableUInt128 a, PortableUInt128 b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }
  friend constexpr bool operator>(PortableUInt128 a, PortableUInt128 b) { return b < a; }
  friend constexpr bool operator<=(PortableUInt128 a, PortableUInt128 b) { return !(b < a); }
  friend constexpr bool operator>=(PortableUInt128 a, PortableUInt128 b) { return !(a < b); }
  constexpr bool operator!() const { return (low_ | high_) == 0; }

  constexpr PortableUInt128& operator+=(PortableUInt128 b) { return *this = *this + b; }
  constexpr PortableUInt128& operator-=(PortableUInt128 b) { return *this = *this - b; }
  constexpr PortableUInt128& operator*=(PortableUInt128 b) { return *this = *this * b; }
  constexpr PortableUInt128& operator/=(PortableUInt128 b) { return *this = *this / b; }
  constexpr PortableUInt128& operator%=(PortableUInt128 b) { return *this = *this % b; }
  constexpr PortableUInt128& operator&=(PortableUInt128 b) { return *this = *this & b; }
  constexpr PortableUInt128& operator|=(PortableUInt128 b) { return *this = *this | b; }
  constexpr PortableUInt128& operator^=(PortableUInt128 b) { return *this = *this ^ b; }
  constexpr PortableUInt128& operator<<=(int shift) { return *this = *this << shift; }
  constexpr PortableUInt128& operator>>=(int shift) { return *this = *this >> shift; }
  constexpr PortableUInt128& operator++() { return *this += 1; }
  constexpr PortableUInt128& operator--() { return *this -= 1; }
  constexpr PortableUInt128 operator++(int) {
    const PortableUInt128 old = *this;
    *this += 1;
    return old;
  }
  constexpr PortableUInt128 operator--(int) {
    const PortableUInt128 old = *this;
    *this -= 1;
    return old;
  }

  // The full product of two words, in 32-bit halves.
  static constexpr PortableUInt128 multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffffffffU, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffU, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffU) + (p10 & 0xffffffffU);
    return from_words(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                      (middle << 32) | (p00 & 0xffffffffU));
  }

 private:
  // Rounded once, to nearest: high * 2^64 + low would round twice where
  // the type has fewer than 64 digits, so there the leading 64 bits, with
  // a sticky bit for the rest below the type's last digit, convert as the
  // whole value would.
  template <typename Floating>
  constexpr Floating to_floating() const {
    if (high_ == 0) return static_cast<Floating>(low_);
    if constexpr (std::numeric_limits<Floating>::digits >= 64) {
      // high converts exactly, so only the sum rounds.
      return static_cast<Floating>(high_) * 18446744073709551616.0L + static_cast<Floating>(low_);
    }
    const int shift = bit_length(*this) - 64;
    std::uint64_t top = (*this >> shift).low_;
    if (shift > 0 && (low_ << (64 - shift)) != 0) top |= 1;
    Floating scale = 1;
    for (int i = 0; i < shift; ++i)
      scale *= 2;
    return static_cast<Floating>(top) * scale;
  }
  static constexpr int bit_length(PortableUInt128 a) {
    int bits = 0;
    std::uint64_t top = a.high_ != 0 ? a.high_ : a.low_;
    while (top != 0) {
      ++bits;
      top >>= 1;
    }
    return a.high_ != 0 ? bits + 64 : bits;
  }
  // Truncating division; one word by one word is the hardware's, the rest
  // binary long division, which suffices where no 128-bit type exists.
  // A zero divisor gives 0, where the built-in type traps.
  static constexpr PortableUInt128 divide(PortableUInt128 a, PortableUInt128 b,
                                          PortableUInt128* remainder) {
    if (b == PortableUInt128{}) {
      *remainder = a;
      return {};
    }
    if (a.high_ == 0 && b.high_ == 0) {
      *remainder = a.low_ % b.low_;
      return a.low_ / b.low_;
    }
    if (a < b) {
      *remainder = a;
      return {};
    }
    const int shift = bit_length(a) - bit_length(b);
    PortableUInt128 divisor = b << shift;
    PortableUInt128 quotient;
    for (int i = 0; i <= shift; ++i) {
      quotient <<= 1;
      if (a >= divisor) {
        a -= divisor;
        quotient.low_ |= 1;
      }
      divisor >>= 1;
    }
    *remainder = a;
    return quotient;
  }

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

// Signed 128-bit integers in two's complement over PortableUInt128:
// truncating division, arithmetic right shift and wrapping on overflow
// (which the built-in type leaves undefined, and no caller relies on).
class PortableInt128 {
 public:
  constexpr PortableInt128() = default;
  template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
  constexpr PortableInt128(T value)  // NOLINT(google-explicit-constructor): as built-ins convert
      : bits_(value) {}
  explicit constexpr PortableInt128(PortableUInt128 bits) : bits_(bits) {}
  explicit constexpr operator PortableUInt128() const { return bits_; }

  template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
  explicit constexpr operator T() const {
    return static_cast<T>(bits_);
  }
  explicit constexpr operator double() const {
    return negative() ? -static_cast<double>(-bits_) : static_cast<double>(bits_);
  }
  explicit constexpr operator long double() const {
    return negative() ? -static_cast<long double>(-bits_) : static_cast<long double>(bits_);
  }

  friend constexpr PortableInt128 operator+(PortableInt128 a, PortableInt128 b) {
    return PortableInt128(a.bits_ + b.bits_);
  }
  friend constexpr PortableInt128 operator-(PortableInt128 a, PortableInt128 b) {
    return PortableInt128(a.bits_ - b.bits_);
  }
  friend constexpr PortableInt128 operator-(PortableInt128 a) { return PortableInt128(-a.bits_); }
  friend constexpr PortableInt128 operator+(PortableInt128 a) { return a; }
  friend constexpr PortableInt128 operator~(PortableInt128 a) { return PortableInt128(~a.bits_); }
  friend constexpr PortableInt128 operator*(PortableInt128 a, PortableInt128 b) {
    return PortableInt128(a.bits_ * b.bits_);
  }
  friend constexpr PortableInt128 operator/(PortableInt128 a, PortableInt128 b) {
    const PortableUInt128 q = a.magnitude() / b.magnitude();
    return a.negative() != b.negative() ? PortableInt128(-q) : PortableInt128(q);
  }
  friend constexpr PortableInt128 operator%(PortableInt128 a, PortableInt128 b) {
    const PortableUInt128 r = a.magnitude() % b.magnitude();
    return a.negative() ? PortableInt128(-r) : PortableInt128(r);
  }
  friend constexpr PortableInt128 operator&(PortableInt128 a, PortableInt128 b) {
    return PortableInt128(a.bits_ & b.bits_);
  }
  friend constexpr PortableInt128 operator|(PortableInt128 a, PortableInt128 b) {
    return PortableInt128(a.bits_ | b.bits_);
  }
  friend constexpr PortableInt128 operator^(PortableInt128 a, PortableInt128 b) {
    return PortableInt128(a.bits_ ^ b.bits_);
  }
  friend constexpr PortableInt128 operator<<(PortableInt128 a, int shift) {
    return PortableInt128(a.bits_ << shift);
  }
  friend constexpr PortableInt128 operator>>(PortableInt128 a, int shift) {
    if (!a.negative()) return PortableInt128(a.bits_ >> shift);
    return PortableInt128(~(~a.bits_ >> shift));
  }

  friend constexpr bool operator==(PortableInt128 a, PortableInt128 b) {
    return a.bits_ == b.bits_;
  }
  friend constexpr bool operator!=(PortableInt128 a, PortableInt128 b) {
    return a.bits_ != b.bits_;
  }
  friend constexpr bool operator<(PortableInt128 a, PortableInt128 b) {
    if (a.negative() != b.negative()) return a.negative();
    return a.bits_ < b.bits_;
  }
  friend constexpr bool operator>(PortableInt128 a, PortableInt128 b) { return b < a; }
  friend constexpr bool operator<=(PortableInt128 a, PortableInt128 b) { return !(b < a); }
  friend constexpr bool operator>=(PortableInt128 a, PortableInt128 b) { return !(a < b); }
  constexpr bool operator!() const { return !bits_; }

  constexpr PortableInt128& operator+=(PortableInt128 b) { return *this = *this + b; }
  constexpr PortableInt128& operator-=(PortableInt128 b) { return *this = *this - b; }
  constexpr PortableInt128& operator*=(PortableInt128 b) { return *this = *this * b; }
  constexpr PortableInt128& operator/=(PortableInt128 b) { return *this = *this / b; }
  constexpr PortableInt128& operator%=(PortableInt128 b) { return *this = *this % b; }
  constexpr PortableInt128& operator&=(PortableInt128 b) { return *this = *this & b; }
  constexpr PortableInt128& operator|=(PortableInt128 b) { return *this = *this | b; }
  constexpr PortableInt128& operator^=(PortableInt128 b) { return *this = *this ^ b; }
  constexpr PortableInt128& operator<<=(int shift) { return *this = *this << shift; }
  constexpr PortableInt128& operator>>=(int shift) { return *this = *this >> shift; }
  constexpr PortableInt128& operator++() { return *this += 1; }
  constexpr PortableInt128& operator--() { return *this -= 1; }
  constexpr PortableInt128 operator++(int) {
    const PortableInt128 old = *this;
    *this += 1;
    return old;
  }
  constexpr PortableInt128 operator--(int) {
    const PortableInt128 old = *this;
    *this -= 1;
    return old;
  }

 private:
  constexpr bool negative() const { return (bits_.high() >> 63) != 0; }
  constexpr PortableUInt128 magnitude() const { return negative() ? -bits_ : bits_; }

  PortableUInt128 bits_;
};

#if defined(__SIZEOF_INT128__) && !defined(LDESOLVE_PORTABLE_INT128)
__extension__ typedef __int128 Int128;            // NOLINT(modernize-use-using): __extension__
__extension__ typedef unsigned __int128 UInt128;  // NOLINT(modernize-use-using)
inline constexpr bool kNativeInt128 = true;
#else
using Int128 = PortableInt128;
using UInt128 = PortableUInt128;
inline constexpr bool kNativeInt128 = false;
#endif

// The full product of two words.
constexpr UInt128 multiply_wide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__) && !defined(LDESOLVE_PORTABLE_INT128)
  return static_cast<UInt128>(a) * b;
#else
  return UInt128::multiply(a, b);
#endif
}

// The words of a 128-bit value, whichever type holds it.
constexpr std::uint64_t low_word(UInt128 v) {
  return static_cast<std::uint64_t>(v);
}
constexpr std::uint64_t high_word(UInt128 v) {
  return static_cast<std::uint64_t>(v >> 64);
}
constexpr UInt128 from_words(std::uint64_t high, std::uint64_t low) {
  return static_cast<UInt128>(high) << 64 | low;
}

// Whether T is one of the machine's integers, counting both 128-bit types
// (which the standard traits count only in GNU mode, or never).
template <typename T>
inline constexpr bool kIsInteger = (std::is_integral_v<T> && !std::is_same_v<T, bool>) ||
                                   std::is_same_v<T, Int128> || std::is_same_v<T, UInt128>;

}  // namespace ldesolve::wide

#endif  // LDESOLVE_WIDE_INT128_H
