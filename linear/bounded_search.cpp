// The search over the integer points of a projection: one point, all of
// them in lexicographic order, and their number with the last two
// variables counted in closed form.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "linear/bounded_internal.h"
#include "linear/counting.h"

namespace ldesolve::linear::bounded_internal {
namespace {

using Each = std::function<bool(const std::vector<mpz_class>&)>;

// Depth-first over a bounded projection; `each` returns false to stop.
// Returns false once stopped.
bool walk_bounded(const Projection& p, std::size_t j, std::vector<mpz_class>& v, const Each& each) {
  const Interval interval = level_interval(p, j, v);
  if (interval.empty()) return true;
  for (v[j] = interval.lo; v[j] <= interval.hi; ++v[j]) {
    if (j + 1 == p.vars) {
      if (!each(v)) return false;
    } else if (!walk_bounded(p, j + 1, v, each)) {
      return false;
    }
  }
  return true;
}

bool first_bounded(const Projection& p, std::vector<mpz_class>* point) {
  std::vector<mpz_class> v(p.vars);
  if (p.vars == 0) {
    point->clear();
    return true;
  }
  bool found = false;
  walk_bounded(p, 0, v, [&](const std::vector<mpz_class>& x) {
    *point = x;
    found = true;
    return false;
  });
  return found;
}

mpz_class ceil_sqrt(const mpz_class& n) {
  mpz_class r;
  mpz_sqrt(r.get_mpz_t(), n.get_mpz_t());
  if (r * r < n) ++r;
  return r;
}

// The rows in the rank's first columns of their echelon form, and the
// transform back: every integer point of the rows is transform * (y, z)
// for an integer point y of the new rows and any z.
struct Pointed {
  std::vector<Row> rows;
  std::size_t rank = 0;
  std::vector<std::vector<mpz_class>> transform;
};

Pointed make_pointed(const std::vector<Row>& rows, std::size_t vars) {
  Pointed out;
  std::vector<std::vector<mpz_class>> columns(vars, std::vector<mpz_class>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < vars; ++j)
      columns[j][i] = rows[i].c[j];
  out.transform.assign(vars, std::vector<mpz_class>(vars, mpz_class(0)));
  for (std::size_t j = 0; j < vars; ++j)
    out.transform[j][j] = 1;
  out.rank = column_echelon(columns, rows.size(), &out.transform);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row r;
    r.e = rows[i].e;
    for (std::size_t j = 0; j < out.rank; ++j)
      r.c.push_back(columns[j][i]);
    out.rows.push_back(std::move(r));
  }
  return out;
}

// (r + 1) times the product of the r + 1 largest row lengths of [C e],
// rounded up: no minor of [C e] exceeds that product (Hadamard), and a
// pointed set with an integer point has one within that many of 0 in
// every coordinate (a vertex, by Cramer's rule, plus the fractional parts
// of at most r integer rays).
mpz_class integer_point_radius(const std::vector<Row>& rows, std::size_t rank) {
  std::vector<mpz_class> lengths;
  for (const Row& row : rows) {
    mpz_class sum = row.e * row.e;
    for (const mpz_class& x : row.c)
      sum += x * x;
    if (sgn(sum) != 0) lengths.push_back(ceil_sqrt(sum));
  }
  std::sort(lengths.begin(), lengths.end(),
            [](const mpz_class& a, const mpz_class& b) { return a > b; });
  mpz_class product = 1;
  for (std::size_t i = 0; i < lengths.size() && i <= rank; ++i)
    product *= lengths[i];
  return product * (rank + 1);
}

bool point_in_boxes(const Pointed& pointed, std::vector<mpz_class>* y) {
  const std::size_t r = pointed.rank;
  const mpz_class limit = integer_point_radius(pointed.rows, r);
  for (mpz_class radius = 1;; radius *= 2) {
    if (radius > limit) radius = limit;
    std::vector<Row> boxed = pointed.rows;
    for (std::size_t j = 0; j < r; ++j) {
      Row up;
      Row down;
      up.c.assign(r, mpz_class(0));
      down.c.assign(r, mpz_class(0));
      up.c[j] = 1;
      down.c[j] = -1;
      up.e = radius;
      down.e = radius;
      boxed.push_back(std::move(up));
      boxed.push_back(std::move(down));
    }
    const Projection p = project(boxed, r, true);
    if (!p.empty && first_bounded(p, y)) return true;
    if (radius == limit) return false;
  }
}

}  // namespace

