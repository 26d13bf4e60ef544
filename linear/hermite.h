// The Hermite normal form of the basis of a lattice, and a point reduced
// by it to its least non-negative residues.
#ifndef LDESOLVE_LINEAR_HERMITE_H
#define LDESOLVE_LINEAR_HERMITE_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

namespace ldesolve::linear {

// Brings independent rows to the Hermite normal form of the lattice they
// span, in place: each row's first non-zero entry (its pivot) is positive
// and lies right of the row above's, and the entries above a pivot are in
// [0, pivot). *pivots receives each row's pivot column.
void hermite_form(std::vector<std::vector<mpz_class>>* rows, std::vector<std::size_t>* pivots);

// Subtracts from *x the combination of the rows (a Hermite normal form,
// with its pivots) that leaves each pivot column of x in [0, pivot): the
// least non-negative residues, the same for every point of x + lattice.
void reduce_to_residues(const std::vector<std::vector<mpz_class>>& rows,
                        const std::vector<std::size_t>& pivots, std::vector<mpz_class>* x);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_HERMITE_H
