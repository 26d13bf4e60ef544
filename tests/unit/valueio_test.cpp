// cf, vin, vpr and vprec as a caller sees them: the bytes written to
// standard output and left in the caller's variable, run in a child process.
#include "valueio/valueio.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/support/capture.h"

namespace {

using testing_support::capture;

// The bytes of a value of any type the facility handles, with a guard zone
// behind it that must never change.
struct Value {
  // Must stay larger than kStringSize, or the guard check behind a string destination would have
  // no bytes to look at.
  static constexpr std::size_t kSize = 64;
  std::array<unsigned char, kSize> bytes;

  // A fixed non-zero filler makes both a stray write and a stray terminator visible.
  Value() { bytes.fill(0xA5); }
  template <typename T>
  static Value of(T v) {
    // Only the first sizeof v bytes are replaced; the rest keep the filler. An int16_t therefore
    // occupies two bytes and leaves 62 as guard. T has to be trivially copyable and no larger than
    // kSize.
    Value value;
    std::memcpy(value.bytes.data(), &v, sizeof v);
    return value;
  }
  static Value text(const char* s) {
    Value value;
    // The terminator is copied as well, so hello takes six bytes. The text must be shorter than
    // kSize, as nothing here limits the copy.
    std::memcpy(value.bytes.data(), s, std::strlen(s) + 1);
    return value;
  }
};

std::string shown(const char* name, const Value& value, const char* type) {
  // The input is empty because vpr only writes; the result is everything that reached standard
  // output, including error messages.
  return capture("", [&] { ldesolve::valueio::vpr(name, value.bytes.data(), type); }).output;
}

// Runs vin on a value prefilled with `start` and returns the screen and the
// bytes left in the destination.
std::pair<std::string, Value> read(const char* prompt, const char* type, double deflt,
                                   const char* units, const std::string& input,
                                   Value start = Value()) {
  // Still holds the filler if the marker is not found, so a failed run does not return bytes that
  // look like a result.
  Value after;
  const auto transcript = capture(input, [&] {
    // The destination lives inside the captured call. Changes made in a child process do not reach
    // the caller's memory, so the bytes have to travel back through standard output.
    Value dest = start;
    ldesolve::valueio::vin(prompt, dest.bytes.data(), type, deflt, units);
    // Separates the screen text from the raw bytes that follow it. Both use stdout, so the order
    // of the calls is the order in the transcript.
    std::fputs("\n#", stdout);
    // Written as raw bytes, not as a string, since most values contain zero bytes.
    std::fwrite(dest.bytes.data(), 1, dest.bytes.size(), stdout);
  });
  // Searched from the end because the screen text may contain line breaks of its own. A value
  // whose bytes contain a line feed followed by # would be split in the wrong place, so test
  // values must avoid that pair.
  const auto marker = transcript.output.rfind("\n#");
  EXPECT_NE(marker, std::string::npos);
  // EXPECT_NE records a failure but goes on, and the fatal ASSERT form cannot be used in a
  // function that returns a value. Leaving here keeps npos out of the pointer arithmetic below.
  if (marker == std::string::npos) return {transcript.output, after};
  // The 2 skips the marker itself; exactly kSize bytes follow it.
  std::memcpy(after.bytes.data(), transcript.output.data() + marker + 2, Value::kSize);
  return {transcript.output.substr(0, marker), after};
}

// Outside the range of precisions, which run from 0 to 10, so it cannot be mistaken for an
// expected result.
constexpr int kNotFloating = -1;

// A value, its specification and what vpr shows; for a floating value also
// vprec's result.
struct ShowCase {
  int line;
  const char* type;
  Value value;
  const char* expected;
  // The default lets integer, character and string rows leave the field out, which also skips the
  // vprec check for them.
  int precision = kNotFloating;
};

void expect_shown(const ShowCase& c) {
  const testing::ScopedTrace trace(__FILE__, c.line, std::string("type \"") + c.type + "\"");
  // With an empty name vpr writes no "name = " part, so the expected text is the display alone.
  EXPECT_EQ(shown("", c.value, c.type), c.expected);
  if (c.precision == kNotFloating) return;
  // vprec runs in a capture of its own, and its result comes back as printed text. An error
  // message from it would appear in front of the number and fail the comparison.
  const auto transcript = capture(
      "", [&] { std::printf("%d", ldesolve::valueio::vprec(c.value.bytes.data(), c.type)); });
  EXPECT_EQ(transcript.output, std::to_string(c.precision));
}

// A prompt "c" for a value of `type`, the typed input, the screen and the
// destination's bytes after vin.
struct ReadCase {
  int line;
  const char* type;
  // The default is a double for each type, as vin takes it; the conversion to the destination's
  // type is part of what the rows check.
  double deflt;
  const char* units;
  const char* input;
  const char* screen;
  // Covers all 64 bytes, not just the value, so each row also states that the guard zone is
  // unchanged.
  Value expected;
};

void expect_read(const ReadCase& c) {
  const testing::ScopedTrace trace(
      __FILE__, c.line, std::string("type \"") + c.type + "\" input \"" + c.input + "\"");
  // The destination starts as plain filler. When the input is refused, the expected value can
  // therefore only come from the converted default.
  const auto [screen, after] = read("c", c.type, c.deflt, c.units, c.input);
  EXPECT_EQ(screen, c.screen);
  // Comparing bytes instead of numbers tells -0 from 0 and catches writes of the wrong width.
  EXPECT_EQ(after.bytes, c.expected.bytes);
}

TEST(Cf, ClassifiesSpecifications) {
  struct Case {
    int line;
    const char* type;
    int code;
  };
  // The whole text takes part, not just the conversion: the c in "abc%ld" gives 0 although %ld
  // alone gives 6, the u in "du" wins over the d, and the f in "lf deg" wins over the d of the
  // unit. A modifier changes the code as well: d is 4, hd is 2 and ld is 6. Text added after a
  // specification can thus change its type.
  const Case cases[] = {
      {__LINE__, "ld", 6},     {__LINE__, "li", 6},      {__LINE__, "%ld", 6},
      {__LINE__, "ld\n", 6},   {__LINE__, "Ld", 6},      {__LINE__, "lu", 7},
      {__LINE__, "Lu", 7},     {__LINE__, "hd", 2},      {__LINE__, "hu", 3},
      {__LINE__, "d", 4},      {__LINE__, "i", 4},       {__LINE__, "u", 5},
      {__LINE__, "f", 8},      {__LINE__, "e", 8},       {__LINE__, "g", 8},
      {__LINE__, "8.2f", 8},   {__LINE__, "lf", 9},      {__LINE__, "le", 9},
      {__LINE__, "Lf", 9},     {__LINE__, "c", 0},       {__LINE__, "s", 1},
      {__LINE__, "l", 1},      {__LINE__, "%8ld", 6},    {__LINE__, "ld m2", 6},
      {__LINE__, "du", 5},     {__LINE__, "hf", 6},      {__LINE__, "abc%ld", 0},
      {__LINE__, "lf deg", 9}, {__LINE__, "%10.3le", 9},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.type);
    // Message and result go to the same stream, so a classification that also printed an error
    // would not match the bare number.
    const auto transcript = capture("", [&] { std::printf("%d", ldesolve::valueio::cf(c.type)); });
    EXPECT_EQ(transcript.output, std::to_string(c.code));
  }
}