bool integer_point(const std::vector<Row>& rows, std::size_t vars, std::vector<mpz_class>* point) {
  const Projection p = project(rows, vars, true);
  if (p.empty) return false;
  if (p.bounded) return first_bounded(p, point);
  const Pointed pointed = make_pointed(rows, vars);
  std::vector<mpz_class> y;
  if (pointed.rank > 0 && !point_in_boxes(pointed, &y)) return false;
  point->assign(vars, mpz_class(0));
  for (std::size_t j = 0; j < pointed.rank; ++j)
    for (std::size_t i = 0; i < vars; ++i)
      (*point)[i] += pointed.transform[j][i] * y[j];
  return true;
}

namespace {

// The lexicographic walk of a set that may be unbounded: a value of a
// variable is taken only when the rest has an integer point with it, so
// that the walk never stays below a level that has none.
class Walker {
 public:
  Walker(const std::vector<Row>& rows, const Projection& p, bool descend_first, const Each& each)
      : rows_(rows), p_(p), descend_first_(descend_first), each_(each), v_(p.vars) {}

  // kFound when `each` was called, kOpen with the level, or kNone.
  Search run() {
    Search out;
    walk(0, &out);
    if (out.kind == Search::kOpen) return out;
    out.kind = given_ ? Search::kFound : Search::kNone;
    return out;
  }

 private:
  bool extends(std::size_t j) const {
    if (p_.bounded) return true;
    std::vector<mpz_class> rest;
    return integer_point(substitute(rows_, v_, j + 1), p_.vars - j - 1, &rest);
  }

  // Returns false to stop (the sink stopped, or an open level).
  bool walk(std::size_t j, Search* out) {
    const Interval in = level_interval(p_, j, v_);
    if (in.empty()) return true;
    const bool down = j == 0 && descend_first_;
    if (down ? !in.has_hi : !in.has_lo) {
      out->kind = Search::kOpen;
      out->level = j;
      out->point = v_;
      return false;
    }
    const bool last = j + 1 == p_.vars;
    for (v_[j] = down ? in.hi : in.lo;
         down ? (!in.has_lo || v_[j] >= in.lo) : (!in.has_hi || v_[j] <= in.hi);
         down ? --v_[j] : ++v_[j]) {
      if (last) {
        given_ = true;
        if (!each_(v_)) return false;
        continue;
      }
      if (!extends(j)) continue;
      if (!walk(j + 1, out)) return false;
    }
    return true;
  }

  const std::vector<Row>& rows_;
  const Projection& p_;
  bool descend_first_;
  const Each& each_;
  std::vector<mpz_class> v_;
  bool given_ = false;
};

}  // namespace

Search lexicographic(const std::vector<Row>& rows, std::size_t vars, bool descend_first,
                     const Each& each) {
  Search out;
  const Projection p = project(rows, vars, true);
  if (p.empty) return out;
  if (vars == 0) {
    out.kind = Search::kFound;
    each(std::vector<mpz_class>());
    return out;
  }
  if (!p.bounded) {
    std::vector<mpz_class> any;
    if (!integer_point(rows, vars, &any)) return out;
  }
  return Walker(rows, p, descend_first, each).run();
}

