// Decimal text of machine integers up to 128 bits, written by hand: the
// result texts are built without printf. Not installed.
#ifndef LDESOLVE_SOLVER_DECIMAL_H
#define LDESOLVE_SOLVER_DECIMAL_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace solver {

class Decimal {
 public:
  // A sign and the 39 digits of the largest 128-bit magnitude.
  static constexpr std::size_t kCapacity = 40;

  explicit Decimal(__int128 value) {
    const bool negative = value < 0;
    auto magnitude = static_cast<unsigned __int128>(value);
    if (negative) magnitude = 0 - magnitude;
    // 128-bit division is a library call; the digits below 2^64 need none.
    while (magnitude > UINT64_MAX) {
      put(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
      magnitude /= 10;
    }
    auto low = static_cast<std::uint64_t>(magnitude);
    do {
      put(static_cast<char>('0' + static_cast<int>(low % 10)));
      low /= 10;
    } while (low != 0);
    if (negative) put('-');
  }

  std::string_view view() const { return {text_.data() + start_, kCapacity - start_}; }

 private:
  void put(char c) { text_[--start_] = c; }

  std::array<char, kCapacity> text_{};
  std::size_t start_ = kCapacity;
};

}  // namespace solver

#endif  // LDESOLVE_SOLVER_DECIMAL_H
