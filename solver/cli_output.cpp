// Block output and hand-written decimal formatting for the command line.
#include "solver/cli_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cli {
namespace {

// The longest 128-bit decimal: 39 digits and a sign.
constexpr std::size_t kMaxMachineDigits = 40;

// The pair for v starts at index 2 * v: 42 is '4' at 84 and '2' at 85.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Digits of `magnitude` ending just before `end`, two at a time; returns
// the first digit's position.
char* digits_before(std::uint64_t magnitude, char* end) {
  while (magnitude >= 100) {
    const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  // One or two digits are left: 12345 has written 45 and 23 and now writes 1. Zero takes the else
  // branch and still gives one '0'.
  if (magnitude >= 10) {
    const auto pair = static_cast<std::size_t>(magnitude) * 2;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  } else {
    *--end = static_cast<char>('0' + magnitude);
  }
  return end;
}

// Digits come out last first and their count is known only at the end, so they are built at the
// back of a scratch array and then copied. No NUL is written; the caller goes by the returned
// length.
std::size_t format_unsigned(std::uint64_t magnitude, bool negative, char* out) {
  std::array<char, kMaxMachineDigits> text{};
  char* const end = text.data() + text.size();
  char* first = digits_before(magnitude, end);
  if (negative) *--first = '-';
  const auto length = static_cast<std::size_t>(end - first);
  std::memcpy(out, first, length);
  return length;
}

}  // namespace

std::size_t format_decimal(__int128 value, char* out) {
  const bool negative = value < 0;
  // Negating after the cast to unsigned keeps the lowest value, whose magnitude 2^127 has no
  // signed form, well defined.
  unsigned __int128 magnitude =
      negative ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
  if (magnitude <= UINT64_MAX)
    return format_unsigned(static_cast<std::uint64_t>(magnitude), negative, out);
  // Split off the low 19 digits, which one 64-bit division yields each.
  constexpr std::uint64_t kNineteenDigits = 10000000000000000000ULL;
  std::array<char, kMaxMachineDigits> text{};
  char* const end = text.data() + text.size();
  char* first = end;
  // One pass is enough: 2^127 / 10^19 is about 1.7 * 10^19, below 2^64. The quotient is at least
  // 1, so no leading zero appears.
  while (magnitude > UINT64_MAX) {
    const auto low = static_cast<std::uint64_t>(magnitude % kNineteenDigits);
    magnitude /= kNineteenDigits;
    char* const low_end = first;
    first = digits_before(low, low_end);
    // Zeros inside the number must be kept: 10^20 splits into 10 and a low part of 0, which needs
    // all 19 digits.
    while (low_end - first < 19)
      *--first = '0';
  }
  first = digits_before(static_cast<std::uint64_t>(magnitude), first);
  if (negative) *--first = '-';
  const auto length = static_cast<std::size_t>(end - first);
  std::memcpy(out, first, length);
  return length;
}

// Leaves used_ alone, so the caller adds what it wrote. n must not exceed the buffer's size, as a
// flush frees no more than that.
char* Output::reserve(std::size_t n) {
  if (buffer_.size() - used_ < n) flush();
  return buffer_.data() + used_;
}

void Output::append(std::string_view text) {
  while (!text.empty()) {
    if (used_ == buffer_.size()) flush();
    const std::size_t n = std::min(text.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void Output::append_integer(std::int64_t value) {
  char* const out = reserve(kMaxMachineDigits);
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  used_ += format_unsigned(magnitude, negative, out);
}

void Output::append_integer(__int128 value) {
  // reserve() may flush and zero used_; C++17 evaluates the right side first, so the length is
  // added to the new value.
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
    used_ += std::strlen(out);
    return;
  }
  // Too long for the buffer even when empty: GMP allocates the text, append() passes it on in
  // pieces, and GMP's own release function must free it, given its size with the NUL.
  char* const text = mpz_get_str(nullptr, 10, value.get_mpz_t());
  append(text);
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, std::strlen(text) + 1);
}

// Empties the buffer even on failure. The first error stays in error_, and later flushes then drop
// their data without writing.
int Output::flush() {
  const char* data = buffer_.data();
  std::size_t left = used_;
  used_ = 0;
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

}  // namespace cli
