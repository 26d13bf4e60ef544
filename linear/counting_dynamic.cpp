// The counts by dynamic program: over every value up to c, and at the few
// values from which the quasi-polynomial's constituent for c is
// interpolated.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "linear/counting.h"
#include "linear/counting_internal.h"
#include "wide/gmp.h"
#include "wide/int128.h"

namespace ldesolve::linear::counting_internal {
namespace {

// The program reports its progress after every 2^16 values.
constexpr std::uint64_t kReportMask = (std::uint64_t{1} << 16) - 1;
// The largest value the program runs to.
constexpr std::uint64_t kMaxValue = std::uint64_t{1} << 62;

// The values of the program, of stated width on every target.
using Wide = wide::UInt128;

mpz_class to_mpz(std::uint64_t x) {
  return wide::to_mpz(x);
}

mpz_class to_mpz(Wide x) {
  return wide::to_mpz(x);
}

const mpz_class& to_mpz(const mpz_class& x) {
  return x;
}

// f_n at each of `points` (increasing), where f_i(v) is the number of
// x >= 0 with a_1*x_1 + ... + a_i*x_i = v, from
//   f_i(v) = f_{i-1}(v) + f_i(v - a_i),   f_0(v) = [v = 0],
// run for v = 0, 1, ... with, for each i, a ring of the last a_i values of
// f_i: the slot that is read for f_i(v - a_i) is the one that f_i(v)
// replaces. T must hold every f_i(v) on the way.
template <typename T>
std::vector<mpz_class> values_at(const std::vector<std::uint64_t>& a,
                                 const std::vector<std::uint64_t>& points,
                                 const Progress& progress) {
  const std::size_t n = a.size();
  std::vector<std::size_t> begin(n);
  std::vector<std::size_t> end(n);
  std::size_t total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    begin[i] = total;
    total += static_cast<std::size_t>(a[i]);
    end[i] = total;
  }
  std::vector<std::size_t> slot = begin;
  std::vector<T> ring(total, T(0));
  const T one(1);
  const T zero(0);

