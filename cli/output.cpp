// Block output and hand-written decimal formatting for the command line.
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "text/decimal.h"

namespace cli {
namespace {

// The longest 128-bit decimal: 39 digits and a sign.
constexpr std::size_t kMaxMachineDigits = solver::kMaxDecimalSize;

}  // namespace

// The digits are built backwards from the end of a local array, as their number is not known
// beforehand, then moved to the front of out. No NUL is added.
std::size_t format_decimal(__int128 value, char* out) {
  std::array<char, kMaxMachineDigits> text{};
  char* const end = text.data() + text.size();
  const char* const first = solver::decimal_before(value, end);
  const auto length = static_cast<std::size_t>(end - first);
  std::memcpy(out, first, length);
  return length;
}

// used_ is not advanced; the caller adds what it really wrote.
char* Output::reserve(std::size_t n) {
  if (buffer_.size() - used_ < n) flush();
  return buffer_.data() + used_;
}

void Output::append(std::string_view text) {
  while (!text.empty()) {
    // After a flush used_ is 0, even when the write failed, so n is at least 1 and the loop
    // advances.
    if (used_ == buffer_.size()) flush();
    const std::size_t n = std::min(text.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void Output::append_integer(std::int64_t value) {
  // reserve may flush and reset used_; C++17 evaluates the right side first, so the length is
  // added to the new count.
  used_ += format_decimal(value, reserve(kMaxMachineDigits));
}

void Output::append_integer(__int128 value) {
  used_ += format_decimal(value, reserve(kMaxMachineDigits));
}

void Output::append_integer(const mpz_class& value) {
  if (value.fits_slong_p()) {
    append_integer(std::int64_t{value.get_si()});
    return;
  }
  // mpz_sizeinbase may count one digit too many; the sign and the NUL
  // need two more bytes.
  const std::size_t room = mpz_sizeinbase(value.get_mpz_t(), 10) + 2;
  if (room <= buffer_.size()) {
    char* const out = reserve(room);
    mpz_get_str(out, 10, value.get_mpz_t());
    // The NUL lies beyond used_ and is overwritten by the next output.
    used_ += std::strlen(out);
    return;
  }
  char* const text = mpz_get_str(nullptr, 10, value.get_mpz_t());
  append(text);
  // The text came from GMP's current allocator, so its matching release function must free it,
  // with the size including the NUL.
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, std::strlen(text) + 1);
}

int Output::flush() {
  const char* data = buffer_.data();
  std::size_t left = used_;
  used_ = 0;
  while (left > 0 && error_ == 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      // An interrupted write is retried with the same bytes; another error ends the loop and drops
      // the rest.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return error_;
}

}  // namespace cli
