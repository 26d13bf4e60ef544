// The type specification, read once: its type code, the variable that the
// code names, and the conversion that displays the value.
#ifndef LDESOLVE_VALUEIO_TYPE_SPEC_H
#define LDESOLVE_VALUEIO_TYPE_SPEC_H

#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/bounded_text.h"
#include "valueio/text_view.h"
#include "valueio/valueio.h"

namespace ldesolve::valueio::internal {

// The bounded buffer that every formatter writes into.
using text::BoundedText;

// Held as an integer of 8, 16 or 32 bits: the char and the six integer
// codes. A char is read and stored as the low byte of a number.
constexpr bool is_integer(TypeCode code) {
  switch (code) {
    case kChar:
    case kShort:
    case kUShort:
    case kInt:
    case kUInt:
    case kLong:
    case kULong: return true;
    default: return false;
  }
}

constexpr bool is_floating(TypeCode code) {
  return code == kFloat || code == kDouble;
}

// One of the ten codes, as opposed to cf's negative results.
constexpr bool names_type(TypeCode code) {
  return code == kString || is_integer(code) || is_floating(code);
}

constexpr bool is_signed(TypeCode code) {
  return code == kChar || code == kShort || code == kInt || code == kLong;
}

// Shown with thousands separators; char, string, short and unsigned short
// values are shown as converted.
constexpr bool is_grouped(TypeCode code) {
  switch (code) {
    case kInt:
    case kUInt:
    case kLong:
    case kULong:
    case kFloat:
    case kDouble: return true;
    default: return false;
  }
}

// Bytes of the caller's variable for the code (a string: the smallest array
// that vin accepts); 0 for a specification that names no type. Nothing is
// ever read from or written to a variable beyond this width.
constexpr std::size_t width_of_code(TypeCode code) {
  switch (code) {
    case kChar: return 1;
    case kString: return kStringSize;
    case kShort:
    case kUShort:
    case kInt:
    case kUInt: return 2;
    case kLong:
    case kULong:
    case kFloat: return 4;
    case kDouble: return 8;
    default: return 0;
  }
}

template <typename T>
T load(const void* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

template <typename T>
void store(void* address, T value) {
  std::memcpy(address, &value, sizeof value);
}

// One conversion of a type specification: the text before the "%", the
// flags, width and precision, the conversion letter and the text after it.
// Length letters (h, l, L) are read past: the value's width comes from its
// type code, never from the specification.
struct Conversion {
  std::string_view prefix;
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;     // -1: none given
  bool shortest = false;  // the precision is the fewest digits that reproduce the value
  char letter = '\0';     // '\0': the text ended before a letter
  std::string_view rest;
};

// Everything that cf, vin, vpr and vprec need from a specification.
struct TypeSpec {
  TypeCode code = static_cast<TypeCode>(-1);  // cf's result, negative when no type is named
  Conversion conversion;
  // The floating conversion that vprec tries: the text's first floating
  // letter (F as f), or g when there is none.
  char floating_letter = 'g';
  bool has_newline = false;
};

// Reads the specification. With a "%" of its own it is split there; one
// without is read as if "%" stood before it, except that a floating one
// without gives only its first floating letter and the rest after it, and
// takes the shortest precision.
TypeSpec read_type_spec(std::string_view text);

// What cf does, keeping the whole reading: writes the line "cf ERROR" when
// the specification names no type.
TypeSpec classify(const char* type);

// The longest text one conversion can produce: a double in fixed notation
// has up to 309 integer digits, a sign, a point and kMaxField decimals, and
// a field width can ask for kMaxField characters.
inline constexpr std::size_t kNumberSize = 1 + 309 + 1 + kMaxField + 16;
// Grouping adds at most one separator per three characters.
inline constexpr std::size_t kDisplaySize = kNumberSize + kNumberSize / 3 + 1;
// A printf format built here: "%", five flags, "*.*", "ll" and a letter.
inline constexpr std::size_t kFormatSize = 16;

using NumberText = BoundedText<kDisplaySize>;
using FormatText = BoundedText<kFormatSize>;

// A printf format for the conversion, keeping only the flags in `allowed`
// (so that no combination with undefined meaning is produced); the width
// and the precision are passed as arguments.
FormatText printf_format(const Conversion& conversion, std::string_view allowed,
                         bool with_precision, const char* length, char letter);

// Appends the value converted as `conversion` says, with `letter` and the
// `length` letters that suit the argument's C type.
template <std::size_t N, typename T>
void append_conversion(BoundedText<N>* out, const Conversion& conversion, std::string_view allowed,
                       const char* length, char letter, T value) {
  const bool with_precision = conversion.precision >= 0 && letter != 'c';
  const FormatText format = printf_format(conversion, allowed, with_precision, length, letter);
  if (with_precision) {
    out->append_formatted(format.c_str(), conversion.width, conversion.precision, value);
  } else {
    out->append_formatted(format.c_str(), conversion.width, value);
  }
}

}  // namespace ldesolve::valueio::internal

#endif  // LDESOLVE_VALUEIO_TYPE_SPEC_H