TEST(Cf, ReportsSpecificationsThatNameNoType) {
  // x is a valid printf letter but names no type on its own; in "%x u" it is the trailing u that
  // does so.
  for (const char* type : {"x", "h", "", "%", "hh", "?"}) {
    const auto transcript =
        capture("", [&] { std::printf("%d", ldesolve::valueio::cf(type) < 0); });
    // Only the sign of the code is checked; the printed 1 stands for a negative result and follows
    // the message.
    EXPECT_EQ(transcript.output, "cf ERROR\n1") << "type \"" << type << "\"";
  }
  // A null pointer is reported in the same way as an empty specification.
  const auto transcript =
      capture("", [] { std::printf("%d", ldesolve::valueio::cf(nullptr) < 0); });
  EXPECT_EQ(transcript.output, "cf ERROR\n1");
}

TEST(Vpr, IntegerAndCharacterDisplay) {
  // The field width is applied before the separators go in, so grouped text can exceed it: %8ld
  // pads 1000 to eight characters and the comma makes nine, and %38ld with 1,000,000 ends up 40
  // long. The h types are shown without separators, which is why -32768 appears as -32,768 for d
  // but unchanged for hd. A zero character gives an empty text.
  const ShowCase cases[] = {
      {__LINE__, "ld", Value::of<std::int32_t>(1000), "1,000"},
      {__LINE__, "ld", Value::of<std::int32_t>(-1234567), "-1,234,567"},
      {__LINE__, "ld", Value::of<std::int32_t>(999), "999"},
      {__LINE__, "ld", Value::of<std::int32_t>(-100), "-100"},
      {__LINE__, "ld", Value::of<std::int32_t>(0), "0"},
      {__LINE__, "ld", Value::of<std::int32_t>(INT32_MIN), "-2,147,483,648"},
      {__LINE__, "d", Value::of<std::int16_t>(-32768), "-32,768"},
      {__LINE__, "i", Value::of<std::int16_t>(12345), "12,345"},
      {__LINE__, "u", Value::of<std::uint16_t>(65535), "65,535"},
      {__LINE__, "lu", Value::of<std::uint32_t>(4294967295U), "4,294,967,295"},
      {__LINE__, "%8ld", Value::of<std::int32_t>(1000), "    1,000"},
      {__LINE__, "%-8ld|", Value::of<std::int32_t>(1000), "1,000    |"},
      {__LINE__, "%08ld", Value::of<std::int32_t>(1000), "00,001,000"},
      {__LINE__, "%+ld", Value::of<std::int32_t>(1000), "+1,000"},
      {__LINE__, "%+ld", Value::of<std::int32_t>(0), "+0"},
      {__LINE__, "% ld", Value::of<std::int32_t>(1000), " 1,000"},
      {__LINE__, "%5ld", Value::of<std::int32_t>(-1000), "-1,000"},
      {__LINE__, "%7ld", Value::of<std::int32_t>(-1000), "  -1,000"},
      {__LINE__, "ld m2", Value::of<std::int32_t>(1000), "1,000 m2"},
      {__LINE__, "Ld", Value::of<std::int32_t>(-5000), "-5,000"},
      {__LINE__, "Lu", Value::of<std::uint32_t>(5000), "5,000"},
      {__LINE__, "hd", Value::of<std::int16_t>(-32768), "-32768"},
      {__LINE__, "hu", Value::of<std::uint16_t>(65535), "65535"},
      {__LINE__, "c", Value::of<char>('A'), "A"},
      {__LINE__, "%3c|", Value::of<char>('A'), "  A|"},
      {__LINE__, "c", Value::of<char>('\0'), ""},
      {__LINE__, "s", Value::text("hello"), "hello"},
      {__LINE__, "%8s|", Value::text("hello"), "   hello|"},
      {__LINE__, "%-8s|", Value::text("hello"), "hello   |"},
      {__LINE__, "%.3s", Value::text("hello"), "hel"},
      {__LINE__, "Total: %ld", Value::of<std::int32_t>(1000), "Total: 1,000"},
      // Hexadecimal and octal numbers are shown whole, with their prefix.
      {__LINE__, "%x u", Value::of<std::uint16_t>(0xBEEF), "beef u"},
      {__LINE__, "%X u", Value::of<std::uint16_t>(0xBEEF), "BEEF u"},
      {__LINE__, "%#x d", Value::of<std::int16_t>(-1), "0xffff d"},
      {__LINE__, "%#X u", Value::of<std::uint16_t>(0xBEEF), "0XBEEF u"},
      {__LINE__, "%lx d", Value::of<std::int32_t>(-42), "ffffffd6 d"},
      {__LINE__, "%#lx d", Value::of<std::int32_t>(-42), "0xffffffd6 d"},
      {__LINE__, "%lX u", Value::of<std::uint32_t>(0x10000000U), "10000000 u"},
      {__LINE__, "%#lX u", Value::of<std::uint32_t>(0x10000000U), "0X10000000 u"},
      {__LINE__, "%lo d", Value::of<std::int32_t>(1000000), "3641100 d"},
      {__LINE__, "%#lo d", Value::of<std::int32_t>(1000000), "03641100 d"},
      {__LINE__, "%o u", Value::of<std::uint16_t>(65535), "177777 u"},
      {__LINE__, "%#o u", Value::of<std::uint16_t>(65535), "0177777 u"},
      {__LINE__, "%012lo d", Value::of<std::int32_t>(1000000), "000003641100 d"},
      {__LINE__, "%12lx d", Value::of<std::int32_t>(100000000), "     5f5e100 d"},
      {__LINE__, "%-12lo|d", Value::of<std::int32_t>(1000000), "3641100     |d"},
      {__LINE__, "%38ld", Value::of<std::int32_t>(1000000),
       "                               1,000,000"},
  };
  for (const auto& c : cases)
    expect_shown(c);
}

