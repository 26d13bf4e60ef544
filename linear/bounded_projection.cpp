// The exact projection of rows c . v <= e by Fourier-Motzkin elimination,
// the bounds it gives each variable, a direction of an unbounded set, and
// the column echelon form that the solver's parameters and the search of
// unbounded sets are written in.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/bounded_internal.h"

namespace ldesolve::linear::bounded_internal {
namespace {

// The most rows a projection may hold at once: beyond, elimination would
// take more memory than any answer is worth.
constexpr std::size_t kProjectionRows = std::size_t{1} << 18;

constexpr std::size_t kHistoryBits = 64;

// The original rows a row combines, as bits: Chernikov's rule drops a row
// that combines more than one plus the number of variables eliminated.
struct Tracked {
  Row row;
  std::vector<std::uint64_t> history;
};

std::size_t history_size(const std::vector<std::uint64_t>& history) {
  std::size_t size = 0;
  for (const std::uint64_t word : history)
    size += static_cast<std::size_t>(__builtin_popcountll(word));
  return size;
}

mpz_class content(const std::vector<mpz_class>& c) {
  mpz_class g = 0;
  for (const mpz_class& x : c)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
  return g;
}

bool is_zero(const std::vector<mpz_class>& c) {
  return std::all_of(c.begin(), c.end(), [](const mpz_class& x) { return sgn(x) == 0; });
}

// A tightened row is divided by its coefficients' gcd, its limit rounded
// down; an exact one by the gcd of everything it holds, multipliers too.
void normalise(Row& row, bool tighten) {
  mpz_class g = content(row.c);
  if (sgn(g) == 0) return;
  if (tighten) {
    for (mpz_class& x : row.c)
      mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
    mpz_fdiv_q(row.e.get_mpz_t(), row.e.get_mpz_t(), g.get_mpz_t());
    return;
  }
  mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), row.e.get_mpz_t());
  for (const mpz_class& m : row.multipliers)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), m.get_mpz_t());
  if (g == 1) return;
  for (mpz_class& x : row.c)
    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(row.e.get_mpz_t(), row.e.get_mpz_t(), g.get_mpz_t());
  for (mpz_class& m : row.multipliers)
    mpz_divexact(m.get_mpz_t(), m.get_mpz_t(), g.get_mpz_t());
}

// b * u + a * l, where u's coefficient of v_j is a > 0 and l's is -b < 0.
Tracked combine(const Tracked& u, const Tracked& l, std::size_t j, bool tighten) {
  const mpz_class a = u.row.c[j];
  const mpz_class b = -l.row.c[j];
  Tracked out;
  out.row.c.resize(u.row.c.size());
  for (std::size_t i = 0; i < u.row.c.size(); ++i)
    out.row.c[i] = b * u.row.c[i] + a * l.row.c[i];
  out.row.e = b * u.row.e + a * l.row.e;
  if (!tighten) {
    out.row.multipliers.resize(u.row.multipliers.size());
    for (std::size_t i = 0; i < u.row.multipliers.size(); ++i)
      out.row.multipliers[i] = b * u.row.multipliers[i] + a * l.row.multipliers[i];
  }
  out.history.resize(u.history.size());
  for (std::size_t i = 0; i < u.history.size(); ++i)
    out.history[i] = u.history[i] | l.history[i];
  normalise(out.row, tighten);
  return out;
}

// Whether row a's limit is at most row b's for the same direction of
// coefficients: e_a / content_a <= e_b / content_b.
bool tighter(const Row& a, const Row& b) {
  const mpz_class ga = content(a.c);
  const mpz_class gb = content(b.c);
  return a.e * gb <= b.e * ga;
}

// Whether row a makes row b redundant for good: as tight or tighter in the
// same direction, and combining only original rows that b combines, so
// that whatever Chernikov's rule drops as implied by rows of fewer
// originals stays implied when b's descendants give way to a's.
bool dominates(const Tracked& a, const Tracked& b) {
  if (!tighter(a.row, b.row)) return false;
  for (std::size_t i = 0; i < a.history.size(); ++i)
    if ((a.history[i] & ~b.history[i]) != 0) return false;
  return true;
}

// Keeps the rows of each direction that no other makes redundant, and
// records a contradiction.
class RowSet {
 public:
  RowSet(Projection* projection, bool tighten) : projection_(projection), tighten_(tighten) {}