mpz_class floor_sum(mpz_class n, mpz_class m, mpz_class a, mpz_class b) {
  mpz_class answer = 0;
  if (sgn(n) <= 0) return answer;
  const mpz_class pairs = n * (n - 1) / 2;
  mpz_class q;
  if (sgn(a) < 0 || a >= m) {
    mpz_fdiv_qr(q.get_mpz_t(), a.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
    answer += pairs * q;
  }
  if (sgn(b) < 0 || b >= m) {
    mpz_fdiv_qr(q.get_mpz_t(), b.get_mpz_t(), b.get_mpz_t(), m.get_mpz_t());
    answer += n * q;
  }
  // Now 0 <= a, b < m: the lattice points under the line, counted by
  // swapping the axes, as Euclid's algorithm swaps its numbers.
  for (;;) {
    if (a >= m) {
      mpz_fdiv_qr(q.get_mpz_t(), a.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
      answer += n * (n - 1) / 2 * q;
    }
    if (b >= m) {
      mpz_fdiv_qr(q.get_mpz_t(), b.get_mpz_t(), b.get_mpz_t(), m.get_mpz_t());
      answer += n * q;
    }
    const mpz_class top = a * n + b;
    if (top < m) break;
    mpz_fdiv_qr(n.get_mpz_t(), b.get_mpz_t(), top.get_mpz_t(), m.get_mpz_t());
    std::swap(m, a);
  }
  return answer;
}

namespace {

// (alpha s + beta) / gamma compared at s: a.value(s) < b.value(s).
int compare_at(const Affine& a, const Affine& b, const mpz_class& s) {
  const mpz_class left = (a.alpha * s + a.beta) * b.gamma;
  const mpz_class right = (b.alpha * s + b.beta) * a.gamma;
  return cmp(left, right);
}

int compare_slopes(const Affine& a, const Affine& b) {
  return cmp(a.alpha * b.gamma, b.alpha * a.gamma);
}

// The lower envelope's line at s (upper bounds: the least, then the least
// slope, which stays least to the right) or the upper envelope's (lower
// bounds: the greatest, then the greatest slope).
std::size_t active(const std::vector<Affine>& lines, const mpz_class& s, int sense) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int c = compare_at(lines[i], lines[best], s) * sense;
    if (c < 0 || (c == 0 && compare_slopes(lines[i], lines[best]) * sense < 0)) best = i;
  }
  return best;
}

// The last integer at which lines[at] stays the active line, from s on.
mpz_class active_until(const std::vector<Affine>& lines, std::size_t at, int sense, mpz_class end) {
  const Affine& a = lines[at];
  mpz_class num;
  mpz_class den;
  mpz_class q;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Affine& b = lines[i];
    if (compare_slopes(b, a) * sense >= 0) continue;
    // b overtakes a beyond s_c = (beta_a g_b - beta_b g_a) / (alpha_b g_a - alpha_a g_b).
    num = a.beta * b.gamma - b.beta * a.gamma;
    den = b.alpha * a.gamma - a.alpha * b.gamma;
    if (sgn(den) < 0) {
      num = -num;
      den = -den;
    }
    mpz_fdiv_q(q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    if (q < end) end = q;
  }
  return end;
}

// sum over s in [from, to] of floor((alpha s + beta) / gamma).
mpz_class sum_floor(const Affine& f, const mpz_class& from, const mpz_class& to) {
  return floor_sum(to - from + 1, f.gamma, f.alpha, f.alpha * from + f.beta);
}

mpz_class sum_ceil(const Affine& f, const mpz_class& from, const mpz_class& to) {
  return -floor_sum(to - from + 1, f.gamma, -f.alpha, -(f.alpha * from + f.beta));
}

}  // namespace