TEST(Vpr, NameAndNewline) {
  const auto value = Value::of<std::int32_t>(-1234567);
  // The trailing line break belongs to the specification; vpr adds none of its own, as the next
  // check shows.
  EXPECT_EQ(shown("x", value, "ld\n"), "x = -1,234,567\n");
  EXPECT_EQ(shown("x", value, "ld"), "x = -1,234,567");
  // A null name acts like an empty one and drops the "name = " part.
  EXPECT_EQ(shown(nullptr, value, "ld"), "-1,234,567");
  EXPECT_EQ(shown("a", Value::of<std::int32_t>(-42), "%#lx d\n"), "a = 0xffffffd6 d\n");
  // The newline stands before the conversion and so is not in the display
  // text: it is added at the end.
  EXPECT_EQ(shown("", Value::text("ab"), "%s\nx"), "ab\nx");
}

// Specifications that printf would turn into reads of missing or mistyped
// arguments, or into writes, are shown safely.
TEST(Vpr, SpecificationsNeverReachPrintfUnchecked) {
  // Only the first conversion is carried out, and whatever follows it is copied as text, so the
  // second %s and the %n after %ld appear literally. Where the letter does not suit the classified
  // type, the type decides: %hf with a 32-bit integer prints 1,234, and %n prints the number
  // instead of storing a count.
  const ShowCase cases[] = {
      {__LINE__, "%s%s", Value::text("ab"), "ab%s"},
      {__LINE__, "%n d", Value::of<std::int16_t>(7), "7 d"},
      {__LINE__, "%hf", Value::of<std::int32_t>(1234), "1,234"},
      {__LINE__, "%*d", Value::of<std::int16_t>(5), "5d"},
      {__LINE__, "%d c", Value::of<char>('A'), "65 c"},
      {__LINE__, "%s c", Value::of<char>('A'), "A c"},
      {__LINE__, "%ld%n", Value::of<std::int32_t>(1), "1%n"},
      {__LINE__, "d%", Value::of<std::int16_t>(42), "d42"},
  };
  for (const auto& c : cases)
    expect_shown(c);
  // Widths beyond the largest honoured one are clamped, never overflow.
  EXPECT_EQ(shown("", Value::of<std::int32_t>(1), "%99999999999ld"),
            std::string(ldesolve::valueio::kMaxField - 1, ' ') + "1");
}

