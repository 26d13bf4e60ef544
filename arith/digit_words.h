// Decimal digits read eight bytes at a time: how many digits a text starts
// with, and the value of digits in a 64-bit word. The quick congruence
// route's readers, where the scan of long numbers is a visible cost. Not
// installed.
#ifndef LDESOLVE_ARITH_DIGIT_WORDS_H
#define LDESOLVE_ARITH_DIGIT_WORDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ldesolve::arith {

namespace digit_words_internal {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kLow7Bits = 0x7F7F7F7F7F7F7F7FULL;

inline std::uint64_t load(const char* p) {
  std::uint64_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline bool little_endian() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return true;
#else
  return false;
#endif
}

}  // namespace digit_words_internal

// The number of '0'..'9' at the start of text. Per byte of a word, with
// its high bit cleared so that no sum carries into the next byte: +0x50
// reaches 0x80 from '0' up and +0x46 from '9' + 1 up.
inline std::size_t leading_digits(std::string_view text) {
  using namespace digit_words_internal;
  std::size_t at = 0;
  if (little_endian()) {
    for (; at + 8 <= text.size(); at += 8) {
      const std::uint64_t v = load(text.data() + at);
      const std::uint64_t low = v & kLow7Bits;
      const std::uint64_t digits =
          (low + 0x5050505050505050ULL) & ~(low + 0x4646464646464646ULL) & ~v;
      const std::uint64_t others = ~digits & kHighBits;
      if (others != 0) return at + static_cast<std::size_t>(__builtin_ctzll(others)) / 8;
    }
  }
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    ++at;
  return at;
}

// The value of `count` <= 19 digits: eight at a time as one little-endian
// word, neighbouring digits, pairs and quadruples joined by one multiply
// each.
inline std::uint64_t value_of_digits(const char* digits, std::size_t count) {
  using namespace digit_words_internal;
  std::uint64_t value = 0;
  std::size_t at = 0;
  if (little_endian()) {
    for (; at + 8 <= count; at += 8) {
      std::uint64_t v = load(digits + at) - 0x3030303030303030ULL;
      v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
      v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
      value = value * 100000000 + ((v * 10000 + (v >> 32)) & 0xFFFFFFFFULL);
    }
  }
  for (; at < count; ++at)
    value = value * 10 + static_cast<std::uint64_t>(digits[at] - '0');
  return value;
}

// The value of digits with any leading zeros, when it fits 64 bits.
inline bool word_of_digits(std::string_view digits, std::uint64_t* value) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) {
    *value = 0;
    return true;
  }
  digits.remove_prefix(first);
  if (digits.size() < 20) {
    *value = value_of_digits(digits.data(), digits.size());
    return true;
  }
  // 2^64 - 1 = 1844674407370955161 * 10 + 5.
  constexpr std::uint64_t kTop = 1844674407370955161ULL;
  if (digits.size() > 20) return false;
  const std::uint64_t head = value_of_digits(digits.data(), 19);
  const auto last = static_cast<std::uint64_t>(digits[19] - '0');
  if (head > kTop || (head == kTop && last > 5)) return false;
  *value = head * 10 + last;
  return true;
}

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_DIGIT_WORDS_H
