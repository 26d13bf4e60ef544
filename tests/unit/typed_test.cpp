// Tests of the typed layer: its classifier against cf(), its calls against
// the base routines byte for byte, and its refusals of a runtime_spec().
#include "valueio/typed.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/capture.h"
#include "valueio/valueio.h"

namespace {

using ldesolve::valueio::runtime_spec;
using ldesolve::valueio::detail::classify;
using testing_support::capture;

// ---------------------------------------------------------------------------
// The classifier

// It runs while compiling.
static_assert(classify("ld") == 6 && classify("%8ld m2") == 6 && classify("lu") == 7);
// Text before a percent sign still counts: "abc%ld" gives 0, the code of "c", although "ld" alone
// gives 6.
static_assert(classify("c") == 0 && classify("abc%ld") == 0 && classify("s") == 1);
static_assert(classify("l") == 1 && classify("hf") == 6 && classify("Lf") == 9);
// Any negative code means that the text names no type, and a null pointer must be accepted as such
// during constant evaluation too.
static_assert(classify("x") < 0 && classify("") < 0 && classify(nullptr) < 0);

// All the cf() calls share one capture, so the answers come back as one text in the order of
// `types`. Whatever cf() prints itself stands before the code it returns.
std::string cf_transcript(const std::vector<std::string>& types) {
  return capture("",
                 [&] {
                   for (const std::string& type : types)
                     std::printf("%d\n", ldesolve::valueio::cf(type.c_str()));
                 })
      .output;
}

// What cf() prints for one specification when it agrees with classify().
std::string cf_expected(const std::string& type) {
  const int code = classify(type.c_str());
  // cf() reports a failure before it returns, so the error line comes first: for "h" this builds
  // "cf ERROR\n-3\n", for "ld" just "6\n".
  return (code < 0 ? "cf ERROR\n" : "") + std::to_string(code) + "\n";
}

// Makes control characters and high bytes visible in failure messages; a newline becomes \x0a.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c >= ' ' && c <= '~') {
      out += c;
    } else {
      std::array<char, 8> hex{};
      // Without the cast a negative char would be sign-extended and print as eight hex digits.
      // With it the result is four characters and the terminator, which fit in the eight bytes.
      std::snprintf(hex.data(), hex.size(), "\\x%02x", static_cast<unsigned char>(c));
      out += hex.data();
    }
  }
  return out;
}

// Walks through the joined transcript, with `pos` at the start of the answer for the current
// specification. A match moves `pos` on by the length of the expected text, so it cannot pass the
// end of the output.
void expect_agreement(const std::vector<std::string>& types) {
  const std::string output = cf_transcript(types);
  std::size_t pos = 0;
  for (const std::string& type : types) {
    const std::string expected = cf_expected(type);
    if (output.compare(pos, expected.size(), expected) != 0) {
      ADD_FAILURE() << "classify and cf disagree on \"" << escaped(type) << "\": cf printed \""
                    << escaped(output.substr(pos, expected.size())) << "\"";
      // After a mismatch the start of the next answer is unknown, so going on would only report
      // follow-up failures.
      return;
    }
    pos += expected.size();
  }
  // Catches extra output after the last expected answer, which the loop would not see.
  EXPECT_EQ(pos, output.size());
}

