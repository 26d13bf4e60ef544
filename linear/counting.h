// Non-negative (or positive) integer solutions of one linear equation
// a1*x1 + ... + an*xn = c, with integers of any size: how many there are,
// each of them in lexicographic order, and the Frobenius number.
#ifndef LDESOLVE_LINEAR_COUNTING_H
#define LDESOLVE_LINEAR_COUNTING_H

#include <gmpxx.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

namespace ldesolve::linear {

// Which solutions are wanted: every xi >= 0, or every xi >= 1. The second
// is the first for c - (a1 + ... + an), each xi one more: so a positive
// count, listing or reason below is that of the shifted equation.
enum class Domain { kNonnegative, kPositive };

// Whether a set of solutions is infinite and why, as data for a message.
// A solution set of the domain is infinite exactly when it is not empty
// and some non-zero x >= 0 has a . x = 0, that is when some coefficient is
// 0 or two have opposite signs.
struct Infinitude {
  enum Reason {
    kFinite,
    kZeroCoefficient,  // x[index] is free: its coefficient is 0
    kOppositeSigns,    // a[index] > 0 > a[other]: x[index] and x[other] grow together
  };
  Reason reason = kFinite;
  std::size_t index = 0;  // the unknown with coefficient 0, or one with a positive coefficient
  std::size_t other = 0;  // kOppositeSigns: one with a negative coefficient
  bool infinite() const { return reason != kFinite; }
};

// Called now and then during a long computation with the fraction of it
// done (0 to 1, never decreasing); returning false stops it, which then
// throws Cancelled. An empty function is never called.
using Progress = std::function<bool(double done)>;

// What a computation stopped by its Progress throws.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("cancelled") {}
};

// What count_nonnegative(), count_positive() and SolutionEnumerator throw
// for an infinite set, with the reason as data.
class InfinitelyMany : public std::domain_error {
 public:
  explicit InfinitelyMany(const Infinitude& why);
  const Infinitude& why() const { return why_; }

 private:
  Infinitude why_;
};

// The number of solutions in the domain, or why there are infinitely
// many (count is then 0).
struct SolutionCount {
  mpz_class count;
  Infinitude infinitude;
  bool infinite() const { return infinitude.infinite(); }
};

// The largest period for which count_solutions() uses the quasi-polynomial.
constexpr unsigned long kMaxPeriod = 1000000;

// Counts the solutions of coefficients . x = c in the domain. Exact for
// integers of any size; writes nothing anywhere.
//
// Coefficients of opposite signs: infinitely many when the gcd of the
// non-zero ones divides c, else none. Otherwise (after negating the
// equation if they are all negative) the positive ones are counted, after
// dividing by their gcd and dropping those above c, whose unknowns must be
// 0; a zero coefficient then makes a non-zero count infinite. With n the
// number of positive coefficients left and L their lcm, whichever of these
// applies and has the least cost estimated from n, c and L:
//   - n <= 2, a closed form (for two, coprime a and b: the x = x0 + k*b in
//     [0, c/a] with x0 = c/a mod b): one extended gcd;
//   - n = 3, the lattice points of a triangle, as floor sums: the count of
//     a*x + b*y = m is m/(a*b) - {m*b'/a} - {m*a'/b} + 1 (a', b' inverses
//     mod b, a), summed over the arithmetic progression of z by
//     Euclid-like floor sums: O(log c) steps on numbers of O(log c) bits,
//     whatever the size of c;
//   - the quasi-polynomial (L <= kMaxPeriod): the count is, for each
//     residue r of c mod L, a polynomial in c of degree n - 1; its values
//     at r, r + L, ..., r + (n-1)*L come from the dynamic program below
//     and the polynomial is evaluated at c by exact Lagrange
//     interpolation: O(n^2 * L) time, O(n * max coefficient) memory,
//     independent of the size of c;
//   - the waves of the quasi-polynomial (coefficients up to 2^30): its
//     polynomial part, and for each order d > 1 of the roots of unity
//     among the poles of prod 1/(1 - t^a_i), a wave of period d found on
//     the residues mod d, from the coefficients that d divides, through
//     the inverse of x(c) -> x(c) - x(c - a_j) for each of the others;
//     all of it modulo primes below 2^31, as many as the count's size
//     takes, and the count by the Chinese remainder theorem: about
//     n * (sum of the divisors of the a_i) steps for each 31 bits of the
//     count, with rows of as many values, whatever the size of c;
//   - the dynamic program over 0..c (f_i(v) = f_{i-1}(v) + f_i(v - a_i),
//     with a ring of a_i values per unknown): O(n * c) time,
//     O(n * max coefficient) memory, on machine integers while a bound
//     of the count allows, else on GMP's; for c up to 2^62 and rings of
//     2^26 values in all;
//   - summing over the unknown of the largest coefficient the count of
//     the others, recursively: (c/a_max + 1) times their cost.
// `progress`, if given, is called during the last four.
SolutionCount count_solutions(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                              Domain domain = Domain::kNonnegative,
                              const Progress& progress = nullptr);

