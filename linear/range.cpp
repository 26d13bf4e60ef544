// Range arithmetic for two unknowns: each bound on x or y is a bound on k.
#include "linear/range.h"

namespace ldesolve::linear {
namespace {

// Intersects with the bound already there: an unset one takes any value, a set one only moves up,
// so several constraints can narrow the same k in any order.
void tighten_lo(Bound* bound, const mpz_class& value) {
  if (!bound->set || value > bound->value) {
    bound->set = true;
    bound->value = value;
  }
}

void tighten_hi(Bound* bound, const mpz_class& value) {
  if (!bound->set || value < bound->value) {
    bound->set = true;
    bound->value = value;
  }
}

bool contains(const Interval& interval, const mpz_class& value) {
  return (!interval.lo.set || interval.lo.value <= value) &&
         (!interval.hi.set || value <= interval.hi.value);
}

// An interval with an open end is never empty, and lo equal to hi still holds one value.
bool is_empty(const Interval& interval) {
  return interval.lo.set && interval.hi.set && interval.lo.value > interval.hi.value;
}

// Narrows the k of v0 + k*step to those with v in `range`. A zero step
// leaves v at v0: then every k or none.
bool constrain(const mpz_class& v0, const mpz_class& step, const Interval& range, Interval* k) {
  // This return also keeps a zero divisor from the divisions below; k stays as it was.
  if (step == 0) return contains(range, v0);
  mpz_class q;
  if (range.lo.set) {
    const mpz_class room = range.lo.value - v0;
    if (step > 0) {
      // Rounding up keeps v inside the range: v0 = 1, step = 3, lo = 5 gives room 4 and k >= 2,
      // where v = 7; k = 1 would give 4.
      mpz_cdiv_q(q.get_mpz_t(), room.get_mpz_t(), step.get_mpz_t());
      tighten_lo(&k->lo, q);
    } else {
      // Dividing by a negative step turns the inequality round, so the low end of v bounds k from
      // above: v0 = 1, step = -3, lo = 5 gives k <= -2, where v = 7.
      mpz_fdiv_q(q.get_mpz_t(), room.get_mpz_t(), step.get_mpz_t());
      tighten_hi(&k->hi, q);
    }
  }
  if (range.hi.set) {
    const mpz_class room = range.hi.value - v0;
    if (step > 0) {
      mpz_fdiv_q(q.get_mpz_t(), room.get_mpz_t(), step.get_mpz_t());
      tighten_hi(&k->hi, q);
    } else {
      mpz_cdiv_q(q.get_mpz_t(), room.get_mpz_t(), step.get_mpz_t());
      tighten_lo(&k->lo, q);
    }
  }
  // True does not promise a solution: the narrowed k may be empty, which the caller has to test.
  return true;
}

InRange every_pair_in(const Interval& x, const Interval& y) {
  InRange r;
  r.every_pair = true;
  if (is_empty(x) || is_empty(y)) return r;
  r.empty = false;
  if (!x.lo.set || !x.hi.set || !y.lo.set || !y.hi.set) {
    r.infinite = true;
    return r;
  }
  // Both ends count, hence the + 1: x in 0:2 and y in 5:6 make 3 * 2 = 6 pairs.
  r.count = (x.hi.value - x.lo.value + 1) * (y.hi.value - y.lo.value + 1);
  r.first_x = x.lo.value;
  r.first_y = y.lo.value;
  r.last_x = x.hi.value;
  r.last_y = y.hi.value;
  return r;
}

// Whether ascending k lists the solutions in the order of InRange: by x,
// or by y where b = 0 fixes x.
bool x_rises_with_k(const TwoUnknowns& s) {
  return s.b_over_g > 0 || (s.b_over_g == 0 && s.a_over_g < 0);
}

}  // namespace

void solution_at(const TwoUnknowns& s, const mpz_class& k, mpz_class* x, mpz_class* y) {
  *x = s.x0 + k * s.b_over_g;
  *y = s.y0 - k * s.a_over_g;
}

InRange solutions_in_range(const TwoUnknowns& s, const Interval& x, const Interval& y) {
  if (s.a == 0 && s.b == 0) return every_pair_in(x, y);
  InRange r;
  r.count = 0;
  if (!constrain(s.x0, s.b_over_g, x, &r.k)) return r;
  const mpz_class y_step = -s.a_over_g;
  if (!constrain(s.y0, y_step, y, &r.k)) return r;
  // Both calls narrowed the same k, so this also catches x and y ranges that can each be met but
  // not together.
  if (is_empty(r.k)) return r;
  r.empty = false;
  if (!r.k.lo.set || !r.k.hi.set) {
    r.infinite = true;
    return r;
  }
  r.count = r.k.hi.value - r.k.lo.value + 1;
  const bool up = x_rises_with_k(s);
  r.first_k = up ? r.k.lo.value : r.k.hi.value;
  r.last_k = up ? r.k.hi.value : r.k.lo.value;
  solution_at(s, r.first_k, &r.first_x, &r.first_y);
  solution_at(s, r.last_k, &r.last_x, &r.last_y);
  return r;
}

SolutionWalk::SolutionWalk(const TwoUnknowns& s, const InRange& range, const Interval& x,
                           const Interval& y)
    : every_pair_(range.every_pair), x_(range.first_x), y_(range.first_y) {
  if (every_pair_) {
    x_hi_ = x.hi.value;
    y_lo_ = y.lo.value;
    y_hi_ = y.hi.value;
    return;
  }
  // Needs a finite, non-empty range: a count of 0 would start left_ at -1, and next() stops only
  // at 0.
  left_ = range.count - 1;
  const bool up = x_rises_with_k(s);
  // Negating an mpz_class yields an expression object, so the explicit conversion gives both
  // branches one type.
  dx_ = up ? s.b_over_g : mpz_class(-s.b_over_g);
  dy_ = up ? mpz_class(-s.a_over_g) : s.a_over_g;
}

bool SolutionWalk::next(mpz_class* x, mpz_class* y) {
  // The first call returns the starting solution without a step.
  if (started_) {
    if (every_pair_) {
      if (y_ < y_hi_) {
        ++y_;
      } else {
        // Returning before any change keeps later calls false too.
        if (x_ >= x_hi_) return false;
        ++x_;
        y_ = y_lo_;
      }
    } else {
      if (left_ == 0) return false;
      --left_;
      x_ += dx_;
      y_ += dy_;
    }
  }
  started_ = true;
  *x = x_;
  *y = y_;
  return true;
}

}  // namespace ldesolve::linear
