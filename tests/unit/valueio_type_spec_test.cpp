// Reading type specifications: the code, the parsed conversion and the
// floating letter, and what each code names.
#include "valueio/type_spec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using ldesolve::valueio::TypeCode;
using ldesolve::valueio::internal::read_type_spec;

// The flags set, in the order "-+ #0".
std::string flags_of(const ldesolve::valueio::internal::Conversion& c) {
  // A fixed order makes the result independent of how the text orders its flags, so a row has to
  // list its expected flags in this order even where its text does not.
  std::string flags;
  if (c.left) flags += '-';
  if (c.plus) flags += '+';
  if (c.space) flags += ' ';
  if (c.alternate) flags += '#';
  if (c.zero) flags += '0';
  return flags;
}

// Each row is read once, and the code, the conversion and the floating letter are all checked on
// that one result. In "%-+ #012.3ld|" the 0 after # is a flag, 12 is the width, 3 the precision,
// and "|" is left over as the rest.
TEST(ReadTypeSpec, ClassifiesAndParsesInOneReading) {
  // Widths and precisions too large to keep are expected to stop at this limit, as the rows with a
  // run of nines show.
  constexpr int kMax = ldesolve::valueio::kMaxField;
  struct Case {
    // Filled from __LINE__, so that a failure inside the shared loop can be traced to its row.
    int line;
    const char* text;
    // The raw number, negative where the text names no type. It is independent of the conversion:
    // "abc%ld" has code 0, yet its conversion is still parsed with letter d and prefix "abc".
    int code;
    const char* prefix;
    const char* flags;
    int width;
    // -1 means that the text gave no precision, which keeps it apart from an explicit one such as
    // the 1 of "%.1lf".
    int precision;
    // Expected only where the code is floating and the text has no "%". "8.2f" therefore keeps
    // width 0 and precision -1: its digits are replaced along with everything before the letter.
    bool shortest;
    // '\0' means that no letter was found. F is expected as f, while G keeps its case.
    char letter;
    const char* rest;
    // Is g when the text holds no floating letter, as for "ld". It can differ from the
    // conversion's letter: "%ld lf" has g there and f here.
    char floating_letter;
    bool newline;
  };
  const Case cases[] = {
      {__LINE__, "ld", 6, "", "", 0, -1, false, 'd', "", 'g', false},
      {__LINE__, "%ld", 6, "", "", 0, -1, false, 'd', "", 'g', false},
      {__LINE__, "ld\n", 6, "", "", 0, -1, false, 'd', "\n", 'g', true},
      {__LINE__, "%8ld m2", 6, "", "", 8, -1, false, 'd', " m2", 'g', false},
      {__LINE__, "Total: %ld", 6, "Total: ", "", 0, -1, false, 'd', "", 'g', false},
      {__LINE__, "%-+ #012.3ld|", 6, "", "-+ #0", 12, 3, false, 'd', "|", 'g', false},
      {__LINE__, "%hd", 2, "", "", 0, -1, false, 'd', "", 'g', false},
      {__LINE__, "%99999999999ld", 6, "", "", kMax, -1, false, 'd', "", 'g', false},
      {__LINE__, "%.99999ld", 6, "", "", 0, kMax, false, 'd', "", 'g', false},
      {__LINE__, "%#lx d\n", 6, "", "#", 0, -1, false, 'x', " d\n", 'g', true},
      {__LINE__, "abc%ld", 0, "abc", "", 0, -1, false, 'd', "", 'g', false},
      {__LINE__, "d%", 4, "d", "", 0, -1, false, '\0', "", 'g', false},
      {__LINE__, "%s%s", 1, "", "", 0, -1, false, 's', "%s", 'g', false},
      {__LINE__, "hf", 6, "", "", 0, -1, false, 'f', "", 'f', false},
      // A floating specification without "%": its first floating letter and
      // the rest after it; everything before that letter is replaced.
      {__LINE__, "lf", 9, "", "", 0, -1, true, 'f', "", 'f', false},
      {__LINE__, "8.2f", 8, "", "", 0, -1, true, 'f', "", 'f', false},
      {__LINE__, "lf deg", 9, "", "", 0, -1, true, 'f', " deg", 'f', false},
      {__LINE__, "le m\n", 9, "", "", 0, -1, true, 'e', " m\n", 'e', true},
      {__LINE__, "lF", 9, "", "", 0, -1, true, 'f', "", 'f', false},
      {__LINE__, "hlG", 8, "", "", 0, -1, true, 'G', "", 'G', false},
      // With a "%" it is parsed; a letter that is not floating is g, while
      // vprec still takes the first floating letter of the whole text.
      {__LINE__, "%10.3le", 9, "", "", 10, 3, false, 'e', "", 'e', false},
      {__LINE__, "%lF", 9, "", "", 0, -1, false, 'f', "", 'f', false},
      {__LINE__, "%Lf", 9, "", "", 0, -1, false, 'f', "", 'f', false},
      {__LINE__, "%ld lf", 9, "", "", 0, -1, false, 'g', " lf", 'f', false},
      {__LINE__, "T = %.1lf K", 9, "T = ", "", 0, 1, false, 'f', " K", 'f', false},
      // No type: cf's negative results, the letter scan taken as it falls.
      {__LINE__, "x", -1, "", "", 0, -1, false, 'x', "", 'g', false},
      {__LINE__, "", -1, "", "", 0, -1, false, '\0', "", 'g', false},
      {__LINE__, "%", -1, "", "", 0, -1, false, '\0', "", 'g', false},
      {__LINE__, "h", -3, "", "", 0, -1, false, '\0', "", 'g', false},
      {__LINE__, "hl", -1, "", "", 0, -1, false, '\0', "", 'g', false},
      {__LINE__, "l", 1, "", "", 0, -1, false, '\0', "", 'g', false},
  };
  for (const auto& c : cases) {
    // The trace lasts for one iteration, so its line and text are added only to failures of the
    // current row.
    const testing::ScopedTrace trace(__FILE__, c.line, std::string("text \"") + c.text + "\"");
    const auto spec = read_type_spec(c.text);
    EXPECT_EQ(static_cast<int>(spec.code), c.code);
    EXPECT_EQ(spec.conversion.prefix, c.prefix);
    EXPECT_EQ(flags_of(spec.conversion), c.flags);
    EXPECT_EQ(spec.conversion.width, c.width);
    EXPECT_EQ(spec.conversion.precision, c.precision);
    EXPECT_EQ(spec.conversion.shortest, c.shortest);
    EXPECT_EQ(spec.conversion.letter, c.letter);
    EXPECT_EQ(spec.conversion.rest, c.rest);
    EXPECT_EQ(spec.floating_letter, c.floating_letter);
    EXPECT_EQ(spec.has_newline, c.newline);
  }
}

