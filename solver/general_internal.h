// Internals of the general solver shared by its two arithmetic paths (not
// installed): the entry points of each path, so that the tests can hold
// one against the other.
#ifndef LDESOLVE_SOLVER_GENERAL_INTERNAL_H
#define LDESOLVE_SOLVER_GENERAL_INTERNAL_H

#include <gmpxx.h>

#include <vector>

#include "solver/general.h"

namespace solver::general_internal {

// The cases that need no arithmetic path: no unknowns, one unknown, or
// all-zero coefficients. Returns false, leaving *out alone, for the others.
bool solve_degenerate(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      LinearSolution* out);

// solve_linear() done with GMP's integers throughout, whatever the sizes.
LinearSolution solve_linear_gmp(const std::vector<mpz_class>& coefficients, const mpz_class& c);

// solve_linear() done with machine integers. Returns false, leaving *out
// alone, when an input does not fit 64 bits.
bool solve_linear_machine(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          LinearSolution* out);

}  // namespace solver::general_internal

#endif  // LDESOLVE_SOLVER_GENERAL_INTERNAL_H
