// Range arithmetic for two unknowns: each bound on x or y is a bound on k.
#include "cli/range.h"

namespace cli {
namespace {

// Turns bounds on x and y into an interval of the parameter k, and walks the solutions inside it.
// solutions_in_range() narrows one shared k interval twice through constrain(), first for x and
// then for y, and solution_at() turns its ends into the first and last pair. With a and b both
// zero there is no k, and every_pair_in() treats the range as a rectangle. SolutionWalk takes the
// resulting InRange and yields its pairs one at a time. Bounds are inclusive, and an unset one
// means unbounded.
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

bool is_empty(const Interval& interval) {
  return interval.lo.set && interval.hi.set && interval.lo.value > interval.hi.value;
}

// Narrows the k of v0 + k*step to those with v in `range`. A zero step
// leaves v at v0: then every k or none.
bool constrain(const mpz_class& v0, const mpz_class& step, const Interval& range, Interval* k) {
  if (step == 0) return contains(range, v0);
  mpz_class q;
  if (range.lo.set) {
    const mpz_class room = range.lo.value - v0;
    if (step > 0) {
      // Rounding goes inwards so that no k outside the range is let in: v0 = 1, step = 3 and a low
      // bound of 5 give room 4, and 4/3 rounds up to k >= 2, where v is 7.
      mpz_cdiv_q(q.get_mpz_t(), room.get_mpz_t(), step.get_mpz_t());
      tighten_lo(&k->lo, q);
    } else {
      // Dividing by a negative step turns the inequality round, so a low bound on v caps k from
      // above: v0 = 10, step = -3 and a low bound of 5 give -5/-3, rounded down to k <= 1.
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
  // Both ends count, so x in 1..3 and y in 0..1 make 3 * 2 = 6 pairs.
  r.count = (x.hi.value - x.lo.value + 1) * (y.hi.value - y.lo.value + 1);
  r.first_x = x.lo.value;
  r.first_y = y.lo.value;
  r.last_x = x.hi.value;
  r.last_y = y.hi.value;
  return r;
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
  // y falls as k grows, hence the negated step, matching solution_at().
  const mpz_class y_step = -s.a_over_g;
  if (!constrain(s.y0, y_step, y, &r.k)) return r;
  if (is_empty(r.k)) return r;
  r.empty = false;
  if (!r.k.lo.set || !r.k.hi.set) {
    r.infinite = true;
    return r;
  }
  r.count = r.k.hi.value - r.k.lo.value + 1;
  solution_at(s, r.k.lo.value, &r.first_x, &r.first_y);
  solution_at(s, r.k.hi.value, &r.last_x, &r.last_y);
  return r;
}

SolutionWalk::SolutionWalk(const TwoUnknowns& s, const InRange& range, const Interval& x,
                           const Interval& y)
    : s_(s), every_pair_(range.every_pair) {
  // The range must be finite and not empty: the bounds are read without looking at their set
  // flags, and the first next() hands out the starting pair unchecked.
  if (every_pair_) {
    x_lo_ = x.lo.value;
    x_hi_ = x.hi.value;
    y_lo_ = y.lo.value;
    y_hi_ = y.hi.value;
    x_ = x_lo_;
    y_ = y_lo_;
    return;
  }
  step_ = range.k.lo.value;
  end_ = range.k.hi.value;
  solution_at(s, step_, &x_, &y_);
}

bool SolutionWalk::next(mpz_class* x, mpz_class* y) {
  if (every_pair_) {
    if (started_) {
      // y runs fastest: x in 1..2 with y in 0..1 gives (1,0), (1,1), (2,0), (2,1).
      if (y_ < y_hi_) {
        ++y_;
      } else {
        if (x_ >= x_hi_) return false;
        ++x_;
        y_ = y_lo_;
      }
    }
    started_ = true;
    *x = x_;
    *y = y_;
    return true;
  }
  if (started_) {
    if (step_ >= end_) return false;
    ++step_;
    x_ += s_.b_over_g;
    y_ -= s_.a_over_g;
  }
  started_ = true;
  *x = x_;
  *y = y_;
  return true;
}

}  // namespace cli
