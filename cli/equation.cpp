// Solving the command line's two-unknown equations.
#include "cli/equation.h"

#include "solver/solver.h"

namespace cli {

TwoUnknowns solve_two(std::int32_t a, std::int32_t b, std::int32_t c) {
  const solver::Solution s = solver::solve(a, b, c);
  TwoUnknowns t;
  t.a = a;
  t.b = b;
  t.c = c;
  t.solvable = s.solvable;
  t.g = s.g;
  if (!s.solvable) return t;
  t.x0 = static_cast<long>(s.x0);
  t.y0 = static_cast<long>(s.y0);
  if (s.g != 0) {
    t.b_over_g = static_cast<long>(std::int64_t{b} / s.g);
    t.a_over_g = static_cast<long>(std::int64_t{a} / s.g);
  }
  return t;
}

TwoUnknowns solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  const auto fits = [](const mpz_class& v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (fits(a) && fits(b) && fits(c))
    return solve_two(static_cast<std::int32_t>(a.get_si()), static_cast<std::int32_t>(b.get_si()),
                     static_cast<std::int32_t>(c.get_si()));
  const solver::LinearSolution s = solver::solve_linear({a, b}, c);
  TwoUnknowns t;
  t.a = a;
  t.b = b;
  t.c = c;
  t.solvable = s.solvable;
  if (!s.solvable) {
    t.g = dialogue_gcd(a, b);
    return t;
  }
  t.x0 = s.particular[0];
  t.y0 = s.particular[1];
  // Not both zero here, so the basis is the single vector (b/g, -a/g).
  t.b_over_g = s.basis[0][0];
  t.a_over_g = -s.basis[0][1];
  t.g = t.b_over_g != 0 ? mpz_class(b / t.b_over_g) : mpz_class(a / t.a_over_g);
  return t;
}

mpz_class dialogue_gcd(const mpz_class& a, const mpz_class& b) {
  if (a == 0 && b == 0) return 0;
  mpz_class small = a < b ? a : b;
  mpz_class large = a < b ? b : a;
  mpz_class r;
  while (small != 0) {
    mpz_tdiv_r(r.get_mpz_t(), large.get_mpz_t(), small.get_mpz_t());
    large.swap(small);
    small.swap(r);
  }
  return large;
}

solver::LinearSolution as_linear(const TwoUnknowns& s) {
  solver::LinearSolution l;
  l.solvable = s.solvable;
  l.gcd = abs(s.g);
  if (!s.solvable) return l;
  l.particular = {s.x0, s.y0};
  if (s.a == 0 && s.b == 0) {
    l.basis = {{1, 0}, {0, 1}};
  } else {
    l.basis = {{s.b_over_g, -s.a_over_g}};
  }
  return l;
}

}  // namespace cli
