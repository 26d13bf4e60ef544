// Floating display: shortest precision, the engineering form and vprec.
#include "valueio/float_format.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace ldesolve::valueio::internal {
namespace {

const char* trial_format(char letter) {
  switch (letter) {
    case 'e': return "%.*e";
    case 'E': return "%.*E";
    case 'g': return "%.*g";
    case 'G': return "%.*G";
    default: return "%.*f";
  }
}

double read_back(const char* text, double) {
  return std::strtod(text, nullptr);
}
float read_back(const char* text, float) {
  return narrow_to_float(std::strtod(text, nullptr));
}

template <typename T>
int fewest_digits(T value, char letter) {
  constexpr int kMaxTried = 9;
  for (int n = 0; n <= kMaxTried; ++n) {
    BoundedText<kNumberSize> trial;
    trial.append_formatted(trial_format(letter), n, static_cast<double>(value));
    const T back = read_back(trial.c_str(), T{});
    if (std::fabs(value - back) < 1e-9) return n;
  }
  return kMaxTried + 1;
}

// The two numeric routines the engineering form needs, exact and built on
// the C library's exact decimal conversions alone, so that the program
// never has to load the maths library (a third of its memory).

// 10^n correctly rounded: the text "1e<n>" read by strtod. 0 below the
// denormals and infinity above DBL_MAX, like pow(10, n).
double power_of_ten(int n) {
  BoundedText<kExponentSize> text;
  text.append_formatted("1e%d", n);
  return std::strtod(text.c_str(), nullptr);
}

// floor(log10(x)) for a finite x > 0: the exponent of x written in exact
// decimal scientific notation.
int decimal_exponent(double x) {
  constexpr int kDigits = 17;  // enough to tell any two doubles apart
  BoundedText<kExponentSize + kDigits + 8> text;
  text.append_formatted("%.*e", kDigits, x);
  const std::size_t e = text.view().find('e');
  if (e == std::string_view::npos) return 0;
  // The exponent printf wrote: a sign and at most three digits.
  const std::string_view digits = tail(text.view(), e + 1);
  int exponent = 0;
  for (const char c : digits) {
    if (is_digit(c)) exponent = exponent * 10 + (c - '0');
  }
  return !digits.empty() && digits[0] == '-' ? -exponent : exponent;
}

// |v| * 10^power; for the denormals the power of ten alone overflows, so it
// is applied in two steps.
double scale_by_power_of_ten(double magnitude, int power) {
  constexpr int kSafePower = 300;
  if (power > kSafePower) {
    return magnitude * power_of_ten(kSafePower) * power_of_ten(power - kSafePower);
  }
  return magnitude * power_of_ten(power);
}

// x rounded to T. Where the floating-point unit computes in more precision
// than the types (the x87 of i386: FLT_EVAL_METHOD 2), a product keeps it
// until it is stored, and 1e-90 * 1e90 stays below 1 or the mantissa passes
// 1000; storing it rounds it as a double or a float of its own would be.
template <typename T>
T own_precision(T x) {
  if constexpr (FLT_EVAL_METHOD == 0) {
    return x;
  } else {
    volatile T stored = x;
    return stored;
  }
}

template <typename T>
Engineering<T> engineering(T value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  auto e = static_cast<std::int16_t>(decimal_exponent(magnitude));
  auto m = own_precision(static_cast<T>(scale_by_power_of_ten(magnitude, -e)));
  while (e % 3 != 0 || m < 1) {
    m = own_precision(static_cast<T>(m * 10));
    e = static_cast<std::int16_t>(e - 1);
  }
  if (value < 0) m = -m;
  return {m, e};
}

template <typename T>
void rewrite_in_engineering_form(T value, NumberText* number, ExponentText* exponent) {
  if (!std::isfinite(value)) return;  // inf and nan keep their first text
  *number = NumberText();
  if (value == 0) {
    number->append(std::signbit(value) ? "-0" : "0");
    exponent->append(" E0");
    return;
  }
  const Engineering<T> eng = engineering(value);
  number->append_formatted("%.*f", fewest_digits(eng.mantissa, 'f'),
                           static_cast<double>(eng.mantissa));
  exponent->append_formatted(" E%d", static_cast<int>(eng.exponent));
}

template <typename T>
void format_as_floating(NumberText* number, ExponentText* exponent, Conversion conversion,
                        T value) {
  if (conversion.shortest) conversion.precision = fewest_digits(value, conversion.letter);
  append_conversion(number, conversion, "-+ #0", "", conversion.letter, static_cast<double>(value));
  if (contains_any(number->view(), "eE") || contains_any(conversion.rest, "eE")) {
    rewrite_in_engineering_form(value, number, exponent);
  }
}

}  // namespace

float narrow_to_float(double d) {
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  if (std::isnan(d)) return static_cast<float>(d);
  if (std::fabs(d) >= kRoundsToInfinity) return d > 0 ? HUGE_VALF : -HUGE_VALF;
  if (std::fabs(d) > FLT_MAX) return d > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(d);
}

int shortest_precision(float value, char letter) {
  return fewest_digits(value, letter);
}
int shortest_precision(double value, char letter) {
  return fewest_digits(value, letter);
}

Engineering<float> engineering_form(float value) {
  return engineering(value);
}
Engineering<double> engineering_form(double value) {
  return engineering(value);
}

void format_floating(NumberText* number, ExponentText* exponent, const Conversion& conversion,
                     float value) {
  format_as_floating(number, exponent, conversion, value);
}
void format_floating(NumberText* number, ExponentText* exponent, const Conversion& conversion,
                     double value) {
  format_as_floating(number, exponent, conversion, value);
}

}  // namespace ldesolve::valueio::internal

namespace ldesolve::valueio {

int vprec(const void* value, const char* type) {
  const internal::TypeSpec spec = internal::classify(type);
  if (spec.code == kFloat) {
    return internal::shortest_precision(internal::load<float>(value), spec.floating_letter);
  }
  return internal::shortest_precision(internal::load<double>(value), spec.floating_letter);
}

}  // namespace ldesolve::valueio
