// frobenius_number(): the checks of its input, the two-coefficient formula
// and the shortest paths over the residues of the smallest coefficient.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "linear/counting.h"
#include "wide/gmp.h"

namespace ldesolve::linear {
namespace {

// The walk reports its progress after every 2^16 residues.
constexpr std::uint64_t kReportMask = (std::uint64_t{1} << 16) - 1;

// A residue's least representable number, on machine integers or GMP's:
// `unreached` marks a residue that none is in yet.
struct MachineDistance {
  using Value = std::uint64_t;
  static Value unreached() { return std::numeric_limits<Value>::max(); }
  static bool reached(Value x) { return x != unreached(); }
  static Value from(const mpz_class& x) { return wide::get<Value>(x); }
  static mpz_class to_mpz(Value x) { return wide::to_mpz(x); }
};

struct GmpDistance {
  using Value = mpz_class;
  static Value unreached() { return -1; }
  static bool reached(const Value& x) { return sgn(x) >= 0; }
  static Value from(const mpz_class& x) { return x; }
  static const mpz_class& to_mpz(const Value& x) { return x; }
};

// For each residue r modulo m, least[r] is the least representable number
// = r (mod m). Adding a coefficient a, with residue s = a mod m, splits the
// residues into d = gcd(m, s) cycles r -> r + s of length m/d; on each, the
// least entry cannot improve, and going round from it once with
// least[r + s] = min(least[r + s], least[r] + a) settles the cycle. A
// coefficient that is already representable changes nothing.
template <typename D>
mpz_class round_robin(const std::vector<mpz_class>& others, std::uint64_t m,
                      const Progress& progress) {
  using Value = typename D::Value;
  std::vector<Value> least(static_cast<std::size_t>(m), D::unreached());
  least[0] = 0;
  std::uint64_t work = 0;
  const double total = static_cast<double>(others.size()) * static_cast<double>(m);
  for (const mpz_class& coefficient : others) {
    // m <= kMaxFrobeniusModulus, within any unsigned long.
    const std::uint64_t s = mpz_fdiv_ui(coefficient.get_mpz_t(), static_cast<unsigned long>(m));
    const Value a = D::from(coefficient);
    if (D::reached(least[s]) && least[s] <= a) {
      work += m;
      continue;
    }
    const std::uint64_t d = std::gcd(m, s);
    for (std::uint64_t p = 0; p < d; ++p) {
      std::uint64_t start = p;
      for (std::uint64_t r = p + d; r < m; r += d) {
        if (D::reached(least[r]) && (!D::reached(least[start]) || least[r] < least[start])) {
          start = r;
        }
      }
      if (!D::reached(least[start])) continue;
      Value walk = least[start];
      std::uint64_t r = start;
      for (std::uint64_t i = 1; i < m / d; ++i) {
        walk += a;
        r += s;
        if (r >= m) r -= m;
        if (D::reached(least[r]) && least[r] < walk) {
          walk = least[r];
        } else {
          least[r] = walk;
        }
        if ((++work & kReportMask) == 0 && progress &&
            !progress(std::min(1.0, static_cast<double>(work) / total))) {
          throw Cancelled();
        }
      }
    }
  }
  const Value* largest = &least[0];
  for (const Value& x : least)
    largest = x > *largest ? &x : largest;
  return D::to_mpz(*largest) - static_cast<unsigned long>(m);
}

std::string ordinal(std::size_t index) {
  return std::to_string(index + 1);
}

void check_input(const std::vector<mpz_class>& coefficients) {
  if (coefficients.empty()) throw std::invalid_argument("no coefficients");
  mpz_class g = 0;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    if (sgn(coefficients[i]) <= 0) {
      throw std::invalid_argument("coefficient " + ordinal(i) + " is " + coefficients[i].get_str() +
                                  ": each must be positive");
    }
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), coefficients[i].get_mpz_t());
  }
  if (g != 1) {
    throw std::invalid_argument("the coefficients' gcd is " + g.get_str() +
                                ", above 1: no number outside the multiples of " + g.get_str() +
                                " is a combination of them, so there is no largest");
  }
}

}  // namespace

mpz_class frobenius_number(const std::vector<mpz_class>& coefficients, const Progress& progress) {
  check_input(coefficients);
  std::vector<mpz_class> a = coefficients;
  std::sort(a.begin(), a.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  const mpz_class& m = a.front();
  if (m == 1) return -1;
  if (a.size() == 2) return a[0] * a[1] - a[0] - a[1];
  if (m > kMaxFrobeniusModulus) {
    throw std::length_error("the smallest coefficient, " + m.get_str() + ", is above " +
                            std::to_string(kMaxFrobeniusModulus) +
                            ": its table of residues would not fit in memory");
  }
  const std::vector<mpz_class> others(a.begin() + 1, a.end());
  // Every least entry is below m * a_max: its least representation uses
  // fewer than m of the other coefficients (m of them would have two
  // partial sums equal modulo m, and the terms between could go), and the
  // walk adds one more.
  const mpz_class bound = m * a.back();
  const std::uint64_t modulus = m.get_ui();  // at most kMaxFrobeniusModulus
  if (mpz_sizeinbase(bound.get_mpz_t(), 2) < 64) {
    return round_robin<MachineDistance>(others, modulus, progress);
  }
  return round_robin<GmpDistance>(others, modulus, progress);
}

}  // namespace ldesolve::linear
