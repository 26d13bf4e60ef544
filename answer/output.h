// The answers' output: a large fixed buffer written to a file
// descriptor in blocks, and the sink that every result text is written
// into, with machine and GMP integers in decimal.
#ifndef LDESOLVE_ANSWER_OUTPUT_H
#define LDESOLVE_ANSWER_OUTPUT_H

#include <gmp.h>
#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/decimal.h"
#include "wide/int128.h"

namespace ldesolve::answer {

// Bytes gathered before one write(2): enough that a batch spends its time
// formatting, not in system calls, and few enough that a short batch fills
// them as a long one does (its memory does not depend on its length).
inline constexpr std::size_t kOutputCapacity = std::size_t{1} << 15;

// Buffered output to a file descriptor. After the first failed write the
// error is kept and everything later is dropped, so a full disk costs one
// failed call, not one per line.
class Output {
 public:
  explicit Output(int fd) : fd_(fd) {}
  // Gathers into `*text` instead: flush() appends what is buffered to it.
  // A batch's worker threads write their blocks' answers so, and the
  // thread that owns the file descriptor writes them out in order.
  explicit Output(std::string* text) : gathered_(text) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void append(std::string_view text) {
    if (text.size() > buffer_.size() - used_) return append_in_blocks(text);
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void put(char c) {
    if (used_ == buffer_.size()) flush();
    buffer_[used_++] = c;
  }

  // Integers in decimal; -value and |value| without computing them.
  template <typename Int, typename = std::enable_if_t<text::kIsMachineInteger<Int>>>
  void append_integer(Int value) {
    used_ += text::write_decimal(value, reserve(text::kMaxDecimalSize));
  }
  void append_integer(const mpz_class& value) { append_integer(value.get_mpz_t()); }
  template <typename Int, typename = std::enable_if_t<text::kIsMachineInteger<Int>>>
  void append_negated(Int value) {
    append_integer(-static_cast<wide::Int128>(value));
  }
  void append_negated(const mpz_class& value);
  template <typename Int>
  void append_magnitude(const Int& value) {
    if (value < 0) {
      append_negated(value);
    } else {
      append_integer(value);
    }
  }

  // Marks the start of a line of the answer; drop_line() then takes back
  // what of it is still in the buffer (a failure part-way through a batch
  // line leaves the lines before it whole).
  void begin_line() {
    line_start_ = used_;
    if (gathered_ != nullptr) gathered_line_start_ = gathered_->size();
  }
  void drop_line() {
    used_ = line_start_;
    if (gathered_ != nullptr) gathered_->resize(gathered_line_start_);
  }

  // Writes out what is buffered; returns the error state (below).
  int flush();
  // 0, or the errno of the first failed write.
  int error() const { return error_; }

 private:
  void append_integer(mpz_srcptr value);
  void append_in_blocks(std::string_view text);
  // Room for n more bytes (n at most the capacity), flushing if needed.
  char* reserve(std::size_t n) {
    if (buffer_.size() - used_ < n) flush();
    return buffer_.data() + used_;
  }

  int fd_ = -1;
  std::string* gathered_ = nullptr;
  std::size_t gathered_line_start_ = 0;
  int error_ = 0;
  std::size_t used_ = 0;
  std::size_t line_start_ = 0;
  std::array<char, kOutputCapacity> buffer_;
};

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_OUTPUT_H
