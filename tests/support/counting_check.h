// Oracles for the counting, with arithmetic of their own, shared by the
// tests and the fuzz target: the solutions in a box by brute force, the
// coefficients of the generating function by multiplying its factors, and
// the Frobenius number by a sieve.
#ifndef LDESOLVE_TESTS_COUNTING_CHECK_H
#define LDESOLVE_TESTS_COUNTING_CHECK_H

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "wide/gmp.h"

namespace counting_check {

using Vector = std::vector<mpz_class>;

inline Vector exact(const std::vector<std::int64_t>& x) {
  Vector v;
  for (const std::int64_t value : x)
    v.push_back(ldesolve::wide::to_mpz(value));
  return v;
}

// Every x with low <= x_i <= high and a . x = c, in lexicographic order:
// the last unknown, when its coefficient is not 0, is solved for rather
// than searched. On 64-bit words: a and c are small, and so is the box.
inline void solutions_in_box(const std::vector<std::int64_t>& a, std::int64_t c, std::int64_t low,
                             std::int64_t high, std::size_t level, std::vector<std::int64_t>* x,
                             std::vector<Vector>* out) {
  const std::size_t n = a.size();
  if (level + 1 == n && a[level] != 0) {
    if (c % a[level] != 0) return;
    const std::int64_t value = c / a[level];
    if (value < low || value > high) return;
    (*x)[level] = value;
    out->push_back(exact(*x));
    return;
  }
  for (std::int64_t v = low; v <= high; ++v) {
    (*x)[level] = v;
    const std::int64_t rest = c - a[level] * v;
    if (level + 1 == n) {
      if (rest == 0) out->push_back(exact(*x));
    } else {
      solutions_in_box(a, rest, low, high, level + 1, x, out);
    }
  }
}

inline std::vector<Vector> solutions_in_box(const Vector& a, const mpz_class& c, std::int64_t low,
                                            std::int64_t high) {
  std::vector<Vector> out;
  if (a.empty()) {
    if (c == 0) out.emplace_back();
    return out;
  }
  std::vector<std::int64_t> small;
  for (const mpz_class& x : a)
    small.push_back(ldesolve::wide::get<std::int64_t>(x));
  std::vector<std::int64_t> x(a.size());
  solutions_in_box(small, ldesolve::wide::get<std::int64_t>(c), low, high, 0, &x, &out);
  return out;
}

// The coefficients of t^0 .. t^top in the product of 1/(1 - t^a_i) over
// the (positive) coefficients: the number of x >= 0 with a . x = v for
// each v <= top. Each factor is the series 1 + t^a + t^2a + ..., and the
// product is the plain product of polynomials, truncated.
inline Vector generating_function(const Vector& a, std::size_t top) {
  Vector product(top + 1, 0);
  product[0] = 1;
  for (const mpz_class& coefficient : a) {
    const auto step = ldesolve::wide::get<std::size_t>(coefficient);
    Vector next(top + 1, 0);
    for (std::size_t i = 0; i <= top; ++i) {
      if (product[i] == 0) continue;
      for (std::size_t j = 0; i + j <= top; j += step)
        next[i + j] += product[i];
    }
    product = next;
  }
  return product;
}

// The largest number that is not a non-negative combination of the
// (positive, gcd 1) coefficients, -1 for none: every number from
// a_min * a_max on is one, so a sieve that far finds it.
inline std::int64_t frobenius_by_sieve(const std::vector<std::int64_t>& a) {
  std::int64_t smallest = a[0];
  std::int64_t largest = a[0];
  for (const std::int64_t x : a) {
    smallest = x < smallest ? x : smallest;
    largest = x > largest ? x : largest;
  }
  const std::int64_t top = smallest * largest;
  std::vector<bool> reachable(static_cast<std::size_t>(top + 1), false);
  reachable[0] = true;
  std::int64_t answer = -1;
  for (std::int64_t v = 1; v <= top; ++v) {
    for (const std::int64_t x : a) {
      if (x <= v && reachable[static_cast<std::size_t>(v - x)]) {
        reachable[static_cast<std::size_t>(v)] = true;
        break;
      }
    }
    if (!reachable[static_cast<std::size_t>(v)]) answer = v;
  }
  return answer;
}

inline std::string text(const Vector& v) {
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    out += (i == 0 ? "" : ", ") + v[i].get_str();
  return out + ")";
}

}  // namespace counting_check

#endif  // LDESOLVE_TESTS_COUNTING_CHECK_H
