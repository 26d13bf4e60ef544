// Internals of the systems solver (not installed): the echelon form and the
// lattice reduction, through the lattice backend or on GMP alone, and the
// certificates.
#ifndef LDESOLVE_LINEAR_SYSTEM_INTERNAL_H
#define LDESOLVE_LINEAR_SYSTEM_INTERNAL_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/system.h"

namespace ldesolve::linear::system_internal {

using Vector = std::vector<mpz_class>;
using Matrix = std::vector<Vector>;

// A * U = [G | 0] for the m x n matrix A and a unimodular n x n matrix U,
// from the Hermite form of A's transpose. G has rank columns, in lower
// echelon form: column k is zero above row pivots[k], positive there, and
// pivots[0] < pivots[1] < ...; its entries to the left of a pivot lie in
// [0, pivot).
struct ColumnEchelon {
  std::size_t rank = 0;
  Matrix columns;                   // G, column by column (rank vectors of m entries)
  std::vector<std::size_t> pivots;  // the pivot row of each column
  Matrix transform;                 // U, column by column: transform[k] = U e_k
};

// The column echelon form of the m x n matrix `rows` (n >= 1, m >= 1),
// from the backend's Hermite form, and by Euclid's algorithm in GMP's
// integers alone. Columns rank.. of U are then a basis of the integer
// kernel.
ColumnEchelon column_echelon(const LatticeBackend& backend, const Matrix& rows, std::size_t n);
ColumnEchelon column_echelon_exactly(const Matrix& rows, std::size_t n);

// LLL-reduces the lattice with the independent basis vectors *basis in
// place (delta 0.99, every |mu| at most 0.51, each vector's first non-zero
// entry positive); the lattice stays the same. When particular is not
// null, also size-reduces *particular against the result by nearest
// planes: takes from it the integer combination of the basis that leaves
// each of its coordinates along the Gram-Schmidt vectors at most 0.51 in
// magnitude. With the backend's LLL (coordinates at most 1/2 for bases of
// up to 64 vectors), and in GMP's integers alone by Cohen's integral LLL
// (every mu and coordinate at most 1/2).
void reduce_with(const LatticeBackend& backend, Matrix* basis, Vector* particular);
void reduce_exactly(Matrix* basis, Vector* particular);

// Throws what a backend's status other than kLatticeDone stands for.
void throw_for(int status, const LatticeBackend& backend);

// The nearest planes of both, exact: leaves every coordinate of *x along
// the Gram-Schmidt vectors of the basis at most 1/2.
void nearest_planes(const Matrix& basis, Vector* x);

// Negates v unless its first non-zero entry is positive: the sign of a
// reduced vector is arbitrary, and this one makes the answer the same
// however it was reached.
void orient(Vector* v);

// Where forward substitution through G z = b stops.
struct Substitution {
  enum class Outcome { kIntegral, kFractional, kInconsistent };
  Outcome outcome = Outcome::kIntegral;
  std::vector<mpq_class> z;  // one per column of G, integers when kIntegral
  std::size_t index = 0;     // kFractional: the first k with z[k] not an integer;
                             // kInconsistent: the first row that G z = b breaks
};

// Solves G z = b over the rationals, column by column through the pivots.
Substitution substitute(const ColumnEchelon& echelon, const Vector& rhs);

// The certificates of the header (one rational per equation), from the
// echelon form and the point where substitution stopped.
std::vector<mpq_class> fractional_certificate(const ColumnEchelon& echelon, std::size_t k,
                                              std::size_t equations);
std::vector<mpq_class> inconsistency_certificate(const ColumnEchelon& echelon, const Vector& rhs,
                                                 std::size_t row);

// The two routes of solve_system(): the lattice backend (FLINT and fplll
// unless a program installs another), or GMP alone, which is faster for a
// few unknowns with small entries. solve_by() takes the one given, on input
// already checked, with at least one equation and one unknown; kLibraries
// without a backend is GMP alone.
enum class Route { kLibraries, kExact };
SystemSolution solve_by(Route route, const Matrix& rows, const Vector& rhs);

// Whether GMP alone is faster than FLINT and fplll for n unknowns whose
// widest coefficient has the given bits: the choice of solve_system(),
// which solve_small_system() makes the same way to give the same answers.
// Measured: GMP alone beats FLINT's and fplll's fixed costs while n^3
// times the widest entry's bits stays within 2048 (3 unknowns of 64 bits,
// 5 of 16, 6 of 8).
constexpr bool exact_route_is_faster(std::size_t n, std::size_t widest_bits) {
  constexpr std::size_t kWork = 2048;
  // By divisions: the products wrap a 32-bit size_t, at 2048 unknowns or
  // at 2.5 million bits in 12.
  if (n == 0) return true;
  const std::size_t per_cube = kWork / n / n / n;  // the most bits for n
  return n <= kWork / n / n && widest_bits <= per_cube;
}
static_assert(exact_route_is_faster(kSmallUnknowns, 1) &&
                  !exact_route_is_faster(kSmallUnknowns + 1, 1),
              "a small system holds as many unknowns as GMP alone is chosen for");

}  // namespace ldesolve::linear::system_internal

#endif  // LDESOLVE_LINEAR_SYSTEM_INTERNAL_H
