// Input: a, b and c as three little-endian 32-bit integers (missing bytes
// are zero). A solution must satisfy the equation exactly, and so must
// every sample row of the dialogue; a refusal must be right.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogue/dialogue.h"
#include "fuzz/fuzz_input.h"
#include "solver/solver.h"
#include "wide/int128.h"

namespace {

// The bound is tested for each byte, so an input may end inside an integer: with size 6, index 1
// takes only bytes 4 and 5, and FE FF there gives 65534, not -2.
std::int32_t coefficient(const std::uint8_t* data, std::size_t size, std::size_t index) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4 && index * 4 + i < size; ++i) {
    bits |= static_cast<std::uint32_t>(data[index * 4 + i]) << (8 * i);
  }
  std::int32_t value = 0;
  // Copies the bit pattern unchanged, so FF FF FF FF becomes -1.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

[[noreturn]] void fail(const char* what, std::int32_t a, std::int32_t b, std::int32_t c) {
  std::fprintf(stderr, "%s for a = %d, b = %d, c = %d\n", what, a, b, c);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::discard_stdout();
  const std::int32_t a = coefficient(data, size, 0);
  const std::int32_t b = coefficient(data, size, 1);
  const std::int32_t c = coefficient(data, size, 2);
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  const int result = ldesolve::solver::dsolve(a, b, c, &x0, &y0);
  if (result == 1) {
    // A 32-bit value times a 64-bit one can reach 2^94 in magnitude, so the sum is formed in 128
    // bits, where it cannot wrap round to c.
    if (ldesolve::wide::Int128{a} * x0 + ldesolve::wide::Int128{b} * y0 != c) {
      fail("wrong particular solution", a, b, c);
    }
    // Starts from a separate solve() call, not from x0 and y0, so the rows test that entry point
    // too.
    const ldesolve::dialogue::GeneralSolution solution =
        ldesolve::dialogue::general_solution(a, b, ldesolve::solver::solve(a, b, c));
    for (int k = ldesolve::dialogue::kFirstSample; k <= ldesolve::dialogue::kLastSample; ++k) {
      const ldesolve::dialogue::SampleRow row = ldesolve::dialogue::sample_row(solution, k);
      if (ldesolve::wide::Int128{a} * row.x + ldesolve::wide::Int128{b} * row.y != c ||
          row.sum != c) {
        fail("wrong sample row", a, b, c);
      }
    }
  } else if (result == 0) {
    // Zero coefficients are split off first, as the remainder needs a nonzero divisor; 0x + 0y = c
    // holds only for c = 0. Otherwise gcd(a, b) must divide c: for 4x + 6y, refusing c = 7 is
    // right (7 % 2 = 1), refusing c = 8 aborts.
    const bool solvable =
        (a == 0 && b == 0) ? c == 0 : std::int64_t{c} % ldesolve::solver::gcd(a, b) == 0;
    if (solvable) fail("solvable equation refused", a, b, c);
  } else {
    fail("unexpected result", a, b, c);
  }
  return 0;
}