// About how many seconds count_solutions() takes for these arguments: the
// estimate of cost by which it chooses its way, right to within a factor
// of a few (more where it splits), for a front end to say that a count
// will be long. 0 when the answer takes no counting.
double estimated_count_seconds(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                               Domain domain = Domain::kNonnegative);

// The number of solutions with every xi >= 0 (count_solutions() for that
// domain); throws InfinitelyMany when there are infinitely many.
mpz_class count_nonnegative(const std::vector<mpz_class>& coefficients, const mpz_class& c);

// The same with every xi >= 1.
mpz_class count_positive(const std::vector<mpz_class>& coefficients, const mpz_class& c);

// Whether the solutions in the domain are infinitely many, and why. Takes
// no time unless a coefficient is 0 and the others share a sign: then it
// looks for one solution of the others, as SolutionEnumerator does.
Infinitude find_infinitude(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                           Domain domain = Domain::kNonnegative);

// find_infinitude(coefficients, c).infinite().
bool has_infinitely_many_nonnegative(const std::vector<mpz_class>& coefficients,
                                     const mpz_class& c);

// The solutions in the domain one at a time, in increasing lexicographic
// order (x1 first), in O(n) integers of memory whatever their number:
//
//   linear::SolutionEnumerator e({6, 9, 20}, 100);
//   while (e.next()) use(e.solution());
//
// Each unknown but the last two runs through the arithmetic progression
// that keeps the rest divisible by the gcd of the coefficients after it;
// the last two are the two-unknown solutions, stepped through without a
// division. So a call costs O(n) additions on average while the remainder
// left for the last unknowns is beyond their Frobenius number; below it a
// call may pass over values that lead to no solution.
class SolutionEnumerator {
 public:
  // Throws InfinitelyMany when the solutions are infinitely many (finding
  // that out as find_infinitude() does).
  SolutionEnumerator(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                     Domain domain = Domain::kNonnegative);

  // Moves to the next solution; false once there is none left (then
  // solution() is no longer meaningful, and next() stays false).
  bool next();

  // The current solution, one value per coefficient, in their order.
  const std::vector<mpz_class>& solution() const { return solution_; }

 private:
  bool search(std::size_t level, bool fresh);
  void publish();

  enum class State { kStart, kRunning, kDone };
  State state_ = State::kStart;
  bool shift_ = false;              // the positive domain: each value shown one more
  std::vector<std::size_t> place_;  // where each unknown searched goes in solution_
  std::vector<mpz_class> a_;        // their coefficients, positive
  std::vector<mpz_class> gcd_;      // gcd_[k]: of a_[k], a_[k+1], ...
  std::vector<mpz_class> step_;     // how far x_[k] moves at a time: gcd_[k+1] / gcd_[k]
  std::vector<mpz_class> inverse_;  // (a_[k] / gcd_[k])^-1 mod step_[k]
  std::vector<mpz_class> stride_;   // a_[k] * step_[k]
  mpz_class drop_;                  // how far the last unknown falls as the one before moves
  std::vector<mpz_class> x_;
  std::vector<mpz_class> rest_;  // rest_[k]: c minus the terms before k
  std::vector<mpz_class> solution_;
  mpz_class scratch_;
};

// The Frobenius number of positive coefficients with gcd 1: the largest
// integer that is not a non-negative combination of them (-1 when every
// integer >= 0 is, as when a coefficient is 1). ldesolve's answer for
// {6, 9, 20} is 43.
//
// Two coefficients: a*b - a - b, for any size. More: shortest paths over
// the residues modulo the smallest coefficient m (for each residue, the
// least representable number in it; the answer is the largest, minus m),
// each further coefficient added by walking the cycles it makes among the
// residues: O(n * m) time, O(m) memory, on machine integers when m times
// the largest coefficient fits 64 bits, else on GMP's. `progress`, if
// given, is called as for count_solutions().
//
// Throws std::invalid_argument, saying why, when there is no coefficient,
// a coefficient is <= 0, or their gcd is above 1 (then infinitely many
// integers are not combinations); std::length_error when m is above
// kMaxFrobeniusModulus, whose table of residues would not fit in memory.
mpz_class frobenius_number(const std::vector<mpz_class>& coefficients,
                           const Progress& progress = nullptr);

// The largest smallest coefficient frobenius_number() takes beside
// others: its residue table is 8 bytes an entry, 512 MiB at most.
constexpr unsigned long kMaxFrobeniusModulus = 1UL << 26;

}  // namespace ldesolve::linear

// The former names, for code written against them.
#include "linear/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_LINEAR_COUNTING_H