TEST(Vpr, ReportsAnUnclassifiableSpecification) {
  // Two messages, because cf reports first and vpr then adds its own. The name x does not appear,
  // so vpr gives up before writing any part of the line.
  EXPECT_EQ(shown("x", Value::of<std::int32_t>(1), "x"), "cf ERROR\nvpr ERROR\n");
}

TEST(Vpr, FloatingDisplay) {
  // The smallest positive double. It lies far below the 1e-9 tolerance, so vprec gives 0 for it,
  // while the engineering form still shows its digits.
  const double kDenormal = 4.9406564584124654e-324;
  // The last column belongs to the type's own letter, not to the text shown: 12345.678 with le
  // needs 7 decimals as 1.2345678e4, though the mantissa 12.345678 shows six. An explicit
  // precision leaves it alone too: %.1lf shows 300.25 as 300.2, an exact tie rounded to even, and
  // vprec still gives 2.
  const ShowCase cases[] = {
      {__LINE__, "lf", Value::of(0.1), "0.1", 1},
      {__LINE__, "lf", Value::of(1.0 / 3.0), "0.333333333", 9},
      {__LINE__, "lf", Value::of(12345.678), "12,345.678", 3},
      {__LINE__, "lf", Value::of(0.0), "0", 0},
      {__LINE__, "lf", Value::of(-2.5e-5), "-0.000025", 6},
      {__LINE__, "le", Value::of(12345.678), "12.345678 E3", 7},
      {__LINE__, "le", Value::of(6.02e23), "602 E21", 2},
      {__LINE__, "e", Value::of(1.5e-7F), "150 E-9", 1},
      {__LINE__, "g", Value::of(1234567.0F), "1,234,567", 7},
      {__LINE__, "f", Value::of(0.001234F), "0.001234", 6},
      {__LINE__, "lf m", Value::of(12345.678), "12,345.678 m", 3},
      {__LINE__, "le m", Value::of(12345.678), "12.345678 E3 m", 7},
      // Engineering exponents, signs and the rest.
      {__LINE__, "le", Value::of(-12345.678), "-12.345678 E3", 7},
      {__LINE__, "le", Value::of(123.456), "123.456 E0", 5},
      {__LINE__, "le", Value::of(1000.0), "1 E3", 0},
      {__LINE__, "le", Value::of(0.5), "500 E-3", 0},
      {__LINE__, "le", Value::of(-2.5e-5), "-25 E-6", 1},
      {__LINE__, "lE", Value::of(1e-10), "100 E-12", 0},
      {__LINE__, "f deg", Value::of(12.345F), "12.345 E0 deg", 3},
      {__LINE__, "le\n", Value::of(1000.0), "1 E3\n", 0},
      {__LINE__, "lg", Value::of(1e20), "100 E18", 0},
      {__LINE__, "lg", Value::of(123456.0), "123,456", 6},
      {__LINE__, "8.2f", Value::of(2.5F), "2.5", 1},
      // Precision 0 below the tolerance, and 10 when nothing up to 9 will do.
      {__LINE__, "lf", Value::of(1e-10), "0", 0},
      {__LINE__, "lf", Value::of(-5e-10), "-0", 0},
      {__LINE__, "le", Value::of(12345.678901234), "12.345678901 E3", 10},
      // A format of its own is used as written first.
      {__LINE__, "%10.3le", Value::of(12345.678), "12.345678 E3", 7},
      {__LINE__, "%10.3lf", Value::of(12345.678), " 12,345.678", 3},
      {__LINE__, "%-10.1lf|", Value::of(2.25), "2.2       |", 2},
      {__LINE__, "%+.2lf", Value::of(1234.5), "+1,234.50", 1},
      {__LINE__, "%Lf", Value::of(2.5), "2.500000", 1},
      {__LINE__, "%ld lf", Value::of(2.5), "2.5 lf", 1},
      {__LINE__, "T = %.1lf K", Value::of(300.25), "T = 300.2 K", 2},
      // F is f.
      {__LINE__, "lF", Value::of(2.5), "2.5", 1},
      {__LINE__, "%lF", Value::of(HUGE_VAL), "inf", 10},
      // Zero, infinities, NaN and denormals.
      {__LINE__, "le", Value::of(0.0), "0 E0", 0},
      {__LINE__, "le", Value::of(-0.0), "-0 E0", 0},
      {__LINE__, "e m", Value::of(0.0F), "0 E0 m", 0},
      {__LINE__, "le", Value::of(HUGE_VAL), "inf", 10},
      {__LINE__, "le", Value::of(-HUGE_VAL), "-inf", 10},
      {__LINE__, "lf deg", Value::of(HUGE_VAL), "inf deg", 10},
      {__LINE__, "le", Value::of(std::nan("")), "nan", 10},
      {__LINE__, "le", Value::of(kDenormal), "4.940656458 E-324", 0},
      {__LINE__, "le", Value::of(-kDenormal * 3), "-14.821969375 E-324", 0},
      {__LINE__, "e", Value::of(1.4e-45F), "1.4012985 E-45", 0},
      {__LINE__, "le", Value::of(1.7976931348623157e308), "179.769313486 E306", 10},
      {__LINE__, "e", Value::of(3.4028235e38F), "340.28235 E36", 7},
  };
  for (const auto& c : cases)
    expect_shown(c);
}