  void add(Tracked&& t) {
    if (projection_->empty) return;
    if (is_zero(t.row.c)) {
      if (sgn(t.row.e) < 0) {
        projection_->empty = true;
        projection_->multipliers = t.row.multipliers;
      }
      return;
    }
    std::vector<mpz_class> key = t.row.c;
    const mpz_class g = content(key);
    for (mpz_class& x : key)
      mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
    std::vector<std::size_t>& same = index_[std::move(key)];
    for (const std::size_t i : same) {
      Tracked& kept = rows_[i];
      if (dominates(kept, t)) return;
      if (dominates(t, kept)) {
        kept = std::move(t);
        return;
      }
    }
    if (rows_.size() >= kProjectionRows)
      throw std::length_error("the inequalities' projection outgrows its capacity of rows");
    same.push_back(rows_.size());
    rows_.push_back(std::move(t));
  }

  std::vector<Tracked> take() { return std::move(rows_); }
  bool tighten() const { return tighten_; }

 private:
  Projection* projection_;
  bool tighten_;
  std::map<std::vector<mpz_class>, std::vector<std::size_t>> index_;
  std::vector<Tracked> rows_;
};

}  // namespace

Projection project(const std::vector<Row>& rows, std::size_t vars, bool tighten) {
  Projection projection;
  projection.vars = vars;
  projection.levels.resize(vars);
  const std::size_t words = (rows.size() + kHistoryBits - 1) / kHistoryBits;
  RowSet set(&projection, tighten);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].c.size() != vars) throw std::invalid_argument("a row of another length");
    Tracked t;
    t.row.c = rows[i].c;
    t.row.e = rows[i].e;
    if (!tighten) {
      t.row.multipliers.assign(rows.size(), mpz_class(0));
      t.row.multipliers[i] = 1;
    }
    t.history.assign(words, 0);
    t.history[i / kHistoryBits] |= std::uint64_t{1} << (i % kHistoryBits);
    normalise(t.row, tighten);
    set.add(std::move(t));
  }
  std::vector<Tracked> current = set.take();
  for (std::size_t j = vars; j-- > 0 && !projection.empty;) {
    std::vector<Tracked> upper;
    std::vector<Tracked> lower;
    RowSet next(&projection, tighten);
    for (Tracked& t : current) {
      const int sign = sgn(t.row.c[j]);
      if (sign == 0)
        next.add(std::move(t));
      else
        (sign > 0 ? upper : lower).push_back(std::move(t));
    }
    for (const Tracked& t : upper)
      projection.levels[j].push_back(t.row);
    for (const Tracked& t : lower)
      projection.levels[j].push_back(t.row);
    if (projection.bounded && (upper.empty() || lower.empty())) {
      projection.bounded = false;
      projection.open_level = j;
      projection.open_above = upper.empty();
    }
    // v_0 is eliminated too, into rows without variables, which say
    // whether there is a rational point at all.
    const std::size_t eliminated = vars - j;
    for (const Tracked& u : upper)
      for (const Tracked& l : lower) {
        Tracked t = combine(u, l, j, tighten);
        if (history_size(t.history) > eliminated + 1) continue;
        next.add(std::move(t));
        if (projection.empty) return projection;
      }
    current = next.take();
  }
  if (projection.empty) projection.bounded = true;
  return projection;
}

Interval level_interval(const Projection& projection, std::size_t j,
                        const std::vector<mpz_class>& prefix) {
  Interval interval;
  mpz_class s;
  mpz_class bound;
  for (const Row& row : projection.levels[j]) {
    s = row.e;
    for (std::size_t i = 0; i < j; ++i)
      if (sgn(row.c[i]) != 0) s -= row.c[i] * prefix[i];
    if (sgn(row.c[j]) > 0) {
      mpz_fdiv_q(bound.get_mpz_t(), s.get_mpz_t(), row.c[j].get_mpz_t());
      if (!interval.has_hi || bound < interval.hi) interval.hi = bound;
      interval.has_hi = true;
    } else {
      mpz_cdiv_q(bound.get_mpz_t(), s.get_mpz_t(), row.c[j].get_mpz_t());
      if (!interval.has_lo || bound > interval.lo) interval.lo = bound;
      interval.has_lo = true;
    }
  }
  return interval;
}

