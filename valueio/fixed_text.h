// FixedText, the bounded buffer that every formatter writes into, and the
// clamped string_view helpers that the readers of texts share.
#ifndef LDESOLVE_VALUEIO_FIXED_TEXT_H
#define LDESOLVE_VALUEIO_FIXED_TEXT_H

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace valueio::internal {

// A character buffer of fixed capacity holding a NUL-terminated text; every
// write is bounded, and what does not fit is dropped.
template <std::size_t N>
class FixedText {
 public:
  FixedText() { buf_[0] = '\0'; }

  void push(char c) {
    if (len_ + 1 >= N) return;
    buf_[len_++] = c;
    buf_[len_] = '\0';
  }
  void append(std::string_view s) {
    for (const char c : s)
      push(c);
  }
  // Appends snprintf's output for a format built in this library from
  // checked parts. The text ends at its first NUL, as a "%c" of zero shows
  // nothing.
  template <typename... Args>
  void append_formatted(const char* format, Args... args) {
    char* end = buf_.data() + len_;
    const int n = std::snprintf(end, N - len_, format, args...);
    if (n > 0) len_ += std::strlen(end);
  }
  // Inserts `c` before position `pos`.
  void insert(std::size_t pos, char c) {
    if (len_ + 1 >= N || pos > len_) return;
    for (std::size_t i = len_ + 1; i > pos; --i)
      buf_[i] = buf_[i - 1];
    buf_[pos] = c;
    ++len_;
  }
  char operator[](std::size_t i) const { return buf_[i]; }
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* c_str() const { return buf_.data(); }
  std::string_view view() const { return {buf_.data(), len_}; }

 private:
  std::array<char, N> buf_;
  std::size_t len_ = 0;
};

inline std::string_view text_or_empty(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

// string_view::substr checks its position by throwing; these callers
// always pass one inside the text, and the clamping keeps it that way.
inline std::string_view head(std::string_view text, std::size_t count) {
  return {text.data(), count < text.size() ? count : text.size()};
}

inline std::string_view tail(std::string_view text, std::size_t from) {
  const std::size_t start = from < text.size() ? from : text.size();
  return {text.data() + start, text.size() - start};
}

inline bool contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

inline bool contains_any(std::string_view text, std::string_view set) {
  return text.find_first_of(set) != std::string_view::npos;
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace valueio::internal

#endif  // LDESOLVE_VALUEIO_FIXED_TEXT_H
