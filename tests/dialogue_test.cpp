/*
 * Runs the built program once per case in a child process and judges its standard output in two
 * ways. Small equations are compared character for character with text held here, the banner
 * followed by the case's own part. Equations with coefficients near the 32-bit limits have no
 * stored text: their sample rows are parsed and each is recomputed in wider arithmetic. Both ways
 * go through run_program, so cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <sstream>
#include <string>

#include "tests/capture.h"

namespace {

using testing_support::run_program;

// Kept apart from the cases because every transcript must start with it, whatever the input.
const std::string kBanner =
    "SOLUTION OF LINEAR DIOPHANTINE EQUATIONS\n"
    "\n"
    "Find integer x and y to satisfy the equation: ax + by = c\n"
    "where a,b, and c are integers.\n"
    "c must be evenly divisible by the gcd of a and b for a solution.\n"
    "\n";

// Three empty lines, or no input at all: every coefficient takes its default.
const std::string kDefaultDialogue =
    "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
    "x = 500 + k*(5), y = -4250 - k*(43)  (k integer)\n"
    "\n"
    "Some sample solutions:\n"
    "k=-4: (172)*(480) + (20)*(-4078) = 1000\n"
    "k=-3: (172)*(485) + (20)*(-4121) = 1000\n"
    "k=-2: (172)*(490) + (20)*(-4164) = 1000\n"
    "k=-1: (172)*(495) + (20)*(-4207) = 1000\n"
    "k=+0: (172)*(500) + (20)*(-4250) = 1000\n"
    "k=+1: (172)*(505) + (20)*(-4293) = 1000\n"
    "k=+2: (172)*(510) + (20)*(-4336) = 1000\n"
    "k=+3: (172)*(515) + (20)*(-4379) = 1000\n"
    "k=+4: (172)*(520) + (20)*(-4422) = 1000\n";

// The expected text leaves out the banner, which the test puts in front. The three prompts stand
// on one line since input from a file is not echoed, so no typed newline appears between them.
struct DialogueCase {
  const char* name;
  const char* input;
  std::string prompts_and_result;
};

// The steps of the general solution are b/g for x and a/g for y, with g's sign kept: -6, 4, 10 has
// g = -2, which gives 4/-2 = -2 and -6/-2 = 3. With b = 0 the x step is 0 and only y moves. When
// both are zero, c = 0 is solvable and c = 7 is not.
TEST(Dialogue, Transcripts) {
  const DialogueCase cases[] = {
      {"all defaults", "\n\n\n", kDefaultDialogue},
      {"no input at all", "", kDefaultDialogue},
      {"solvable", "2\n3\n40\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "x = -40 + k*(3), y = 40 - k*(2)  (k integer)\n"
       "\n"
       "Some sample solutions:\n"
       "k=-4: (2)*(-52) + (3)*(48) = 40\n"
       "k=-3: (2)*(-49) + (3)*(46) = 40\n"
       "k=-2: (2)*(-46) + (3)*(44) = 40\n"
       "k=-1: (2)*(-43) + (3)*(42) = 40\n"
       "k=+0: (2)*(-40) + (3)*(40) = 40\n"
       "k=+1: (2)*(-37) + (3)*(38) = 40\n"
       "k=+2: (2)*(-34) + (3)*(36) = 40\n"
       "k=+3: (2)*(-31) + (3)*(34) = 40\n"
       "k=+4: (2)*(-28) + (3)*(32) = 40\n"},
      {"unsolvable", "4\n6\n5\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "gcd(4,6) = 2\n"
       "c = 5 not evenly divisible by gcd\n"
       "EQUATION NOT SOLVABLE IN INTEGERS\n"
       "NO SOLUTION WAS FOUND\n"},
      {"negative gcd", "-6\n4\n10\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "x = -5 + k*(-2), y = -5 - k*(3)  (k integer)\n"
       "\n"
       "Some sample solutions:\n"
       "k=-4: (-6)*(3) + (4)*(7) = 10\n"
       "k=-3: (-6)*(1) + (4)*(4) = 10\n"
       "k=-2: (-6)*(-1) + (4)*(1) = 10\n"
       "k=-1: (-6)*(-3) + (4)*(-2) = 10\n"
       "k=+0: (-6)*(-5) + (4)*(-5) = 10\n"
       "k=+1: (-6)*(-7) + (4)*(-8) = 10\n"
       "k=+2: (-6)*(-9) + (4)*(-11) = 10\n"
       "k=+3: (-6)*(-11) + (4)*(-14) = 10\n"
       "k=+4: (-6)*(-13) + (4)*(-17) = 10\n"},
      {"zero b", "5\n0\n15\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "x = 3 + k*(0), y = 0 - k*(1)  (k integer)\n"
       "\n"
       "Some sample solutions:\n"
       "k=-4: (5)*(3) + (0)*(4) = 15\n"
       "k=-3: (5)*(3) + (0)*(3) = 15\n"
       "k=-2: (5)*(3) + (0)*(2) = 15\n"
       "k=-1: (5)*(3) + (0)*(1) = 15\n"
       "k=+0: (5)*(3) + (0)*(0) = 15\n"
       "k=+1: (5)*(3) + (0)*(-1) = 15\n"
       "k=+2: (5)*(3) + (0)*(-2) = 15\n"
       "k=+3: (5)*(3) + (0)*(-3) = 15\n"
       "k=+4: (5)*(3) + (0)*(-4) = 15\n"},
      {"both zero, c zero", "0\n0\n0\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "x = 0 + k*(0), y = 0 - k*(0)  (k integer)\n"
       "\n"
       "Some sample solutions:\n"
       "k=-4: (0)*(0) + (0)*(0) = 0\n"
       "k=-3: (0)*(0) + (0)*(0) = 0\n"
       "k=-2: (0)*(0) + (0)*(0) = 0\n"
       "k=-1: (0)*(0) + (0)*(0) = 0\n"
       "k=+0: (0)*(0) + (0)*(0) = 0\n"
       "k=+1: (0)*(0) + (0)*(0) = 0\n"
       "k=+2: (0)*(0) + (0)*(0) = 0\n"
       "k=+3: (0)*(0) + (0)*(0) = 0\n"
       "k=+4: (0)*(0) + (0)*(0) = 0\n"},
      {"both zero, c not zero", "0\n0\n7\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "gcd(0,0) = 0\n"
       "c = 7 not evenly divisible by gcd\n"
       "EQUATION NOT SOLVABLE IN INTEGERS\n"
       "NO SOLUTION WAS FOUND\n"},
      {"large coefficients", "123456\n654321\n999999\n",
       "Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? \n"
       "x = -15580317753 + k*(218107), y = 2939663727 - k*(41152)  (k integer)\n"
       "\n"
       "Some sample solutions:\n"
       "k=-4: (123456)*(-15581190181) + (654321)*(2939828335) = 999999\n"
       "k=-3: (123456)*(-15580972074) + (654321)*(2939787183) = 999999\n"
       "k=-2: (123456)*(-15580753967) + (654321)*(2939746031) = 999999\n"
       "k=-1: (123456)*(-15580535860) + (654321)*(2939704879) = 999999\n"
       "k=+0: (123456)*(-15580317753) + (654321)*(2939663727) = 999999\n"
       "k=+1: (123456)*(-15580099646) + (654321)*(2939622575) = 999999\n"
       "k=+2: (123456)*(-15579881539) + (654321)*(2939581423) = 999999\n"
       "k=+3: (123456)*(-15579663432) + (654321)*(2939540271) = 999999\n"
       "k=+4: (123456)*(-15579445325) + (654321)*(2939499119) = 999999\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto transcript = run_program(LDESOLVE_PROGRAM, c.input);
    EXPECT_EQ(transcript.output, kBanner + c.prompts_and_result);
    // An equation without a solution is an ordinary result, so those cases expect 0 as well. A
    // program that could not be started would give 127.
    EXPECT_EQ(transcript.exit_status, 0);
  }
}

// Rows of the form "k=%+2d: (a)*(x) + (b)*(y) = sum", checked in 128 bits.
void expect_rows_satisfy(const std::string& transcript, std::int32_t c) {
  std::istringstream lines(transcript);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    // rfind with position 0 is a prefix test. It skips the general solution "x = 500 + k*(5)",
    // which has a k further along.
    if (line.rfind("k=", 0) != 0) continue;
    int k = 0;
    long long a = 0, x = 0, b = 0, y = 0;
    // %63s stores at most 63 characters, which leaves room for the NUL.
    char sum[64] = {};
    // All six conversions must succeed before the values are used. A failed ASSERT returns from
    // this helper only, so the caller goes on with its next case.
    ASSERT_EQ(std::sscanf(line.c_str(), "k=%d: (%lld)*(%lld) + (%lld)*(%lld) = %63s", &k, &a, &x,
                          &b, &y, sum),
              6)
        << line;
    // The cast comes before the multiplication, because a 32-bit coefficient times a 64-bit x need
    // not fit in 64 bits.
    const __int128 exact = static_cast<__int128>(a) * x + static_cast<__int128>(b) * y;
    EXPECT_TRUE(exact == c) << line;
    // Compared as text, so a sum printed with a thousands separator or a wrapped value fails even
    // when the row's factors are right.
    EXPECT_EQ(std::string(sum), std::to_string(c)) << line;
    // Rows must come in order without gaps: row 0 has k = -4 and row 8 has k = 4.
    EXPECT_EQ(k, rows - 4);
    ++rows;
  }
  // Without this count, a transcript with no rows at all would pass.
  EXPECT_EQ(rows, 9);
}

// Any correct particular solution passes here, since only the rows are checked. The first pair are
// neighbouring Fibonacci numbers, the slowest kind of input for Euclid's algorithm; in the second,
// -2147483648 / -1 does not fit in 32 bits.
TEST(Dialogue, RowsOfLargeCoefficientsSatisfyTheEquation) {
  struct Case {
    const char* input;
    // Must repeat the third number of the input, as the helper compares each sum with it. The
    // factors a and b are read from the rows instead, so a wrapped a is checked at its wrapped
    // value.
    std::int32_t c;
  };
  const Case cases[] = {
      {"1134903170\n1836311903\n2147483647\n", 2147483647},
      {"-2147483648\n-1\n-2147483648\n", -2147483647 - 1},
      {"2147483647\n-2147483648\n-2147483648\n", -2147483647 - 1},
      {"-2147483648\n2147483646\n2\n", 2},
      {"3000000000\n7\n14\n", 14},  // a wraps to -1294967296 when read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const auto transcript = run_program(LDESOLVE_PROGRAM, c.input);
    expect_rows_satisfy(transcript.output, c.c);
  }
}

}  // namespace
