// Exact checks of a solve_linear() answer with arithmetic of their own,
// shared by the tests and the fuzz target: each returns "" when the answer
// passes, else what is wrong.
#ifndef LDESOLVE_TESTS_GENERAL_CHECK_H
#define LDESOLVE_TESTS_GENERAL_CHECK_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "linear/equation.h"

namespace general_check {

using Vector = std::vector<mpz_class>;
using Basis = std::vector<Vector>;

inline std::string text(const Vector& v) {
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    out += (i == 0 ? "" : ", ") + v[i].get_str();
  return out + ")";
}

inline std::string text(const Basis& basis) {
  std::string out = "{";
  for (const Vector& v : basis)
    out += text(v);
  return out + "}";
}

inline std::string text(const ldesolve::linear::LinearSolution& s) {
  return std::string(s.solvable ? "solvable" : "not solvable") + ", gcd " + s.gcd.get_str() + ", " +
         text(s.particular) + " + " + text(s.basis);
}

inline mpz_class dot(const Vector& a, const Vector& x) {
  mpz_class sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += a[i] * x[i];
  return sum;
}

// The determinant by fraction-free elimination (Bareiss): every division
// is exact.
inline mpz_class determinant(std::vector<Vector> m) {
  const std::size_t k = m.size();
  if (k == 0) return 1;
  mpz_class previous = 1;
  int sign = 1;
  for (std::size_t col = 0; col + 1 < k; ++col) {
    std::size_t pivot = col;
    while (pivot < k && m[pivot][col] == 0)
      ++pivot;
    if (pivot == k) return 0;
    if (pivot != col) {
      std::swap(m[pivot], m[col]);
      sign = -sign;
    }
    for (std::size_t i = col + 1; i < k; ++i) {
      for (std::size_t j = col + 1; j < k; ++j) {
        m[i][j] = (m[i][j] * m[col][col] - m[i][col] * m[col][j]) / previous;
      }
    }
    previous = m[col][col];
  }
  return sign * m[k - 1][k - 1];
}

// n - 1 solutions of a . x = 0 (a not all zero) span all of them exactly
// when their (n-1)x(n-1) minors have gcd 1: the solutions form a saturated
// lattice of rank n - 1, and a sublattice of full rank is all of it exactly
// when that gcd is 1.
inline bool spans_solutions(const Vector& a, const Basis& basis) {
  const std::size_t n = a.size();
  if (basis.size() + 1 != n) return false;
  for (const Vector& v : basis) {
    if (v.size() != n || dot(a, v) != 0) return false;
  }
  mpz_class minors_gcd = 0;
  for (std::size_t skip = 0; skip < n; ++skip) {
    std::vector<Vector> m;
    for (const Vector& v : basis) {
      Vector row;
      for (std::size_t i = 0; i < n; ++i) {
        if (i != skip) row.push_back(v[i]);
      }
      m.push_back(row);
    }
    mpz_gcd(minors_gcd.get_mpz_t(), minors_gcd.get_mpz_t(), determinant(m).get_mpz_t());
  }
  return minors_gcd == 1;
}

inline mpz_class gcd_of(const Vector& a) {
  mpz_class g = 0;
  for (const mpz_class& x : a)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
  return g;
}

// Everything promised of any answer: the gcd, solvable exactly when it
// divides c, a particular solution, and a basis of all the others.
inline std::string check_exact(const Vector& a, const mpz_class& c,
                               const ldesolve::linear::LinearSolution& s) {
  const mpz_class g = gcd_of(a);
  if (s.gcd != g) return "gcd is not " + g.get_str();
  const bool solvable = g == 0 ? c == 0 : mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t()) != 0;
  if (s.solvable != solvable) return "wrong solvability";
  if (!solvable) return s.particular.empty() && s.basis.empty() ? "" : "unsolvable with solution";
  if (s.particular.size() != a.size() || dot(a, s.particular) != c) return "wrong particular";
  if (g != 0) return spans_solutions(a, s.basis) ? "" : "basis does not span the solutions";
  if (s.basis.size() != a.size()) return "not n unit vectors";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (s.basis[i].size() != a.size()) return "not n unit vectors";
    for (std::size_t j = 0; j < a.size(); ++j) {
      if (s.basis[i][j] != (i == j ? 1 : 0)) return "not n unit vectors";
    }
  }
  return "";
}

// For three or more unknowns (after check_exact): the echelon shape and the
// bounds that the header documents.
inline std::string check_reduced(const Vector& a, const mpz_class& c,
                                 const ldesolve::linear::LinearSolution& s) {
  const std::size_t n = a.size();
  if (n < 3 || !s.solvable || s.gcd == 0) return "";
  std::size_t f = n;
  mpz_class largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != 0 && (f == n || abs(a[i]) < abs(a[f]))) f = i;
    if (abs(a[i]) > largest) largest = abs(a[i]);
  }
  const mpz_class smallest = abs(a[f]);
  const auto centred = [](const mpz_class& x, const mpz_class& p) {
    return -p < 2 * x && 2 * x <= p;
  };
  Vector pivots(n);
  std::size_t r = 0;
  for (std::size_t j = 0; j < n; ++j) {
    if (j == f) continue;
    const Vector& v = s.basis[r++];
    if (v[j] <= 0 || v[j] > smallest) return "pivot out of range in " + text(v);
    pivots[j] = v[j];
    for (std::size_t i = 0; i < n; ++i) {
      if (i == f || i == j) continue;
      if (i > j && v[i] != 0) return "not echelon: " + text(v);
      if (i < j && !centred(v[i], pivots[i])) return "not size-reduced: " + text(v);
    }
    for (const mpz_class& entry : v) {
      if (2 * abs(entry) > n * largest) return "entry above n*M/2: " + text(v);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (i != f && !centred(s.particular[i], pivots[i])) return "particular not size-reduced";
  }
  // |x_f| <= |c|/m + (n-1)*M/2, times 2m.
  if (2 * smallest * abs(s.particular[f]) > 2 * abs(c) + (n - 1) * largest * smallest) {
    return "particular above its bound";
  }
  return "";
}

inline std::string check_same(const ldesolve::linear::LinearSolution& x,
                              const ldesolve::linear::LinearSolution& y) {
  const bool same = x.solvable == y.solvable && x.gcd == y.gcd && x.particular == y.particular &&
                    x.basis == y.basis;
  return same ? "" : text(x) + " differs from " + text(y);
}

}  // namespace general_check

#endif  // LDESOLVE_TESTS_GENERAL_CHECK_H
