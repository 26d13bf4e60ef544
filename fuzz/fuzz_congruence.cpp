// Input: a header byte (bit 0: congruences in a*x, else x alone; bits 1-7
// mod 65: how many), a common factor, then a, c and m of each congruence,
// each integer a length byte (bit 7: negative; bits 0-6 mod 41: how many
// magnitude bytes follow, most significant first); missing bytes are zero.
// The common factor multiplies every other modulus, so that moduli share
// factors often. The answer and its obstacle must pass every exact check,
// and brute force where the moduli are small; a modulus of 0 must be
// refused with std::invalid_argument.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "linear/congruence.h"
#include "tests/support/congruence_check.h"

namespace {

constexpr std::size_t kMaxCongruences = 64;
constexpr std::size_t kMaxBytes = 40;  // 320 bits
constexpr int kMaxBruteForce = 4096;

std::string text(const std::vector<ldesolve::linear::LinearCongruence>& system) {
  std::string out;
  for (const ldesolve::linear::LinearCongruence& e : system)
    out += congruence_check::text(e) + "; ";
  return out;
}

void require(const std::string& failure,
             const std::vector<ldesolve::linear::LinearCongruence>& system) {
  if (failure.empty()) return;
  std::fprintf(stderr, "%s: %s\n", text(system).c_str(), failure.c_str());
  std::abort();
}

// Every x in [0, lcm of the moduli) either solves all congruences and is in
// the answer's class, or does neither.
std::string brute_force(const std::vector<ldesolve::linear::LinearCongruence>& system,
                        const ldesolve::linear::Congruence& s) {
  mpz_class period = 1;
  for (const ldesolve::linear::LinearCongruence& e : system) {
    mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), e.m.get_mpz_t());
    if (period > kMaxBruteForce) return {};
  }
  for (int x = 0; x < period; ++x) {
    bool all = true;
    for (const ldesolve::linear::LinearCongruence& e : system)
      all = all && congruence_check::satisfies(e, x);
    const bool member = s.solvable && mpz_class(x - s.residue) % s.modulus == 0;
    if (all != member) return "brute force disagrees at x = " + std::to_string(x);
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::ByteReader input(data, size, kMaxBytes);
  const std::uint8_t header = input.byte();
  const bool linear = (header & 1U) != 0;
  const std::size_t count = (header >> 1U) % (kMaxCongruences + 1);
  const mpz_class factor = input.integer();
  std::vector<ldesolve::linear::LinearCongruence> system;
  bool zero = false;
  for (std::size_t i = 0; i < count; ++i) {
    ldesolve::linear::LinearCongruence e;
    e.a = linear ? input.integer() : mpz_class(1);
    e.c = input.integer();
    e.m = input.integer();
    if (i % 2 == 1 && factor != 0) e.m *= factor;
    zero = zero || e.m == 0;
    system.push_back(e);
  }

  ldesolve::linear::CongruenceObstacle why;
  try {
    const ldesolve::linear::Congruence s = ldesolve::linear::solve_congruences(system, &why);
    require(zero ? "a modulus of 0 accepted" : "", system);
    require(congruence_check::check_system(system, s, why), system);
    require(brute_force(system, s), system);
    if (count == 1) {
      const ldesolve::linear::LinearCongruence& e = system[0];
      const ldesolve::linear::Congruence one =
          ldesolve::linear::solve_congruence(e.a, e.c, e.m, &why);
      require(congruence_check::check_single(e, one, why), system);
      require(one.residue == s.residue && one.modulus == s.modulus ? "" : "one and a list differ",
              system);
    }
  } catch (const std::invalid_argument&) {
    require(zero ? "" : "refused without a modulus of 0", system);
  }
  return 0;
}
