// The path of solve_linear() on machine integers, for inputs that fit 64
// bits: the work in 64- and 128-bit integers, GMP's only at the end.
#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "solver/general.h"
#include "solver/general_echelon.h"
#include "solver/general_internal.h"

namespace solver::general_internal {
namespace {

// The extended Euclidean algorithm on r0, r1 >= 0 (not both 0), with the
// cofactors as magnitudes: along the sequence their signs alternate, s from
// +1 at r0 and t from +1 at r1, so the parity of the last remainder's index
// gives them back. s*r0 + t*r1 = gcd with s = +-s_magnitude (+ for even)
// and t = -+t_magnitude.
template <typename Unsigned>
struct UnsignedBezout {
  Unsigned gcd;
  Unsigned s_magnitude;
  Unsigned t_magnitude;
  bool even;
};

// No cofactor kept exceeds r1/2 and r0/2 (the last remainder but one is at
// least 2), so nothing wraps.
template <typename Unsigned>
UnsignedBezout<Unsigned> euclid(Unsigned r0, Unsigned r1) {
  if (r1 == 0) return {r0, 1, 0, true};
  Unsigned s0 = 1;
  Unsigned s1 = 0;
  Unsigned t0 = 0;
  Unsigned t1 = 1;
  bool even = false;  // r1 is remainder 1
  for (;;) {
    const Unsigned q = r0 / r1;
    const Unsigned r2 = r0 - q * r1;
    if (r2 == 0) return {r1, s1, t1, even};
    const Unsigned s2 = s0 + q * s1;
    const Unsigned t2 = t0 + q * t1;
    r0 = r1;
    r1 = r2;
    s0 = s1;
    s1 = s2;
    t0 = t1;
    t1 = t2;
    even = !even;
  }
}

// Signed cofactors of the unsigned sequence of (|a|, |b|), |a|, |b| <= 2^63.
// 32-bit divisions are the cheaper ones where the magnitudes allow them.
struct Cofactors {
  std::uint64_t gcd;
  Int128 s;
  Int128 t;
  bool even;
};

template <typename Unsigned>
Cofactors signed_cofactors(const UnsignedBezout<Unsigned>& e) {
  const Int128 s = e.s_magnitude;
  const Int128 t = e.t_magnitude;
  return {e.gcd, e.even ? s : -s, e.even ? -t : t, e.even};
}

Cofactors cofactors(std::uint64_t a_magnitude, std::uint64_t b_magnitude) {
  constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  if (a_magnitude <= kMax32 && b_magnitude <= kMax32) {
    return signed_cofactors(
        euclid(static_cast<std::uint32_t>(a_magnitude), static_cast<std::uint32_t>(b_magnitude)));
  }
  return signed_cofactors(euclid(a_magnitude, b_magnitude));
}

std::uint64_t magnitude(Int128 x) {
  return static_cast<std::uint64_t>(x < 0 ? -x : x);
}

void assign(mpz_class& out, Int128 value) {
  if (value >= std::numeric_limits<std::int64_t>::min() &&
      value <= std::numeric_limits<std::int64_t>::max()) {
    out = static_cast<long>(value);
    return;
  }
  const auto bits = static_cast<unsigned __int128>(value < 0 ? -value : value);
  const std::uint64_t words[2] = {static_cast<std::uint64_t>(bits),
                                  static_cast<std::uint64_t>(bits >> 64)};
  mpz_import(out.get_mpz_t(), 2, -1, sizeof words[0], 0, 0, words);
  if (value < 0) mpz_neg(out.get_mpz_t(), out.get_mpz_t());
}

std::vector<mpz_class> to_mpz(const std::vector<Int128>& values) {
  std::vector<mpz_class> out(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    assign(out[i], values[i]);
  return out;
}

bool fits(const mpz_class& x, Int128* out) {
  static_assert(sizeof(long) <= sizeof(std::int64_t), "long wider than 64 bits");
  if (!mpz_fits_slong_p(x.get_mpz_t())) return false;
  *out = mpz_get_si(x.get_mpz_t());
  return true;
}

int sign(Int128 x) {
  return (x > 0) - (x < 0);
}

// The dialogue's answer (see solve_two_unknowns() on the GMP path, which
// reads the same from mpz_gcdext()); here the sequence itself is run.
// |b/g|, |a/g|, the cofactors and c/gcd are at most 2^63, so every product
// fits 128 bits.
void solve_two_unknowns(Int128 a, Int128 b, Int128 c, LinearSolution* out) {
  const Cofactors e = cofactors(magnitude(a), magnitude(b));
  const Int128 gcd = e.gcd;
  out->gcd = static_cast<unsigned long>(e.gcd);
  if (c % gcd != 0) return;
  const Int128 multiple = c / gcd;
  Int128 g = (e.even ? sign(a) : sign(b)) * gcd;
  // The dialogue's gcd runs the sequence of (larger, smaller); the two
  // differ only for b = -a > 0.
  if (b > 0 && a == -b) g = a;
  out->solvable = true;
  out->particular.resize(2);
  assign(out->particular[0], sign(a) * e.s * multiple);
  assign(out->particular[1], sign(b) * e.t * multiple);
  out->basis.resize(1);
  out->basis[0].resize(2);
  assign(out->basis[0][0], b / g);
  assign(out->basis[0][1], -(a / g));
}

}  // namespace

// For g > 0: the sequence of (g, |a|) gives s*g + t*|a|.
Bezout<Int128> bezout(Int128 g, Int128 a) {
  const Cofactors e = cofactors(magnitude(g), magnitude(a));
  return {e.gcd, e.s, a < 0 ? -e.t : e.t};
}

bool solve_linear_machine(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          LinearSolution* out) {
  std::vector<Int128> a(coefficients.size());
  Int128 rhs = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!fits(coefficients[i], &a[i])) return false;
  }
  if (!fits(c, &rhs)) return false;
  if (solve_degenerate(coefficients, c, out)) return true;

  LinearSolution solution;
  if (a.size() == 2) {
    solve_two_unknowns(a[0], a[1], rhs, &solution);
  } else {
    const EchelonSolution<Int128> echelon = solve_echelon(a, rhs);
    solution.solvable = echelon.solvable;
    assign(solution.gcd, echelon.gcd);
    solution.particular = to_mpz(echelon.particular);
    solution.basis.reserve(echelon.basis.size());
    for (const std::vector<Int128>& v : echelon.basis)
      solution.basis.push_back(to_mpz(v));
  }
  *out = std::move(solution);
  return true;
}

}  // namespace solver::general_internal
