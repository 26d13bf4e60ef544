// A text of fixed capacity that output is assembled in, so that a whole
// block reaches the stream in one write. Not installed.
#ifndef LDESOLVE_TEXT_TEXT_BLOCK_H
#define LDESOLVE_TEXT_TEXT_BLOCK_H

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace solver {

template <std::size_t N>
class TextBlock {
 public:
  // Keeps what fits; a caller sizes N for the longest text it builds.
  void append(std::string_view text) {
    const std::size_t n = text.size() < N - size_ ? text.size() : N - size_;
    for (std::size_t i = 0; i < n; ++i)
      text_[size_ + i] = text[i];
    size_ += n;
  }
  std::string_view view() const { return {text_.data(), size_}; }
  void write_to(std::FILE* stream) const { std::fwrite(text_.data(), 1, size_, stream); }

 private:
  std::array<char, N> text_;
  std::size_t size_ = 0;
};

}  // namespace solver

#endif  // LDESOLVE_TEXT_TEXT_BLOCK_H
