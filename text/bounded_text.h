// BoundedText, the one bounded buffer that texts are assembled in: the
// dialogue's result, the failure report and every formatted value. Not
// installed.
#ifndef LDESOLVE_TEXT_BOUNDED_TEXT_H
#define LDESOLVE_TEXT_BOUNDED_TEXT_H

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "text/decimal.h"

namespace ldesolve::text {

// A NUL-terminated text of at most N - 1 characters in a buffer of N.
// Every write is bounded: what does not fit is dropped, and reported both
// by the write's result and by overflowed(), so that a caller that sized N
// for its longest text can check it did.
template <std::size_t N>
class BoundedText {
  static_assert(N > 0, "room for the NUL is needed");

 public:
  static constexpr std::size_t kCapacity = N - 1;

  BoundedText() { text_[0] = '\0'; }

  // Each returns false, and marks the text overflowed, when some of what
  // it was given did not fit.
  bool put(char c) {
    if (size_ == kCapacity) return overflow();
    text_[size_++] = c;
    text_[size_] = '\0';
    return true;
  }
  bool append(std::string_view s) {
    const std::size_t n = s.size() < kCapacity - size_ ? s.size() : kCapacity - size_;
    std::memcpy(text_.data() + size_, s.data(), n);
    size_ += n;
    text_[size_] = '\0';
    return n == s.size() || overflow();
  }
  template <typename Int>
  bool append_integer(Int value) {
    static_assert(kIsMachineInteger<Int>, "a machine integer");
    return append(Decimal(value).view());
  }
  // Appends snprintf's output for a format built by the caller from
  // checked parts. The text ends at its first NUL, as a "%c" of zero shows
  // nothing.
  template <typename... Args>
  bool append_formatted(const char* format, Args... args) {
    const std::size_t room = N - size_;
    char* const end = text_.data() + size_;
    const int n = std::snprintf(end, room, format, args...);
    if (n < 0) return false;
    size_ += std::strlen(end);
    return static_cast<std::size_t>(n) < room || overflow();
  }
  // Inserts `c` before position `pos` (at most size()).
  bool insert(std::size_t pos, char c) {
    if (pos > size_) return false;
    if (size_ == kCapacity) return overflow();
    for (std::size_t i = size_ + 1; i > pos; --i)
      text_[i] = text_[i - 1];
    text_[pos] = c;
    ++size_;
    return true;
  }

  char operator[](std::size_t i) const { return text_[i]; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* c_str() const { return text_.data(); }
  std::string_view view() const { return {text_.data(), size_}; }
  // Whether any write dropped something.
  bool overflowed() const { return overflowed_; }
  void write_to(std::FILE* stream) const { std::fwrite(text_.data(), 1, size_, stream); }

 private:
  bool overflow() {
    overflowed_ = true;
    return false;
  }

  std::array<char, N> text_;
  std::size_t size_ = 0;
  bool overflowed_ = false;
};

}  // namespace ldesolve::text

#endif  // LDESOLVE_TEXT_BOUNDED_TEXT_H
