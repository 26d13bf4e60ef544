// Block output of the answers, and GMP's integers in decimal.
#include "answer/output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace ldesolve::answer {
namespace {

// |value| when it fits 64 bits, from its one or two limbs: GMP's own
// calls for machine integers take long, which may have 32 bits.
bool word_magnitude(mpz_srcptr value, std::uint64_t* magnitude) {
  const std::size_t size = mpz_size(value);
  if (size * GMP_NUMB_BITS > 64) return false;
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < size; ++i)
    bits |= static_cast<std::uint64_t>(mpz_getlimbn(value, static_cast<mp_size_t>(i)))
            << (i * GMP_NUMB_BITS);
  *magnitude = bits;
  return true;
}

}  // namespace

void Output::append_in_blocks(std::string_view text) {
  while (!text.empty()) {
    if (used_ == buffer_.size()) flush();
    const std::size_t n = std::min(text.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

// Values of up to 64 bits take the one decimal writer; GMP writes the
// others, in place when the buffer can hold them.
void Output::append_integer(mpz_srcptr value) {
  std::uint64_t magnitude = 0;
  if (word_magnitude(value, &magnitude)) {
    const wide::Int128 wide_magnitude = magnitude;
    append_integer(mpz_sgn(value) < 0 ? -wide_magnitude : wide_magnitude);
    return;
  }
  // mpz_sizeinbase may count one digit too many; the sign and the NUL
  // need two more bytes.
  const std::size_t room = mpz_sizeinbase(value, 10) + 2;
  if (room <= buffer_.size()) {
    char* const out = reserve(room);
    mpz_get_str(out, 10, value);
    used_ += std::strlen(out);
    return;
  }
  char* const text = mpz_get_str(nullptr, 10, value);
  const std::size_t length = std::strlen(text);
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  append(std::string_view(text, length));
  release(text, length + 1);
}

// The same limbs under the other sign: a read-only view, nothing copied.
void Output::append_negated(const mpz_class& value) {
  const mpz_srcptr z = value.get_mpz_t();
  mpz_t negated;
  const auto limbs = static_cast<mp_size_t>(mpz_size(z));
  append_integer(mpz_roinit_n(negated, mpz_limbs_read(z), mpz_sgn(z) > 0 ? -limbs : limbs));
}

int Output::flush() {
  if (gathered_ != nullptr) {
    gathered_->append(buffer_.data(), used_);
    used_ = 0;
    line_start_ = 0;
    return 0;
  }
  const char* data = buffer_.data();
  std::size_t left = used_;
  used_ = 0;
  line_start_ = 0;
  while (left > 0 && error_ == 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return error_;
}

}  // namespace ldesolve::answer
