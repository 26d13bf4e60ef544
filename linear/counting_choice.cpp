// Which way to count an equation with positive coefficients, by an
// estimate of each way's cost, and the count by splitting off the unknown
// of the largest coefficient.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "linear/counting.h"
#include "linear/counting_internal.h"

namespace solver::counting_internal {
namespace {

// Rough costs in nanoseconds, measured on the benchmarks: what matters is
// their order of magnitude, as the ways differ by many.
constexpr double kClosedFormCost = 300;
constexpr double kFloorSumCost = 3000;
constexpr double kStepCost = 1;  // one coefficient at one value, on machine integers
constexpr double kNever = std::numeric_limits<double>::infinity();

double approximate(const mpz_class& x) {
  return mpz_sizeinbase(x.get_mpz_t(), 2) > 1000 ? kNever : x.get_d();
}

// How much dearer the program's arithmetic is than machine integers, for
// counts of about `bits` bits.
double arithmetic_factor(double bits) {
  if (bits <= 64) return 1;
  if (bits <= 128) return 2;
  return 8 + bits / 32;
}

// log2 of count_bound() in counting_dynamic.cpp, for a run up to `last`.
double bound_bits(const std::vector<mpz_class>& a, double last) {
  double bits = 0;
  for (std::size_t i = 1; i < a.size(); ++i)
    bits += std::log2(last / approximate(a[i]) + 1);
  return bits;
}

// The dynamic program's cost up to `last`, kNever when it refuses.
double program_cost(const std::vector<mpz_class>& a, double last) {
  double entries = 0;
  for (const mpz_class& x : a)
    entries += approximate(x);
  if (entries > static_cast<double>(kMaxRingEntries) || last > std::ldexp(1.0, 62)) return kNever;
  return static_cast<double>(a.size()) * (last + 1) * kStepCost *
         arithmetic_factor(bound_bits(a, last));
}

// The least estimated cost of counting a (increasing, all <= c) for c, and
// the way that has it.
double cheapest(const std::vector<mpz_class>& a, const mpz_class& c, Method* method) {
  const std::size_t n = a.size();
  if (n <= 2) {
    *method = Method::kClosedForm;
    return kClosedFormCost;
  }
  if (n == 3) {
    *method = Method::kFloorSums;
    return kFloorSumCost;
  }
  const double value = approximate(c);
  *method = Method::kDynamicProgram;
  double best = program_cost(a, value);

  mpz_class period = 1;
  for (const mpz_class& x : a) {
    mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), x.get_mpz_t());
    if (period > kMaxPeriod) break;
  }
  if (period <= kMaxPeriod) {
    const double l = period.get_d();
    const double last = std::min(value, std::fmod(value, l) + static_cast<double>(n - 1) * l);
    const double cost = program_cost(a, last) + static_cast<double>(n * n) * kClosedFormCost;
    if (cost < best) {
      best = cost;
      *method = Method::kQuasiPolynomial;
    }
  }

  std::vector<mpz_class> rest(a.begin(), a.end() - 1);
  Method ignored = Method::kClosedForm;
  const double split = (value / approximate(a.back()) + 1) * cheapest(rest, c, &ignored);
  if (split < best) {
    best = split;
    *method = Method::kSplitting;
  }
  return best;
}

}  // namespace

Method choose_method(const std::vector<mpz_class>& a, const mpz_class& c) {
  Method method = Method::kClosedForm;
  cheapest(a, c, &method);
  return method;
}

mpz_class count_reduced(std::vector<mpz_class> a, mpz_class c, const Progress& progress) {
  if (sgn(c) < 0) return 0;
  a.erase(std::remove_if(a.begin(), a.end(), [&](const mpz_class& x) { return x > c; }), a.end());
  if (a.empty()) return sgn(c) == 0 ? 1 : 0;
  mpz_class g = 0;
  for (const mpz_class& x : a)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
  if (!mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t())) return 0;
  if (g != 1) {
    for (mpz_class& x : a)
      mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
    mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
  }
  std::sort(a.begin(), a.end());

  switch (choose_method(a, c)) {
    case Method::kClosedForm: return a.size() == 1 ? mpz_class(1) : count_two(a[0], a[1], c);
    case Method::kFloorSums: return count_three(a[0], a[1], a[2], c);
    case Method::kQuasiPolynomial: return count_by_quasi_polynomial(a, c, progress);
    case Method::kDynamicProgram: return count_by_dynamic_program(a, c, progress);
    case Method::kSplitting: break;
  }
  return count_by_splitting(a, c, progress);
}

// The count is the sum, over x = 0 .. c/a_max for the unknown of the
// largest coefficient, of the count of the others for c - a_max*x.
mpz_class count_by_splitting(const std::vector<mpz_class>& a_in, const mpz_class& c,
                             const Progress& progress) {
  if (sgn(c) < 0) return 0;
  if (a_in.empty()) return sgn(c) == 0 ? 1 : 0;
  std::vector<mpz_class> a = a_in;
  std::sort(a.begin(), a.end());
  const mpz_class largest = a.back();
  a.pop_back();

  const mpz_class top = c / largest;
  const double parts = approximate(top) + 1;
  double done = 0;  // the parts counted, as progress sees them
  Progress inner = nullptr;
  if (progress) {
    inner = [&](double fraction) { return progress(std::min(1.0, (done + fraction) / parts)); };
  }
  mpz_class sum = 0;
  mpz_class rest = c;
  for (mpz_class x = 0; x <= top; ++x) {
    sum += count_reduced(a, rest, inner);
    rest -= largest;
    done += 1;
    if (progress && !progress(std::min(1.0, done / parts))) throw Cancelled();
  }
  return sum;
}

}  // namespace solver::counting_internal