// Texts in fixed notation are never cut, however long.
TEST(Vpr, LongFixedTextsAreShownWhole) {
  // 1e300 has 301 digits before the point. The first digit stands alone and 100 groups of three
  // follow, hence 100 separators.
  const std::string big = shown("", Value::of(1e300), "lf");
  EXPECT_EQ(big.size(), 301U + 100U);
  EXPECT_EQ(big.substr(0, 6), "1,000,");
  // The longest text tried here: sign, 301 digits, 100 separators, point and 255 decimals make 658
  // characters.
  const std::string wide = shown("", Value::of(-1e300), "%.255lf");
  EXPECT_EQ(wide.substr(0, 7), "-1,000,");
  EXPECT_EQ(wide.size(), 1U + 301U + 100U + 1U + 255U);
  // The digits after the leading 3 are the exact value of the nearest float; fixed notation writes
  // them all out.
  EXPECT_EQ(shown("", Value::of(3e38F), "f"),
            "300,000,000,549,775,575,777,803,994,281,145,270,272");
  // The rest after an engineering form may be any length.
  const std::string rest(300, 'x');
  // The temporary string lives until the end of the full expression, so its pointer stays valid
  // while vpr runs.
  EXPECT_EQ(shown("", Value::of(1000.0), ("le " + rest).c_str()), "1 E3 " + rest);
}