TEST(Classify, GivesTheCodesOfCf) {
  struct Case {
    // Names the table row in a failure message, since all the rows share one EXPECT_EQ.
    int line;
    const char* type;
    int code;
  };
  // Several rows pin results that the rules of printf would not suggest: "hf" is 6 like "ld", "%s
  // c" is 0 rather than 1, and "h" gives -3 where "x" gives -1.
  const Case cases[] = {
      {__LINE__, "ld", 6},   {__LINE__, "li", 6},     {__LINE__, "%ld", 6}, {__LINE__, "ld\n", 6},
      {__LINE__, "Ld", 6},   {__LINE__, "lu", 7},     {__LINE__, "Lu", 7},  {__LINE__, "hd", 2},
      {__LINE__, "hu", 3},   {__LINE__, "d", 4},      {__LINE__, "i", 4},   {__LINE__, "u", 5},
      {__LINE__, "du", 5},   {__LINE__, "f", 8},      {__LINE__, "e", 8},   {__LINE__, "g", 8},
      {__LINE__, "8.2f", 8}, {__LINE__, "F", 8},      {__LINE__, "lf", 9},  {__LINE__, "le", 9},
      {__LINE__, "Lf", 9},   {__LINE__, "lf deg", 9}, {__LINE__, "c", 0},   {__LINE__, "s", 1},
      {__LINE__, "l", 1},    {__LINE__, "hf", 6},     {__LINE__, "hl", -1}, {__LINE__, "abc%ld", 0},
      {__LINE__, "%s c", 0}, {__LINE__, "x", -1},     {__LINE__, "h", -3},  {__LINE__, "hh", -3},
      {__LINE__, "", -1},    {__LINE__, "%", -1},     {__LINE__, "?", -1},  {__LINE__, "L", 1},
  };
  std::vector<std::string> types;
  for (const auto& c : cases) {
    EXPECT_EQ(classify(c.type), c.code) << "line " << c.line << " \"" << escaped(c.type) << "\"";
    types.emplace_back(c.type);
  }
  // The loop above ties classify() to the table; this ties cf() to classify(), so both are held to
  // the same codes.
  expect_agreement(types);
}

// Every text of up to three characters over the letters that matter, and
// pseudo-random texts of every byte.
TEST(Classify, AgreesWithCfOnGeneratedSpecifications) {
  // Twenty characters, which give 1 + 20 + 400 + 8,000 = 8,421 texts including the empty one.
  const std::string letters = "cdiuxseEfFgGhlL%8. \n";
  std::vector<std::string> types = {""};
  // Each round extends the texts of the previous length, which lie in [begin, end). `end` is taken
  // before anything is appended, otherwise the inner loop would run into its own additions.
  for (std::size_t begin = 0, length = 0; length < 3; ++length) {
    const std::size_t end = types.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (const char c : letters)
        types.push_back(types[i] + c);
    }
    begin = end;
  }
  // The fixed seed makes every run test the same texts, so a failure can be repeated. The unsigned
  // arithmetic wraps modulo 2^32, and the upper 16 bits are used because the low bits of such a
  // generator repeat quickly.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1103515245U + 12345U;
    return state >> 16;
  };
  constexpr int kRandomTexts = 20000;
  constexpr unsigned kMaxLength = 20;
  for (int n = 0; n < kRandomTexts; ++n) {
    std::string type;
    // Lengths run from 0 to 20 and bytes from 1 to 255. Zero is left out because the texts are
    // passed on as C strings and would end there.
    for (unsigned length = next() % (kMaxLength + 1); length > 0; --length)
      type += static_cast<char>(1 + next() % 255);
    types.push_back(type);
  }
  expect_agreement(types);
}

// ---------------------------------------------------------------------------
// Display

std::string printed(const std::function<void()>& body) {
  return capture("", body).output;
}

// The typed call with a checked literal and vpr() with the same text print
// `expected` after "x = ".
template <class T>
void expect_show(int line, const T& value, ldesolve::valueio::Spec<T> spec,
                 const std::string& expected) {
  // The caller passes its own __LINE__, so a failure in here points to the row that caused it.
  SCOPED_TRACE("line " + std::to_string(line));
  // Both calls are compared with the literal text, not only with each other, so a change that
  // altered both in the same way would still fail. T comes from `value`; the literal is then
  // converted to the Spec for that T.
  EXPECT_EQ(printed([&] { ldesolve::valueio::show("x", value, spec); }), "x = " + expected);
  EXPECT_EQ(printed([&] { ldesolve::valueio::vpr("x", std::addressof(value), spec.text()); }),
            "x = " + expected);
}

// The typed call with the type's own specification prints what vpr() prints
// with `own`, and that is `expected` after "x = ".
template <class T>
void expect_own_show(int line, const T& value, const char* own, const std::string& expected) {
  SCOPED_TRACE("line " + std::to_string(line));
  EXPECT_EQ(printed([&] { ldesolve::valueio::show("x", value); }), "x = " + expected);
  EXPECT_EQ(printed([&] { ldesolve::valueio::vpr("x", std::addressof(value), own); }),
            "x = " + expected);
}

