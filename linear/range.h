// The solutions of a*x + b*y = c inside a box of x and y: counted with
// floor and ceiling division, never by enumeration, and walked in order.
#ifndef LDESOLVE_LINEAR_RANGE_H
#define LDESOLVE_LINEAR_RANGE_H

#include <gmpxx.h>

#include "linear/two_unknowns.h"

namespace ldesolve::linear {

// One end of an interval; unset means unbounded.
struct Bound {
  bool set = false;
  mpz_class value;
};

// A closed interval LO:HI of integers, either end possibly open.
struct Interval {
  Bound lo;
  Bound hi;
};

// The solutions in a box, in the order every listing uses: ascending x, and
// ascending y where x is fixed (b = 0, or every pair). That is the order
// of k when b/g > 0, or b = 0 and a/g < 0, and the reverse order otherwise.
struct InRange {
  bool empty = true;
  bool infinite = false;
  mpz_class count;  // when finite
  // a = b = 0 (and c = 0): every pair is a solution, and the box itself is
  // the answer; k does not apply.
  bool every_pair = false;
  Interval k;  // the k of the solutions, for one parameter
  // When finite and not empty: the first and the last solution, and for
  // one parameter their k (k.lo and k.hi, in one order or the other).
  mpz_class first_k;
  mpz_class first_x;
  mpz_class first_y;
  mpz_class last_k;
  mpz_class last_x;
  mpz_class last_y;
};

// The solutions of a solvable equation with x in `x` and y in `y`.
InRange solutions_in_range(const TwoUnknowns& s, const Interval& x, const Interval& y);

// The solution for one k: x0 + k*(b/g), y0 - k*(a/g).
void solution_at(const TwoUnknowns& s, const mpz_class& k, mpz_class* x, mpz_class* y);

// Walks the solutions of a finite, non-empty InRange from its first to its
// last.
class SolutionWalk {
 public:
  SolutionWalk(const TwoUnknowns& s, const InRange& range, const Interval& x, const Interval& y);
  // The next solution; false after the last.
  bool next(mpz_class* x, mpz_class* y);

 private:
  bool every_pair_;
  bool started_ = false;
  mpz_class x_;
  mpz_class y_;
  mpz_class left_;  // solutions after the current one, for one parameter
  mpz_class dx_;    // the step from one solution to the next
  mpz_class dy_;
  mpz_class x_hi_;  // the box, for every pair
  mpz_class y_lo_;
  mpz_class y_hi_;
};

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_RANGE_H