TEST(Vin, ReadsIntegersOrKeepsTheDefault) {
  // Typed numbers and defaults are both cut to the width of the destination: 70000 becomes 70000 -
  // 65536 = 4464 for d, and -40000 becomes 25536 for hd. The default is converted before it is
  // shown, so the prompt displays 4,464 and not 70,000. Input without a leading number, such as
  // "abc" or "+-5", keeps the default. For c the first character counts even if it is a blank, and
  // 256 as a default leaves a zero byte, shown as empty brackets.
  const ReadCase cases[] = {
      {__LINE__, "ld", 1000.0, "", "\n", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 1000.0, "", "77\n", "c [1,000] ? ", Value::of<std::int32_t>(77)},
      {__LINE__, "ld", 1000.0, "", "12abc\n", "c [1,000] ? ", Value::of<std::int32_t>(12)},
      {__LINE__, "ld", 1000.0, "", "abc\n", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 1000.0, "", "   \n", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 1000.0, "", "-\n", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 1000.0, "", "+-5\n", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 1000.0, "", "", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 1000.0, "", "  -42 \n", "c [1,000] ? ", Value::of<std::int32_t>(-42)},
      {__LINE__, "ld", 1000.0, "", "+42", "c [1,000] ? ", Value::of<std::int32_t>(42)},
      {__LINE__, "ld", 1000.0, "", "\t9\r\n", "c [1,000] ? ", Value::of<std::int32_t>(9)},
      {__LINE__, "ld", 1000.0, "", "3000000000\n", "c [1,000] ? ",
       Value::of<std::int32_t>(-1294967296)},
      {__LINE__, "ld", 1000.0, "", "99999999999999999999\n", "c [1,000] ? ",
       Value::of<std::int32_t>(1661992959)},
      {__LINE__, "d", 5.0, "mm", "\n", "c [5 mm] ? ", Value::of<std::int16_t>(5)},
      {__LINE__, "d", 5.0, "", "70000\n", "c [5] ? ", Value::of<std::int16_t>(4464)},
      {__LINE__, "u", 5.0, "", "-1\n", "c [5] ? ", Value::of<std::uint16_t>(65535)},
      {__LINE__, "hd", 5.0, "", "-40000\n", "c [5] ? ", Value::of<std::int16_t>(25536)},
      {__LINE__, "hu", 300.0, "", "\n", "c [300] ? ", Value::of<std::uint16_t>(300)},
      {__LINE__, "d", 70000.0, "", "\n", "c [4,464] ? ", Value::of<std::int16_t>(4464)},
      {__LINE__, "u", -1.0, "", "\n", "c [65,535] ? ", Value::of<std::uint16_t>(65535)},
      {__LINE__, "lu", 4e9, "", "\n", "c [4,000,000,000] ? ",
       Value::of<std::uint32_t>(4000000000U)},
      {__LINE__, "ld", -1234567.9, "", "\n", "c [-1,234,567] ? ",
       Value::of<std::int32_t>(-1234567)},
      {__LINE__, "ld", 1e30, "", "\n", "c [0] ? ", Value::of<std::int32_t>(0)},
      {__LINE__, "ld", 0.0 / 0.0, "", "\n", "c [0] ? ", Value::of<std::int32_t>(0)},
      {__LINE__, "lu", 1.8e19, "", "\n", "c [3,305,635,840] ? ",
       Value::of<std::uint32_t>(3305635840U)},
      {__LINE__, "ld\n", 1000.0, "", "\n", "c [1,000\n] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld m2", 1000.0, "", "\n", "c [1,000 m2] ? ", Value::of<std::int32_t>(1000)},
      // The display's own separators are read past; the default, typed
      // back as it is shown, is the default.
      {__LINE__, "ld", 1000.0, "", "1,000\n", "c [1,000] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 5.0, "", "1,000\n", "c [5] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 5.0, "", "-1,234,567\n", "c [5] ? ", Value::of<std::int32_t>(-1234567)},
      {__LINE__, "ld", 5.0, "", " +1,000 m\n", "c [5] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 5.0, "", "00,001,000\n", "c [5] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 5.0, "", "12,345,678,901\n", "c [5] ? ",
       Value::of<std::int32_t>(-539222987)},
      {__LINE__, "lu", 5.0, "", "4,294,967,295\n", "c [5] ? ",
       Value::of<std::uint32_t>(4294967295U)},
      {__LINE__, "d", 5.0, "", "70,000\n", "c [5] ? ", Value::of<std::int16_t>(4464)},
      {__LINE__, "u", 5.0, "", "-1,000\n", "c [5] ? ", Value::of<std::uint16_t>(64536)},
      {__LINE__, "hd", 5.0, "", "1,234\n", "c [5] ? ", Value::of<std::int16_t>(1234)},
      // Anything else reads as before.
      {__LINE__, "ld", 5.0, "", "1,00\n", "c [5] ? ", Value::of<std::int32_t>(1)},
      {__LINE__, "ld", 5.0, "", "1,0000\n", "c [5] ? ", Value::of<std::int32_t>(1)},
      {__LINE__, "ld", 5.0, "", "1,000,\n", "c [5] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 5.0, "", "1,000,0000\n", "c [5] ? ", Value::of<std::int32_t>(1000)},
      {__LINE__, "ld", 5.0, "", "1234,567\n", "c [5] ? ", Value::of<std::int32_t>(1234)},
      {__LINE__, "ld", 5.0, "", "0,5\n", "c [5] ? ", Value::of<std::int32_t>(0)},
      {__LINE__, "ld", 5.0, "", ",100\n", "c [5] ? ", Value::of<std::int32_t>(5)},
      {__LINE__, "c", 89.0, "", "\n", "c [Y] ? ", Value::of<char>('Y')},
      {__LINE__, "c", 89.0, "", "1,000\n", "c [Y] ? ", Value::of<char>('1')},
      {__LINE__, "c", 89.0, "", " x\n", "c [Y] ? ", Value::of<char>(' ')},
      {__LINE__, "c", 89.0, "", "", "c [Y] ? ", Value::of<char>('Y')},
      {__LINE__, "c", 256.0, "", "\n", "c [] ? ", Value::of<char>('\0')},
  };
  for (const auto& c : cases)
    expect_read(c);
}

TEST(Vin, ReadsFloatingValuesOrKeepsTheDefault) {
  // Expected for 1e999, which a double destination accepts as infinity.
  const double kInf = HUGE_VAL;
  // For a float, typed input and default are treated differently beyond the range: 1e39 typed in
  // is refused and the default stays, but 1e39 as the default is converted to infinity and shown
  // as inf. The default is narrowed before display, so 1.5e-7 is shown from its float value as 150
  // E-9. A carriage return after the number ends it like any other character that does not fit.
  const ReadCase cases[] = {
      {__LINE__, "lf", 2.5, "", "\n", "c [2.5] ? ", Value::of(2.5)},
      {__LINE__, "lf", 2.5, "", "1e3\n", "c [2.5] ? ", Value::of(1000.0)},
      {__LINE__, "lf", 2.5, "", "  -0.125xyz\n", "c [2.5] ? ", Value::of(-0.125)},
      {__LINE__, "lf", 2.5, "", "abc\n", "c [2.5] ? ", Value::of(2.5)},
      {__LINE__, "lf", 2.5, "", "", "c [2.5] ? ", Value::of(2.5)},
      {__LINE__, "lf", 2.5, "", "1e999\n", "c [2.5] ? ", Value::of(kInf)},
      {__LINE__, "le", 12345.678, "m", "\n", "c [12.345678 E3 m] ? ", Value::of(12345.678)},
      {__LINE__, "lf", 0.1, "", "0.3\r\n", "c [0.1] ? ", Value::of(0.3)},
      {__LINE__, "f", 0.1, "s", "\n", "c [0.1 s] ? ", Value::of(0.1F)},
      {__LINE__, "f", 0.1, "", "3.25\n", "c [0.1] ? ", Value::of(3.25F)},
      {__LINE__, "e", 1.5e-7, "", "\n", "c [150 E-9] ? ", Value::of(1.5e-7F)},
      {__LINE__, "g", 0.1, "", "1e39\n", "c [0.1] ? ", Value::of(0.1F)},
      {__LINE__, "g", 0.1, "", "-1e39\n", "c [0.1] ? ", Value::of(0.1F)},
      {__LINE__, "f", 1e39, "", "\n", "c [inf] ? ", Value::of(HUGE_VALF)},
      {__LINE__, "f", -1e39, "", "\n", "c [-inf] ? ", Value::of(-HUGE_VALF)},
      {__LINE__, "F", 0.5, "", "0.75\n", "c [0.5] ? ", Value::of(0.75F)},
      {__LINE__, "Lf", 0.5, "", "0.75\n", "c [0.5] ? ", Value::of(0.75)},
      {__LINE__, "lf", 12345.678, "", "12,345.678\n", "c [12,345.678] ? ", Value::of(12345.678)},
      {__LINE__, "lf", 2.5, "", "1,234.5\n", "c [2.5] ? ", Value::of(1234.5)},
      {__LINE__, "lf", 2.5, "", "-1,234,567\n", "c [2.5] ? ", Value::of(-1234567.0)},
      {__LINE__, "lf", 2.5, "", "1,234e3\n", "c [2.5] ? ", Value::of(1234000.0)},
      {__LINE__, "le", 2.5, "", "1,234.5e2\n", "c [2.5 E0] ? ", Value::of(123450.0)},
      {__LINE__, "lf", 2.5, "", "1.234,5\n", "c [2.5] ? ", Value::of(1.234)},
      {__LINE__, "lf", 2.5, "", "0,5\n", "c [2.5] ? ", Value::of(0.0)},
      {__LINE__, "lf", 2.5, "", ",5\n", "c [2.5] ? ", Value::of(2.5)},
      {__LINE__, "f", 2.5, "", "1,234.5\n", "c [2.5] ? ", Value::of(1234.5F)},
      {__LINE__, "g", 1234567.0, "", "1,234,567\n", "c [1,234,567] ? ", Value::of(1234567.0F)},
  };
  for (const auto& c : cases)
    expect_read(c);
}

TEST(Vin, ShowsThePromptLine) {
  // The units follow the default inside the brackets after one blank; with empty units, as in the
  // next check, the blank goes too.
  EXPECT_EQ(read("Length", "d", 5.0, "mm", "\n").first, "Length [5 mm] ? ");
  EXPECT_EQ(read("Integer value of c", "ld", 1000.0, "", "\n").first,
            "Integer value of c [1,000] ? ");
}

TEST(Vin, ReadsStrings) {
  struct Case {
    int line;
    const char* input;
    const char* screen;
    const char* expected;
  };
  // Only an empty line or the end of input keeps the old text; a single blank is a real answer and
  // replaces it. The carriage return of a line ending is removed, but one in the middle of the
  // line is kept.
  const Case cases[] = {
      {__LINE__, "\n", "Name [old] ? ", "old"},
      {__LINE__, "", "Name [old] ? ", "old"},
      {__LINE__, "new text\n", "Name [old] ? ", "new text"},
      {__LINE__, " \n", "Name [old] ? ", " "},
      {__LINE__, "dos line\r\n", "Name [old] ? ", "dos line"},
      {__LINE__, "a\rb\n", "Name [old] ? ", "a\rb"},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, c.input);
    // For a string the default is the text already in the destination. The numeric default 1.0 and
    // the units are passed to show that neither reaches the prompt.
    const auto [screen, after] = read("Name", "s", 1.0, "unused", c.input, Value::text("old"));
    EXPECT_EQ(screen, c.screen);
    EXPECT_STREQ(reinterpret_cast<const char*>(after.bytes.data()), c.expected);
    // Starts at kStringSize because vin may use the whole string area; bytes between the
    // terminator and that limit are left unchecked.
    for (std::size_t i = ldesolve::valueio::kStringSize; i < Value::kSize; ++i) {
      EXPECT_EQ(after.bytes[i], Value().bytes[i]) << "byte " << i;
    }
  }
}

