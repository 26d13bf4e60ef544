#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/support/capture.h"
#include "wide/int128.h"

namespace {

using testing_support::run_program;

// The whole standard output of the program for the standard input in
// tests/transcripts/<name>.in, as <name>.out holds it.
std::string file_contents(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  if (file == nullptr) return {};
  std::string text;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
    text.append(buffer.data(), n);
  std::fclose(file);
  return text;
}

TEST(Dialogue, Transcripts) {
  const char* const names[] = {
      "all_defaults",          // three empty lines: every coefficient takes its default
      "no_input",              // no input at all: the same
      "solvable",              // 2, 3, 40
      "unsolvable",            // 4, 6, 5: the report and NO SOLUTION WAS FOUND
      "negative_gcd",          // -6, 4, 10: g = -2 changes the printed signs
      "zero_b",                // 5, 0, 15
      "both_zero_c_zero",      // every pair solves 0 = 0
      "both_zero_c_not_zero",  // none solves 0 = 7
      "large_coefficients",    // 123456, 654321, 999999: x0 needs 35 bits
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string base = std::string(LDESOLVE_TRANSCRIPTS) + "/" + name;
    const auto transcript = run_program(LDESOLVE_PROGRAM, file_contents(base + ".in"));
    EXPECT_EQ(transcript.output, file_contents(base + ".out"));
    EXPECT_EQ(transcript.exit_status, 0);
  }
}

// Rows of the form "k=%+2d: (a)*(x) + (b)*(y) = sum", checked in 128 bits.
void expect_rows_satisfy(const std::string& transcript, std::int32_t c) {
  std::istringstream lines(transcript);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("k=", 0) != 0) continue;
    int k = 0;
    long long a = 0, x = 0, b = 0, y = 0;
    char sum[64] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "k=%d: (%lld)*(%lld) + (%lld)*(%lld) = %63s", &k, &a, &x,
                          &b, &y, sum),
              6)
        << line;
    const ldesolve::wide::Int128 exact =
        ldesolve::wide::Int128{a} * x + ldesolve::wide::Int128{b} * y;
    EXPECT_TRUE(exact == c) << line;
    EXPECT_EQ(std::string(sum), std::to_string(c)) << line;
    EXPECT_EQ(k, rows - 4);
    ++rows;
  }
  EXPECT_EQ(rows, 9);
}

TEST(Dialogue, RowsOfLargeCoefficientsSatisfyTheEquation) {
  struct Case {
    const char* input;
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
