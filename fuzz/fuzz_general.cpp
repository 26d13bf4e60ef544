// Input: the number of unknowns (first byte, mod 9), then each coefficient
// and c as a length byte (bit 7: negative; bits 0-6 mod 41: the number of
// magnitude bytes that follow, most significant first); missing bytes are
// zero. The answer must pass every exact check, and the machine path and
// the GMP path must give the same one.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "linear/equation.h"
#include "linear/equation_internal.h"
#include "tests/support/general_check.h"

namespace {

constexpr std::size_t kMaxUnknowns = 8;
constexpr std::size_t kMaxBytes = 40;  // 320 bits

void require(const std::string& failure, const char* what) {
  if (failure.empty()) return;
  std::fprintf(stderr, "%s: %s\n", what, failure.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::ByteReader input(data, size, kMaxBytes);
  const std::size_t n = input.byte() % (kMaxUnknowns + 1);
  std::vector<mpz_class> a;
  for (std::size_t i = 0; i < n; ++i)
    a.push_back(input.integer());
  const mpz_class c = input.integer();

  const ldesolve::linear::LinearSolution s = ldesolve::linear::solve_linear(a, c);
  const std::string equation = "coefficients " + general_check::text(a) + ", c = " + c.get_str();
  require(general_check::check_exact(a, c, s), equation.c_str());
  require(general_check::check_reduced(a, c, s), equation.c_str());
  require(general_check::check_same(s, ldesolve::linear::general_internal::solve_linear_gmp(a, c)),
          equation.c_str());
  return 0;
}
