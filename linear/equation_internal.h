// Internals of the general solver shared by its two arithmetic paths (not
// installed): the entry points of each path, so that the tests can hold
// one against the other.
#ifndef LDESOLVE_LINEAR_EQUATION_INTERNAL_H
#define LDESOLVE_LINEAR_EQUATION_INTERNAL_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/equation.h"

namespace solver::general_internal {

// The cases that need no arithmetic path: no unknowns, one unknown, or
// all-zero coefficients. Returns false, leaving *out alone, for the others.
bool solve_degenerate(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out);

// Gives *out n entries and `vectors` basis vectors of n entries, keeping
// what storage it has; or, for an unsolvable equation, none.
void shape(std::size_t n, std::size_t vectors, LinearSolution* out);
void shape_unsolvable(LinearSolution* out);

// solve_linear() done with GMP's integers throughout, whatever the sizes.
void solve_linear_gmp(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out);
inline LinearSolution solve_linear_gmp(const std::vector<mpz_class>& coefficients,
                                       const mpz_class& c) {
  LinearSolution solution;
  solve_linear_gmp(coefficients, c, &solution);
  return solution;
}

// solve_linear() done with machine integers. Returns false, leaving *out
// alone, when an input is beyond +-2^63.
bool solve_linear_machine(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          LinearSolution* out);

}  // namespace solver::general_internal

#endif  // LDESOLVE_LINEAR_EQUATION_INTERNAL_H