std::vector<mpz_class> recession_direction(const Projection& projection) {
  const std::size_t vars = projection.vars;
  std::vector<mpq_class> r(vars, mpq_class(0));
  r[projection.open_level] = projection.open_above ? 1 : -1;
  for (std::size_t j = projection.open_level + 1; j < vars; ++j) {
    bool has_lo = false;
    bool has_hi = false;
    mpq_class lo;
    mpq_class hi;
    for (const Row& row : projection.levels[j]) {
      mpq_class s = 0;
      for (std::size_t i = 0; i < j; ++i)
        s -= mpq_class(row.c[i]) * r[i];
      const mpq_class bound = s / mpq_class(row.c[j]);
      if (sgn(row.c[j]) > 0) {
        if (!has_hi || bound < hi) hi = bound;
        has_hi = true;
      } else {
        if (!has_lo || bound > lo) lo = bound;
        has_lo = true;
      }
    }
    r[j] = has_lo ? lo : has_hi ? hi : mpq_class(0);
  }
  mpz_class scale = 1;
  for (const mpq_class& q : r)
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), q.get_den_mpz_t());
  std::vector<mpz_class> out(vars);
  mpz_class g = 0;
  for (std::size_t j = 0; j < vars; ++j) {
    const mpq_class scaled = r[j] * mpq_class(scale);
    out[j] = scaled.get_num();
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), out[j].get_mpz_t());
  }
  for (mpz_class& x : out)
    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
  return out;
}

std::vector<Row> substitute(const std::vector<Row>& rows, const std::vector<mpz_class>& values,
                            std::size_t fixed) {
  std::vector<Row> out;
  out.reserve(rows.size());
  for (const Row& row : rows) {
    Row r;
    r.e = row.e;
    for (std::size_t i = 0; i < fixed; ++i)
      if (sgn(row.c[i]) != 0) r.e -= row.c[i] * values[i];
    r.c.assign(row.c.begin() + static_cast<std::ptrdiff_t>(fixed), row.c.end());
    out.push_back(std::move(r));
  }
  return out;
}

namespace {

// Column a := s*a + t*b, column b := (a/g)*b - (b/g)*a, for the entries
// a = a_col[row], b = b_col[row] and g their gcd: unimodular, and b_col's
// entry becomes 0.
void eliminate_pair(std::vector<mpz_class>& a_col, std::vector<mpz_class>& b_col, std::size_t row) {
  mpz_class g;
  mpz_class s;
  mpz_class t;
  mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), t.get_mpz_t(), a_col[row].get_mpz_t(),
             b_col[row].get_mpz_t());
  const mpz_class ag = a_col[row] / g;
  const mpz_class bg = b_col[row] / g;
  for (std::size_t i = 0; i < a_col.size(); ++i) {
    const mpz_class a = a_col[i];
    a_col[i] = s * a + t * b_col[i];
    b_col[i] = ag * b_col[i] - bg * a;
  }
}

void subtract_multiple(std::vector<mpz_class>& target, const std::vector<mpz_class>& source,
                       const mpz_class& q) {
  for (std::size_t i = 0; i < target.size(); ++i)
    target[i] -= q * source[i];
}

}  // namespace

std::size_t column_echelon(std::vector<std::vector<mpz_class>>& columns, std::size_t height,
                           std::vector<std::vector<mpz_class>>* transform) {
  const std::size_t width = columns.size();
  std::size_t pivot = 0;
  for (std::size_t row = 0; row < height && pivot < width; ++row) {
    for (std::size_t j = pivot + 1; j < width; ++j) {
      if (sgn(columns[j][row]) == 0) continue;
      // The same operations on the transform: done on one stacked column.
      std::vector<mpz_class> a = columns[pivot];
      std::vector<mpz_class> b = columns[j];
      if (transform != nullptr) {
        a.insert(a.end(), (*transform)[pivot].begin(), (*transform)[pivot].end());
        b.insert(b.end(), (*transform)[j].begin(), (*transform)[j].end());
      }
      eliminate_pair(a, b, row);
      columns[pivot].assign(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(height));
      columns[j].assign(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(height));
      if (transform != nullptr) {
        (*transform)[pivot].assign(a.begin() + static_cast<std::ptrdiff_t>(height), a.end());
        (*transform)[j].assign(b.begin() + static_cast<std::ptrdiff_t>(height), b.end());
      }
    }
    if (sgn(columns[pivot][row]) == 0) continue;
    if (sgn(columns[pivot][row]) < 0) {
      for (mpz_class& x : columns[pivot])
        x = -x;
      if (transform != nullptr)
        for (mpz_class& x : (*transform)[pivot])
          x = -x;
    }
    mpz_class q;
    for (std::size_t j = 0; j < pivot; ++j) {
      mpz_fdiv_q(q.get_mpz_t(), columns[j][row].get_mpz_t(), columns[pivot][row].get_mpz_t());
      if (sgn(q) == 0) continue;
      subtract_multiple(columns[j], columns[pivot], q);
      if (transform != nullptr) subtract_multiple((*transform)[j], (*transform)[pivot], q);
    }
    ++pivot;
  }
  return pivot;
}

}  // namespace ldesolve::linear::bounded_internal