TEST(Vin, KeepsOnlyTheFirst39CharactersOfALongLine) {
  // Well beyond the string area, so that both the cut and the fate of the remaining characters
  // show.
  const std::string line(100, 'x');
  const auto transcript = capture(line + "\n12\n", [] {
    std::array<char, 64> text{};
    text.fill('#');
    // An empty string at the start makes the prompt show empty brackets, while the rest of the
    // array stays # as a guard.
    text[0] = '\0';
    ldesolve::valueio::vin("S", text.data(), "s", 0.0, "");
    std::int32_t next = 0;
    // The rest of the long line must already be gone. If it were still waiting, this prompt would
    // read x characters, find no number and keep 5 instead of 12.
    ldesolve::valueio::vin("N", &next, "ld", 5.0, "");
    // 39 characters and the terminator fill indexes 0 to 39, so index 40 is the first byte vin
    // must not touch.
    std::printf("|%s|%c|%d", text.data(), text[40], next);
  });
  EXPECT_EQ(transcript.output, "S [] ? N [5] ? |" + std::string(39, 'x') + "|#|12");
}

TEST(Vin, EndOfInputGivesEveryLaterPromptItsDefault) {
  // The input has no line break, so the end of input itself finishes the first answer.
  const auto transcript = capture("7", [] {
    std::int32_t a = 0;
    std::int32_t b = 0;
    ldesolve::valueio::vin("a", &a, "ld", 1.0, "");
    // Has to run in the same captured call as the first prompt, since both share one standard
    // input. By now it is used up, so the default 2 is stored without an error.
    ldesolve::valueio::vin("b", &b, "ld", 2.0, "");
    std::printf("|%d %d", a, b);
  });
  EXPECT_EQ(transcript.output, "a [1] ? b [2] ? |7 2");
}

TEST(Vin, ReportsAnUnclassifiableSpecificationWithoutReading) {
  const auto [screen, after] = read("Value", "x", 1.0, "", "5\n");
  // The prompt and the opening bracket are already out when the classification fails, which is why
  // the messages follow "[" directly and no question mark appears.
  EXPECT_EQ(screen, "Value [cf ERROR\nVIN ERROR\n");
  // The destination still holds only filler: neither the default 1 nor the typed 5 was stored.
  EXPECT_EQ(after.bytes, Value().bytes);
}

}  // namespace
