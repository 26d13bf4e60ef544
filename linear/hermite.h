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
// [0, pivot). *pivots receives each row's pivot column. Its entries can
// grow far beyond the lattice's determinant: for a few rows.
void hermite_form(std::vector<std::vector<mpz_class>>* rows, std::vector<std::size_t>* pivots);

// The same form, hermite_form(basis)'s rows and pivots, of the lattice L
// spanned by `basis` when L lies in the integer kernel K of `equations`
// (rows of as many entries as the basis's, dependent or 0 allowed), has
// the dimension of K and an index in K that divides `index_multiple` (its
// sign ignored). Worked modulo a multiple of L's determinant on the pivot
// columns, so that no entry outgrows it, and the other columns solved
// from the equations: time polynomial in the sizes. Throws
// std::invalid_argument when index_multiple is 0, the dimensions differ
// or L is found outside K.
void kernel_hermite_form(const std::vector<std::vector<mpz_class>>& basis,
                         const std::vector<std::vector<mpz_class>>& equations,
                         const mpz_class& index_multiple, std::vector<std::vector<mpz_class>>* rows,
                         std::vector<std::size_t>* pivots);

// Subtracts from *x the combination of the rows (a Hermite normal form,
// with its pivots) that leaves each pivot column of x in [0, pivot): the
// least non-negative residues, the same for every point of x + lattice.
void reduce_to_residues(const std::vector<std::vector<mpz_class>>& rows,
                        const std::vector<std::size_t>& pivots, std::vector<mpz_class>* x);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_HERMITE_H
