// Internals of the counting (not installed): each way of counting the
// non-negative solutions of an equation with positive coefficients, so that
// the tests can hold one against another, and the choice between them.
#ifndef LDESOLVE_LINEAR_COUNTING_INTERNAL_H
#define LDESOLVE_LINEAR_COUNTING_INTERNAL_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/counting.h"

namespace ldesolve::linear::counting_internal {

// An equation of the domain, reduced to one over x >= 0 whose coefficients
// share a sign: c shifted for the positive domain, and the equation negated
// when every coefficient is negative.
struct Prepared {
  Infinitude infinitude;            // kOppositeSigns, when the signs alone decide it
  bool empty = false;               // no solution, whatever the rest
  std::vector<std::size_t> zero;    // the unknowns of coefficient 0
  std::vector<std::size_t> others;  // the unknowns of the other coefficients, in order
  std::vector<mpz_class> positive;  // their coefficients, made positive
  mpz_class c;                      // the right-hand side to count for
};
Prepared prepare(const std::vector<mpz_class>& coefficients, const mpz_class& c, Domain domain);

// The sum of floor((a*i + b) / m) over i = 0 .. n-1, for n >= 0, m > 0 and
// any a and b, in O(log m + log a) steps.
mpz_class floor_sum(const mpz_class& n, const mpz_class& m, const mpz_class& a, const mpz_class& b);

// The ways of counting x >= 0 with a . x = c, for positive coefficients
// and any c (none when c < 0). Each is exact wherever it is called; they
// differ in cost only.

// a*x + b*y = c, closed form.
mpz_class count_two(const mpz_class& a, const mpz_class& b, const mpz_class& c);

// p*x + q*y + r*z = c, by floor sums.
mpz_class count_three(const mpz_class& p, const mpz_class& q, const mpz_class& r,
                      const mpz_class& c);

// By the dynamic program over 0..c. Throws std::length_error when c is
// beyond 2^62 or the rings would hold more than kMaxRingEntries values.
mpz_class count_by_dynamic_program(const std::vector<mpz_class>& a, const mpz_class& c,
                                   const Progress& progress);

// By the quasi-polynomial's constituent for c mod lcm(a), which must be at
// most kMaxPeriod.
mpz_class count_by_quasi_polynomial(const std::vector<mpz_class>& a, const mpz_class& c,
                                    const Progress& progress);

// By the waves of the quasi-polynomial: the polynomial part, and for each
// order d > 1 of the roots of unity among the poles (each divisor of a
// coefficient) a periodic wave worked out on the residues mod d, modulo
// enough primes below 2^31 for the Chinese remainder theorem to give the
// count. Time and memory grow with the coefficients, not with c: each
// wave costs m^2 * d steps for each coefficient that d does not divide (m
// those it divides), for each prime. Throws std::length_error for a
// coefficient above kMaxWaveCoefficient or rows of more than
// kMaxRingEntries values.
mpz_class count_by_waves(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                         const Progress& progress);

// The largest coefficient count_by_waves() takes.
constexpr unsigned long kMaxWaveCoefficient = 1UL << 30;

// What count_by_waves() would do for each prime: its waves and the steps
// over their residues; possible false when it would refuse.
struct WaveWork {
  bool possible = false;
  double groups = 0;
  double steps = 0;
};
WaveWork wave_work(const std::vector<mpz_class>& coefficients);

// By summing over the unknown of the largest coefficient the count of the
// others (by count_reduced()).
mpz_class count_by_splitting(const std::vector<mpz_class>& a, const mpz_class& c,
                             const Progress& progress);

// The cheapest of the above, after dividing by the gcd and dropping the
// coefficients above c.
mpz_class count_reduced(std::vector<mpz_class> a, mpz_class c, const Progress& progress);

// Divides a and c by the gcd of the coefficients up to c, drops those
// above c and sorts the rest; false when that leaves the count obvious,
// which is then *count.
bool reduce(std::vector<mpz_class>* a, mpz_class* c, mpz_class* count);

// count_reduced()'s estimate of its own cost, in nanoseconds.
double reduced_cost(std::vector<mpz_class> a, mpz_class c);

// How count_reduced() would count, for coefficients already reduced (gcd
// 1, none above c, sorted increasingly).
enum class Method {
  kClosedForm,
  kFloorSums,
  kQuasiPolynomial,
  kWaves,
  kDynamicProgram,
  kSplitting
};
Method choose_method(const std::vector<mpz_class>& a, const mpz_class& c);

// The most values the dynamic program keeps in its rings.
constexpr unsigned long kMaxRingEntries = 1UL << 26;

}  // namespace ldesolve::linear::counting_internal

#endif  // LDESOLVE_LINEAR_COUNTING_INTERNAL_H
