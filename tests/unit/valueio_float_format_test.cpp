// Floating display called directly: the shortest precision, the
// engineering form and the text of a floating conversion.
#include "valueio/float_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

using namespace ldesolve::valueio::internal;

// Checks the steps that turn a floating value into display text. The shortest precision is the
// smallest precision, for a given conversion letter, whose text reads back as the value; the
// engineering form splits a value into a mantissa and an exponent that is a multiple of 3; the
// conversion step then writes either plain text or that split form into two buffers. Narrowing to
// float is checked at the edge of the float range. The calls are independent of each other, and
// each table row carries its own line number so that a failure points at the row.
TEST(ShortestPrecision, FewestDigitsThatReproduceTheValue) {
  struct Case {
    int line;
    double value;
    bool as_float;
    char letter;
    int precision;
  };
  // For a double the tolerance is absolute: 1/3 stops at 9 because 0.333333333 is off by about
  // 3e-10, while 0.33333333 is still off by about 3e-9. The result 10 comes back when no precision
  // from 0 to 9 is enough, as for 12345.678901234 with e, for infinity and for NaN.
  const Case cases[] = {
      {__LINE__, 0.1, false, 'f', 1},
      {__LINE__, 1.0 / 3.0, false, 'f', 9},
      {__LINE__, 12345.678, false, 'f', 3},
      {__LINE__, 12345.678, false, 'e', 7},
      {__LINE__, 6.02e23, false, 'e', 2},
      {__LINE__, 6.02e23, false, 'E', 2},
      {__LINE__, 2.5, false, 'g', 2},  // %.0g and %.1g both give "2"
      {__LINE__, 123456.0, false, 'G', 6},
      {__LINE__, 0.0, false, 'e', 0},
      // Below the tolerance of 1e-9 a double is reproduced by "0".
      {__LINE__, 1e-10, false, 'f', 0},
      {__LINE__, -5e-10, false, 'f', 0},
      {__LINE__, 2e-9, false, 'f', 9},
      {__LINE__, 12345.678901234, false, 'e', 10},
      {__LINE__, HUGE_VAL, false, 'f', 10},
      {__LINE__, std::nan(""), false, 'e', 10},
      // A float is reproduced when the text narrows back to the same float.
      {__LINE__, 1.5e-7, true, 'e', 1},
      {__LINE__, 1234567.0, true, 'g', 7},
      {__LINE__, 0.001234, true, 'f', 6},
      {__LINE__, 0.1, true, 'f', 1},
      {__LINE__, 3.4028235e38, true, 'e', 7},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, "");
    // The cast selects the float overload, which compares differently: 0.1F widened to double is
    // not 0.1, yet the text 0.1 narrows back to it, so one digit is enough.
    const int n = c.as_float ? shortest_precision(static_cast<float>(c.value), c.letter)
                             : shortest_precision(c.value, c.letter);
    EXPECT_EQ(n, c.precision);
  }
}

TEST(EngineeringForm, MantissaAndAMultipleOfThree) {
  struct Case {
    int line;
    double value;
    double mantissa;
    int exponent;
  };
  // The decimal exponent is rounded down, not toward zero, to a multiple of 3: 1e-10 becomes 100
  // with -12, since -9 would leave a mantissa of 0.1. The smallest denormal is the hardest row,
  // because 10^-324 itself rounds to zero as a double and cannot serve as a divisor.
  const Case cases[] = {
      {__LINE__, 12345.678, 12.345678, 3},
      {__LINE__, -12345.678, -12.345678, 3},
      {__LINE__, 6.02e23, 602.0, 21},
      {__LINE__, 123.456, 123.456, 0},
      {__LINE__, 1.0, 1.0, 0},
      {__LINE__, 1000.0, 1.0, 3},
      {__LINE__, 999.0, 999.0, 0},
      {__LINE__, 0.5, 500.0, -3},
      {__LINE__, -2.5e-5, -25.0, -6},
      {__LINE__, 1e-10, 100.0, -12},
      {__LINE__, 1.7976931348623157e308, 179.76931348623157, 306},
      {__LINE__, 4.9406564584124654e-324, 4.9406564584124654, -324},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, "");
    const Engineering<double> eng = engineering_form(c.value);
    EXPECT_DOUBLE_EQ(eng.mantissa, c.mantissa);
    EXPECT_EQ(eng.exponent, c.exponent);
  }
  const Engineering<float> small = engineering_form(1.5e-7F);
  EXPECT_FLOAT_EQ(small.mantissa, 150.0F);
  EXPECT_EQ(small.exponent, -9);
  const Engineering<float> top = engineering_form(FLT_MAX);
  EXPECT_FLOAT_EQ(top.mantissa, 340.282347F);
  EXPECT_EQ(top.exponent, 36);
}

