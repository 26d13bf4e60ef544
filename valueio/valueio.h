// Typed console values: prompt for a value with a default, display it with
// thousands separators.
//
// A type specification is a short printf-style text such as "ld", "hu", "c",
// "s", "lf" or "%8ld m2". cf() reduces it to a type code, and the code names
// the C++ type that the caller's variable must have:
//
//   code  C++ type        code  C++ type
//   0     std::int8_t     5     std::uint16_t
//   1     char[kStringSize] (or larger), NUL-terminated
//   2, 4  std::int16_t    6     std::int32_t
//   3, 5  std::uint16_t   7     std::uint32_t
//   8     float           9     double
//
// No routine ever writes past the width of the type that the specification
// names. The specification is parsed, never handed to printf or scanf: text
// before the "%" and after the conversion letter is shown literally, and a
// conversion letter that does not suit the value's type is replaced by the
// type's own decimal (or char, string, general floating) conversion. Field
// widths and precisions larger than kMaxField are treated as kMaxField.
//
// Failures print a fixed line on standard output ("cf ERROR", "vpr ERROR",
// "VIN ERROR") and the routine returns normally. Null text arguments are
// treated as empty texts; `dest` and `value` must point to a variable of the
// type that the specification names.
#ifndef LDESOLVE_VALUEIO_VALUEIO_H
#define LDESOLVE_VALUEIO_VALUEIO_H

#include <cstddef>

namespace ldesolve::valueio {

enum TypeCode : int {
  kChar = 0,
  kString = 1,
  kShort = 2,
  kUShort = 3,
  kInt = 4,
  kUInt = 5,
  kLong = 6,
  kULong = 7,
  kFloat = 8,
  kDouble = 9,
};

// Size of the char array that a string destination of vin() must have at
// least: a typed line keeps its first kStringSize - 1 characters.
inline constexpr std::size_t kStringSize = 40;

// Largest field width and precision honoured in a type specification.
inline constexpr int kMaxField = 255;

// Classifies a type specification. Returns its type code (0 to 9), or a
// negative value after writing the line "cf ERROR".
int cf(const char* type);

// Prints `prompt`, " [", the default as vpr() shows it (a string destination
// shows its current contents), `units` if not empty, "] ? ", and reads one
// line from standard input. Stores the value read, or `deflt` converted to
// the destination's type when the line holds no readable value. A string
// destination keeps its contents on an empty line.
//
// An integer or floating value may be typed with the separators that vpr()
// shows, so that a default typed back as it is shown reads as itself: after
// blanks and one sign, a first group of 1 to 3 digits (leading zeros too, as
// "%08ld" shows 00,001,000) followed by groups of exactly 3 digits, each
// after one comma, reads as the digits without the commas ("1,000",
// "-1,234,567", "1,234.5", "1,234e3"). Otherwise the number ends at the
// first character that does not fit, as without separators: "1,00", "0,5"
// and "1,0000" read as 1, 0 and 1, "1,000," and "1,000,0000" as 1000, and
// ",100" holds no number. Digits after the point are never grouped
// ("1.234,5" is 1.234). Integers still accumulate modulo 2^32, separated or
// not ("12,345,678,901" read as "ld" is -539222987).
void vin(const char* prompt, void* dest, const char* type, double deflt, const char* units);

// Prints `name` and " = " (when `name` is not empty) and the value at
// `value` as `type` describes it, with thousands separators for codes 4
// to 9; a hexadecimal or octal number (x, X, o) is shown whole, with its
// prefix ("%#lx d" shows -42 as 0xffffffd6 d). Floating values without a
// format of their own are shown with the fewest digits that reproduce them,
// and in engineering form (mantissa from 1 to 1000, " E" and an exponent
// that is a multiple of 3) whenever the text would carry an exponent.
void vpr(const char* name, const void* value, const char* type);

// Returns the fewest digits after the point (0 to 9) with which the float
// (code 8) or double (any other code) at `value`, formatted with the
// specification's conversion letter, converts back to within 1e-9 of the
// value; 10 when no precision up to 9 does.
int vprec(const void* value, const char* type);

}  // namespace ldesolve::valueio

// The former names, for code written against them.
#include "valueio/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_VALUEIO_VALUEIO_H
