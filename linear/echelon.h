// The size-reduced echelon basis of a1*x1 + ... + an*xn = c (n >= 2, not
// all coefficients zero), over GMP's integers or 128-bit machine integers
// (not installed).
#ifndef LDESOLVE_LINEAR_ECHELON_H
#define LDESOLVE_LINEAR_ECHELON_H

#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace solver::general_internal {

using Int128 = __int128;

// s*g + t*a = gcd, with gcd > 0 for g > 0.
template <typename Int>
struct Bezout {
  Int gcd;
  Int s;
  Int t;
};

// For g > 0; the machine one for |g|, |a| <= 2^63.
Bezout<mpz_class> bezout(const mpz_class& g, const mpz_class& a);
Bezout<Int128> bezout(Int128 g, Int128 a);

// x modulo d > 0, into [0, d).
inline void reduce_modulo(mpz_class& x, const mpz_class& d) {
  mpz_fdiv_r(x.get_mpz_t(), x.get_mpz_t(), d.get_mpz_t());
}
inline void reduce_modulo(Int128& x, Int128 d) {
  x %= d;
  if (x < 0) x += d;
}

inline bool smaller_magnitude(const mpz_class& x, const mpz_class& y) {
  return mpz_cmpabs(x.get_mpz_t(), y.get_mpz_t()) < 0;
}
inline bool smaller_magnitude(Int128 x, Int128 y) {
  return (x < 0 ? -x : x) < (y < 0 ? -y : y);
}

template <typename Int>
struct EchelonSolution {
  bool solvable = false;
  Int gcd;
  std::vector<Int> particular;
  std::vector<std::vector<Int>> basis;
};

// The solutions of the homogeneous equation, held by their entries at the
// indices other than f (the index of the smallest non-zero coefficient):
// the entry at f follows from the equation, and leaving it out keeps the
// vectors triangular. Vector r is zero past entry r and has the positive
// pivot p_r at r. Their lattice has index D = p_0 * ... * p_r in the
// integer vectors, so adding D to any entry of a vector keeps it in its
// class modulo the lattice: every entry is kept below D, and 128 bits hold
// every product of two entries when the coefficients fit 64 bits.
template <typename Int>
struct Lattice {
  std::vector<Int> pivots;
  std::vector<std::vector<Int>> vectors;
  Int index = 1;
};

// Brings each entry r of v into (-p_r/2, p_r/2] by subtracting multiples of
// vector r, from the last vector down, so that the entries already reduced
// stay so. v keeps its class modulo the lattice, and that class has exactly
// one such member: the result does not depend on how v was found.
template <typename Int>
void size_reduce(std::vector<Int>& v, const Lattice<Int>& lattice) {
  Int remainder;
  Int quotient;
  for (std::size_t j = lattice.vectors.size(); j-- > 0;) {
    const Int& p = lattice.pivots[j];
    remainder = v[j];
    reduce_modulo(remainder, p);
    if (2 * remainder > p) remainder -= p;
    if (remainder == v[j]) continue;
    quotient = (v[j] - remainder) / p;
    const std::vector<Int>& w = lattice.vectors[j];
    for (std::size_t i = 0; i < j; ++i) {
      v[i] -= quotient * w[i];
      reduce_modulo(v[i], lattice.index);
    }
    v[j] = remainder;
  }
}

// The full vector: the entries at the indices in `order`, and at f the
// value that makes a . x = rhs. With entries reduced as above, every
// product a_i * x_i and the sum stay below 2^127 for 64-bit coefficients:
// |x_i| <= p_i and p_0 + ... + p_r <= D + r <= 2^63 + r.
template <typename Int>
std::vector<Int> full_vector(const std::vector<Int>& entries, const Int& rhs,
                             const std::vector<Int>& a, std::size_t f,
                             const std::vector<std::size_t>& order) {
  std::vector<Int> x(a.size());
  Int rest = rhs;
  for (std::size_t r = 0; r < order.size(); ++r) {
    x[order[r]] = entries[r];
    rest -= a[order[r]] * entries[r];
  }
  x[f] = rest / a[f];
  return x;
}

// The lattice grows by one coefficient at a time. With g the gcd of the
// coefficients so far and u a solution of (their equation) = g, the
// solutions of the equation with one more coefficient a_j are those of the
// old one (extended by 0) and w = (-(a_j/h)*u, g/h), where h = gcd(g, a_j)
// = s*g + t*a_j; the new u is (s*u, t). Only the entries off f are kept.
template <typename Int>
EchelonSolution<Int> solve_echelon(const std::vector<Int>& a, const Int& c) {
  const std::size_t n = a.size();
  std::size_t f = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != 0 && (f == n || smaller_magnitude(a[i], a[f]))) f = i;
  }
  std::vector<std::size_t> order;
  order.reserve(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (i != f) order.push_back(i);
  }

  Lattice<Int> lattice;
  lattice.pivots.reserve(n - 1);
  lattice.vectors.reserve(n - 1);
  Int g = a[f] < 0 ? Int(-a[f]) : a[f];
  std::vector<Int> u(n - 1);
  for (std::size_t r = 0; r < order.size(); ++r) {
    const Int& aj = a[order[r]];
    const Bezout<Int> e = bezout(g, aj);
    const Int factor = -(aj / e.gcd);
    std::vector<Int> w(n - 1);
    for (std::size_t i = 0; i < r; ++i) {
      w[i] = factor * u[i];
      reduce_modulo(w[i], lattice.index);
    }
    const Int p = g / e.gcd;
    w[r] = p;
    size_reduce(w, lattice);
    lattice.vectors.push_back(std::move(w));
    lattice.pivots.push_back(p);
    lattice.index *= p;
    for (std::size_t i = 0; i < r; ++i) {
      u[i] *= e.s;
      reduce_modulo(u[i], lattice.index);
    }
    u[r] = e.t;
    reduce_modulo(u[r], lattice.index);
    size_reduce(u, lattice);
    g = e.gcd;
  }

  EchelonSolution<Int> solution;
  solution.gcd = g;
  if (c % g != 0) return solution;
  const Int multiple = c / g;
  for (Int& entry : u) {
    entry *= multiple;
    reduce_modulo(entry, lattice.index);
  }
  size_reduce(u, lattice);
  solution.solvable = true;
  solution.particular = full_vector(u, c, a, f, order);
  solution.basis.reserve(n - 1);
  const Int zero = 0;
  for (const std::vector<Int>& w : lattice.vectors) {
    solution.basis.push_back(full_vector(w, zero, a, f, order));
  }
  return solution;
}

}  // namespace solver::general_internal

#endif  // LDESOLVE_LINEAR_ECHELON_H
