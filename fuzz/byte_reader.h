// Reading a fuzz input as a stream of bytes and of signed integers of any
// size, the same way in every target, so that one corpus entry keeps its
// meaning. Past the end every byte reads as 0.
#ifndef LDESOLVE_FUZZ_BYTE_READER_H
#define LDESOLVE_FUZZ_BYTE_READER_H

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

namespace fuzz_input {

class ByteReader {
 public:
  // Integers read take at most `max_integer_bytes` bytes of magnitude.
  ByteReader(const std::uint8_t* data, std::size_t size, std::size_t max_integer_bytes = 0)
      : data_(data), size_(size), max_integer_bytes_(max_integer_bytes) {}

  std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

  // A header byte (the sign in its top bit, the length in the others, taken
  // modulo max_integer_bytes + 1), then the magnitude's bytes, most
  // significant first.
  mpz_class integer() {
    const std::uint8_t header = byte();
    const std::size_t length = (header & 0x7fU) % (max_integer_bytes_ + 1);
    mpz_class x = 0;
    for (std::size_t i = 0; i < length; ++i) {
      x <<= 8;
      x += byte();
    }
    return (header & 0x80U) != 0 ? mpz_class(-x) : x;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t max_integer_bytes_;
  std::size_t position_ = 0;
};

}  // namespace fuzz_input

#endif  // LDESOLVE_FUZZ_BYTE_READER_H
