// Floating display: the fewest digits that reproduce a value, and the
// engineering form (a mantissa from 1 up to 1000 and an exponent that is a
// multiple of 3).
#ifndef LDESOLVE_VALUEIO_FLOAT_FORMAT_H
#define LDESOLVE_VALUEIO_FLOAT_FORMAT_H

#include <cstdint>

#include "valueio/type_spec.h"

namespace ldesolve::valueio::internal {

// " E" and a 16-bit exponent.
inline constexpr std::size_t kExponentSize = 16;
using ExponentText = BoundedText<kExponentSize>;

// Narrows as IEEE rounding does, without a conversion whose result the
// language leaves undefined: beyond FLT_MAX plus half an ulp is infinity.
float narrow_to_float(double d);

// The fewest digits (0 to 9) with which the value, formatted with the
// floating conversion `letter` (e, E, f, g or G), converts back to within
// 1e-9 of it, the difference taken in the value's own precision; 10 when no
// precision up to 9 does.
int shortest_precision(float value, char letter);
int shortest_precision(double value, char letter);

template <typename T>
struct Engineering {
  T mantissa;
  std::int16_t exponent;
};

// Mantissa from 1 up to 1000 and an exponent that is a multiple of 3, for a
// finite non-zero value. The mantissa is kept in the value's own precision
// at every step.
Engineering<float> engineering_form(float value);
Engineering<double> engineering_form(double value);

// The number as `conversion` shows it, and, when that text or the rest
// carries an exponent letter, rewritten in engineering form with the
// exponent in `exponent`. Infinities and NaN keep their first text; a zero
// shows as 0 E0.
void format_floating(NumberText* number, ExponentText* exponent, const Conversion& conversion,
                     float value);
void format_floating(NumberText* number, ExponentText* exponent, const Conversion& conversion,
                     double value);

}  // namespace ldesolve::valueio::internal

#endif  // LDESOLVE_VALUEIO_FLOAT_FORMAT_H
