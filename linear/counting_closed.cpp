// The counts in closed form: two unknowns directly, three as the lattice
// points of a triangle by floor sums.
#include <gmp.h>
#include <gmpxx.h>

#include <utility>

#include "linear/counting_internal.h"

namespace ldesolve::linear::counting_internal {
namespace {

// x^-1 mod m for coprime x and m > 0, in [0, m); 0 for m = 1.
mpz_class inverse_mod(const mpz_class& x, const mpz_class& m) {
  mpz_class inverse = 0;
  if (m != 1) mpz_invert(inverse.get_mpz_t(), x.get_mpz_t(), m.get_mpz_t());
  return inverse;
}

mpz_class gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return g;
}

// n * (n - 1) / 2.
mpz_class pairs(const mpz_class& n) {
  mpz_class p = n * (n - 1);
  mpz_divexact_ui(p.get_mpz_t(), p.get_mpz_t(), 2);
  return p;
}

}  // namespace

// The remainders of a and b modulo m are taken out first, which leaves
// 0 <= a, b < m. The largest term is then floor((a*(n-1) + b) / m) < n, and
// counting the lattice points under the line the other way round, by
// columns of the transposed problem, swaps the roles of a and m: the pair
// (m, a) shrinks as in Euclid's algorithm.
mpz_class floor_sum(const mpz_class& n_in, const mpz_class& m_in, const mpz_class& a_in,
                    const mpz_class& b_in) {
  if (sgn(n_in) <= 0) return 0;
  mpz_class n = n_in;
  mpz_class m = m_in;
  mpz_class a = a_in;
  mpz_class b = b_in;
  mpz_class q;
  mpz_class sum = 0;
  mpz_fdiv_qr(q.get_mpz_t(), a.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
  sum += q * pairs(n);
  mpz_fdiv_qr(q.get_mpz_t(), b.get_mpz_t(), b.get_mpz_t(), m.get_mpz_t());
  sum += q * n;
  mpz_class top;
  while (true) {
    if (a >= m) {
      mpz_fdiv_qr(q.get_mpz_t(), a.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
      sum += q * pairs(n);
    }
    if (b >= m) {
      mpz_fdiv_qr(q.get_mpz_t(), b.get_mpz_t(), b.get_mpz_t(), m.get_mpz_t());
      sum += q * n;
    }
    top = a * n + b;
    if (top < m) break;
    mpz_fdiv_qr(n.get_mpz_t(), b.get_mpz_t(), top.get_mpz_t(), m.get_mpz_t());
    std::swap(m, a);
  }
  return sum;
}

// With g = gcd(a, b) dividing c, the solutions are x = x0 + k*b/g, k >= 0,
// for the least x0 >= 0 with a*x0 = c mod b, while a*x <= c.
mpz_class count_two(const mpz_class& a_in, const mpz_class& b_in, const mpz_class& c_in) {
  if (sgn(c_in) < 0) return 0;
  const mpz_class g = gcd(a_in, b_in);
  if (!mpz_divisible_p(c_in.get_mpz_t(), g.get_mpz_t())) return 0;
  const mpz_class a = a_in / g;
  const mpz_class b = b_in / g;
  const mpz_class c = c_in / g;
  mpz_class x0 = (c % b) * inverse_mod(a, b) % b;
  const mpz_class left = c - a * x0;
  if (sgn(left) < 0) return 0;
  return left / (a * b) + 1;
}

namespace {

// The solutions of p*x + q*y + r*z = c for gcd(p, q, r) = 1 and c >= 0.
// With d = gcd(p, q), which is prime to r, z runs through z0 + d*t for
// t = 0 .. T-1 (z0 = c/r mod d), leaving m_t = A - r*t for
// p'*x + q'*y with p' = p/d, q' = q/d coprime. That count is, by
// Popoviciu's formula with b' = q'^-1 mod p' and a' = p'^-1 mod q',
//   m/(p'q') - {b'*m/p'} - {a'*m/q'} + 1,
// and {b'*m/p'} = b'*m/p' - floor(b'*m/p'). The sum over t is then
//   -k * sum(m_t) + sum floor(b'*m_t/p') + sum floor(a'*m_t/q') + T,
// with k = (q'*b' + p'*a' - 1) / (p'*q'), an integer (0 or 1) since
// q'*b' + p'*a' = 1 modulo both p' and q'; the two sums of floors are floor
// sums of a line of slope -b'*r/p' and -a'*r/q'.
mpz_class count_three_coprime(const mpz_class& p, const mpz_class& q, const mpz_class& r,
                              const mpz_class& c) {
  const mpz_class d = gcd(p, q);
  const mpz_class z0 = (c % d) * inverse_mod(r % d, d) % d;
  const mpz_class left = c - r * z0;
  if (sgn(left) < 0) return 0;
  const mpz_class terms = left / (r * d) + 1;  // T
  const mpz_class start = left / d;            // A = m_0

  const mpz_class p1 = p / d;
  const mpz_class q1 = q / d;
  const mpz_class b1 = inverse_mod(q1 % p1, p1);
  const mpz_class a1 = inverse_mod(p1 % q1, q1);
  mpz_class k = q1 * b1 + p1 * a1 - 1;
  mpz_divexact(k.get_mpz_t(), k.get_mpz_t(), mpz_class(p1 * q1).get_mpz_t());

  const mpz_class sum_m = terms * start - r * pairs(terms);
  return -k * sum_m + floor_sum(terms, p1, -b1 * r, b1 * start) +
         floor_sum(terms, q1, -a1 * r, a1 * start) + terms;
}

}  // namespace

mpz_class count_three(const mpz_class& p, const mpz_class& q, const mpz_class& r,
                      const mpz_class& c) {
  if (sgn(c) < 0) return 0;
  const mpz_class g = gcd(gcd(p, q), r);
  if (!mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t())) return 0;
  return count_three_coprime(p / g, q / g, r / g, c / g);
}

}  // namespace ldesolve::linear::counting_internal