TEST(Show, UsesTheTypesOwnSpecification) {
  char text[ldesolve::valueio::kStringSize] = "hello";
  // A one-byte integer is shown as a character, not as a number: 89 is the ASCII code of Y.
  expect_own_show(__LINE__, std::int8_t{89}, "c", "Y");
  expect_own_show(__LINE__, 'A', "c", "A");
  expect_own_show(__LINE__, text, "s", "hello");
  // The own specification of 16-bit integers is "d", which groups digits; "hd" in the next test
  // prints the same value as -32768.
  expect_own_show(__LINE__, std::int16_t{-32768}, "d", "-32,768");
  expect_own_show(__LINE__, std::uint16_t{65535}, "u", "65,535");
  expect_own_show(__LINE__, std::int32_t{-1234567}, "ld", "-1,234,567");
  expect_own_show(__LINE__, std::uint32_t{4294967295U}, "lu", "4,294,967,295");
  expect_own_show(__LINE__, 0.001234F, "f", "0.001234");
  expect_own_show(__LINE__, 1234567.0F, "f", "1,234,567");
  expect_own_show(__LINE__, 12345.678, "lf", "12,345.678");
  expect_own_show(__LINE__, 1.0 / 3.0, "lf", "0.333333333");
}

TEST(Show, PrintsWhatVprPrintsForACheckedSpecification) {
  char text[ldesolve::valueio::kStringSize] = "hello";
  // Twice kStringSize, to show that a longer array, and a const one, can be displayed.
  const char wide[2 * ldesolve::valueio::kStringSize] = "wide";
  // The "c" picks the type while "%d" does the printing, so the byte appears as a number followed
  // by a literal c.
  expect_show(__LINE__, std::int8_t{-1}, "%d c", "-1 c");
  expect_show(__LINE__, 'A', "%3c|", "  A|");
  expect_show(__LINE__, 'A', "%d c", "65 c");
  expect_show(__LINE__, text, "%8s|", "   hello|");
  expect_show(__LINE__, text, "%.3s", "hel");
  expect_show(__LINE__, text, "l", "hello");
  expect_show(__LINE__, wide, "s", "wide");
  expect_show(__LINE__, std::int16_t{-32768}, "hd", "-32768");
  expect_show(__LINE__, std::int16_t{12345}, "i", "12,345");
  expect_show(__LINE__, std::uint16_t{65535}, "hu", "65535");
  expect_show(__LINE__, std::uint16_t{0xBEEF}, "%x u", "beef u");
  // The field width does not count the comma: 1000 is padded to eight characters with four blanks,
  // and the comma makes it nine. The "%10.3lf" row below comes out at eleven characters in the
  // same way.
  expect_show(__LINE__, std::int32_t{1000}, "%8ld m2", "    1,000 m2");
  expect_show(__LINE__, std::int32_t{1000}, "Total: %ld", "Total: 1,000");
  expect_show(__LINE__, std::int32_t{-5000}, "Ld", "-5,000");
  expect_show(__LINE__, std::int32_t{1234}, "hf", "1,234");
  expect_show(__LINE__, std::int32_t{-1234567}, "ld\n", "-1,234,567\n");
  expect_show(__LINE__, std::uint32_t{5000}, "Lu", "5,000");
  // Exponents are multiples of three, so 1.5e-7 appears as 150 E-9 and, further down, 6.02e23 as
  // 602 E21.
  expect_show(__LINE__, 1.5e-7F, "e", "150 E-9");
  expect_show(__LINE__, 2.5F, "8.2f", "2.5");
  // Trailing text can change the form: plain "f" prints no exponent for ordinary values, but "f
  // deg" prints E0.
  expect_show(__LINE__, 12.345F, "f deg", "12.345 E0 deg");
  expect_show(__LINE__, 12345.678, "le m", "12.345678 E3 m");
  expect_show(__LINE__, 6.02e23, "le", "602 E21");
  expect_show(__LINE__, 12345.678, "%10.3lf", " 12,345.678");
  expect_show(__LINE__, 2.5, "Lf", "2.5");
}

