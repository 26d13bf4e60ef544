// The small systems' route, in GMP's integers alone: the steps of
// system_steps.h (the column echelon form by Euclid's algorithm across the
// columns, the integral LLL reduction, the nearest planes and the
// orientation) on GMP's integers, the last two shared with the lattice
// route. For a few unknowns, one call of FLINT's Hermite form and one of
// fplll's LLL cost several times the whole work.
#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "linear/system_internal.h"
#include "linear/system_steps.h"

namespace ldesolve::linear::system_internal {
namespace {

// The arithmetic of system_steps.h on GMP's integers, entries and Gram
// quantities alike, each operation in place into integers that are already
// there; it never fails.
class GmpArithmetic {
 public:
  using Entry = mpz_class;
  using Big = mpz_class;

  struct Gram {
    std::vector<Vector> lambda;
    Vector det;
    const mpz_class one = 1;

    void prepare(std::size_t d) {
      lambda.resize(d);
      for (std::size_t i = 0; i < d; ++i)
        lambda[i].resize(i);
      det.resize(d);
    }
    // det[j - 1], with det[-1] = 1.
    const mpz_class& before(std::size_t j) const { return j == 0 ? one : det[j - 1]; }
  };

  static constexpr bool failed() { return false; }
  static bool zero(const mpz_class& x) { return sgn(x) == 0; }
  static int sign(const mpz_class& x) { return sgn(x); }
  static bool smaller_magnitude(const mpz_class& a, const mpz_class& b) {
    return mpz_cmpabs(a.get_mpz_t(), b.get_mpz_t()) < 0;
  }
  static void negate(mpz_class& x) { mpz_neg(x.get_mpz_t(), x.get_mpz_t()); }
  static void sub_mul(mpz_class& v, const mpz_class& q, const mpz_class& w) {
    mpz_submul(v.get_mpz_t(), q.get_mpz_t(), w.get_mpz_t());
  }
  static void sub_mul_big(mpz_class& x, const mpz_class& q, const mpz_class& y) {
    sub_mul(x, q, y);
  }
  static void sub_mul_wide(mpz_class& x, const mpz_class& q, const mpz_class& w) {
    sub_mul(x, q, w);
  }

  // round(a sign(d) / |d|), halves up.
  void rounded_by_entry(mpz_class& q, const mpz_class& a, const mpz_class& d) {
    mpz_abs(divisor_.get_mpz_t(), d.get_mpz_t());
    mpz_mul_2exp(sum_.get_mpz_t(), a.get_mpz_t(), 1);
    if (sgn(d) < 0) mpz_neg(sum_.get_mpz_t(), sum_.get_mpz_t());
    halves_up(q);
  }
  static void floor_by_entry(mpz_class& q, const mpz_class& a, const mpz_class& d) {
    mpz_fdiv_q(q.get_mpz_t(), a.get_mpz_t(), d.get_mpz_t());
  }
  // round(a / b) for b > 0, halves up: floor((2a + b) / 2b).
  void rounded(mpz_class& q, const mpz_class& a, const mpz_class& b) {
    mpz_mul_2exp(sum_.get_mpz_t(), a.get_mpz_t(), 1);
    divisor_ = b;
    halves_up(q);
  }

  static void dot(mpz_class& u, const Vector& v, const Vector& w, std::size_t n) {
    u = 0;
    for (std::size_t t = 0; t < n; ++t)
      mpz_addmul(u.get_mpz_t(), v[t].get_mpz_t(), w[t].get_mpz_t());
  }
  static void gram_step(mpz_class& u, const mpz_class& det_k, const mpz_class& l_i,
                        const mpz_class& l_j, const mpz_class& before) {
    mpz_mul(u.get_mpz_t(), u.get_mpz_t(), det_k.get_mpz_t());
    mpz_submul(u.get_mpz_t(), l_i.get_mpz_t(), l_j.get_mpz_t());
    mpz_divexact(u.get_mpz_t(), u.get_mpz_t(), before.get_mpz_t());
  }
  // (a b +- c d) / e, exactly; out may be any of them.
  void combine(mpz_class& out, const mpz_class& a, const mpz_class& b, const mpz_class& c,
               const mpz_class& d, const mpz_class& e, bool plus) {
    mpz_mul(sum_.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    if (plus) {
      mpz_addmul(sum_.get_mpz_t(), c.get_mpz_t(), d.get_mpz_t());
    } else {
      mpz_submul(sum_.get_mpz_t(), c.get_mpz_t(), d.get_mpz_t());
    }
    mpz_divexact(out.get_mpz_t(), sum_.get_mpz_t(), e.get_mpz_t());
  }
  bool lovasz_fails(const mpz_class& det_k, const mpz_class& before, const mpz_class& previous,
                    const mpz_class& lambda) {
    mpz_mul(sum_.get_mpz_t(), det_k.get_mpz_t(), before.get_mpz_t());
    mpz_mul_ui(sum_.get_mpz_t(), sum_.get_mpz_t(), 100);
    mpz_mul(divisor_.get_mpz_t(), previous.get_mpz_t(), previous.get_mpz_t());
    mpz_mul_ui(divisor_.get_mpz_t(), divisor_.get_mpz_t(), 99);
    mpz_mul(square_.get_mpz_t(), lambda.get_mpz_t(), lambda.get_mpz_t());
    mpz_submul_ui(divisor_.get_mpz_t(), square_.get_mpz_t(), 100);
    return mpz_cmp(sum_.get_mpz_t(), divisor_.get_mpz_t()) < 0;
  }

 private:
  // q = floor((sum_ + divisor_) / (2 divisor_)), divisor_ > 0.
  void halves_up(mpz_class& q) {
    mpz_add(sum_.get_mpz_t(), sum_.get_mpz_t(), divisor_.get_mpz_t());
    mpz_mul_2exp(divisor_.get_mpz_t(), divisor_.get_mpz_t(), 1);
    mpz_fdiv_q(q.get_mpz_t(), sum_.get_mpz_t(), divisor_.get_mpz_t());
  }

  mpz_class sum_;
  mpz_class divisor_;
  mpz_class square_;
};

}  // namespace

void orient(Vector* v) {
  GmpArithmetic ar;
  orient_steps(ar, *v, v->size());
}

void nearest_planes(const Matrix& basis, Vector* x) {
  GmpArithmetic ar;
  nearest_planes_steps(ar, basis, basis.size(), x->size(), *x);
}

void reduce_exactly(Matrix* basis, Vector* particular) {
  if (basis->empty()) return;
  GmpArithmetic ar;
  reduce_steps(ar, *basis, basis->size(), (*basis)[0].size(), particular);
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
  echelon.pivots.resize(n);
  GmpArithmetic ar;
  echelon.rank = column_echelon_steps(ar, work, echelon.transform, echelon.pivots, m, n);
  echelon.pivots.resize(echelon.rank);
  work.resize(echelon.rank);
  echelon.columns = std::move(work);
  return echelon;
}

}  // namespace ldesolve::linear::system_internal