mpz_class count_two(const std::vector<Affine>& upper, const std::vector<Affine>& lower,
                    const mpz_class& lo, const mpz_class& hi) {
  mpz_class total = 0;
  mpz_class s = lo;
  mpz_class p;
  mpz_class q;
  mpz_class from;
  mpz_class to;
  mpz_class bound;
  while (s <= hi) {
    const std::size_t u = active(upper, s, 1);
    const std::size_t l = active(lower, s, -1);
    const mpz_class end = active_until(lower, l, -1, active_until(upper, u, 1, hi));
    // Where U - L >= 0 on [s, end]: p s + q >= 0.
    const Affine& fu = upper[u];
    const Affine& fl = lower[l];
    p = fu.alpha * fl.gamma - fl.alpha * fu.gamma;
    q = fu.beta * fl.gamma - fl.beta * fu.gamma;
    from = s;
    to = end;
    if (sgn(p) > 0) {
      const mpz_class minus_q = -q;
      mpz_cdiv_q(bound.get_mpz_t(), minus_q.get_mpz_t(), p.get_mpz_t());
      if (bound > from) from = bound;
    } else if (sgn(p) < 0) {
      const mpz_class minus_p = -p;
      mpz_fdiv_q(bound.get_mpz_t(), q.get_mpz_t(), minus_p.get_mpz_t());
      if (bound < to) to = bound;
    } else if (sgn(q) < 0) {
      to = from - 1;
    }
    if (from <= to) total += sum_floor(fu, from, to) - sum_ceil(fl, from, to) + (to - from + 1);
    s = end + 1;
  }
  return total;
}

namespace {

// The last two levels' rows with the prefix in, as bounds of w in s.
void last_two_lines(const Projection& p, const std::vector<mpz_class>& v,
                    std::vector<Affine>* upper, std::vector<Affine>* lower) {
  const std::size_t w = p.vars - 1;
  const std::size_t s = p.vars - 2;
  upper->clear();
  lower->clear();
  for (const Row& row : p.levels[w]) {
    mpz_class rest = row.e;
    for (std::size_t i = 0; i < s; ++i)
      rest -= row.c[i] * v[i];
    // c_s s + c_w w <= rest.
    if (sgn(row.c[w]) > 0)
      upper->push_back(Affine{-row.c[s], rest, row.c[w]});
    else
      lower->push_back(Affine{row.c[s], -rest, -row.c[w]});
  }
}

class Counter {
 public:
  Counter(const Projection& p, const Progress& progress) : p_(p), progress_(progress), v_(p.vars) {}

  mpz_class run() {
    if (p_.vars == 0) return mpz_class(1);
    walk(0);
    return total_;
  }

 private:
  void walk(std::size_t j) {
    const Interval in = level_interval(p_, j, v_);
    if (in.empty()) return;
    if (j + 1 == p_.vars) {
      total_ += in.hi - in.lo + 1;
      return;
    }
    if (j + 2 == p_.vars) {
      last_two_lines(p_, v_, &upper_, &lower_);
      total_ += count_two(upper_, lower_, in.lo, in.hi);
      tick();
      return;
    }
    if (j == 0) {
      first_lo_ = in.lo;
      first_size_ = mpz_class(in.hi - in.lo + 1).get_d();
    }
    for (v_[j] = in.lo; v_[j] <= in.hi; ++v_[j])
      walk(j + 1);
  }

  // The share done is that of the first parameter's values, which the
  // count walks through once.
  void tick() {
    if (!progress_ || ++ticks_ % 4096 != 0) return;
    const double done = mpz_class(v_[0] - first_lo_).get_d() / first_size_;
    if (!progress_(done < 1 ? done : 1)) throw Cancelled();
  }

  const Projection& p_;
  const Progress& progress_;
  std::vector<mpz_class> v_;
  std::vector<Affine> upper_, lower_;
  mpz_class total_ = 0;
  std::uint64_t ticks_ = 0;
  mpz_class first_lo_;
  double first_size_ = 1;
};

}  // namespace

mpz_class count_points(const Projection& projection, const Progress& progress) {
  return Counter(projection, progress).run();
}

}  // namespace ldesolve::linear::bounded_internal