// With an empty or null name the "x = " part disappears as a whole, and only the value is printed.
TEST(Show, PassesTheNameOn) {
  const std::int32_t n = 1000;
  EXPECT_EQ(printed([&] { ldesolve::valueio::show("", n); }), "1,000");
  EXPECT_EQ(printed([&] { ldesolve::valueio::show(nullptr, n, "ld\n"); }), "1,000\n");
}

// ---------------------------------------------------------------------------
// Reading

// The caller's variable, followed by bytes that no call may change.
template <class T>
struct Guarded {
  T value;
  // Bytes need no alignment, so the guard starts directly behind the value and a write past the
  // variable's end lands in it.
  std::array<unsigned char, 16> guard;
};

struct Asked {
  std::string screen;
  std::string value;   // the variable's bytes afterwards
  std::string guard;   // the bytes behind it afterwards
  std::string unread;  // what was left of standard input
};

// Runs `call` on a variable that starts as `start`, with `input` as standard
// input.
template <class T, class Call>
Asked asked(const std::string& input, const T& start, Call call) {
  // The variable exists only inside the captured call, so its state travels back through standard
  // output: first the screen text, then "\n#", the sizeof(T) bytes of the variable, the 16 guard
  // bytes and the input left over.
  const std::string out = capture(input, [&] {
                            Guarded<T> dest;
                            // T may be a char array, which cannot be assigned, so the start value
                            // is copied as bytes.
                            std::memcpy(&dest.value, &start, sizeof(T));
                            dest.guard.fill(0xA5);
                            call(dest.value);
                            std::fputs("\n#", stdout);
                            std::fwrite(&dest.value, 1, sizeof(T), stdout);
                            std::fwrite(dest.guard.data(), 1, dest.guard.size(), stdout);
                            // Must run after the call, since it drains what the call left unread.
                            // `ch` is an int so that byte 0xFF stays distinct from EOF.
                            for (int ch = std::getchar(); ch != EOF; ch = std::getchar())
                              std::putchar(ch);
                          }).output;
  Asked result;
  // The first marker ends the screen text, so no prompt may contain a newline followed by '#'. The
  // variable's bytes come later and may hold anything.
  const std::size_t marker = out.find("\n#");
  // A call that ended early leaves too few bytes to cut up. For a 4-byte variable at least 4 + 16
  // must follow the two marker characters.
  if (marker == std::string::npos || out.size() < marker + 2 + sizeof(T) + 16) {
    ADD_FAILURE() << "no variable in \"" << escaped(out) << "\"";
    return result;
  }
  result.screen = out.substr(0, marker);
  result.value = out.substr(marker + 2, sizeof(T));
  result.guard = out.substr(marker + 2 + sizeof(T), 16);
  result.unread = out.substr(marker + 2 + sizeof(T) + 16);
  return result;
}

// Takes all sizeof(T) bytes, including zeros, so for a char array the part behind the terminator
// is compared as well.
template <class T>
std::string bytes_of(const T& value) {
  return {reinterpret_cast<const char*>(std::addressof(value)), sizeof(T)};
}

// Length and byte must match the guard that asked() fills.
std::string untouched_guard() {
  return std::string(16, '\xA5');
}

template <class T>
void expect_same(const Asked& typed, const Asked& base, const std::string& screen,
                 const T& expected) {
  EXPECT_EQ(typed.screen, screen);
  EXPECT_EQ(typed.value, bytes_of(expected));
  EXPECT_EQ(typed.guard, untouched_guard());
  // The inputs used with this check hold at most one line, and a call must consume it entirely,
  // even the part it does not store.
  EXPECT_EQ(typed.unread, "");
  EXPECT_EQ(base.screen, typed.screen);
  EXPECT_EQ(base.value, typed.value);
  EXPECT_EQ(base.guard, typed.guard);
  EXPECT_EQ(base.unread, typed.unread);
}