  std::vector<mpz_class> values;
  values.reserve(points.size());
  std::size_t next_point = 0;
  const std::uint64_t last = points.back();
  for (std::uint64_t v = 0;; ++v) {
    const T* below = v == 0 ? &one : &zero;
    for (std::size_t i = 0; i < n; ++i) {
      T& f = ring[slot[i]];
      f += *below;
      below = &f;
      if (++slot[i] == end[i]) slot[i] = begin[i];
    }
    while (next_point < points.size() && points[next_point] == v) {
      values.push_back(to_mpz(*below));
      ++next_point;
    }
    if (v == last) return values;
    if ((v & kReportMask) == kReportMask && progress &&
        !progress(static_cast<double>(v) / static_cast<double>(last))) {
      throw Cancelled();
    }
  }
}

// Every f_i(v) for v <= last is at most the product of last/a_j + 1 over
// the coefficients but the smallest: the other unknowns fix its own.
mpz_class count_bound(std::vector<std::uint64_t> a, std::uint64_t last) {
  std::sort(a.begin(), a.end());
  mpz_class bound = 1;
  for (std::size_t i = 1; i < a.size(); ++i)
    bound *= to_mpz(last / a[i] + 1);
  return bound;
}

// values_at() on the narrowest integers that hold its values, for the
// coefficients up to points.back() (those above it only add empty rings).
std::vector<mpz_class> dynamic_values(const std::vector<mpz_class>& coefficients,
                                      const std::vector<std::uint64_t>& points,
                                      const Progress& progress) {
  std::vector<std::uint64_t> a;
  a.reserve(coefficients.size());
  std::uint64_t entries = 0;
  for (const mpz_class& x : coefficients) {
    std::uint64_t value = 0;
    if (!wide::get_if_fits(x, &value) || value > points.back()) continue;
    a.push_back(value);
    entries += value;
    if (entries > kMaxRingEntries) {
      throw std::length_error("the dynamic program's rings would hold more than 2^26 values");
    }
  }
  if (a.empty()) {
    std::vector<mpz_class> values;
    values.reserve(points.size());
    for (std::uint64_t v : points)
      values.emplace_back(v == 0 ? 1 : 0);
    return values;
  }
  const std::size_t bits = mpz_sizeinbase(count_bound(a, points.back()).get_mpz_t(), 2);
  if (bits <= 64) return values_at<std::uint64_t>(a, points, progress);
  if (bits <= 128) return values_at<Wide>(a, points, progress);
  return values_at<mpz_class>(a, points, progress);
}

// The counts of unknowns below go to GMP's unsigned long calls as they are.
static_assert(sizeof(unsigned long) >= sizeof(std::size_t), "a size fits an unsigned long");

// P(k) for the polynomial P of degree < n with P(j) = values[j] for
// j = 0 .. n-1, by Lagrange's formula. The denominator of the j-th basis
// polynomial is the product of (j - m) over m != j, that is
// (-1)^(n-1-j) j! (n-1-j)!; over the common denominator (n-1)! it leaves
//   P(k) = sum_j (-1)^(n-1-j) C(n-1, j) P(j) prod_{m != j} (k - m) / (n-1)!,
// which divides exactly.
mpz_class interpolate(const std::vector<mpz_class>& values, const mpz_class& k) {
  const std::size_t n = values.size();
  std::vector<mpz_class> after(n);  // after[j]: the product of (k - m) over m > j
  after[n - 1] = 1;
  for (std::size_t j = n - 1; j > 0; --j)
    after[j - 1] = after[j] * (k - static_cast<unsigned long>(j));
  mpz_class before = 1;    // the product of (k - m) over m < j
  mpz_class binomial = 1;  // C(n-1, j)
  mpz_class sum = 0;
  mpz_class term;
  for (std::size_t j = 0; j < n; ++j) {
    term = values[j] * binomial * before * after[j];
    if ((n - 1 - j) % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
    before *= k - static_cast<unsigned long>(j);
    binomial *= static_cast<unsigned long>(n - 1 - j);
    mpz_divexact_ui(binomial.get_mpz_t(), binomial.get_mpz_t(), static_cast<unsigned long>(j + 1));
  }
  mpz_class factorial;
  mpz_fac_ui(factorial.get_mpz_t(), static_cast<unsigned long>(n - 1));
  mpz_divexact(sum.get_mpz_t(), sum.get_mpz_t(), factorial.get_mpz_t());
  return sum;
}

}  // namespace

mpz_class count_by_dynamic_program(const std::vector<mpz_class>& a, const mpz_class& c,
                                   const Progress& progress) {
  if (sgn(c) < 0) return 0;
  std::uint64_t last = 0;
  if (!wide::get_if_fits(c, &last) || last > kMaxValue)
    throw std::length_error("the dynamic program runs to 2^62 at most");
  if (last == 0) return 1;
  return dynamic_values(a, {last}, progress)[0];
}

// For c = r + k*L with 0 <= r < L, the count is a polynomial P_r(k) of
// degree < n for every k >= 0 (it agrees with the quasi-polynomial for all
// c > -(a_1 + ... + a_n)), so its values at r, r + L, ..., r + (n-1)*L fix
// it.
mpz_class count_by_quasi_polynomial(const std::vector<mpz_class>& a, const mpz_class& c,
                                    const Progress& progress) {
  if (sgn(c) < 0) return 0;
  if (a.empty()) return sgn(c) == 0 ? 1 : 0;
  mpz_class period = 1;
  for (const mpz_class& x : a)
    mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), x.get_mpz_t());
  if (period > kMaxPeriod) throw std::logic_error("the period is beyond kMaxPeriod");
  mpz_class k;
  mpz_class r;
  mpz_fdiv_qr(k.get_mpz_t(), r.get_mpz_t(), c.get_mpz_t(), period.get_mpz_t());

  const std::size_t n = a.size();
  const bool known = k < static_cast<unsigned long>(n);
  const std::size_t points = known ? k.get_ui() + 1 : n;
  // r < period <= kMaxPeriod, within any long; the points are not: with
  // n above 4294, (n-1) * period may pass 2^32.
  const std::uint64_t residue = r.get_ui();
  const std::uint64_t step = period.get_ui();
  std::vector<std::uint64_t> at;
  for (std::uint64_t j = 0; j < points; ++j)
    at.push_back(residue + j * step);
  const std::vector<mpz_class> values = dynamic_values(a, at, progress);
  return known ? values.back() : interpolate(values, k);
}

}  // namespace ldesolve::linear::counting_internal
