#include "solver/dialogue.h"

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "platform/screen.h"
#include "solver/report.h"
#include "solver/solver.h"
#include "valueio/valueio.h"

namespace dialogue {
namespace {

constexpr int kVideoMode = 3;  // 80 x 25 colour text
constexpr long kGreen = 2;
constexpr int kYellow = 14;

// A 128-bit value has at most 39 digits, plus a sign and the terminating zero.
constexpr std::size_t kWideDecimalSize = 41;

using WideDecimal = std::array<char, kWideDecimalSize>;

// printf has no conversion for __int128, whose range the check value a*x + b*y
// of a row may need.
WideDecimal decimal_text(__int128 value) {
  WideDecimal text{};
  std::array<char, kWideDecimalSize> reversed{};
  std::size_t n = 0;
  unsigned __int128 magnitude =
      value < 0 ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
  do {
    reversed[n++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0 && n < reversed.size());
  std::size_t out = 0;
  if (value < 0) text[out++] = '-';
  while (n > 0 && out + 1 < text.size())
    text[out++] = reversed[--n];
  text[out] = '\0';
  return text;
}

void print_banner() {
  std::puts("SOLUTION OF LINEAR DIOPHANTINE EQUATIONS\n");
  std::puts("Find integer x and y to satisfy the equation: ax + by = c");
  std::puts("where a,b, and c are integers.");
  std::puts("c must be evenly divisible by the gcd of a and b for a solution.");
  std::fputs("\n", stdout);
}

void print_solution(const GeneralSolution& s) {
  std::printf("x = %" PRId64 " + k*(%" PRId64 "), y = %" PRId64 " - k*(%" PRId64 ")  (k integer)\n",
              s.x0, s.b_over_g, s.y0, s.a_over_g);
  std::puts("\nSome sample solutions:");
  for (int k = kFirstSample; k <= kLastSample; ++k) {
    const SampleRow row = sample_row(s, k);
    std::printf("k=%+2d: (%" PRId32 ")*(%" PRId64 ") + (%" PRId32 ")*(%" PRId64 ") = %s\n", k, s.a,
                row.x, s.b, row.y, decimal_text(row.sum).data());
  }
}

}  // namespace

// b/g and a/g in 64 bits, as INT32_MIN / -1 leaves the 32-bit range. For
// a = b = 0 (g = 0) every pair solves 0 = 0 and both steps are 0.
GeneralSolution general_solution(std::int32_t a, std::int32_t b, const solver::Solution& s) {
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
  row.sum = static_cast<__int128>(s.a) * row.x + static_cast<__int128>(s.b) * row.y;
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
  valueio::vin("Integer value of a", &a, "ld", 172.0, "");
  valueio::vin("Integer value of b", &b, "ld", 20.0, "");
  valueio::vin("Integer value of c", &c, "ld", 1000.0, "");
  std::fputs("\n", stdout);
  const solver::Solution s = solver::solve(a, b, c);
  if (s.solvable) {
    print_solution(general_solution(a, b, s));
  } else {
    solver::report_unsolvable(a, b, s.g, c);
    std::puts("NO SOLUTION WAS FOUND");
  }
  // The rest stays buffered: the caller's flush at exit is the write that
  // tells why an unwritable output fails.
  platform::restore_default_attributes();
  return 0;
}

}  // namespace dialogue