// What the user sees and types. `deflt` is a double for every type and plays no part for strings,
// whose default is the variable's present text; empty `units` add nothing to the prompt.
struct Prompt {
  double deflt;
  const char* units;
  std::string input;
};

// The typed call with a checked literal and vin() with the same text leave
// `screen` and `expected`.
template <class T>
void expect_ask(int line, const Prompt& p, const T& start, ldesolve::valueio::Spec<T> spec,
                const std::string& screen, const T& expected) {
  SCOPED_TRACE("line " + std::to_string(line));
  // Each call gets a fresh variable with the same start and the same input, so the first cannot
  // influence the second.
  const Asked typed = asked(
      p.input, start, [&](T& dest) { ldesolve::valueio::ask("P", dest, spec, p.deflt, p.units); });
  const Asked base = asked(p.input, start, [&](T& dest) {
    ldesolve::valueio::vin("P", std::addressof(dest), spec.text(), p.deflt, p.units);
  });
  expect_same(typed, base, screen, expected);
}

// The typed call with the type's own specification does what vin() does
// with `own`.
template <class T>
void expect_own_ask(int line, const Prompt& p, const T& start, const char* own,
                    const std::string& screen, const T& expected) {
  SCOPED_TRACE("line " + std::to_string(line));
  // `own` goes only to vin() below; the typed call has to find its specification from T alone.
  const Asked typed =
      asked(p.input, start, [&](T& dest) { ldesolve::valueio::ask("P", dest, p.deflt, p.units); });
  const Asked base = asked(p.input, start, [&](T& dest) {
    ldesolve::valueio::vin("P", std::addressof(dest), own, p.deflt, p.units);
  });
  expect_same(typed, base, screen, expected);
}

// A char array of the given text, zero-filled.
template <std::size_t N = ldesolve::valueio::kStringSize>
struct Text {
  // The zero fill matters because whole arrays are compared byte by byte.
  char chars[N] = {};
  // Copies at most N - 1 characters, so the last byte stays zero and the text is terminated.
  explicit Text(const char* text) { std::strncpy(chars, text, N - 1); }
};

TEST(Ask, UsesTheTypesOwnSpecification) {
  const Text<> old("old");
  const Text<> typed_line("new text");
  const Text<64> long_start("");
  // Of the 100 characters typed, 39 and a terminator are kept although the array has room for 64;
  // the rest of the line is consumed.
  const Text<64> long_kept(std::string(39, 'x').c_str());
  // The first character of the line counts even if it is a blank. In the next row the input ends
  // at once and the default, 89 or 'Y', is stored.
  expect_own_ask(__LINE__, {89.0, "", " x\n"}, std::int8_t{0}, "c", "P [Y] ? ", std::int8_t{' '});
  expect_own_ask(__LINE__, {89.0, "", ""}, char{0}, "c", "P [Y] ? ", 'Y');
  expect_own_ask(__LINE__, {0.0, "", "new text\n"}, old.chars, "s", "P [old] ? ", typed_line.chars);
  expect_own_ask(__LINE__, {0.0, "", "\n"}, old.chars, "s", "P [old] ? ", old.chars);
  expect_own_ask(__LINE__, {0.0, "", std::string(100, 'x') + "\n"}, long_start.chars, "s",
                 "P [] ? ", long_kept.chars);
  // Input too large for the type wraps: 70000 - 65536 = 4464.
  expect_own_ask(__LINE__, {5.0, "mm", "70000\n"}, std::int16_t{0}, "d", "P [5 mm] ? ",
                 std::int16_t{4464});
  // The default is converted to the type before it is shown, so -1 appears as 65,535.
  expect_own_ask(__LINE__, {-1.0, "", "\n"}, std::uint16_t{0}, "u", "P [65,535] ? ",
                 std::uint16_t{65535});
  // Reading stops at the first character that does not belong to the number, giving 12; "abc" in
  // the next row has no number at all and leaves the default.
  expect_own_ask(__LINE__, {1000.0, "", "12abc\n"}, std::int32_t{0}, "ld", "P [1,000] ? ",
                 std::int32_t{12});
  expect_own_ask(__LINE__, {1000.0, "", "abc\n"}, std::int32_t{0}, "ld", "P [1,000] ? ",
                 std::int32_t{1000});
  expect_own_ask(__LINE__, {4e9, "", "\n"}, std::uint32_t{0}, "lu", "P [4,000,000,000] ? ",
                 std::uint32_t{4000000000U});
  expect_own_ask(__LINE__, {0.1, "s", "\n"}, 0.0F, "f", "P [0.1 s] ? ", 0.1F);
  expect_own_ask(__LINE__, {0.1, "", "3.25\n"}, 0.0F, "f", "P [0.1] ? ", 3.25F);
  expect_own_ask(__LINE__, {2.5, "", "1e3\n"}, 0.0, "lf", "P [2.5] ? ", 1000.0);
  expect_own_ask(__LINE__, {2.5, "", ""}, 0.0, "lf", "P [2.5] ? ", 2.5);
}

