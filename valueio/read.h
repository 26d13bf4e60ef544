// Reading a value: the input line, the scanners of integers and floating
// values, and the defaults that stand in when a line holds no value.
#ifndef LDESOLVE_VALUEIO_READ_H
#define LDESOLVE_VALUEIO_READ_H

#include <cstdint>

#include "valueio/type_spec.h"

namespace ldesolve::valueio::internal {

// Input line, counting the terminating zero: a typed line keeps this many
// characters less one.
inline constexpr std::size_t kLineSize = kStringSize;
using Line = BoundedText<kLineSize>;

// Reads one line from standard input. The whole line is consumed, however
// long, but only its first kLineSize - 1 characters are kept; its LF and a
// CR right before the LF are dropped. At end of input the line is empty.
Line read_line();

// The line with the thousands separators of its leading number taken out,
// so that a number is read back as vpr shows it. After blanks and one sign,
// a first group of 1 to 3 digits (leading zeros included, as "%08ld" shows
// 00,001,000) followed by groups of exactly 3 digits, each after one comma,
// is joined into one run of digits. The groups end at the first comma that
// is not followed by exactly three digits and then a non-digit: "1,000,0000"
// gives "1000,0000", and "1,00", "1234,567" and ",100" stay as they are.
// Digits after a point or in an exponent are never grouped by the display
// and are left alone.
Line without_separators(const Line& line);

// Reads a decimal integer the way scanf's integer conversions do (blanks,
// one optional sign, digits, anything after ignored), except that the digits
// accumulate modulo 2^32 instead of saturating, and that the display's
// separators are read past (without_separators). False when there is no
// digit.
bool scan_integer(const Line& line, std::uint32_t* result);

// Reads a floating value as strtod does, separators read past as for an
// integer. False when there is no number, and for a float also when the
// number lies beyond the float range.
bool scan_floating(const Line& line, float* result);
bool scan_floating(const Line& line, double* result);

// Truncates a default toward zero. Values that no 64-bit integer holds
// (NaN, infinities, magnitudes from 2^64 up, negatives below -2^63) give 0.
std::uint64_t truncated_default(double deflt);

// Stores the low bits of `bits` into a variable of the integer code's type.
void store_integer(void* address, TypeCode code, std::uint64_t bits);

}  // namespace ldesolve::valueio::internal

#endif  // LDESOLVE_VALUEIO_READ_H
