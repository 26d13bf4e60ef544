// The dialogue: the screen, the banner, the three prompts and the result block.
#include "dialogue/dialogue.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/screen.h"
#include "solver/solver.h"
#include "text/bounded_text.h"
#include "text/result_text.h"
#include "valueio/valueio.h"
#include "wide/int128.h"

namespace ldesolve::dialogue {
namespace {

constexpr int kVideoMode = 3;  // 80 x 25 colour text
constexpr long kGreen = 2;
constexpr int kYellow = 14;

// The banner, the blank line after it and the prompts' answers aside, the
// longest text the dialogue prints: the solution line with four 64-bit
// numbers and nine rows of two 32-bit coefficients, two 64-bit values and a
// 128-bit check value.
constexpr std::size_t kResultSize = 2048;

using ResultText = text::BoundedText<kResultSize>;

void print_banner() {
  std::fputs(
      "SOLUTION OF LINEAR DIOPHANTINE EQUATIONS\n"
      "\n"
      "Find integer x and y to satisfy the equation: ax + by = c\n"
      "where a,b, and c are integers.\n"
      "c must be evenly divisible by the gcd of a and b for a solution.\n"
      "\n",
      stdout);
}

void append_solution(ResultText& out, const GeneralSolution& s) {
  text::general_solution(out, s.x0, s.b_over_g, s.y0, s.a_over_g);
  text::sample_heading(out);
  for (int k = kFirstSample; k <= kLastSample; ++k) {
    const SampleRow row = sample_row(s, k);
    text::sample_row<ResultText, wide::Int128>(out, k, s.a, row.x, s.b, row.y, row.sum);
  }
}

}  // namespace

// b/g and a/g in 64 bits, as INT32_MIN / -1 leaves the 32-bit range. For
// a = b = 0 (g = 0) every pair solves 0 = 0 and both steps are 0.
GeneralSolution general_solution(std::int32_t a, std::int32_t b,
                                 const ldesolve::solver::Solution& s) {
  if (s.g == 0) return {a, b, s.x0, s.y0, 0, 0};
  return {a, b, s.x0, s.y0, std::int64_t{b} / s.g, std::int64_t{a} / s.g};
}

// g divides a and b, so k*(b/g) is the (k*b)/g of the textbook form. x0 and
// y0 are below 2^62 in magnitude and b/g, a/g at most 2^31, so 64 bits hold
// every x and y; the check value needs 128.
SampleRow sample_row(const GeneralSolution& s, int k) {
  SampleRow row{};
  row.x = k * s.b_over_g + s.x0;
  row.y = s.y0 - k * s.a_over_g;
  row.sum = wide::Int128{s.a} * row.x + wide::Int128{s.b} * row.y;
  return row;
}

void scrinit() {
  platform::select_video_mode(kVideoMode);
  platform::set_background(kGreen);
  platform::set_text_colour(kYellow);
  platform::clear_screen();
}

int run() {
  scrinit();
  print_banner();
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  ldesolve::valueio::vin("Integer value of a", &a, "ld", 172.0, "");
  ldesolve::valueio::vin("Integer value of b", &b, "ld", 20.0, "");
  ldesolve::valueio::vin("Integer value of c", &c, "ld", 1000.0, "");
  // The result is assembled whole and written at once.
  ResultText result;
  result.append("\n");
  const ldesolve::solver::Solution s = ldesolve::solver::solve(a, b, c);
  if (s.solvable) {
    append_solution(result, general_solution(a, b, s));
  } else {
    text::unsolvable_report(result, std::array<std::int32_t, 2>{a, b}, s.g, c);
    result.append(text::kNoSolution);
  }
  result.write_to(stdout);
  // The rest stays buffered: the caller's flush at exit is the write that
  // tells why an unwritable output fails.
  platform::restore_default_attributes();
  return 0;
}

}  // namespace ldesolve::dialogue
