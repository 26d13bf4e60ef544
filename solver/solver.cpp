// The 32-bit solver: the signed gcd and the particular solution of a*x + b*y = c.
#include "solver/solver.h"

#include <array>
#include <cstdio>

#include "solver/signed_gcd.h"
#include "text/bounded_text.h"
#include "text/result_text.h"

namespace ldesolve::solver {
namespace {

// The failure report: three lines of at most 70 characters.
constexpr std::size_t kReportSize = 128;

void report_unsolvable(std::int32_t a, std::int32_t b, std::int32_t g, std::int32_t c) {
  text::BoundedText<kReportSize> report;
  text::unsolvable_report(report, std::array<std::int32_t, 2>{a, b}, g, c);
  report.write_to(stdout);
}

// The forward pass gives up after this many quotient steps. 32-bit operands
// need at most 45 (consecutive Fibonacci numbers).
constexpr int kMaxSteps = 100;

// Truncating remainder; the one quotient that overflows (INT32_MIN / -1)
// has remainder 0, which is computed without dividing.
std::int32_t truncated_remainder(std::int32_t dividend, std::int32_t divisor) {
  return divisor == -1 ? 0 : dividend % divisor;
}

struct Expansion {
  int steps;          // N, the number of quotients; 0 past the step limit
  std::int32_t last;  // R[N+1], the last non-zero remainder: +g or -g
  std::int64_t p1;    // P[1] of the back substitution
  std::int64_t p2;    // P[2]
};

// Continued-fraction expansion of a/b (b != 0). Scaling both by g changes
// no quotient, so the quotients are those of (a/g)/(b/g) and the remainders
// g times theirs. The multipliers P[n] = Q[n]*P[n+1] + P[n+2] (P[N] = 1,
// P[N+1] = 0) are continuants of the quotients, read backwards from N-1;
// a continuant reads the same in both directions, so P[1] and P[2] come out
// of the forward recurrence of the convergents, in the same pass and without
// tables. All of them are at most |a/g| and |b/g|, so 64 bits hold every
// product exactly.
Expansion expand(std::int32_t a, std::int32_t b) {
  std::int32_t r0 = a;
  std::int32_t r1 = b;
  std::int64_t p1_before = 0;  // continuants of Q[1..n], one step behind
  std::int64_t p1 = 1;
  std::int64_t p2_before = 1;  // continuants of Q[2..n]
  std::int64_t p2 = 0;
  for (int n = 1; n <= kMaxSteps; ++n) {
    // One 32-bit division gives quotient and remainder; the quotient that
    // overflows 32 bits (INT32_MIN / -1) leaves remainder 0 and ends the
    // expansion, so it is never needed.
    if (r1 == -1) return {n, r1, p1, p2};
    const std::int32_t q = r0 / r1;
    const std::int32_t r2 = r0 % r1;
    if (r2 == 0) return {n, r1, p1, p2};
    const std::int64_t p1_next = q * p1 + p1_before;
    const std::int64_t p2_next = q * p2 + p2_before;
    p1_before = p1;
    p1 = p1_next;
    p2_before = p2;
    p2 = p2_next;
    r0 = r1;
    r1 = r2;
  }
  return {0, 0, 0, 0};
}

int sign_of(std::int32_t x) {
  return (x > 0) - (x < 0);
}

// The dialogue's gcd from the sequence of (a, b): its last non-zero
// remainder and its number of divisions, signed by the one rule. A
// magnitude of 2^31 needs a, b in {0, INT32_MIN}, where the sign is that of
// the remainder, so the 32-bit result is exact.
std::int32_t signed_gcd(std::int32_t a, std::int32_t b, std::int32_t last, int divisions) {
  const int sign = signed_gcd_rule::sign(sign_of(a), sign_of(b), divisions % 2 == 0,
                                         std::int64_t{b} == -std::int64_t{a});
  const std::int64_t magnitude = last < 0 ? -std::int64_t{last} : std::int64_t{last};
  return static_cast<std::int32_t>(sign * magnitude);
}

}  // namespace

std::int32_t gcd(std::int32_t a, std::int32_t b) {
  if (a == 0 && b == 0) return 1;
  std::int32_t r0 = a;
  std::int32_t r1 = b;
  int divisions = 0;
  while (r1 != 0) {
    const std::int32_t r = truncated_remainder(r0, r1);
    r0 = r1;
    r1 = r;
    ++divisions;
  }
  return signed_gcd(a, b, r0, divisions);
}

// The gcd that the failure report shows: gcd(a, b), or 0 for a = b = 0,
// where c = 0 is the only solvable right-hand side.
Solution solve(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (a == 0 && b == 0) return {c == 0, 0, 0, 0};
  Expansion e{};
  std::int32_t g = signed_gcd(a, b, a, 0);  // b = 0: no division, g = a
  if (b != 0) {
    e = expand(a, b);
    g = e.steps == 0 ? gcd(a, b) : signed_gcd(a, b, e.last, e.steps);
  }
  // 64 bits, as c / g overflows 32 for INT32_MIN / -1.
  const std::int64_t c_over_g = std::int64_t{c} / g;
  if (c_over_g * g != c) return {false, g, 0, 0};
  if (b == 0) return {true, g, c_over_g, 0};  // a*x = c
  if (e.steps == 0) return {false, g, 0, 0};
  // t = (-1)^N * R[N+1] of the sequence of (a/g, b/g): +1 or -1. g divides c,
  // so (t*P*c)/g is t*P*(c/g) exactly; |P| and |c/g| are at most 2^31, so
  // each product stays below 2^62.
  const std::int64_t last_over_g = e.last == g ? 1 : -1;
  const std::int64_t t = e.steps % 2 == 0 ? last_over_g : -last_over_g;
  return {true, g, t * e.p2 * c_over_g, -t * e.p1 * c_over_g};
}

int dsolve(std::int32_t a, std::int32_t b, std::int32_t c, std::int64_t* x0, std::int64_t* y0) {
  const Solution s = solve(a, b, c);
  if (!s.solvable) {
    // The step limit is never reached by 32-bit operands; only a c that is
    // not a multiple of the gcd is reported.
    if (s.g == 0 || std::int64_t{c} % s.g != 0) report_unsolvable(a, b, s.g, c);
    return 0;
  }
  *x0 = s.x0;
  *y0 = s.y0;
  return 1;
}

}  // namespace ldesolve::solver
