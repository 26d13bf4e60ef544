/*
 * Runs cf, vpr, vprec and vin on tables of type specifications and compares exactly what appears
 * on the screen and what is left in memory. capture supplies the input and collects the output,
 * while Value holds a typed value at the front of a block filled with a guard pattern. Display is
 * mostly tested through shown and input through read, which sends the destination's bytes out
 * behind the screen text and takes the two apart again.
 */
#include "valueio/valueio.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/capture.h"

namespace {

using testing_support::capture;

// The bytes of a value of any type the facility handles, with a guard zone
// behind it that must never change.
struct Value {
  // Larger than kStringSize, so that a guard zone is left even behind a full string.
  static constexpr std::size_t kSize = 64;
  std::array<unsigned char, kSize> bytes;

  Value() { bytes.fill(0xA5); }
  template <typename T>
  static Value of(T v) {
    Value value;
    // Sets sizeof v bytes at the front: for an int16_t these are 2, and the other 62 keep the
    // guard pattern.
    std::memcpy(value.bytes.data(), &v, sizeof v);
    return value;
  }
  static Value text(const char* s) {
    Value value;
    // The + 1 copies the terminator too, and s has to fit in kSize bytes with it.
    std::memcpy(value.bytes.data(), s, std::strlen(s) + 1);
    return value;
  }
  template <typename T>
  T as() const {
    T v;
    std::memcpy(&v, bytes.data(), sizeof v);
    return v;
  }
};

// Returns what vpr prints for a value, with no input offered. An empty or null name leaves out the
// "name = " part.
std::string shown(const char* name, const Value& value, const char* type) {
  return capture("", [&] { valueio::vpr(name, value.bytes.data(), type); }).output;
}

TEST(Cf, ClassifiesSpecifications) {
  struct Case {
    const char* type;
    int code;
  };
  // The letters count wherever they stand and the result need not match the printf conversion,
  // which the odd rows record: "hf" is 6 and not 8, "du" is 5, a bare "l" is 1, and "abc%ld" is 0
  // although it holds ld.
  const Case cases[] = {
      {"ld", 6}, {"li", 6}, {"%ld", 6},    {"ld\n", 6},   {"Ld", 6},      {"lu", 7},
      {"Lu", 7}, {"hd", 2}, {"hu", 3},     {"d", 4},      {"i", 4},       {"u", 5},
      {"f", 8},  {"e", 8},  {"g", 8},      {"8.2f", 8},   {"lf", 9},      {"le", 9},
      {"Lf", 9}, {"c", 0},  {"s", 1},      {"l", 1},      {"%8ld", 6},    {"ld m2", 6},
      {"du", 5}, {"hf", 6}, {"abc%ld", 0}, {"lf deg", 9}, {"%10.3le", 9},
  };
  for (const auto& c : cases) {
    // Printed inside capture, so that a message written by cf itself would fail the row too.
    const auto transcript = capture("", [&] { std::printf("%d", valueio::cf(c.type)); });
    EXPECT_EQ(transcript.output, std::to_string(c.code)) << "type \"" << c.type << "\"";
  }
}

TEST(Cf, ReportsSpecificationsThatNameNoType) {
  for (const char* type : {"x", "h", "", "%", "hh", "?"}) {
    // The message comes first, then the 1 from the comparison. Just the sign is looked at, not
    // which negative code came back.
    const auto transcript = capture("", [&] { std::printf("%d", valueio::cf(type) < 0); });
    EXPECT_EQ(transcript.output, "cf ERROR\n1") << "type \"" << type << "\"";
  }
  const auto transcript = capture("", [] { std::printf("%d", valueio::cf(nullptr) < 0); });
  EXPECT_EQ(transcript.output, "cf ERROR\n1");
}

struct ShowCase {
  const char* type;
  Value value;
  const char* expected;
};

TEST(Vpr, IntegerAndCharacterDisplay) {
  // The width is applied before the commas go in: "%8ld" pads 1000 to 8 characters and the comma
  // makes it 9. Zeros from the 0 flag are grouped like digits, so 00001000 becomes 00,001,000. hd
  // and hu are shown without commas, unlike d and u of the same size. INT32_MIN is there because
  // its magnitude does not fit in 32 signed bits.
  const ShowCase cases[] = {
      {"ld", Value::of<std::int32_t>(1000), "1,000"},
      {"ld", Value::of<std::int32_t>(-1234567), "-1,234,567"},
      {"ld", Value::of<std::int32_t>(999), "999"},
      {"ld", Value::of<std::int32_t>(-100), "-100"},
      {"ld", Value::of<std::int32_t>(0), "0"},
      {"ld", Value::of<std::int32_t>(INT32_MIN), "-2,147,483,648"},
      {"d", Value::of<std::int16_t>(-32768), "-32,768"},
      {"i", Value::of<std::int16_t>(12345), "12,345"},
      {"u", Value::of<std::uint16_t>(65535), "65,535"},
      {"lu", Value::of<std::uint32_t>(4294967295U), "4,294,967,295"},
      {"%8ld", Value::of<std::int32_t>(1000), "    1,000"},
      {"%-8ld|", Value::of<std::int32_t>(1000), "1,000    |"},
      {"%08ld", Value::of<std::int32_t>(1000), "00,001,000"},
      {"%+ld", Value::of<std::int32_t>(1000), "+1,000"},
      {"%+ld", Value::of<std::int32_t>(0), "+0"},
      {"% ld", Value::of<std::int32_t>(1000), " 1,000"},
      {"%5ld", Value::of<std::int32_t>(-1000), "-1,000"},
      {"%7ld", Value::of<std::int32_t>(-1000), "  -1,000"},
      {"ld m2", Value::of<std::int32_t>(1000), "1,000 m2"},
      {"Ld", Value::of<std::int32_t>(-5000), "-5,000"},
      {"Lu", Value::of<std::uint32_t>(5000), "5,000"},
      {"hd", Value::of<std::int16_t>(-32768), "-32768"},
      {"hu", Value::of<std::uint16_t>(65535), "65535"},
      {"c", Value::of<char>('A'), "A"},
      {"%3c|", Value::of<char>('A'), "  A|"},
      {"c", Value::of<char>('\0'), ""},
      {"s", Value::text("hello"), "hello"},
      {"%8s|", Value::text("hello"), "   hello|"},
      {"%-8s|", Value::text("hello"), "hello   |"},
      {"%.3s", Value::text("hello"), "hel"},
      {"Total: %ld", Value::of<std::int32_t>(1000), "Total: 1,000"},
      {"%x u", Value::of<std::uint16_t>(0xBEEF), "beef u"},
      {"%38ld", Value::of<std::int32_t>(1000000), "                               1,000,000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown("", c.value, c.type), c.expected) << "type \"" << c.type << "\"";
  }
}

TEST(Vpr, NameAndNewline) {
  const auto value = Value::of<std::int32_t>(-1234567);
  EXPECT_EQ(shown("x", value, "ld\n"), "x = -1,234,567\n");
  EXPECT_EQ(shown("x", value, "ld"), "x = -1,234,567");
  EXPECT_EQ(shown(nullptr, value, "ld"), "-1,234,567");
  // The newline stands before the conversion and so is not in the display
  // text: it is added at the end.
  EXPECT_EQ(shown("", Value::text("ab"), "%s\nx"), "ab\nx");
}

// Specifications that printf would turn into reads of missing or mistyped
// arguments, or into writes, are shown safely.
TEST(Vpr, SpecificationsNeverReachPrintfUnchecked) {
  // One conversion is filled in and what follows it is copied as text, so the second %s and the %n
  // after %ld come out literally. A conversion that does not suit the type gives way to it: "%hf",
  // whose code is 6, shows a 32-bit integer. In "d%" the lone % takes the value, after the prefix
  // d.
  const ShowCase cases[] = {
      {"%s%s", Value::text("ab"), "ab%s"},
      {"%n d", Value::of<std::int16_t>(7), "7 d"},
      {"%hf", Value::of<std::int32_t>(1234), "1,234"},
      {"%*d", Value::of<std::int16_t>(5), "5d"},
      {"%d c", Value::of<char>('A'), "65 c"},
      {"%s c", Value::of<char>('A'), "A c"},
      {"%ld%n", Value::of<std::int32_t>(1), "1%n"},
      {"d%", Value::of<std::int16_t>(42), "d42"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown("", c.value, c.type), c.expected) << "type \"" << c.type << "\"";
  }
  // Widths beyond the largest honoured one are clamped, never overflow.
  EXPECT_EQ(shown("", Value::of<std::int32_t>(1), "%99999999999ld"),
            std::string(valueio::kMaxField - 1, ' ') + "1");
}

// The classification fails before anything is printed, so both messages appear and neither the
// name nor the value does.
TEST(Vpr, ReportsAnUnclassifiableSpecification) {
  EXPECT_EQ(shown("x", Value::of<std::int32_t>(1), "x"), "cf ERROR\nvpr ERROR\n");
}

// deflt is a double for all types. screen is the text up to the end of the prompt, and expected is
// the whole 64-byte block, guard zone included.
struct ReadCase {
  const char* type;
  double deflt;
  const char* units;
  const char* input;
  const char* screen;
  Value expected;
};

// Runs vin on a value prefilled with the guard pattern and returns the
// screen and the bytes left in the destination.
std::pair<std::string, Value> read(const char* prompt, const char* type, double deflt,
                                   const char* units, const std::string& input,
                                   Value start = Value()) {
  Value after;
  const auto transcript = capture(input, [&] {
    // Starts from a copy of start, which a test sets when the old contents matter, as they do for
    // strings.
    Value dest = start;
    valueio::vin(prompt, dest.bytes.data(), type, deflt, units);
    // The newline belongs to the marker and is cut off with it, so a screen that ends in a newline
    // keeps its own.
    std::fputs("\n#", stdout);
    std::fwrite(dest.bytes.data(), 1, dest.bytes.size(), stdout);
  });
  // Searched from the end, since the screen text before it may hold newlines too.
  const auto marker = transcript.output.rfind("\n#");
  // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions that return
  // void; the if below does the leaving.
  EXPECT_NE(marker, std::string::npos);
  if (marker == std::string::npos) return {transcript.output, after};
  std::memcpy(after.bytes.data(), transcript.output.data() + marker + 2, Value::kSize);
  return {transcript.output.substr(0, marker), after};
}

template <typename T>
Value guarded(T v) {
  return Value::of<T>(v);
}

// A line that does not begin with a number, blanks aside, keeps the default. Otherwise the leading
// number counts and the rest of the line is dropped, so "12abc" gives 12.
TEST(Vin, ReadsIntegersOrKeepsTheDefault) {
  // Typed numbers out of range wrap to the low bits of the type: for 16 bits 70000 - 65536 = 4464,
  // for 32 bits 3000000000 - 4294967296 = -1294967296. A default loses its fraction and wraps
  // likewise, so -1 becomes 65535 for u, but 1e30 and NaN become 0. For c the first character
  // counts, even a blank.
  const ReadCase cases[] = {
      {"ld", 1000.0, "", "\n", "c [1,000] ? ", guarded<std::int32_t>(1000)},
      {"ld", 1000.0, "", "77\n", "c [1,000] ? ", guarded<std::int32_t>(77)},
      {"ld", 1000.0, "", "12abc\n", "c [1,000] ? ", guarded<std::int32_t>(12)},
      {"ld", 1000.0, "", "abc\n", "c [1,000] ? ", guarded<std::int32_t>(1000)},
      {"ld", 1000.0, "", "   \n", "c [1,000] ? ", guarded<std::int32_t>(1000)},
      {"ld", 1000.0, "", "-\n", "c [1,000] ? ", guarded<std::int32_t>(1000)},
      {"ld", 1000.0, "", "+-5\n", "c [1,000] ? ", guarded<std::int32_t>(1000)},
      {"ld", 1000.0, "", "", "c [1,000] ? ", guarded<std::int32_t>(1000)},
      {"ld", 1000.0, "", "  -42 \n", "c [1,000] ? ", guarded<std::int32_t>(-42)},
      {"ld", 1000.0, "", "+42", "c [1,000] ? ", guarded<std::int32_t>(42)},
      {"ld", 1000.0, "", "\t9\r\n", "c [1,000] ? ", guarded<std::int32_t>(9)},
      {"ld", 1000.0, "", "3000000000\n", "c [1,000] ? ", guarded<std::int32_t>(-1294967296)},
      {"ld", 1000.0, "", "99999999999999999999\n", "c [1,000] ? ",
       guarded<std::int32_t>(1661992959)},
      {"d", 5.0, "mm", "\n", "c [5 mm] ? ", guarded<std::int16_t>(5)},
      {"d", 5.0, "", "70000\n", "c [5] ? ", guarded<std::int16_t>(4464)},
      {"u", 5.0, "", "-1\n", "c [5] ? ", guarded<std::uint16_t>(65535)},
      {"hd", 5.0, "", "-40000\n", "c [5] ? ", guarded<std::int16_t>(25536)},
      {"hu", 300.0, "", "\n", "c [300] ? ", guarded<std::uint16_t>(300)},
      {"d", 70000.0, "", "\n", "c [4,464] ? ", guarded<std::int16_t>(4464)},
      {"u", -1.0, "", "\n", "c [65,535] ? ", guarded<std::uint16_t>(65535)},
      {"lu", 4e9, "", "\n", "c [4,000,000,000] ? ", guarded<std::uint32_t>(4000000000U)},
      {"ld", -1234567.9, "", "\n", "c [-1,234,567] ? ", guarded<std::int32_t>(-1234567)},
      {"ld", 1e30, "", "\n", "c [0] ? ", guarded<std::int32_t>(0)},
      {"ld", 0.0 / 0.0, "", "\n", "c [0] ? ", guarded<std::int32_t>(0)},
      {"lu", 1.8e19, "", "\n", "c [3,305,635,840] ? ", guarded<std::uint32_t>(3305635840U)},
      {"ld\n", 1000.0, "", "\n", "c [1,000\n] ? ", guarded<std::int32_t>(1000)},
      {"ld m2", 1000.0, "", "\n", "c [1,000 m2] ? ", guarded<std::int32_t>(1000)},
      {"c", 89.0, "", "\n", "c [Y] ? ", guarded<char>('Y')},
      {"c", 89.0, "", " x\n", "c [Y] ? ", guarded<char>(' ')},
      {"c", 89.0, "", "", "c [Y] ? ", guarded<char>('Y')},
      {"c", 256.0, "", "\n", "c [] ? ", guarded<char>('\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("type \"") + c.type + "\" input \"" + c.input + "\"");
    const auto [screen, after] = read("c", c.type, c.deflt, c.units, c.input);
    EXPECT_EQ(screen, c.screen);
    EXPECT_EQ(after.bytes, c.expected.bytes);
  }
}

// Units follow the display after one blank, inside the brackets; empty units add nothing, not even
// the blank.
TEST(Vin, ShowsThePromptLine) {
  EXPECT_EQ(read("Length", "d", 5.0, "mm", "\n").first, "Length [5 mm] ? ");
  EXPECT_EQ(read("Integer value of c", "ld", 1000.0, "", "\n").first,
            "Integer value of c [1,000] ? ");
}

// For s the default is the string already in the destination; deflt and units are passed but show
// up nowhere.
TEST(Vin, ReadsStrings) {
  struct Case {
    const char* input;
    const char* screen;
    const char* expected;
  };
  // An empty line or the end of input keeps the old string, but a single blank replaces it, unlike
  // for integers. A carriage return is dropped just before the newline and kept elsewhere.
  const Case cases[] = {
      {"\n", "Name [old] ? ", "old"},
      {"", "Name [old] ? ", "old"},
      {"new text\n", "Name [old] ? ", "new text"},
      {" \n", "Name [old] ? ", " "},
      {"dos line\r\n", "Name [old] ? ", "dos line"},
      {"a\rb\n", "Name [old] ? ", "a\rb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const auto [screen, after] = read("Name", "s", 1.0, "unused", c.input, Value::text("old"));
    EXPECT_EQ(screen, c.screen);
    EXPECT_STREQ(reinterpret_cast<const char*>(after.bytes.data()), c.expected);
    // Starts at kStringSize, since the bytes between the terminator and there are left open.
    for (std::size_t i = valueio::kStringSize; i < Value::kSize; ++i) {
      EXPECT_EQ(after.bytes[i], Value().bytes[i]) << "byte " << i;
    }
  }
}

// 39 characters and the terminator fill indexes 0 to 39, so text[40] must still be '#'. The rest
// of the long line has to be used up as well, or the next prompt would meet x's instead of 12.
TEST(Vin, KeepsOnlyTheFirst39CharactersOfALongLine) {
  const std::string line(100, 'x');
  const auto transcript = capture(line + "\n12\n", [] {
    std::array<char, 64> text{};
    text.fill('#');
    text[0] = '\0';
    valueio::vin("S", text.data(), "s", 0.0, "");
    std::int32_t next = 0;
    valueio::vin("N", &next, "ld", 5.0, "");
    std::printf("|%s|%c|%d", text.data(), text[40], next);
  });
  EXPECT_EQ(transcript.output, "S [] ? N [5] ? |" + std::string(39, 'x') + "|#|12");
}

// The 7 has no newline and still counts as a line. Both calls run in one capture, so the second
// finds the input used up and falls back to 2.
TEST(Vin, EndOfInputGivesEveryLaterPromptItsDefault) {
  const auto transcript = capture("7", [] {
    std::int32_t a = 0;
    std::int32_t b = 0;
    valueio::vin("a", &a, "ld", 1.0, "");
    valueio::vin("b", &b, "ld", 2.0, "");
    std::printf("|%d %d", a, b);
  });
  EXPECT_EQ(transcript.output, "a [1] ? b [2] ? |7 2");
}

// "Value [" is out before the specification is found unusable, so it stays on the screen, and the
// destination keeps its guard pattern.
TEST(Vin, ReportsAnUnclassifiableSpecificationWithoutReading) {
  const auto [screen, after] = read("Value", "x", 1.0, "", "5\n");
  EXPECT_EQ(screen, "Value [cf ERROR\nVIN ERROR\n");
  EXPECT_EQ(after.bytes, Value().bytes);
}

}  // namespace

namespace {

// The precision is checked apart from the display, since a format may ask for another one: "%.1lf"
// shows 300.25 with one decimal, while vprec gives 2.
struct FloatingCase {
  const char* type;
  Value value;
  int precision;  // vprec's result
  const char* expected;
};

TEST(Vpr, FloatingDisplay) {
  const double kDenormal = 4.9406564584124654e-324;
  // For e the precision counts the digits after the point with one digit before it, while the
  // display takes an exponent divisible by 3. So 12345.678 = 1.2345678e4 has precision 7 and
  // appears as 12.345678 E3, the point moved by 4 - 3 = 1. In "%-10.1lf|" 2.25 lies exactly
  // between 2.2 and 2.3 and goes to the even digit.
  const FloatingCase cases[] = {
      {"lf", Value::of(0.1), 1, "0.1"},
      {"lf", Value::of(1.0 / 3.0), 9, "0.333333333"},
      {"lf", Value::of(12345.678), 3, "12,345.678"},
      {"lf", Value::of(0.0), 0, "0"},
      {"lf", Value::of(-2.5e-5), 6, "-0.000025"},
      {"le", Value::of(12345.678), 7, "12.345678 E3"},
      {"le", Value::of(6.02e23), 2, "602 E21"},
      {"e", Value::of(1.5e-7F), 1, "150 E-9"},
      {"g", Value::of(1234567.0F), 7, "1,234,567"},
      {"f", Value::of(0.001234F), 6, "0.001234"},
      {"lf m", Value::of(12345.678), 3, "12,345.678 m"},
      {"le m", Value::of(12345.678), 7, "12.345678 E3 m"},
      // Engineering exponents, signs and the rest.
      {"le", Value::of(-12345.678), 7, "-12.345678 E3"},
      {"le", Value::of(123.456), 5, "123.456 E0"},
      {"le", Value::of(1000.0), 0, "1 E3"},
      {"le", Value::of(0.5), 0, "500 E-3"},
      {"le", Value::of(-2.5e-5), 1, "-25 E-6"},
      {"lE", Value::of(1e-10), 0, "100 E-12"},
      {"f deg", Value::of(12.345F), 3, "12.345 E0 deg"},
      {"le\n", Value::of(1000.0), 0, "1 E3\n"},
      {"lg", Value::of(1e20), 0, "100 E18"},
      {"lg", Value::of(123456.0), 6, "123,456"},
      {"8.2f", Value::of(2.5F), 1, "2.5"},
      // Precision 0 below the tolerance, and 10 when nothing up to 9 will do.
      {"lf", Value::of(1e-10), 0, "0"},
      {"lf", Value::of(-5e-10), 0, "-0"},
      {"le", Value::of(12345.678901234), 10, "12.345678901 E3"},
      // A format of its own is used as written first.
      {"%10.3le", Value::of(12345.678), 7, "12.345678 E3"},
      {"%10.3lf", Value::of(12345.678), 3, " 12,345.678"},
      {"%-10.1lf|", Value::of(2.25), 2, "2.2       |"},
      {"%+.2lf", Value::of(1234.5), 1, "+1,234.50"},
      {"%Lf", Value::of(2.5), 1, "2.500000"},
      {"%ld lf", Value::of(2.5), 1, "2.5 lf"},
      {"T = %.1lf K", Value::of(300.25), 2, "T = 300.2 K"},
      // F is f.
      {"lF", Value::of(2.5), 1, "2.5"},
      {"%lF", Value::of(HUGE_VAL), 10, "inf"},
      // Zero, infinities, NaN and denormals.
      {"le", Value::of(0.0), 0, "0 E0"},
      {"le", Value::of(-0.0), 0, "-0 E0"},
      {"e m", Value::of(0.0F), 0, "0 E0 m"},
      {"le", Value::of(HUGE_VAL), 10, "inf"},
      {"le", Value::of(-HUGE_VAL), 10, "-inf"},
      {"lf deg", Value::of(HUGE_VAL), 10, "inf deg"},
      {"le", Value::of(std::nan("")), 10, "nan"},
      {"le", Value::of(kDenormal), 0, "4.940656458 E-324"},
      {"le", Value::of(-kDenormal * 3), 0, "-14.821969375 E-324"},
      {"e", Value::of(1.4e-45F), 0, "1.4012985 E-45"},
      {"le", Value::of(1.7976931348623157e308), 10, "179.769313486 E306"},
      {"e", Value::of(3.4028235e38F), 7, "340.28235 E36"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("type \"") + c.type + "\"");
    EXPECT_EQ(shown("", c.value, c.type), c.expected);
    const auto transcript =
        capture("", [&] { std::printf("%d", valueio::vprec(c.value.bytes.data(), c.type)); });
    EXPECT_EQ(transcript.output, std::to_string(c.precision));
  }
}

// Texts in fixed notation are never cut, however long.
TEST(Vpr, LongFixedTextsAreShownWhole) {
  // 1e300 has 301 digits before the point and so 300 / 3 = 100 commas.
  const std::string big = shown("", Value::of(1e300), "lf");
  EXPECT_EQ(big.size(), 301U + 100U);
  EXPECT_EQ(big.substr(0, 6), "1,000,");
  // Adds a sign, the point and 255 decimals to the 401 characters above, 658 in all.
  const std::string wide = shown("", Value::of(-1e300), "%.255lf");
  EXPECT_EQ(wide.substr(0, 7), "-1,000,");
  EXPECT_EQ(wide.size(), 1U + 301U + 100U + 1U + 255U);
  // The digits after the zeros are no slip: they belong to the exact value of the float nearest to
  // 3e38, which is printed in full.
  EXPECT_EQ(shown("", Value::of(3e38F), "f"),
            "300,000,000,549,775,575,777,803,994,281,145,270,272");
  // The rest after an engineering form may be any length.
  const std::string rest(300, 'x');
  EXPECT_EQ(shown("", Value::of(1000.0), ("le " + rest).c_str()), "1 E3 " + rest);
}

TEST(Vin, ReadsFloatingValuesOrKeepsTheDefault) {
  const double kInf = HUGE_VAL;
  // The default is converted to the type, so 0.1 for f is stored as 0.1F. Overflow depends on
  // where it occurs: 1e999 typed for lf gives infinity, and so does a default of 1e39 for f, but
  // 1e39 typed for g keeps the default.
  const ReadCase cases[] = {
      {"lf", 2.5, "", "\n", "c [2.5] ? ", Value::of(2.5)},
      {"lf", 2.5, "", "1e3\n", "c [2.5] ? ", Value::of(1000.0)},
      {"lf", 2.5, "", "  -0.125xyz\n", "c [2.5] ? ", Value::of(-0.125)},
      {"lf", 2.5, "", "abc\n", "c [2.5] ? ", Value::of(2.5)},
      {"lf", 2.5, "", "", "c [2.5] ? ", Value::of(2.5)},
      {"lf", 2.5, "", "1e999\n", "c [2.5] ? ", Value::of(kInf)},
      {"le", 12345.678, "m", "\n", "c [12.345678 E3 m] ? ", Value::of(12345.678)},
      {"lf", 0.1, "", "0.3\r\n", "c [0.1] ? ", Value::of(0.3)},
      {"f", 0.1, "s", "\n", "c [0.1 s] ? ", Value::of(0.1F)},
      {"f", 0.1, "", "3.25\n", "c [0.1] ? ", Value::of(3.25F)},
      {"e", 1.5e-7, "", "\n", "c [150 E-9] ? ", Value::of(1.5e-7F)},
      {"g", 0.1, "", "1e39\n", "c [0.1] ? ", Value::of(0.1F)},
      {"g", 0.1, "", "-1e39\n", "c [0.1] ? ", Value::of(0.1F)},
      {"f", 1e39, "", "\n", "c [inf] ? ", Value::of(HUGE_VALF)},
      {"f", -1e39, "", "\n", "c [-inf] ? ", Value::of(-HUGE_VALF)},
      {"F", 0.5, "", "0.75\n", "c [0.5] ? ", Value::of(0.75F)},
      {"Lf", 0.5, "", "0.75\n", "c [0.5] ? ", Value::of(0.75)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("type \"") + c.type + "\" input \"" + c.input + "\"");
    const auto [screen, after] = read("c", c.type, c.deflt, c.units, c.input);
    EXPECT_EQ(screen, c.screen);
    // Compares bits and not values, so the stored number has to be exactly the expected one and
    // the guard zone behind it unchanged.
    EXPECT_EQ(after.bytes, c.expected.bytes);
  }
}

}  // namespace
