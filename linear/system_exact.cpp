// The small systems' route, in GMP's integers alone: the column echelon
// form by Euclid's algorithm across the columns and the integral LLL
// reduction; and the nearest planes and the orientation of the basis that
// both routes share. For a few unknowns, one call of FLINT's Hermite form
// and one of fplll's LLL cost several times the whole work.
#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "linear/system_internal.h"

namespace ldesolve::linear::system_internal {
namespace {

// round(a / b) for b > 0, halves up.
mpz_class rounded_quotient(const mpz_class& a, const mpz_class& b) {
  mpz_class q = 2 * a + b;
  const mpz_class twice = 2 * b;
  mpz_fdiv_q(q.get_mpz_t(), q.get_mpz_t(), twice.get_mpz_t());
  return q;
}

// v -= q * w.
void subtract_multiple(Vector* v, const mpz_class& q, const Vector& w) {
  for (std::size_t t = 0; t < v->size(); ++t)
    mpz_submul((*v)[t].get_mpz_t(), q.get_mpz_t(), w[t].get_mpz_t());
}

mpz_class dot(const Vector& a, const Vector& b) {
  mpz_class sum = 0;
  for (std::size_t t = 0; t < a.size(); ++t)
    mpz_addmul(sum.get_mpz_t(), a[t].get_mpz_t(), b[t].get_mpz_t());
  return sum;
}

// The fraction-free Gram-Schmidt quantities of Cohen's integral LLL: with
// b*_j the Gram-Schmidt vectors, det[j] = |b*_0|^2 ... |b*_j|^2 (the Gram
// determinant of b_0..b_j) and lambda[i][j] = det[j] * <b_i, b*_j> /
// |b*_j|^2 for j < i, all integers.
struct Gram {
  std::vector<Vector> lambda;
  Vector det;

  // det[j - 1], with det[-1] = 1.
  const mpz_class& before(std::size_t j) const { return j == 0 ? one : det[j - 1]; }

  // Row i of lambda, and det[i] when `independent` (for the vector of the
  // particular solution, which need not be), from the rows before it.
  void extend(const Matrix& basis, const Vector& v, std::size_t i, bool independent) {
    lambda[i].resize(i);
    mpz_class u;
    for (std::size_t j = 0; j <= i && j < basis.size(); ++j) {
      if (j == i && !independent) break;
      u = dot(v, basis[j]);
      for (std::size_t k = 0; k < j; ++k) {
        u *= det[k];
        mpz_submul(u.get_mpz_t(), lambda[i][k].get_mpz_t(), lambda[j][k].get_mpz_t());
        mpz_divexact(u.get_mpz_t(), u.get_mpz_t(), before(k).get_mpz_t());
      }
      if (j < i) {
        lambda[i][j] = u;
      } else {
        det[i] = u;
      }
    }
  }

