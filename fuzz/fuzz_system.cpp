// Input: the number of equations (first byte, mod 6) and of unknowns
// (second byte, mod 8), a byte of flags (bit 0: the right side is A x for
// an x read from the input, so that the system is solvable; bit 1: the
// last equation is the sum of the others, coefficients and right side),
// then each coefficient, row by row, and each entry of the right side (or
// of x) as a length byte (bit 7: negative; bits 0-6 mod 25: the number of
// magnitude bytes that follow, most significant first); missing bytes are
// zero. The answer must pass every exact check of the tests, and so must
// the answers of both routes that solve_system() chooses between; where
// the machine-word route takes the system, its answer must be GMP's.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "linear/system.h"
#include "linear/system_internal.h"
#include "tests/support/system_check.h"

namespace {

constexpr std::size_t kMaxEquations = 5;
constexpr std::size_t kMaxUnknowns = 7;
constexpr std::size_t kMaxBytes = 24;  // 192 bits

void check(const system_check::Matrix& rows, const system_check::Vector& rhs,
           const ldesolve::linear::SystemSolution& s, const char* route) {
  const std::string failure = system_check::check_system(rows, rhs, s);
  if (failure.empty()) return;
  std::fprintf(stderr, "%s, rows %s, rhs %s: %s\n", route, system_check::text(rows).c_str(),
               system_check::text(rhs).c_str(), failure.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::ByteReader input(data, size, kMaxBytes);
  const std::size_t m = input.byte() % (kMaxEquations + 1);
  const std::size_t n = input.byte() % (kMaxUnknowns + 1);
  const std::uint8_t flags = input.byte();
  const bool by_construction = (flags & 1U) != 0;
  const bool dependent = (flags & 2U) != 0 && m >= 2;

  system_check::Matrix rows(m, system_check::Vector(n));
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j)
      rows[i][j] = input.integer();
  system_check::Vector rhs(m);
  if (by_construction) {
    system_check::Vector x(n);
    for (mpz_class& xj : x)
      xj = input.integer();
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < n; ++j)
        rhs[i] += rows[i][j] * x[j];
  } else {
    for (mpz_class& b : rhs)
      b = input.integer();
  }
  if (dependent) {
    system_check::Vector& last = rows[m - 1];
    last.assign(n, 0);
    rhs[m - 1] = 0;
    for (std::size_t i = 0; i + 1 < m; ++i) {
      for (std::size_t j = 0; j < n; ++j)
        last[j] += rows[i][j];
      rhs[m - 1] += rhs[i];
    }
    // Off by one unless the right side came from x: the rows then
    // contradict each other over the rationals.
    if (!by_construction) rhs[m - 1] += 1;
  }

  check(rows, rhs, ldesolve::linear::solve_system(rows, rhs), "solve_system");
  if (m > 0 && n > 0) {
    using ldesolve::linear::system_internal::Route;
    check(rows, rhs, ldesolve::linear::system_internal::solve_by(Route::kLibraries, rows, rhs),
          "FLINT and fplll");
    check(rows, rhs, ldesolve::linear::system_internal::solve_by(Route::kExact, rows, rhs),
          "GMP alone");
  }
  bool taken = false;
  const std::string words = system_check::check_small_system(rows, rhs, &taken);
  if (!words.empty()) {
    std::fprintf(stderr, "machine words, rows %s, rhs %s: %s\n", system_check::text(rows).c_str(),
                 system_check::text(rhs).c_str(), words.c_str());
    std::abort();
  }
  return 0;
}
