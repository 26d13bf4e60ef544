// Solving the command line's two-unknown equations.
#include "cli/equation.h"

namespace cli {

void solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c, TwoUnknowns* out) {
  out->a = a;
  out->b = b;
  out->c = c;
  // The inputs are the copies in *out, held outside the base part that takes the answer, so
  // writing it leaves them intact.
  solver::solve_two_unknowns(out->a, out->b, out->c, out);
}

TwoUnknowns solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  TwoUnknowns t;
  solve_two(a, b, c, &t);
  return t;
}

}  // namespace cli
