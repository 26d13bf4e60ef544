// The internals of the bounded solver (linear/bounded.h), for its files and
// the tests: rows c . v <= e over integer variables, their exact projection,
// the search over it and the closed forms of the count.
#ifndef LDESOLVE_LINEAR_BOUNDED_INTERNAL_H
#define LDESOLVE_LINEAR_BOUNDED_INTERNAL_H

#include <gmpxx.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "linear/counting.h"

namespace ldesolve::linear::bounded_internal {

// c . v <= e; `multipliers`, when tracked, the non-negative combination of
// the original rows that it is.
struct Row {
  std::vector<mpz_class> c;
  mpz_class e;
  std::vector<mpz_class> multipliers;
};

// The projections of a set of rows onto v_0..v_j, for each j: levels[j]
// holds the rows of the projection onto v_0..v_j whose coefficient of v_j
// is not 0, so that levels[0..j] bound v_j given v_0..v_(j-1) exactly over
// the rationals (and, tightened, for integer prefixes). Every original row
// is at the level of its last non-zero coefficient.
struct Projection {
  std::size_t vars = 0;
  std::vector<std::vector<Row>> levels;
  bool empty = false;                  // no rational point
  std::vector<mpz_class> multipliers;  // when empty and tracked: a combination 0 <= e < 0
  bool bounded = true;                 // when not empty
  std::size_t open_level = 0;          // when not bounded: a level with no row on one side
  bool open_above = false;             // ... the side: v_(open_level) has no upper bound
};

// Fourier-Motzkin elimination of v_(vars-1) down to v_1, in exact integer
// arithmetic, with Chernikov's rule and duplicates dropped. `tighten`
// divides each row by the gcd of its coefficients and rounds its limit
// down (valid for integer points only, and then no multipliers are kept);
// otherwise each row's multipliers of the original ones are kept.
Projection project(const std::vector<Row>& rows, std::size_t vars, bool tighten);

// The integers v_j may take given v_0..v_(j-1) (`prefix`, of at least j
// entries) by the rows of levels[j].
struct Interval {
  bool has_lo = false;
  bool has_hi = false;
  mpz_class lo;
  mpz_class hi;
  bool empty() const { return has_lo && has_hi && lo > hi; }
};
Interval level_interval(const Projection& projection, std::size_t j,
                        const std::vector<mpz_class>& prefix);

// A non-zero integer direction r with every row's c . r <= 0, from a level
// of an unbounded projection that is open on one side.
std::vector<mpz_class> recession_direction(const Projection& projection);

// Some integer point of the rows, or false when there is none. A bounded
// set is searched within its projection; an unbounded one within growing
// boxes, up to the box in which an integer point of such a set must lie
// when there is one: (r + 1) * Delta, r the rank of the rows and Delta the
// Hadamard bound of their minors, after the columns are brought to echelon
// form so that the set has a vertex.
bool integer_point(const std::vector<Row>& rows, std::size_t vars, std::vector<mpz_class>* point);

// The rows with v_0..v_(fixed-1) set to `values`, as rows in the others.
std::vector<Row> substitute(const std::vector<Row>& rows, const std::vector<mpz_class>& values,
                            std::size_t fixed);

// The outcome of a lexicographic search.
struct Search {
  enum Kind { kFound, kNone, kOpen };
  Kind kind = kNone;
  std::size_t level = 0;  // kOpen: the variable with no end to start from
  std::vector<mpz_class> point;
};

// Calls `each` with the integer points of the rows in increasing
// lexicographic order (v_0 decreasing instead when `descend_first`), until
// it returns false; kFound if any was given. kOpen when the order has no
// start at some level.
Search lexicographic(const std::vector<Row>& rows, std::size_t vars, bool descend_first,
                     const std::function<bool(const std::vector<mpz_class>&)>& each);

// The number of integer points of a bounded projection: the levels but the
// last two searched, those two counted as floor sums.
mpz_class count_points(const Projection& projection, const Progress& progress);

// The integer points of rows in two variables (s, w) with s in [lo, hi]:
// upper[i] bounds w <= (alpha s + beta) / gamma, lower[i] w >= it
// (gamma > 0), summed piece by piece of the envelopes.
struct Affine {
  mpz_class alpha;
  mpz_class beta;
  mpz_class gamma;
};
mpz_class count_two(const std::vector<Affine>& upper, const std::vector<Affine>& lower,
                    const mpz_class& lo, const mpz_class& hi);

// sum over i in [0, n) of floor((a i + b) / m), m > 0.
mpz_class floor_sum(mpz_class n, mpz_class m, mpz_class a, mpz_class b);

// Brings `columns` (each of `height` entries) to column echelon form by
// unimodular column operations: column c's first non-zero entry is
// positive, at a row below column c-1's, and the entries of the columns
// before it in that row are reduced into [0, it). Returns the rank; the
// columns after it are zero. `transform`, if given, holds the identity's
// columns on entry and the same operations on return.
std::size_t column_echelon(std::vector<std::vector<mpz_class>>& columns, std::size_t height,
                           std::vector<std::vector<mpz_class>>* transform);

}  // namespace ldesolve::linear::bounded_internal

#endif  // LDESOLVE_LINEAR_BOUNDED_INTERNAL_H
