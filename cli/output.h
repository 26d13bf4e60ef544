// The command line's output: a large fixed buffer written to a file
// descriptor in blocks, with decimal formatting of machine and GMP integers.
#ifndef LDESOLVE_CLI_OUTPUT_H
#define LDESOLVE_CLI_OUTPUT_H

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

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
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void append(std::string_view text);
  void put(char c) {
    if (used_ == buffer_.size()) flush();
    buffer_[used_++] = c;
  }
  void append_integer(std::int64_t value);
  void append_integer(__int128 value);
  void append_integer(const mpz_class& value);

  // Writes out what is buffered; returns the error state (below).
  int flush();
  // 0, or the errno of the first failed write.
  int error() const { return error_; }

 private:
  // Room for n more bytes (n at most the capacity), flushing if needed.
  char* reserve(std::size_t n);

  int fd_;
  int error_ = 0;
  std::size_t used_ = 0;
  std::array<char, kOutputCapacity> buffer_;
};

// Decimal text of a machine integer into `out` (room for 40 bytes); returns
// the number of bytes written.
std::size_t format_decimal(__int128 value, char* out);

}  // namespace cli

#endif  // LDESOLVE_CLI_OUTPUT_H