// Over the whole double range: the exponent is a multiple of 3, the
// mantissa lies from 1 up to 1000 and times 10^exponent gives the value.
TEST(EngineeringForm, HoldsAcrossTheRange) {
  // 7 is not a multiple of 3, so successive powers fall on all three positions within an
  // engineering group.
  for (int p = -300; p <= 300; p += 7) {
    for (const double digits : {1.0, 2.5, 7.25, 9.875}) {
      const double value = digits * std::pow(10.0, p);
      const Engineering<double> eng = engineering_form(value);
      SCOPED_TRACE("value " + std::to_string(digits) + "e" + std::to_string(p));
      EXPECT_EQ(eng.exponent % 3, 0);
      EXPECT_GE(eng.mantissa, 1.0);
      EXPECT_LE(eng.mantissa, 1000.0);
      // Comparing the ratio with 1 makes the tolerance relative, so it means the same at 1e-300 as
      // at 1e295.
      EXPECT_NEAR(eng.mantissa * std::pow(10.0, eng.exponent) / value, 1.0, 1e-12);
    }
  }
}

TEST(FormatFloating, FirstTextOrEngineeringForm) {
  struct Case {
    int line;
    const char* type;
    double value;
    const char* number;
    const char* exponent;
  };
  // Width and precision survive only in plain text: %10.3lf pads to 10 characters, while %10.3le
  // gives way to the engineering form with its own shortest mantissa. With g the size of the value
  // decides: 1e20 becomes 100 with E18, 123456 stays plain.
  const Case cases[] = {
      {__LINE__, "lf", 12345.678, "12345.678", ""},  // grouped later, by the display
      {__LINE__, "lf", -2.5e-5, "-0.000025", ""},
      {__LINE__, "le", 12345.678, "12.345678", " E3"},
      {__LINE__, "le m", 12345.678, "12.345678", " E3"},
      {__LINE__, "lg", 1e20, "100", " E18"},
      {__LINE__, "lg", 123456.0, "123456", ""},
      {__LINE__, "lf deg", 12.345, "12.345", " E0"},  // the e of the rest
      {__LINE__, "%10.3le", 12345.678, "12.345678", " E3"},
      {__LINE__, "%10.3lf", 12345.678, " 12345.678", ""},
      {__LINE__, "%+.2lf", 1234.5, "+1234.50", ""},
      {__LINE__, "%ld lf", 2.5, "2.5", ""},
      {__LINE__, "le", 0.0, "0", " E0"},
      {__LINE__, "le", -0.0, "-0", " E0"},
      {__LINE__, "le", HUGE_VAL, "inf", ""},
      {__LINE__, "le", -HUGE_VAL, "-inf", ""},
      {__LINE__, "le", std::nan(""), "nan", ""},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.type);
    // An empty exponent text is what tells plain output from the engineering form, so both buffers
    // start fresh for each row.
    NumberText number;
    ExponentText exponent;
    format_floating(&number, &exponent, read_type_spec(c.type).conversion, c.value);
    EXPECT_EQ(number.view(), c.number);
    EXPECT_EQ(exponent.view(), c.exponent);
  }
  NumberText number;
  ExponentText exponent;
  format_floating(&number, &exponent, read_type_spec("e").conversion, 1.5e-7F);
  EXPECT_EQ(number.view(), "150");
  EXPECT_EQ(exponent.view(), " E-9");
}

TEST(NarrowToFloat, RoundsAsIeeeWithoutUndefinedConversions) {
  EXPECT_EQ(narrow_to_float(0.1), 0.1F);
  EXPECT_EQ(narrow_to_float(static_cast<double>(FLT_MAX)), FLT_MAX);
  EXPECT_EQ(narrow_to_float(0x1.ffffffp127), HUGE_VALF);  // half an ulp above FLT_MAX
  // 15/32 of a float ulp above FLT_MAX, just under halfway, so it still rounds down; the exact tie
  // goes to the even neighbour, which is infinity.
  EXPECT_EQ(narrow_to_float(0x1.fffffefp127), FLT_MAX);
  // A plain cast of a finite double beyond the float range is undefined in C++, hence the check
  // that such values arrive as a signed infinity.
  EXPECT_EQ(narrow_to_float(-1e39), -HUGE_VALF);
  EXPECT_EQ(narrow_to_float(-HUGE_VAL), -HUGE_VALF);
  EXPECT_TRUE(std::isnan(narrow_to_float(std::nan(""))));
}

}  // namespace
