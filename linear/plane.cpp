// The plane lattice of one equation in three unknowns, reduced by Gauss'
// algorithm: exactly with GMP, or in 128-bit integers steered by long
// double estimates, both ending in the same canonical answer.
#include "linear/plane.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace ldesolve::linear {
namespace {

using I128 = wide::Int128;
template <typename Int>
using Vec = std::array<Int, 3>;

// ---- Exact steps, for 128-bit integers within the bounds below and for mpz_class.

I128 floor_div(I128 n, I128 d) {  // d > 0
  I128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}
mpz_class floor_div(const mpz_class& n, const mpz_class& d) {
  mpz_class q;
  mpz_fdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  return q;
}

// n/d rounded to the nearest integer, halves up (d > 0).
template <typename Int>
Int round_half_up(const Int& n, const Int& d) {
  const Int twice_n = n + n;
  const Int twice_d = d + d;
  return floor_div(Int(twice_n + d), twice_d);
}

template <typename Int>
Int dot(const Vec<Int>& u, const Vec<Int>& v) {
  Int sum = u[0] * v[0];
  sum += u[1] * v[1];
  sum += u[2] * v[2];
  return sum;
}

template <typename Int>
void subtract_multiple(Vec<Int>& v, const Int& q, const Vec<Int>& u) {
  for (std::size_t i = 0; i < 3; ++i)
    v[i] -= q * u[i];
}

// Lagrange's reduction of a basis of a plane lattice: ends with |r1| <= |r2|
// and <r1, r2>/|r1|^2 in [-1/2, 1/2).
template <typename Int>
void gauss(Vec<Int>& r1, Vec<Int>& r2) {
  Int n1 = dot(r1, r1);
  Int n2 = dot(r2, r2);
  for (;;) {
    if (n2 < n1) {
      std::swap(r1, r2);
      std::swap(n1, n2);
    }
    const Int q = round_half_up(dot(r1, r2), n1);
    if (q == 0) return;
    subtract_multiple(r2, q, r1);
    n2 = dot(r2, r2);
  }
}

template <typename Int>
void make_first_positive(Vec<Int>& v) {
  for (const Int& entry : v) {
    if (entry == 0) continue;
    if (entry < 0)
      for (Int& e : v)
        e = -e;
    return;
  }
}

template <typename Int>
bool lexicographically_greater(const Vec<Int>& u, const Vec<Int>& v) {
  for (std::size_t i = 0; i < 3; ++i)
    if (u[i] != v[i]) return u[i] > v[i];
  return false;
}

// From a Gauss-reduced basis (r1, r2), the canonical one. The vectors no
// longer than r2 are among +-r1, +-r2 and +-(r1 +- r2): a combination
// p*r1 + q*r2 with |q| >= 2, or q != 0 and |p| >= 2, is longer. So these
// four hold every shortest vector and every shortest one independent of
// it, and any two of those that are chosen form a basis.
template <typename Int>
void canonicalize(Vec<Int>& r1, Vec<Int>& r2) {
  std::array<Vec<Int>, 4> candidates{r1, r2, r1, r1};
  for (std::size_t i = 0; i < 3; ++i) {
    candidates[2][i] += r2[i];
    candidates[3][i] -= r2[i];
  }
  std::array<Int, 4> norms;
  for (std::size_t k = 0; k < 4; ++k) {
    make_first_positive(candidates[k]);
    norms[k] = dot(candidates[k], candidates[k]);
  }
  const auto better = [&](std::size_t k, std::size_t than) {
    return norms[k] < norms[than] ||
           (norms[k] == norms[than] && lexicographically_greater(candidates[k], candidates[than]));
  };
  std::size_t first = 0;
  for (std::size_t k = 1; k < 4; ++k)
    if (better(k, first)) first = k;
  std::size_t second = first == 0 ? 1 : 0;
  for (std::size_t k = 0; k < 4; ++k)
    if (k != first && better(k, second)) second = k;
  r1 = candidates[first];
  r2 = candidates[second];
}

// Nearest planes: x minus the combination of b2 that leaves its
// Gram-Schmidt coordinate along b2* in [-1/2, 1/2), then the same along b1.
template <typename Int>
void nearest_planes(const Vec<Int>& b1, const Vec<Int>& b2, Vec<Int>& x) {
  const Int b11 = dot(b1, b1);
  const Int b12 = dot(b1, b2);
  const Int b22 = dot(b2, b2);
  // c2 = <x, b2*>/|b2*|^2 with b2* = b2 - (b12/b11)*b1, multiplied through by b11.
  const Int numerator = dot(x, b2) * b11 - b12 * dot(x, b1);
  const Int denominator = b22 * b11 - b12 * b12;
  subtract_multiple(x, round_half_up(numerator, denominator), b2);
  subtract_multiple(x, round_half_up(dot(x, b1), b11), b1);
}

// ---- The machine path.

// The basis entries at which the exact steps start: every dot product,
// norm and rounding of theirs then fits in 127 bits (entries stay below
// 2^61 during the steps, and the particular solution below 2^63 + 2^62).
constexpr I128 kExactBasis = I128{1} << 59;
constexpr I128 kExactParticular = I128{1} << 63;
constexpr I128 kLargestStart = I128{1} << 120;
constexpr int kMaxApproximateSteps = 256;
// The relative error allowed for the last rounding's estimate: 2^7 units
// in the last place of long double, and never less than 2^-56, which
// x87's 64 bits give and wider ones keep.
constexpr long double kRelativeError =
    std::max(0x1p-56L, 128 * std::numeric_limits<long double>::epsilon());

I128 magnitude(I128 v) {
  return v < 0 ? -v : v;
}

bool below(const Vec<I128>& v, I128 bound) {
  return magnitude(v[0]) < bound && magnitude(v[1]) < bound && magnitude(v[2]) < bound;
}

// Estimates in double precision, with no library calls: the steps they
// steer are exact whatever their error, which only costs steps.
double estimate(I128 v) {
  const auto high = static_cast<std::int64_t>(v >> 64);
  const auto low = static_cast<std::uint64_t>(v);
  return static_cast<double>(high) * 0x1p64 + static_cast<double>(low);
}

// The nearest integer to an estimate below 2^62 in magnitude, which a
// long of 32 bits would not hold.
I128 nearest_integer(double value) {
  return static_cast<std::int64_t>(std::llrint(value));
}

// g = gcd(|p|, |q|) and u*p + v*q = g, for p, q not INT64_MIN and not
// both 0; |u| <= |q|/g and |v| <= |p|/g, so nothing overflows.
struct Bezout {
  std::int64_t g;
  std::int64_t u;
  std::int64_t v;
};
Bezout bezout(std::int64_t p, std::int64_t q) {
  std::int64_t r0 = p < 0 ? -p : p;
  std::int64_t r1 = q < 0 ? -q : q;
  std::int64_t s0 = 1;
  std::int64_t s1 = 0;
  std::int64_t t0 = 0;
  std::int64_t t1 = 1;
  while (r1 != 0) {
    const std::int64_t quotient = r0 / r1;
    r0 = std::exchange(r1, r0 - quotient * r1);
    s0 = std::exchange(s1, s0 - quotient * s1);
    t0 = std::exchange(t1, t0 - quotient * t1);
  }
  return {r0, p < 0 ? -s0 : s0, q < 0 ? -t0 : t0};
}

// x mod m in [0, m), m >= 1.
I128 residue(I128 x, I128 m) {
  const I128 r = x % m;
  return r < 0 ? r + m : r;
}

// The residue in (-m/2, m/2].
I128 centred(I128 r, I128 m) {
  return r > m / 2 ? r - m : r;
}

using Estimate = std::array<double, 3>;

Estimate estimate(const Vec<I128>& v) {
  return {estimate(v[0]), estimate(v[1]), estimate(v[2])};
}

double dot_estimate(const Estimate& u, const Estimate& v) {
  return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

// Gauss' reduction steered by estimates, then checked and finished
// exactly (usually in one step).
bool reduce_basis_fast(Vec<I128>& r1, Vec<I128>& r2) {
  Estimate e1 = estimate(r1);
  Estimate e2 = estimate(r2);
  double n1 = dot_estimate(e1, e1);
  double n2 = dot_estimate(e2, e2);
  for (int step = 0;; ++step) {
    if (step == kMaxApproximateSteps) return false;
    if (n2 < n1) {
      std::swap(r1, r2);
      std::swap(e1, e2);
      std::swap(n1, n2);
    }
    const double mu = dot_estimate(e1, e2) / n1;
    if (!(std::fabs(mu) < 0x1p62)) return false;
    const I128 q = nearest_integer(mu);
    if (q == 0) break;
    subtract_multiple(r2, q, r1);
    e2 = estimate(r2);
    n2 = dot_estimate(e2, e2);
  }
  // Still large once reduced: the lattice has long vectors, which the
  // exact steps could not hold.
  if (!below(r1, kExactBasis) || !below(r2, kExactBasis)) return false;
  gauss(r1, r2);
  canonicalize(r1, r2);
  return true;
}

// Nearest planes with estimates for the large steps; the last rounding
// along b2, which 128 bits cannot do exactly, only when the estimate in
// long double is far enough from a half for its error bound.
bool nearest_planes_fast(const Vec<I128>& b1, const Vec<I128>& b2, Vec<I128>& x) {
  const I128 b11 = dot(b1, b1);
  const I128 b12 = dot(b1, b2);
  const I128 b22 = dot(b2, b2);
  const double d11 = estimate(b11);
  const double d12 = estimate(b12);
  const double denominator = estimate(b22) * d11 - d12 * d12;
  const Estimate e1 = estimate(b1);
  const Estimate e2 = estimate(b2);
  bool settled = false;
  for (int step = 0; step < kMaxApproximateSteps && !settled; ++step) {
    const Estimate ex = estimate(x);
    const double c2 = (dot_estimate(ex, e2) * d11 - d12 * dot_estimate(ex, e1)) / denominator;
    if (!(std::fabs(c2) < 0x1p62)) return false;
    if (std::fabs(c2) >= 2) {
      subtract_multiple(x, nearest_integer(c2), b2);
      continue;
    }
    const double c1 = dot_estimate(ex, e1) / d11;
    if (!(std::fabs(c1) < 0x1p62)) return false;
    if (std::fabs(c1) >= 2) {
      subtract_multiple(x, nearest_integer(c1), b1);
      continue;
    }
    settled = true;
  }
  if (!settled || !below(x, kExactParticular)) return false;
  // <x, b1> and <x, b2> are exact here; their products with the norms are
  // not, and each of the few roundings errs by at most one unit in the
  // last place of long double (2^-63 of the magnitudes involved in x87's
  // 64 bits; 2^-52 where long double is a double, as on armhf).
  const auto l11 = static_cast<long double>(b11);
  const auto l12 = static_cast<long double>(b12);
  const auto l22 = static_cast<long double>(b22);
  const auto x1 = static_cast<long double>(dot(x, b1));
  const auto x2 = static_cast<long double>(dot(x, b2));
  const long double exact_denominator = l22 * l11 - l12 * l12;
  const long double c2 = (x2 * l11 - l12 * x1) / exact_denominator + 0.5L;
  const long double error =
      ((std::fabs(x2) * l11 + std::fabs(l12 * x1)) / exact_denominator + std::fabs(c2) + 1) *
      kRelativeError;
  const long double floor = std::floor(c2);
  const long double fraction = c2 - floor;
  if (fraction <= error || fraction >= 1 - error) return false;
  subtract_multiple(x, static_cast<I128>(static_cast<std::int64_t>(floor)), b2);
  subtract_multiple(x, round_half_up(dot(x, b1), b11), b1);
  return true;
}

}  // namespace

PlaneOutcome reduce_plane_fast(const std::array<std::int64_t, 3>& a, std::int64_t c,
                               Plane<wide::Int128>* plane, std::int64_t* gcd) {
  for (const std::int64_t v : {a[0], a[1], a[2], c})
    if (v == INT64_MIN) return PlaneOutcome::kUndecided;
  if (a[0] == 0 || a[1] == 0 || a[2] == 0) return PlaneOutcome::kUndecided;
  const Bezout first = bezout(a[0], a[1]);      // u*a1 + v*a2 = g12
  const Bezout second = bezout(first.g, a[2]);  // s*g12 + t*a3 = g
  const std::int64_t g = second.g;
  *gcd = g;
  if (c % g != 0) return PlaneOutcome::kUnsolvable;
  const I128 g12 = first.g;
  const I128 n = a[1] / first.g;
  const I128 m = magnitude(n);
  const I128 u = residue(first.u, m);
  // The kernel: (a2, -a1, 0)/g12, and the lift of (a3, -g12)/g from the
  // pair (g12, a3) to the pair (a1, a2) through u and v, whose first entry
  // is reduced modulo a2/g12 (the second then follows from the equation).
  Vec<I128>& r1 = plane->basis[0];
  Vec<I128>& r2 = plane->basis[1];
  r1 = {n, -(a[0] / first.g), 0};
  const I128 z = -(g12 / g);
  const I128 x = centred(residue(residue(a[2] / g, m) * u, m), m);
  r2 = {x, -(I128{a[0]} * x + I128{a[2]} * z) / a[1], z};
  // A particular solution: x3 makes c - a3*x3 a multiple of g12 (t is the
  // inverse of a3/g modulo g12/g), then x1 and x2 solve the pair.
  const I128 m2 = g12 / g;
  const I128 x3 = residue(residue(c / g, m2) * residue(second.v, m2), m2);
  const I128 rest = I128{c} - I128{a[2]} * x3;
  const I128 x1 = centred(residue(residue(rest / g12, m) * u, m), m);
  Vec<I128>& p = plane->particular;
  p = {x1, (rest - I128{a[0]} * x1) / a[1], x3};
  if (!below(p, kLargestStart)) return PlaneOutcome::kUndecided;
  if (!reduce_basis_fast(r1, r2)) return PlaneOutcome::kUndecided;
  if (!nearest_planes_fast(r1, r2, p)) return PlaneOutcome::kUndecided;
  return PlaneOutcome::kSolved;
}

void reduce_plane(Plane<mpz_class>* plane) {
  gauss(plane->basis[0], plane->basis[1]);
  canonicalize(plane->basis[0], plane->basis[1]);
  nearest_planes(plane->basis[0], plane->basis[1], plane->particular);
}

}  // namespace ldesolve::linear