TEST(Ask, DoesWhatVinDoesForACheckedSpecification) {
  const Text<> old("old");
  expect_ask(__LINE__, {65.0, "", "\n"}, char{0}, "%d c", "P [65 c] ? ", 'A');
  // For strings the prompt shows the text without the specification's padding or its trailing bar.
  expect_ask(__LINE__, {0.0, "", "\n"}, old.chars, "%-8s|", "P [old] ? ", old.chars);
  // -40000 + 65536 = 25536; likewise 3000000000 - 4294967296 = -1294967296 two rows further down.
  expect_ask(__LINE__, {5.0, "", "-40000\n"}, std::int16_t{0}, "hd", "P [5] ? ",
             std::int16_t{25536});
  expect_ask(__LINE__, {300.0, "", "\n"}, std::uint16_t{0}, "hu", "P [300] ? ", std::uint16_t{300});
  expect_ask(__LINE__, {1000.0, "", "3000000000\n"}, std::int32_t{0}, "ld", "P [1,000] ? ",
             std::int32_t{-1294967296});
  expect_ask(__LINE__, {1000.0, "", "\n"}, std::int32_t{0}, "ld\n", "P [1,000\n] ? ",
             std::int32_t{1000});
  expect_ask(__LINE__, {1000.0, "", "\n"}, std::int32_t{0}, "%8ld m2", "P [    1,000 m2] ? ",
             std::int32_t{1000});
  // 1.8e19 still fits in 64 unsigned bits; its remainder modulo 2^32 is 3305635840, which is both
  // shown and stored.
  expect_ask(__LINE__, {1.8e19, "", "\n"}, std::uint32_t{0}, "Lu", "P [3,305,635,840] ? ",
             std::uint32_t{3305635840U});
  expect_ask(__LINE__, {1.5e-7, "", "\n"}, 0.0F, "e", "P [150 E-9] ? ", 1.5e-7F);
  // 1e39 is beyond the range of a float, and the default is kept instead of an infinity.
  expect_ask(__LINE__, {0.1, "", "1e39\n"}, 0.0F, "g", "P [0.1] ? ", 0.1F);
  expect_ask(__LINE__, {12345.678, "m", "\n"}, 0.0, "le", "P [12.345678 E3 m] ? ", 12345.678);
  expect_ask(__LINE__, {0.5, "", "0.75\n"}, 0.0, "Lf", "P [0.5] ? ", 0.75);
}

// ---------------------------------------------------------------------------
// Specifications known at run time

// One value of every supported type, and the codes that name it.
struct Chars {
  // Wrapped in a struct because a variant cannot hold an array directly; with_value() unwraps it
  // again.
  char chars[ldesolve::valueio::kStringSize] = "text";
};
using AnyValue = std::variant<std::int8_t, char, Chars, std::int16_t, std::uint16_t, std::int32_t,
                              std::uint32_t, float, double>;

struct TypeRow {
  const char* name;
  AnyValue value;
  unsigned codes;  // one bit per type code
};