// Negative codes are expected to answer false to every predicate and to have width 0, so the
// result of a failed reading can be passed to these functions as it is.
TEST(TypeCode, PredicatesAndWidthOfEachCode) {
  using namespace ldesolve::valueio::internal;
  struct Case {
    int line;
    int code;
    bool integer;
    bool floating;
    // False for the floating codes as well, so it cannot be used alone to tell signed values from
    // unsigned ones.
    bool is_signed;
    bool grouped;
    // In bytes, and fixed by the code rather than by the C++ type of similar name: kInt has the 2
    // bytes of std::int16_t, and kLong has 4 even where long has 8.
    std::size_t width;
  };
  const Case cases[] = {
      {__LINE__, ldesolve::valueio::kChar, true, false, true, false, sizeof(std::int8_t)},
      {__LINE__, ldesolve::valueio::kString, false, false, false, false,
       ldesolve::valueio::kStringSize},
      {__LINE__, ldesolve::valueio::kShort, true, false, true, false, sizeof(std::int16_t)},
      {__LINE__, ldesolve::valueio::kUShort, true, false, false, false, sizeof(std::uint16_t)},
      {__LINE__, ldesolve::valueio::kInt, true, false, true, true, sizeof(std::int16_t)},
      {__LINE__, ldesolve::valueio::kUInt, true, false, false, true, sizeof(std::uint16_t)},
      {__LINE__, ldesolve::valueio::kLong, true, false, true, true, sizeof(std::int32_t)},
      {__LINE__, ldesolve::valueio::kULong, true, false, false, true, sizeof(std::uint32_t)},
      {__LINE__, ldesolve::valueio::kFloat, false, true, false, true, sizeof(float)},
      {__LINE__, ldesolve::valueio::kDouble, false, true, false, true, sizeof(double)},
      {__LINE__, -1, false, false, false, false, 0},
      {__LINE__, -3, false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    const testing::ScopedTrace trace(__FILE__, c.line, "");
    const auto code = static_cast<TypeCode>(c.code);
    EXPECT_EQ(is_integer(code), c.integer);
    EXPECT_EQ(is_floating(code), c.floating);
    // Needs no column of its own, since the sign of the code decides it: of these rows only -1 and
    // -3 expect false.
    EXPECT_EQ(names_type(code), c.code >= 0);
    EXPECT_EQ(is_signed(code), c.is_signed);
    EXPECT_EQ(is_grouped(code), c.grouped);
    EXPECT_EQ(width_of_code(code), c.width);
  }
}

}  // namespace
