// a*x + b*y = c held with its answer in the dialogue's own terms: the
// equation that the ranges, texts and JSON of an answer read together.
// Internal to the build tree, not installed.
#ifndef LDESOLVE_LINEAR_TWO_UNKNOWNS_H
#define LDESOLVE_LINEAR_TWO_UNKNOWNS_H

#include <gmpxx.h>

#include "linear/equation.h"

namespace ldesolve::linear {

// a*x + b*y = c and its answer as the dialogue states it: x = x0 + k*(b/g),
// y = y0 - k*(a/g) with the signed gcd g of the dialogue (0 for a = b = 0).
struct TwoUnknowns : TwoUnknownSolution {
  mpz_class a;
  mpz_class b;
  mpz_class c;
};

// Solves a*x + b*y = c with the library's two-unknown answer, into *out,
// reusing its storage.
void solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c, TwoUnknowns* out);
TwoUnknowns solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_TWO_UNKNOWNS_H