// The 16-bit types carry two bits, as both "hd" and "d" name int16_t: 1 << 2 | 1 << 4 = 20. The
// unsigned values exceed the signed maximum of their width, so a mix-up of signs would show.
const TypeRow kTypes[] = {
    {"int8_t", std::int8_t{65}, 1U << 0},
    {"char", 'B', 1U << 0},
    {"char[40]", Chars{}, 1U << 1},
    {"int16_t", std::int16_t{-12345}, 1U << 2 | 1U << 4},
    {"uint16_t", std::uint16_t{54321}, 1U << 3 | 1U << 5},
    {"int32_t", std::int32_t{-1234567}, 1U << 6},
    {"uint32_t", std::uint32_t{4000000000U}, 1U << 7},
    {"float", 0.1F, 1U << 8},
    {"double", 12345.678, 1U << 9},
};

// Covers every code from 0 to 9; the last five entries name no type.
const char* const kRuntimeTypes[] = {
    "c",  "%3c|", "s",  "%-8s|",   "l",    "hd",   "hu", "d",          "i",    "u", "ld",
    "li", "lu",   "Ld", "%8ld m2", "ld\n", "du",   "hf", "Total: %ld", "%x u", "f", "e",
    "g",  "8.2f", "lf", "le",      "Lf",   "le m", "x",  "h",          "",     "%", nullptr,
};

bool names(const TypeRow& row, const char* type) {
  const int code = classify(type);
  // The sign is tested first because a negative code must not become a shift count. For int16_t,
  // "d" has code 4 and 20 >> 4 is odd, so it matches; "u" has code 5 and 20 >> 5 is 0.
  return code >= 0 && (row.codes >> static_cast<unsigned>(code) & 1U) != 0;
}

template <class Call>
void with_value(AnyValue& value, Call call) {
  std::visit(
      [&](auto& v) {
        // Passes the bare array on, so that the typed calls see a char array and not the struct
        // around it.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Chars>) {
          call(v.chars);
        } else {
          call(v);
        }
      },
      value);
}

std::string label(const TypeRow& row, const char* type) {
  return std::string(row.name) + " \"" + (type == nullptr ? "(null)" : escaped(type)) + "\"";
}

// A specification that names the value's type is shown as vpr() shows it;
// one that names another type prints "vpr ERROR", and one that names no
// type "cf ERROR" and "vpr ERROR", as vpr() does for it.
TEST(RuntimeSpec, ShowChecksTheCodeWhenCalled) {
  // Separates the outputs of the single calls within one capture; it must not occur in anything
  // printed.
  constexpr char kEnd = '\x1e';
  const auto split = [](const std::string& text) {
    // Starts with one empty part, so back() is valid at once. The separator after the last call
    // leaves an empty part at the end, which the comparison does not reach.
    std::vector<std::string> parts(1);
    for (const char c : text) {
      if (c == kEnd) {
        parts.emplace_back();
      } else {
        parts.back() += c;
      }
    }
    return parts;
  };
  const std::vector<std::string> typed = split(printed([] {
    for (const TypeRow& row : kTypes) {
      AnyValue value = row.value;
      for (const char* type : kRuntimeTypes) {
        with_value(value,
                   [&](const auto& v) { ldesolve::valueio::show("x", v, runtime_spec(type)); });
        std::putchar(kEnd);
      }
    }
  }));
  const std::vector<std::string> base = split(printed([] {
    for (const TypeRow& row : kTypes) {
      AnyValue value = row.value;
      for (const char* type : kRuntimeTypes) {
        // vpr() gets only an address and trusts the type text: "lf" on a 2-byte integer would make
        // it read eight bytes. Such pairs are left out and their expected text is filled in below.
        if (names(row, type)) {
          with_value(value,
                     [&](const auto& v) { ldesolve::valueio::vpr("x", std::addressof(v), type); });
        }
        // Written for the omitted pairs too, to keep both lists at the same index for the same
        // pair.
        std::putchar(kEnd);
      }
    }
  }));
  // Steps through the pairs in the same nesting order as the two captures above; another order
  // would compare unrelated outputs.
  std::size_t i = 0;
  for (const TypeRow& row : kTypes) {
    for (const char* type : kRuntimeTypes) {
      ASSERT_LT(i, typed.size());
      ASSERT_LT(i, base.size());
      std::string expected = base[i];
      if (!names(row, type))
        expected = classify(type) < 0 ? "cf ERROR\nvpr ERROR\n" : "vpr ERROR\n";
      EXPECT_EQ(typed[i], expected) << label(row, type);
      ++i;
    }
  }
}

