// Decimal text of machine integers up to 128 bits, written by hand: the one
// decimal writer of the dialogue, the value facility and the command line,
// whose result texts are built without printf. Not installed.
#ifndef LDESOLVE_TEXT_DECIMAL_H
#define LDESOLVE_TEXT_DECIMAL_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "wide/int128.h"

namespace ldesolve::text {

// The integer types that the decimal writer takes: every built-in one but
// bool, and both 128-bit ones (which the standard traits count only in GNU
// mode, and never where they are classes).
template <typename T>
inline constexpr bool kIsMachineInteger = wide::kIsInteger<T>;

namespace decimal_internal {

inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

inline void pair_at(std::uint32_t pair, char* out) {
  std::memcpy(out, kDigitPairs.data() + 2 * static_cast<std::size_t>(pair), 2);
}

// The eight digits of block < 10^8 at out[0, 8), leading zeros included:
// two halves and four pairs, each found independently of the others.
inline void eight_digits_at(std::uint32_t block, char* out) {
  const std::uint32_t high = block / 10000;
  const std::uint32_t low = block % 10000;
  pair_at(high / 100, out);
  pair_at(high % 100, out + 2);
  pair_at(low / 100, out + 4);
  pair_at(low % 100, out + 6);
}

// The digits of `magnitude` ending just before `end`: blocks of eight from
// the right, whose digits do not wait on one another, then the leading
// ones two at a time; returns the position of the first.
inline char* digits_before(std::uint64_t magnitude, char* end) {
  while (magnitude >= 100000000) {
    end -= 8;
    eight_digits_at(static_cast<std::uint32_t>(magnitude % 100000000), end);
    magnitude /= 100000000;
  }
  auto rest = static_cast<std::uint32_t>(magnitude);
  while (rest >= 100) {
    end -= 2;
    pair_at(rest % 100, end);
    rest /= 100;
  }
  if (rest >= 10) {
    end -= 2;
    pair_at(rest, end);
  } else {
    *--end = static_cast<char>('0' + rest);
  }
  return end;
}

}  // namespace decimal_internal

// A sign and the 39 digits of the largest 128-bit magnitude.
inline constexpr std::size_t kMaxDecimalSize = 40;

// Writes `value` in decimal ending just before `end`, which has at least
// kMaxDecimalSize characters before it; returns the position of its first
// character.
inline char* decimal_before(wide::Int128 value, char* end) {
  using decimal_internal::digits_before;
  const bool negative = value < 0;
  auto magnitude = static_cast<wide::UInt128>(value);
  if (negative) magnitude = 0 - magnitude;
  // 128-bit division is a library call: the low 19 digits come off with
  // one, and the rest with 64-bit arithmetic.
  constexpr std::uint64_t kNineteenDigits = 10000000000000000000ULL;
  char* first = end;
  while (magnitude > UINT64_MAX) {
    const auto low = static_cast<std::uint64_t>(magnitude % kNineteenDigits);
    magnitude /= kNineteenDigits;
    char* const low_end = first;
    first = digits_before(low, low_end);
    while (low_end - first < 19)
      *--first = '0';
  }
  first = digits_before(static_cast<std::uint64_t>(magnitude), first);
  if (negative) *--first = '-';
  return first;
}

// The same for the unsigned 128-bit type: above the signed one's range, the
// last digit comes off first, and the rest is in that range.
inline char* unsigned_decimal_before(wide::UInt128 value, char* end) {
  const wide::UInt128 max_signed = ~wide::UInt128{0} >> 1;
  if (value <= max_signed) return decimal_before(static_cast<wide::Int128>(value), end);
  const wide::UInt128 rest = value / 10;
  *(end - 1) = static_cast<char>('0' + static_cast<int>(value - rest * 10));
  return decimal_before(static_cast<wide::Int128>(rest), end - 1);
}

// The decimal text of one integer, held by value. Every integer type but
// the unsigned 128-bit one converts to the signed one without loss.
class Decimal {
 public:
  explicit Decimal(wide::Int128 value)
      : start_(static_cast<std::size_t>(decimal_before(value, text_.data() + kMaxDecimalSize) -
                                        text_.data())) {}
  // Written in the body: clang takes text_ for uninitialized in the
  // initializers of a template, which it is not.
  template <typename U, typename = std::enable_if_t<std::is_same_v<U, wide::UInt128>>>
  explicit Decimal(U value) : start_(0) {
    char* const end = text_.data() + kMaxDecimalSize;
    start_ = static_cast<std::size_t>(unsigned_decimal_before(value, end) - text_.data());
  }

  std::string_view view() const { return {text_.data() + start_, kMaxDecimalSize - start_}; }

 private:
  std::array<char, kMaxDecimalSize> text_{};
  std::size_t start_;
};

// Writes `value` in decimal at `out`, which has room for kMaxDecimalSize
// characters; returns how many it wrote.
inline std::size_t write_decimal(wide::Int128 value, char* out) {
  const Decimal text(value);
  const std::string_view digits = text.view();
  std::memcpy(out, digits.data(), digits.size());
  return digits.size();
}
template <typename U, typename = std::enable_if_t<std::is_same_v<U, wide::UInt128>>>
std::size_t write_decimal(U value, char* out) {
  const Decimal text(value);
  const std::string_view digits = text.view();
  std::memcpy(out, digits.data(), digits.size());
  return digits.size();
}

}  // namespace ldesolve::text

#endif  // LDESOLVE_TEXT_DECIMAL_H
