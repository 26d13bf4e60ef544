// Integer display: the 8-, 16- and 32-bit values under their conversions,
// and the thousands separators that the display of numbers receives.
#ifndef LDESOLVE_VALUEIO_INTEGER_FORMAT_H
#define LDESOLVE_VALUEIO_INTEGER_FORMAT_H

#include <cstdint>

#include "valueio/type_spec.h"

namespace ldesolve::valueio::internal {

// The value of the integer code's variable at `address`, as its type holds it.
std::int64_t load_integer(const void* address, TypeCode code);

// d and i show the value as its type holds it; u, x, X and o show its bits
// as an unsigned number of the type's width; c shows its low byte. Any other
// letter gives way to the type's own conversion.
void format_integer(NumberText* out, const Conversion& conversion, TypeCode code,
                    std::int64_t value);

// Whether a value of the code, shown under the conversion, receives
// thousands separators: codes 4 to 9, except that a hexadecimal or octal
// number (x, X, o) is shown whole, with its prefix.
bool groups_digits(TypeCode code, const Conversion& conversion);

// Inserts thousands separators into the number: from three characters
// before its point (or two before its last digit), every third position
// that follows a digit.
void group_digits(NumberText* number);

}  // namespace ldesolve::valueio::internal

#endif  // LDESOLVE_VALUEIO_INTEGER_FORMAT_H