// A specification that names the value's type reads as vin() does; any other
// prints the prompt, " [" and "VIN ERROR" ("cf ERROR" between when it names
// no type, as vin() prints it), reads nothing and leaves the variable.
TEST(RuntimeSpec, AskChecksTheCodeWhenCalled) {
  // Two lines, so that it shows whether a call takes exactly one line or, when refused, none.
  const std::string input = "12\nnext\n";
  for (const TypeRow& row : kTypes) {
    for (const char* type : kRuntimeTypes) {
      SCOPED_TRACE(label(row, type));
      // A copy, because the table is const and with_value() needs a variable it can modify.
      // asked() works on a further copy, so `v` still holds the start value for the comparison
      // below.
      AnyValue start = row.value;
      with_value(start, [&](auto& v) {
        using T = std::remove_reference_t<decltype(v)>;
        const Asked typed = asked(input, v, [&](T& dest) {
          ldesolve::valueio::ask("P", dest, runtime_spec(type), 5.0, "mm");
        });
        if (names(row, type)) {
          const Asked base = asked(input, v, [&](T& dest) {
            ldesolve::valueio::vin("P", std::addressof(dest), type, 5.0, "mm");
          });
          EXPECT_EQ(typed.screen, base.screen);
          EXPECT_EQ(typed.value, base.value);
          EXPECT_EQ(typed.unread, "next\n");
        } else {
          EXPECT_EQ(typed.screen,
                    classify(type) < 0 ? "P [cf ERROR\nVIN ERROR\n" : "P [VIN ERROR\n");
          EXPECT_EQ(typed.value, bytes_of(v));
          EXPECT_EQ(typed.unread, input);
        }
        EXPECT_EQ(typed.guard, untouched_guard());
      });
    }
  }
}

// For a specification of no type the typed calls print exactly what the base
// routines print.
TEST(RuntimeSpec, ASpecificationOfNoTypeGivesTheBaseRoutinesOutput) {
  std::int32_t n = 7;
  // The cast gives the null entry the same type as the literals, without which the list's element
  // type could not be deduced.
  for (const char* type : {"x", "", "h", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(type == nullptr ? "(null)" : type);
    EXPECT_EQ(printed([&] { ldesolve::valueio::show("x", n, runtime_spec(type)); }),
              printed([&] { ldesolve::valueio::vpr("x", &n, type); }));
    EXPECT_EQ(
        capture("1\n", [&] { ldesolve::valueio::ask("Count", n, runtime_spec(type), 5.0); }).output,
        capture("1\n", [&] { ldesolve::valueio::vin("Count", &n, type, 5.0, ""); }).output);
  }
  // "lf" does name a type, just not that of `n`, so there is no "cf ERROR"; the null name prints
  // nothing before the bracket.
  EXPECT_EQ(
      capture("1\n", [&] { ldesolve::valueio::ask(nullptr, n, runtime_spec("lf"), 5.0); }).output,
      " [VIN ERROR\n");
}

// A refused prompt leaves its line to the next one.
TEST(RuntimeSpec, ARefusedAskLeavesTheLineToTheNextPrompt) {
  const auto transcript = capture("77\n", [] {
    std::int32_t a = 1;
    std::int32_t b = 2;
    ldesolve::valueio::ask("a", a, runtime_spec("lf"), 5.0);
    ldesolve::valueio::ask("b", b, runtime_spec("%ld"), 6.0);
    std::printf("|%d %d", a, b);
  });
  // `a` keeps 1 and the line goes to `b`, which reads 77 instead of taking its default 6.
  EXPECT_EQ(transcript.output, "a [VIN ERROR\nb [6] ? |1 77");
}

}  // namespace
