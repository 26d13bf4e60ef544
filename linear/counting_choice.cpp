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

namespace ldesolve::linear::counting_internal {
namespace {

// Rough costs in nanoseconds, measured on the benchmarks: what matters is
// their order of magnitude, as the ways differ by many.
constexpr double kClosedFormCost = 300;
constexpr double kFloorSumCost = 3000;
constexpr double kStepCost = 1;          // one coefficient at one value, on machine integers
constexpr double kWaveStepCost = 3;      // one residue of one wave through one shift, one prime
constexpr double kWavePrimeCost = 1000;  // the tables of one prime
constexpr double kWaveTableCost = 20;    // one entry of the tables, of n^2
constexpr double kWaveSeriesCost = 4;    // one product of the polynomial part's series, of n^3
constexpr double kWaveGroupCost = 300;   // the polynomial part of one wave, for one prime
constexpr double kWaveFixedCost = 2000;  // the waves' groups, once
constexpr double kWaveBits = 30.9;       // of each prime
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

// The coefficients as the estimates see them: a[0..n) of the increasing
// coefficients is the equation costed, so that splitting off the largest
// leaves a prefix.
struct Estimate {
  std::vector<double> a;
  std::vector<double> period;  // period[k]: lcm of a[0..k], kNever beyond kMaxPeriod
  double c;
};

// The waves' cost for a[0..n): the primes that the bound of the count
// (see count_bound() in counting_waves.cpp) takes, times the steps over
// the residues of the waves; and the trial divisions that factor the
// coefficients. The steps are counted only where the waves might be
// cheapest, as at least the residues of each coefficient once.
double wave_cost(const Estimate& e, const std::vector<mpz_class>& a, std::size_t n, double best) {
  double bits = 0;
  double residues = 0;
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) bits += std::log2(e.c / e.a[i] + 1);
    residues += e.a[i];
    largest = std::max(largest, e.a[i]);
  }
  const double size = static_cast<double>(n);
  if (largest > static_cast<double>(kMaxWaveCoefficient) ||
      largest * size > static_cast<double>(kMaxRingEntries))
    return kNever;
  const double primes = std::floor(bits / kWaveBits) + 1;
  const double fixed = kWaveFixedCost + size * std::sqrt(largest);
  const double per_prime = kWavePrimeCost + size * size * (kWaveTableCost + size * kWaveSeriesCost);
  if (fixed + primes * (per_prime + kWaveStepCost * residues * size) >= best) return kNever;
  const WaveWork work =
      wave_work(std::vector<mpz_class>(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n)));
  if (!work.possible) return kNever;
  return fixed + primes * (per_prime + work.groups * kWaveGroupCost + work.steps * kWaveStepCost);
}

// The dynamic program's cost for a[0..n) up to `last`, kNever when it
// refuses. log2 of the bound on its values (see count_bound() in
// counting_dynamic.cpp) sets the width of its integers.
double program_cost(const Estimate& e, std::size_t n, double last) {
  double entries = 0;
  double bits = 0;
  for (std::size_t i = 0; i < n; ++i) {
    entries += std::min(e.a[i], last + 1);
    if (i > 0) bits += std::log2(last / e.a[i] + 1);
  }
  if (entries > static_cast<double>(kMaxRingEntries) || last > std::ldexp(1.0, 62)) return kNever;
  return static_cast<double>(n) * (last + 1) * kStepCost * arithmetic_factor(bits);
}

// The least estimated cost of counting a[0..n) for c, and the way that has
// it.
double cheapest(const Estimate& e, const std::vector<mpz_class>& a, std::size_t n, Method* method) {
  // Splitting is always possible, if at no bounded cost.
  *method = n <= 2 ? Method::kClosedForm : n == 3 ? Method::kFloorSums : Method::kSplitting;
  double best = n <= 2 ? kClosedFormCost : n == 3 ? kFloorSumCost : kNever;
  const double program = program_cost(e, n, e.c);
  if (program < best) {
    best = program;
    *method = Method::kDynamicProgram;
  }
  if (n <= 3) return best;

  const double period = e.period[n - 1];
  if (period != kNever) {
    const double last = std::min(e.c, std::fmod(e.c, period) + static_cast<double>(n - 1) * period);
    const double cost = program_cost(e, n, last) +
                        static_cast<double>(n) * static_cast<double>(n) * kClosedFormCost;
    if (cost < best) {
      best = cost;
      *method = Method::kQuasiPolynomial;
    }
  }
  const double waves = wave_cost(e, a, n, best);
  if (waves < best) {
    best = waves;
    *method = Method::kWaves;
  }
  Method ignored = Method::kClosedForm;
  const double split = (e.c / e.a[n - 1] + 1) * cheapest(e, a, n - 1, &ignored);
  if (split < best) {
    best = split;
    *method = Method::kSplitting;
  }
  return best;
}

Estimate estimate(const std::vector<mpz_class>& a, const mpz_class& c) {
  Estimate e;
  e.c = approximate(c);
  mpz_class period = 1;
  for (const mpz_class& x : a) {
    e.a.push_back(approximate(x));
    if (period <= kMaxPeriod) mpz_lcm(period.get_mpz_t(), period.get_mpz_t(), x.get_mpz_t());
    e.period.push_back(period <= kMaxPeriod ? period.get_d() : kNever);
  }
  return e;
}

}  // namespace

Method choose_method(const std::vector<mpz_class>& a, const mpz_class& c) {
  const Estimate e = estimate(a, c);
  Method method = Method::kClosedForm;
  if (!a.empty()) cheapest(e, a, a.size(), &method);
  return method;
}

bool reduce(std::vector<mpz_class>* a, mpz_class* c, mpz_class* count) {
  *count = 0;
  if (sgn(*c) < 0) return false;
  a->erase(std::remove_if(a->begin(), a->end(), [&](const mpz_class& x) { return x > *c; }),
           a->end());
  if (a->empty()) {
    *count = sgn(*c) == 0 ? 1 : 0;
    return false;
  }
  mpz_class g = 0;
  for (const mpz_class& x : *a)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
  if (!mpz_divisible_p(c->get_mpz_t(), g.get_mpz_t())) return false;
  if (g != 1) {
    for (mpz_class& x : *a)
      mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
    mpz_divexact(c->get_mpz_t(), c->get_mpz_t(), g.get_mpz_t());
  }
  std::sort(a->begin(), a->end());
  if (a->size() == 1) {
    *count = 1;
    return false;
  }
  return true;
}

double reduced_cost(std::vector<mpz_class> a, mpz_class c) {
  mpz_class count;
  if (!reduce(&a, &c, &count)) return 0;
  Estimate e = estimate(a, c);
  Method method = Method::kClosedForm;
  return cheapest(e, a, a.size(), &method);
}

mpz_class count_reduced(std::vector<mpz_class> a, mpz_class c, const Progress& progress) {
  mpz_class count;
  if (!reduce(&a, &c, &count)) return count;
  switch (choose_method(a, c)) {
    case Method::kClosedForm: return a.size() == 1 ? mpz_class(1) : count_two(a[0], a[1], c);
    case Method::kFloorSums: return count_three(a[0], a[1], a[2], c);
    case Method::kQuasiPolynomial: return count_by_quasi_polynomial(a, c, progress);
    case Method::kWaves: return count_by_waves(a, c, progress);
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

}  // namespace ldesolve::linear::counting_internal
