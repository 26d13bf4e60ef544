#include "solver/solver.h"

#include <array>
#include <cinttypes>
#include <cstdio>

namespace solver {
namespace {

// The forward pass gives up after this many quotient steps. 32-bit operands
// need at most 45 (consecutive Fibonacci numbers).
constexpr int kMaxSteps = 100;

// Truncating remainder; the one quotient that overflows (INT32_MIN / -1)
// has remainder 0, which is computed without dividing.
std::int32_t truncated_remainder(std::int32_t dividend, std::int32_t divisor) {
  return divisor == -1 ? 0 : dividend % divisor;
}

void report_unsolvable(std::int32_t a, std::int32_t b, std::int32_t g, std::int32_t c) {
  std::printf("gcd(%" PRId32 ",%" PRId32 ") = %" PRId32 "\n", a, b, g);
  std::printf("c = %" PRId32 " not evenly divisible by gcd\n", c);
  std::puts("EQUATION NOT SOLVABLE IN INTEGERS");
}

// Continued-fraction expansion of r1/r2 followed by back substitution.
// Returns the number of quotient steps N (0 when the step limit is hit) and
// leaves P[1], P[2] and the last non-zero remainder R[N+1] in the outputs,
// for which r1*P[2] - r2*P[1] = (-1)^N * R[N+1].
//
// Operands are at most 2^31 in magnitude, and so are all remainders,
// quotients and multipliers, so 64-bit arithmetic is exact throughout.
int expand_continued_fraction(std::int64_t r1, std::int64_t r2, std::int64_t* p1, std::int64_t* p2,
                              std::int64_t* last_remainder) {
  std::array<std::int64_t, kMaxSteps + 1> q{};  // Q[1] .. Q[100]
  std::array<std::int64_t, kMaxSteps + 3> r{};  // R[1] .. R[102]
  std::array<std::int64_t, kMaxSteps + 2> p{};  // P[1] .. P[101]
  r[1] = r1;
  r[2] = r2;
  int n = 1;
  for (;; ++n) {
    if (n > kMaxSteps) return 0;
    q[n] = r[n] / r[n + 1];
    r[n + 2] = r[n] - q[n] * r[n + 1];
    if (r[n + 2] == 0) break;
  }
  const int steps = n;
  p[steps] = 1;
  p[steps + 1] = 0;
  for (int i = steps - 1; i >= 1; --i)
    p[i] = q[i] * p[i + 1] + p[i + 2];
  *p1 = p[1];
  *p2 = p[2];
  *last_remainder = r[steps + 1];
  return steps;
}

}  // namespace

std::int32_t gcd(std::int32_t a, std::int32_t b) {
  if (a == 0 && b == 0) return 1;
  std::int32_t small = a < b ? a : b;
  std::int32_t large = a < b ? b : a;
  while (small != 0) {
    const std::int32_t r = truncated_remainder(large, small);
    large = small;
    small = r;
  }
  return large;
}

int dsolve(std::int32_t a, std::int32_t b, std::int32_t c, std::int64_t* x0, std::int64_t* y0) {
  if (a == 0 && b == 0) {
    // 0*x + 0*y = c: every pair solves it when c is 0, none otherwise.
    if (c != 0) {
      report_unsolvable(a, b, 0, c);
      return 0;
    }
    *x0 = 0;
    *y0 = 0;
    return 1;
  }
  const std::int32_t g = gcd(a, b);
  if (std::int64_t{c} % g != 0) {
    report_unsolvable(a, b, g, c);
    return 0;
  }
  if (b == 0) {
    // g is a itself, so the quotient c / a is exact.
    *x0 = std::int64_t{c} / a;
    *y0 = 0;
    return 1;
  }
  std::int64_t p1 = 0;
  std::int64_t p2 = 0;
  std::int64_t last = 0;
  const int steps =
      expand_continued_fraction(std::int64_t{a} / g, std::int64_t{b} / g, &p1, &p2, &last);
  if (steps == 0) return 0;
  const std::int64_t t = (steps % 2 == 0) ? last : -last;
  // |P| and |c| are at most 2^31, so each product stays below 2^62.
  *x0 = t * p2 * c / g;
  *y0 = -t * p1 * c / g;
  return 1;
}

}  // namespace solver