  const mpz_class one = 1;
};

// Makes |mu_kl| <= 1/2: b_k -= q b_l for q the rounded mu_kl.
void size_reduce(Matrix* basis, Gram* g, std::size_t k, std::size_t l) {
  const mpz_class q = rounded_quotient(g->lambda[k][l], g->det[l]);
  if (sgn(q) == 0) return;
  subtract_multiple(&(*basis)[k], q, (*basis)[l]);
  mpz_submul(g->lambda[k][l].get_mpz_t(), q.get_mpz_t(), g->det[l].get_mpz_t());
  for (std::size_t i = 0; i < l; ++i)
    mpz_submul(g->lambda[k][i].get_mpz_t(), q.get_mpz_t(), g->lambda[l][i].get_mpz_t());
}

// Exchanges b_(k-1) and b_k and updates the quantities (Cohen, A Course in
// Computational Algebraic Number Theory, algorithm 2.6.7, SWAPI).
void swap_down(Matrix* basis, Gram* g, std::size_t k, std::size_t known) {
  std::swap((*basis)[k], (*basis)[k - 1]);
  for (std::size_t j = 0; j + 1 < k; ++j)
    std::swap(g->lambda[k][j], g->lambda[k - 1][j]);
  const mpz_class lambda = g->lambda[k][k - 1];
  const mpz_class& before = g->before(k - 1);
  mpz_class b = before * g->det[k] + lambda * lambda;
  mpz_divexact(b.get_mpz_t(), b.get_mpz_t(), g->det[k - 1].get_mpz_t());
  mpz_class t;
  for (std::size_t i = k + 1; i <= known; ++i) {
    t = g->lambda[i][k];
    mpz_class& upper = g->lambda[i][k];
    mpz_class& lower = g->lambda[i][k - 1];
    upper = g->det[k] * lower - lambda * t;
    mpz_divexact(upper.get_mpz_t(), upper.get_mpz_t(), g->det[k - 1].get_mpz_t());
    lower = b * t + lambda * upper;
    mpz_divexact(lower.get_mpz_t(), lower.get_mpz_t(), g->det[k].get_mpz_t());
  }
  g->det[k - 1] = b;
}

}  // namespace

void orient(Vector* v) {
  for (const mpz_class& x : *v) {
    if (sgn(x) == 0) continue;
    if (sgn(x) < 0)
      for (mpz_class& y : *v)
        y = -y;
    return;
  }
}

void nearest_planes(const Matrix& basis, Vector* x) {
  const std::size_t d = basis.size();
  Gram g;
  g.lambda.resize(d + 1);
  g.det.resize(d);
  for (std::size_t i = 0; i < d; ++i)
    g.extend(basis, basis[i], i, true);
  g.extend(basis, *x, d, false);
  Vector& lx = g.lambda[d];
  for (std::size_t j = d; j-- > 0;) {
    const mpz_class q = rounded_quotient(lx[j], g.det[j]);
    if (sgn(q) == 0) continue;
    subtract_multiple(x, q, basis[j]);
    for (std::size_t k = 0; k < j; ++k)
      mpz_submul(lx[k].get_mpz_t(), q.get_mpz_t(), g.lambda[j][k].get_mpz_t());
  }
}

// Cohen's integral LLL with delta = 99/100: b_(k-1), b_k are swapped when
// 100 det[k] det[k-2] < 99 det[k-1]^2 - 100 lambda[k][k-1]^2, which is the
// Lovasz condition 0.99 |b*_(k-1)|^2 > |b*_k|^2 + mu^2 |b*_(k-1)|^2
// multiplied out. Every mu ends at most 1/2.
void reduce_exactly(Matrix* basis, Vector* particular) {
  const std::size_t d = basis->size();
  if (d > 0) {
    Gram g;
    g.lambda.resize(d);
    g.det.resize(d);
    g.extend(*basis, (*basis)[0], 0, true);
    std::size_t known = 0;  // rows whose quantities are computed
    mpz_class left;
    mpz_class right;
    for (std::size_t k = 1; k < d;) {
      if (k > known) {
        g.extend(*basis, (*basis)[k], k, true);
        known = k;
      }
      size_reduce(basis, &g, k, k - 1);
      left = 100 * g.det[k] * g.before(k - 1);
      right = 99 * g.det[k - 1] * g.det[k - 1] - 100 * g.lambda[k][k - 1] * g.lambda[k][k - 1];
      if (left < right) {
        swap_down(basis, &g, k, known);
        if (k > 1) --k;
      } else {
        for (std::size_t l = k - 1; l-- > 0;)
          size_reduce(basis, &g, k, l);
        ++k;
      }
    }
  }
  for (Vector& v : *basis)
    orient(&v);
  if (particular != nullptr && d > 0) nearest_planes(*basis, particular);
}

ColumnEchelon column_echelon_exactly(const Matrix& rows, std::size_t n) {
  const std::size_t m = rows.size();
  // The columns of A and of U side by side: column c of A U is work[c], and
  // U e_c is echelon.transform[c].
  Matrix work(n, Vector(m));
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t c = 0; c < n; ++c)
      work[c][i] = rows[i][c];
  ColumnEchelon echelon;
  echelon.transform.assign(n, Vector(n, 0));
  for (std::size_t c = 0; c < n; ++c)
    echelon.transform[c][c] = 1;
  const auto column_minus = [&](std::size_t target, const mpz_class& q, std::size_t source) {
    subtract_multiple(&work[target], q, work[source]);
    subtract_multiple(&echelon.transform[target], q, echelon.transform[source]);
  };

  std::size_t k = 0;  // the next pivot column; columns k.. are zero above row i
  mpz_class q;
  for (std::size_t i = 0; i < m && k < n; ++i) {
    // Euclid across columns k.. of row i, by the smallest entry each time.
    for (;;) {
      std::size_t smallest = n;
      for (std::size_t c = k; c < n; ++c)
        if (sgn(work[c][i]) != 0 &&
            (smallest == n ||
             mpz_cmpabs(work[c][i].get_mpz_t(), work[smallest][i].get_mpz_t()) < 0))
          smallest = c;
      if (smallest == n) break;
      bool others = false;
      for (std::size_t c = k; c < n; ++c) {
        if (c == smallest || sgn(work[c][i]) == 0) continue;
        q = rounded_quotient(work[c][i] * sgn(work[smallest][i]), abs(work[smallest][i]));
        column_minus(c, q, smallest);
        others = others || sgn(work[c][i]) != 0;
      }
      if (others) continue;
      std::swap(work[k], work[smallest]);
      std::swap(echelon.transform[k], echelon.transform[smallest]);
      if (sgn(work[k][i]) < 0) {
        for (mpz_class& x : work[k])
          x = -x;
        for (mpz_class& x : echelon.transform[k])
          x = -x;
      }
      // The entries left of the pivot into [0, pivot), as in a Hermite form.
      for (std::size_t c = 0; c < k; ++c) {
        mpz_fdiv_q(q.get_mpz_t(), work[c][i].get_mpz_t(), work[k][i].get_mpz_t());
        if (sgn(q) != 0) column_minus(c, q, k);
      }
      echelon.pivots.push_back(i);
      ++k;
      break;
    }
  }
  echelon.rank = k;
  work.resize(k);
  echelon.columns = std::move(work);
  return echelon;
}

}  // namespace ldesolve::linear::system_internal
