// The dialogue's answer to a*x + b*y = c for integers of any size: the
// signed gcd, the particular solution and the steps b/g and a/g; and the
// equation held with it (TwoUnknowns).
#include <gmp.h>
#include <gmpxx.h>

#include "linear/equation.h"
#include "linear/equation_internal.h"
#include "linear/two_unknowns.h"
#include "solver/signed_gcd.h"

namespace ldesolve::linear {
namespace general_internal {
namespace {

bool is_minus(const mpz_class& a, const mpz_class& b) {
  return mpz_cmpabs(a.get_mpz_t(), b.get_mpz_t()) == 0 && sgn(a) == -sgn(b);
}

PairSlots slots_of(TwoUnknownSolution* s) {
  return {&s->g, &s->x0, &s->y0, &s->b_over_g, &s->a_over_g};
}

// 0 = c: every pair solves it when c is 0, none otherwise.
void solve_both_zero(bool c_is_zero, TwoUnknownSolution* s) {
  s->solvable = c_is_zero;
  s->g = 0;
  s->x0 = 0;
  s->y0 = 0;
  s->b_over_g = 0;
  s->a_over_g = 0;
}

bool inside(const TwoUnknownSolution& s, const mpz_class& x) {
  return &x == &s.g || &x == &s.x0 || &x == &s.y0 || &x == &s.b_over_g || &x == &s.a_over_g;
}

}  // namespace

// ldesolve::solver::solve() runs the remainder sequence of (a, b) with truncating
// division: its magnitudes are those of (|a|, |b|), so its cofactors are
// sign(a)*S and sign(b)*T for the cofactors S, T of that unsigned sequence,
// which are the minimal ones that mpz_gcdext() returns (|S| < |b|/2g,
// |T| < |a|/2g, and where that leaves a tie, the values GMP documents: also
// those of the sequence). S > 0 exactly after an even number of divisions
// (S = 0 after one), which the sign rule needs.
bool solve_pair_gmp(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                    const PairSlots& out) {
  mpz_class& g = *out.g;
  mpz_class& x = *out.x0;
  mpz_class& y = *out.y0;
  mpz_gcdext(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  const bool even = sgn(a) * sgn(x) > 0;
  const int g_sign = ldesolve::solver::signed_gcd_rule::sign(sgn(a), sgn(b), even, is_minus(a, b));
  mpz_class& multiple = *out.b_over_g;
  mpz_class& rest = *out.a_over_g;
  mpz_tdiv_qr(multiple.get_mpz_t(), rest.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
  if (sgn(rest) != 0) {
    if (g_sign < 0) mpz_neg(g.get_mpz_t(), g.get_mpz_t());
    x = 0;
    y = 0;
    multiple = 0;
    rest = 0;
    return false;
  }
  mpz_mul(x.get_mpz_t(), x.get_mpz_t(), multiple.get_mpz_t());
  mpz_mul(y.get_mpz_t(), y.get_mpz_t(), multiple.get_mpz_t());
  mpz_divexact(out.b_over_g->get_mpz_t(), b.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(out.a_over_g->get_mpz_t(), a.get_mpz_t(), g.get_mpz_t());
  if (g_sign < 0) {
    mpz_neg(g.get_mpz_t(), g.get_mpz_t());
    mpz_neg(out.b_over_g->get_mpz_t(), out.b_over_g->get_mpz_t());
    mpz_neg(out.a_over_g->get_mpz_t(), out.a_over_g->get_mpz_t());
  }
  return true;
}

void bezout(const mpz_class& g, const mpz_class& a, Bezout<mpz_class>* out) {
  mpz_gcdext(out->gcd.get_mpz_t(), out->s.get_mpz_t(), out->t.get_mpz_t(), g.get_mpz_t(),
             a.get_mpz_t());
}

}  // namespace general_internal

// With equal signs, or a zero, the sign does not depend on the sequence's
// length, only on which one is zero: one gcd gives the magnitude. With
// opposite signs the one cofactor of mpz_gcdext() gives the length.
mpz_class signed_gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class g;
  bool even = sgn(b) == 0;
  if (sgn(a) * sgn(b) < 0) {
    mpz_class s;
    mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), nullptr, a.get_mpz_t(), b.get_mpz_t());
    even = sgn(a) * sgn(s) > 0;
  } else {
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  }
  if (sgn(g) != 0 && ldesolve::solver::signed_gcd_rule::sign(
                         sgn(a), sgn(b), even, general_internal::is_minus(a, b)) < 0) {
    mpz_neg(g.get_mpz_t(), g.get_mpz_t());
  }
  return g;
}

void solve_two_unknowns(const mpz_class& a, const mpz_class& b, const mpz_class& c,
                        TwoUnknownSolution* solution) {
  using general_internal::Int128;
  Int128 small_a = 0;
  Int128 small_b = 0;
  Int128 small_c = 0;
  if (general_internal::fits(a, &small_a) && general_internal::fits(b, &small_b) &&
      general_internal::fits(c, &small_c)) {
    if (small_a == 0 && small_b == 0)
      return general_internal::solve_both_zero(small_c == 0, solution);
    solution->solvable = general_internal::solve_pair_machine(small_a, small_b, small_c,
                                                              general_internal::slots_of(solution));
    return;
  }
  // The GMP path writes its answer as it reads the inputs.
  if (general_internal::inside(*solution, a) || general_internal::inside(*solution, b) ||
      general_internal::inside(*solution, c)) {
    thread_local mpz_class copies[3];
    copies[0] = a;
    copies[1] = b;
    copies[2] = c;
    return solve_two_unknowns(copies[0], copies[1], copies[2], solution);
  }
  if (sgn(a) == 0 && sgn(b) == 0) return general_internal::solve_both_zero(sgn(c) == 0, solution);
  solution->solvable =
      general_internal::solve_pair_gmp(a, b, c, general_internal::slots_of(solution));
}

TwoUnknownSolution solve_two_unknowns(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  TwoUnknownSolution solution;
  solve_two_unknowns(a, b, c, &solution);
  return solution;
}

void solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c, TwoUnknowns* out) {
  out->a = a;
  out->b = b;
  out->c = c;
  solve_two_unknowns(out->a, out->b, out->c, out);
}

TwoUnknowns solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  TwoUnknowns t;
  solve_two(a, b, c, &t);
  return t;
}

}  // namespace ldesolve::linear
