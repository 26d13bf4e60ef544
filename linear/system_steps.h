// The steps of the systems solver that need no lattice backend, written
// once over their arithmetic (not installed): Euclid's algorithm across the
// columns, Cohen's integral LLL, the nearest planes and the orientation.
// system_exact.cpp runs them on GMP's integers, system_words.cpp on 64-bit
// words with 128-bit Gram quantities, every operation checked; the same
// steps on the same values give the same answer, entry for entry.
#ifndef LDESOLVE_LINEAR_SYSTEM_STEPS_H
#define LDESOLVE_LINEAR_SYSTEM_STEPS_H

#include <cstddef>
#include <utility>

namespace ldesolve::linear::system_internal {

// An arithmetic `Ar` gives two kinds of integer: Ar::Entry, the entries of
// the vectors (the columns of A U, the transform, the basis), and Ar::Big,
// the Gram quantities and the particular solution before its reduction;
// and Ar::Gram, which holds lambda[i][j] and det[j] as Big for a basis of
// up to `d` vectors once prepare(d) is called. Its operations, each exact
// or, for checked words, noting an overflow that failed() then reports (the
// values after it are meaningless, and every loop whose end depends on
// them asks failed() at its head):
//   zero(e), sign(e), smaller_magnitude(a, b), negate(e),
//   sub_mul(v, q, w): v -= q w on entries,
//   rounded_by_entry(q, a, d): q = round(a sign(d) / |d|), halves up,
//   floor_by_entry(q, a, d): q = floor(a / d) for d > 0,
//   dot(u, v, w, n): u = <v, w> over n entries, v of entries or Bigs,
//   gram_step(u, det_k, l_i, l_j, before): u = (u det_k - l_i l_j) / before,
//   rounded(q, a, b): q = round(a / b) for b > 0, halves up, as an entry,
//   sub_mul_big(x, q, y): x -= q y with q an entry, x and y Bigs,
//   sub_mul_wide(x, q, w): x -= q w with x a Big, q and w entries,
//   combine(out, a, b, c, d, e, plus): out = (a b + c d) / e, or
//     (a b - c d) / e, exactly,
//   lovasz_fails(det_k, before, det_previous, lambda): 100 det_k before <
//     99 det_previous^2 - 100 lambda^2.

// A U = [G | 0] by Euclid's algorithm across columns k.. of each row i, by
// the smallest entry (the first of equal ones), the pivot made positive,
// the entries left of it into [0, pivot): work[c] is column c of A U (m
// entries), u[c] = U e_c (n entries), both given as A's columns and the
// unit vectors. Writes the pivot row of each of the first columns into
// pivots and returns their number, the rank.
template <typename Ar, typename Columns, typename Transform, typename Pivots>
std::size_t column_echelon_steps(Ar& ar, Columns& work, Transform& u, Pivots& pivots, std::size_t m,
                                 std::size_t n) {
  typename Ar::Entry q{};
  const auto column_minus = [&](std::size_t target, std::size_t source) {
    for (std::size_t t = 0; t < m; ++t)
      ar.sub_mul(work[target][t], q, work[source][t]);
    for (std::size_t t = 0; t < n; ++t)
      ar.sub_mul(u[target][t], q, u[source][t]);
  };
  std::size_t k = 0;  // the next pivot column; columns k.. are zero above row i
  for (std::size_t i = 0; i < m && k < n; ++i) {
    for (;;) {
      if (ar.failed()) return k;
      std::size_t smallest = n;
      for (std::size_t c = k; c < n; ++c)
        if (!ar.zero(work[c][i]) &&
            (smallest == n || ar.smaller_magnitude(work[c][i], work[smallest][i])))
          smallest = c;
      if (smallest == n) break;
      bool others = false;
      for (std::size_t c = k; c < n; ++c) {
        if (c == smallest || ar.zero(work[c][i])) continue;
        ar.rounded_by_entry(q, work[c][i], work[smallest][i]);
        column_minus(c, smallest);
        others = others || !ar.zero(work[c][i]);
      }
      if (others) continue;
      if (smallest != k) {
        std::swap(work[k], work[smallest]);
        std::swap(u[k], u[smallest]);
      }
      if (ar.sign(work[k][i]) < 0) {
        for (std::size_t t = 0; t < m; ++t)
          ar.negate(work[k][t]);
        for (std::size_t t = 0; t < n; ++t)
          ar.negate(u[k][t]);
      }
      // The entries left of the pivot into [0, pivot), as in a Hermite form.
      for (std::size_t c = 0; c < k; ++c) {
        ar.floor_by_entry(q, work[c][i], work[k][i]);
        if (!ar.zero(q)) column_minus(c, k);
      }
      pivots[k] = i;
      ++k;
      break;
    }
  }
  return k;
}

// Row i of the fraction-free Gram-Schmidt quantities of Cohen's integral
// LLL, from the rows before it, for the vector v (basis vector i, or the
// particular solution, which need not be independent: then det[i] is not
// computed). With b*_j the Gram-Schmidt vectors, det[j] = |b*_0|^2 ...
// |b*_j|^2 and lambda[i][j] = det[j] <b_i, b*_j> / |b*_j|^2, all integers.
template <typename Ar, typename Basis, typename V>
void gram_row(Ar& ar, typename Ar::Gram& g, const Basis& b, std::size_t count, std::size_t n,
              const V& v, std::size_t i, bool independent) {
  typename Ar::Big u{};
  for (std::size_t j = 0; j <= i && j < count; ++j) {
    if (j == i && !independent) break;
    ar.dot(u, v, b[j], n);
    for (std::size_t k = 0; k < j; ++k)
      ar.gram_step(u, g.det[k], g.lambda[i][k], g.lambda[j][k], g.before(k));
    if (j < i) {
      g.lambda[i][j] = u;
    } else {
      g.det[i] = u;
    }
  }
}

// Makes |mu_kl| <= 1/2: b_k -= q b_l for q the rounded mu_kl.
template <typename Ar, typename Basis>
void size_reduce_steps(Ar& ar, typename Ar::Gram& g, Basis& b, std::size_t n, std::size_t k,
                       std::size_t l) {
  typename Ar::Entry q{};
  ar.rounded(q, g.lambda[k][l], g.det[l]);
  if (ar.zero(q)) return;
  for (std::size_t t = 0; t < n; ++t)
    ar.sub_mul(b[k][t], q, b[l][t]);
  ar.sub_mul_big(g.lambda[k][l], q, g.det[l]);
  for (std::size_t i = 0; i < l; ++i)
    ar.sub_mul_big(g.lambda[k][i], q, g.lambda[l][i]);
}

// Exchanges b_(k-1) and b_k and updates the quantities of the rows up to
// `known` (Cohen, A Course in Computational Algebraic Number Theory,
// algorithm 2.6.7, SWAPI).
template <typename Ar, typename Basis>
void swap_down_steps(Ar& ar, typename Ar::Gram& g, Basis& b, std::size_t k, std::size_t known) {
  std::swap(b[k], b[k - 1]);
  for (std::size_t j = 0; j + 1 < k; ++j)
    std::swap(g.lambda[k][j], g.lambda[k - 1][j]);
  const typename Ar::Big lambda = g.lambda[k][k - 1];
  typename Ar::Big next{};
  ar.combine(next, g.before(k - 1), g.det[k], lambda, lambda, g.det[k - 1], true);
  typename Ar::Big t{};
  for (std::size_t i = k + 1; i <= known; ++i) {
    t = g.lambda[i][k];
    ar.combine(g.lambda[i][k], g.det[k], g.lambda[i][k - 1], lambda, t, g.det[k - 1], false);
    ar.combine(g.lambda[i][k - 1], next, t, lambda, g.lambda[i][k], g.det[k], true);
  }
  g.det[k - 1] = std::move(next);
}

// Negates v unless its first non-zero entry is positive.
template <typename Ar, typename V>
void orient_steps(Ar& ar, V& v, std::size_t n) {
  for (std::size_t t = 0; t < n; ++t) {
    if (ar.zero(v[t])) continue;
    if (ar.sign(v[t]) < 0)
      for (std::size_t s = 0; s < n; ++s)
        ar.negate(v[s]);
    return;
  }
}

// Leaves every coordinate of x (n Bigs) along the Gram-Schmidt vectors of
// the basis (count >= 1 vectors) at most 1/2: x -= q_j b_j from the last
// vector down, q_j its rounded coordinate then.
template <typename Ar, typename Basis, typename X>
void nearest_planes_steps(Ar& ar, const Basis& b, std::size_t count, std::size_t n, X& x) {
  typename Ar::Gram g;
  g.prepare(count + 1);
  for (std::size_t i = 0; i < count; ++i)
    gram_row(ar, g, b, count, n, b[i], i, true);
  gram_row(ar, g, b, count, n, x, count, false);
  auto& lx = g.lambda[count];
  typename Ar::Entry q{};
  for (std::size_t j = count; j-- > 0;) {
    ar.rounded(q, lx[j], g.det[j]);
    if (ar.zero(q)) continue;
    for (std::size_t t = 0; t < n; ++t)
      ar.sub_mul_wide(x[t], q, b[j][t]);
    for (std::size_t k = 0; k < j; ++k)
      ar.sub_mul_big(lx[k], q, g.lambda[j][k]);
  }
}

// Cohen's integral LLL with delta = 99/100 on the `count` independent
// vectors of b (n entries each), every mu ending at most 1/2; then each
// vector oriented, and x (when not null) reduced by the nearest planes.
template <typename Ar, typename Basis, typename X>
void reduce_steps(Ar& ar, Basis& b, std::size_t count, std::size_t n, X* x) {
  if (count > 0) {
    typename Ar::Gram g;
    g.prepare(count);
    gram_row(ar, g, b, count, n, b[0], 0, true);
    std::size_t known = 0;  // rows whose quantities are computed
    for (std::size_t k = 1; k < count;) {
      if (ar.failed()) return;
      if (k > known) {
        gram_row(ar, g, b, count, n, b[k], k, true);
        known = k;
      }
      size_reduce_steps(ar, g, b, n, k, k - 1);
      if (ar.lovasz_fails(g.det[k], g.before(k - 1), g.det[k - 1], g.lambda[k][k - 1])) {
        swap_down_steps(ar, g, b, k, known);
        if (k > 1) --k;
      } else {
        for (std::size_t l = k - 1; l-- > 0;)
          size_reduce_steps(ar, g, b, n, k, l);
        ++k;
      }
    }
  }
  for (std::size_t j = 0; j < count; ++j)
    orient_steps(ar, b[j], n);
  if (x != nullptr && count > 0) nearest_planes_steps(ar, b, count, n, *x);
}

}  // namespace ldesolve::linear::system_internal

#endif  // LDESOLVE_LINEAR_SYSTEM_STEPS_H
