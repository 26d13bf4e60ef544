// Integer display: the conversions of the integer codes and digit grouping.
#include "valueio/integer_format.h"

namespace ldesolve::valueio::internal {
namespace {

constexpr std::string_view kIntegerLetters = "diuxXoc";

// The value's bits as an unsigned number of its type's width.
std::uint64_t unsigned_bits(std::int64_t value, TypeCode code) {
  constexpr unsigned kBitsPerByte = 8;
  // A two-byte code gives (1 << 16) - 1 = 0xFFFF, so a sign-extended -1 becomes 65535. The shift
  // is done in 64 bits, so a four-byte width stays in range.
  const std::uint64_t mask = (std::uint64_t{1} << (kBitsPerByte * width_of_code(code))) - 1;
  return static_cast<std::uint64_t>(value) & mask;
}

// No flag, width or precision: printf's "%lld" and "%llu" write exactly the
// digits, which are written here without a format to interpret.
bool is_plain(const Conversion& conversion) {
  return !conversion.left && !conversion.plus && !conversion.space && !conversion.zero &&
         conversion.width == 0 && conversion.precision < 0;
}

// Picks the letter that really applies. One outside the integer set, such as 'f', is replaced by c
// for kChar and otherwise by d or u according to signedness. Formatting and grouping both ask
// here, so they agree on it.
char integer_letter(const Conversion& conversion, TypeCode code) {
  const char letter = conversion.letter;
  if (letter != '\0' && contains(kIntegerLetters, letter)) return letter;
  if (code == kChar) return 'c';
  return is_signed(code) ? 'd' : 'u';
}

}  // namespace

// The 64-bit result holds every signed and unsigned 32-bit value unchanged. Any code without a
// case of its own is read as four unsigned bytes, so callers must pass integer codes only.
std::int64_t load_integer(const void* address, TypeCode code) {
  switch (code) {
    case kChar: return load<std::int8_t>(address);
    case kShort:
    case kInt: return load<std::int16_t>(address);
    case kUShort:
    case kUInt: return load<std::uint16_t>(address);
    case kLong: return load<std::int32_t>(address);
    default: return load<std::uint32_t>(address);
  }
}

void format_integer(NumberText* out, const Conversion& conversion, TypeCode code,
                    std::int64_t value) {
  const char letter = integer_letter(conversion, code);
  if ((letter == 'd' || letter == 'i') && is_plain(conversion)) {
    out->append_integer(value);
    return;
  }
  if (letter == 'u' && is_plain(conversion)) {
    out->append_integer(unsigned_bits(value, code));
    return;
  }
  switch (letter) {
    case 'd':
    case 'i':
      // The "ll" length and the cast to long long belong together: printf takes the argument's
      // size from the format, so one must not change without the other.
      append_conversion(out, conversion, "-+ 0", "ll", letter, static_cast<long long>(value));
      break;
    case 'c':
      append_conversion(
          out, conversion, "-", "", 'c',
          static_cast<int>(static_cast<unsigned char>(unsigned_bits(value, code) & 0xFF)));
      break;
    case 'u':
      append_conversion(out, conversion, "-0", "ll", 'u',
                        static_cast<unsigned long long>(unsigned_bits(value, code)));
      break;
    default:  // x, X, o
      append_conversion(out, conversion, "-#0", "ll", letter,
                        static_cast<unsigned long long>(unsigned_bits(value, code)));
      break;
  }
}

bool groups_digits(TypeCode code, const Conversion& conversion) {
  if (!is_grouped(code)) return false;
  // Floating codes are settled before integer_letter, whose fallback is meant for integer codes
  // only.
  if (is_floating(code)) return true;
  const char letter = integer_letter(conversion, code);
  return letter != 'x' && letter != 'X' && letter != 'o';
}

void group_digits(NumberText* number) {
  const std::string_view text = number->view();
  std::ptrdiff_t pos = 0;
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    pos = static_cast<std::ptrdiff_t>(point) - 3;
  } else {
    const std::size_t last = text.find_last_of("0123456789");
    if (last == std::string_view::npos) return;
    // With no point, counting starts at the last digit, which skips trailing padding. In "1234567"
    // it is at 6, so pos is 4.
    pos = static_cast<std::ptrdiff_t>(last) - 2;
  }
  // Working from right to left keeps the remaining positions valid after each insertion: "1234567"
  // becomes "1234,567", then "1,234,567". pos is signed because short numbers start below zero.
  for (; pos > 0; pos -= 3) {
    const auto at = static_cast<std::size_t>(pos);
    // A sign or padding blank before the position gets no comma, so "-123456" becomes "-123,456".
    if (is_digit((*number)[at - 1])) number->insert(at, ',');
  }
}

}  // namespace ldesolve::valueio::internal
