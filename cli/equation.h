// The equations of the command line: a*x + b*y = c in the dialogue's own
// terms, and the general equation through ldesolve::general.
#ifndef LDESOLVE_CLI_EQUATION_H
#define LDESOLVE_CLI_EQUATION_H

#include <gmpxx.h>

#include <cstdint>
#include <vector>

#include "linear/equation.h"

namespace cli {

// a*x + b*y = c solved as the dialogue states it: x = x0 + k*(b/g),
// y = y0 - k*(a/g) with the signed gcd g of the dialogue.
struct TwoUnknowns {
  mpz_class a;
  mpz_class b;
  mpz_class c;
  bool solvable = false;
  mpz_class g;  // as the failure report shows it; 0 for a = b = 0
  mpz_class x0;
  mpz_class y0;
  mpz_class b_over_g;  // both 0 for a = b = 0, where every pair solves 0 = 0
  mpz_class a_over_g;
};

// The dialogue's solver for 32-bit coefficients, the general solver beyond.
TwoUnknowns solve_two(const mpz_class& a, const mpz_class& b, const mpz_class& c);

// The same from the dialogue's 32-bit solver.
TwoUnknowns solve_two(std::int32_t a, std::int32_t b, std::int32_t c);

// The dialogue's signed gcd: that of the remainder sequence of (larger,
// smaller) under truncating division; 0 for a = b = 0.
mpz_class dialogue_gcd(const mpz_class& a, const mpz_class& b);

// The two-unknown solution in the general solver's terms: a non-negative
// gcd, the basis (b/g, -a/g), or both unit vectors for a = b = 0.
solver::LinearSolution as_linear(const TwoUnknowns& s);

}  // namespace cli

#endif  // LDESOLVE_CLI_EQUATION_H
