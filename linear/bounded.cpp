// BoundedProblem: the equations and congruences solved into parameters,
// the bounds and inequalities written in them, and each question answered
// by the projection and the search of bounded_internal.h.
#include "linear/bounded.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/bounded_internal.h"
#include "linear/system.h"

namespace ldesolve::linear {

using bounded_internal::Projection;
using bounded_internal::Row;
using bounded_internal::Search;

namespace {

// Where a row of the inequalities in x comes from, for the certificate.
struct Origin {
  // The index is that of an unknown for the two bounds, and that of a row of system.inequalities
  // for kInequality.
  enum Kind { kLower, kUpper, kInequality };
  Kind kind;
  std::size_t index;
};

// The code after the checks indexes rows by the number of unknowns without testing again, so a
// ragged matrix has to be stopped here.
void check_rows(const std::vector<std::vector<mpz_class>>& rows, std::size_t sides,
                std::size_t unknowns, const char* what) {
  if (rows.size() != sides)
    throw std::invalid_argument(std::string(what) + ": not one right side per row");
  for (const std::vector<mpz_class>& row : rows)
    if (row.size() != unknowns)
      throw std::invalid_argument(std::string(what) + ": a row of another length");
}

void check_system(const BoundedSystem& s) {
  check_rows(s.equations, s.rhs.size(), s.unknowns, "equations");
  check_rows(s.congruences, s.residues.size(), s.unknowns, "congruences");
  if (s.moduli.size() != s.congruences.size())
    throw std::invalid_argument("congruences: not one modulus per row");
  // solve_equations() needs non-zero moduli: with a modulus 0 the hidden unknown would be free and
  // add a kernel vector that is zero in x. Negative moduli pass.
  for (const mpz_class& m : s.moduli)
    if (sgn(m) == 0) throw std::invalid_argument("congruences: a modulus 0");
  check_rows(s.inequalities, s.limits.size(), s.unknowns, "inequalities");
  // An empty vector means no bounds on that side; otherwise each entry says by its finite flag
  // whether it bounds its unknown.
  if (!s.lower.empty() && s.lower.size() != s.unknowns)
    throw std::invalid_argument("lower bounds: not one per unknown");
  if (!s.upper.empty() && s.upper.size() != s.unknowns)
    throw std::invalid_argument("upper bounds: not one per unknown");
}

mpz_class dot(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  mpz_class sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (sgn(a[i]) != 0) sum += a[i] * b[i];
  return sum;
}

// One rational solution z of A^T z = w (which has one, w being in the row
// space of A), the free unknowns 0.
std::vector<mpq_class> solve_transposed(const std::vector<std::vector<mpz_class>>& a,
                                        const std::vector<mpz_class>& w) {
  // The working matrix t is A^T with w as its last column: a row per unknown x and a column per
  // equation. For A = (2 4) and w = (6, 12), the rows 2 | 6 and 4 | 12 reduce to 1 | 3 and 0 | 0,
  // so z = (3). Without equations z is empty.
  const std::size_t m = a.size();
  const std::size_t n = w.size();
  std::vector<std::vector<mpq_class>> t(n, std::vector<mpq_class>(m + 1));
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t j = 0; j < m; ++j)
      t[c][j] = a[j][c];
    t[c][m] = w[c];
  }
  std::vector<std::size_t> pivots;
  std::size_t row = 0;
  for (std::size_t col = 0; col < m && row < n; ++col) {
    std::size_t r = row;
    while (r < n && sgn(t[r][col]) == 0)
      ++r;
    // No pivot in this column: its unknown stays free and keeps the 0 set below.
    if (r == n) continue;
    std::swap(t[r], t[row]);
    // A copy is needed, as the loop divides the leading entry itself and would go on with 1. The
    // factor f below is copied for the same reason.
    const mpq_class lead = t[row][col];
    for (mpq_class& x : t[row])
      x /= lead;
    for (std::size_t i = 0; i < n; ++i) {
      if (i == row || sgn(t[i][col]) == 0) continue;
      const mpq_class f = t[i][col];
      // The pivot row is already zero left of col, so the elimination can start there. Rows above
      // the pivot are cleared as well, which lets z be read off without back substitution.
      for (std::size_t k = col; k <= m; ++k)
        t[i][k] -= f * t[row][k];
    }
    pivots.push_back(col);
    ++row;
  }
  std::vector<mpq_class> z(m, mpq_class(0));
  for (std::size_t i = 0; i < pivots.size(); ++i)
    z[pivots[i]] = t[i][m];
  return z;
}

// The rank over the rationals, by fraction-free elimination.
std::size_t rational_rank(std::vector<std::vector<mpz_class>> rows, std::size_t width) {
  // The rows come by value because the elimination overwrites them; the first `rank` rows are the
  // pivot rows found so far.
  std::size_t rank = 0;
  for (std::size_t col = 0; col < width && rank < rows.size(); ++col) {
    std::size_t r = rank;
    while (r < rows.size() && sgn(rows[r][col]) == 0)
      ++r;
    if (r == rows.size()) continue;
    std::swap(rows[r], rows[rank]);
    for (std::size_t i = rank + 1; i < rows.size(); ++i) {
      if (sgn(rows[i][col]) == 0) continue;
      const mpz_class f = rows[i][col];
      const mpz_class lead = rows[rank][col];
      // Scaling by the non-zero lead keeps the rank and avoids fractions: (2 4) and (3 7) turn the
      // second row into (0 2), from 3*2 - 2*3 and 7*2 - 4*3. The entries may grow with each step.
      for (std::size_t k = col; k < width; ++k)
        rows[i][k] = rows[i][k] * lead - rows[rank][k] * f;
    }
    ++rank;
  }
  return rank;
}

}  // namespace

// The integer solutions of the equations and congruences are x = p + sum of k[j] * columns[j],
// with k any integers. Everything asked later is asked of the rows in k and carried back by
// to_x(). If the system has no solution, p, columns and rows stay empty.
struct BoundedProblem::State {
  BoundedSystem system;
  std::size_t n = 0;
  bool solvable = true;
  // Filled only when solvable is false.
  std::vector<mpq_class> system_certificate;
  std::vector<mpz_class> p;                     // a particular solution
  std::vector<std::vector<mpz_class>> columns;  // B in column echelon form
  std::vector<std::size_t> pivots;              // each column's first non-zero row
  std::vector<std::vector<mpz_class>> g;        // the inequalities in x, with the bounds
  // The right sides: g[i] . x <= h[i]. g, h, origins and rows run in parallel, so an index means
  // the same constraint in all four.
  std::vector<mpz_class> h;
  std::vector<Origin> origins;
  // Row i says c . k <= e.
  std::vector<Row> rows;  // the same in the parameters k
  // Set once emptiness() has been asked, which then returns the stored answer.
  bool known = false;
  Emptiness emptiness;

  std::size_t d() const { return columns.size(); }

  std::vector<mpz_class> to_x(const std::vector<mpz_class>& k) const {
    std::vector<mpz_class> x = p;
    for (std::size_t j = 0; j < columns.size(); ++j)
      if (sgn(k[j]) != 0)
        for (std::size_t i = 0; i < n; ++i)
          x[i] += k[j] * columns[j][i];
    return x;
  }

  // To be called before write_rows(), which needs p and columns.
  void solve_equations();
  void write_rows();
  FarkasCertificate farkas(const std::vector<mpz_class>& multipliers) const;
};

void BoundedProblem::State::solve_equations() {
  const BoundedSystem& s = system;
  // Each congruence gets one hidden unknown, its multiple of the modulus, placed after the n real
  // ones.
  const std::size_t hidden = s.congruences.size();
  // With nothing to solve, x is k itself: p = 0 and the identity as basis.
  if (s.equations.empty() && hidden == 0) {
    p.assign(n, mpz_class(0));
    columns.assign(n, std::vector<mpz_class>(n, mpz_class(0)));
    for (std::size_t j = 0; j < n; ++j)
      columns[j][j] = 1;
  } else {
    std::vector<std::vector<mpz_class>> a;
    std::vector<mpz_class> b;
    for (std::size_t i = 0; i < s.equations.size(); ++i) {
      std::vector<mpz_class> row = s.equations[i];
      row.resize(n + hidden, mpz_class(0));
      a.push_back(std::move(row));
      b.push_back(s.rhs[i]);
    }
    for (std::size_t i = 0; i < hidden; ++i) {
      std::vector<mpz_class> row = s.congruences[i];
      row.resize(n + hidden, mpz_class(0));
      // c . x = r modulo m becomes the equation c . x - m * t = r. For x = 2 modulo 5 that is x -
      // 5t = 2, which x = 7, t = 1 satisfies.
      row[n + i] = -s.moduli[i];
      a.push_back(std::move(row));
      b.push_back(s.residues[i]);
    }
    const SystemSolution solution = solve_system(a, b);
    if (!solution.solvable) {
      solvable = false;
      system_certificate = solution.certificate;
      return;
    }
    // The hidden unknowns have done their work, so only the first n entries of the solution and of
    // each kernel vector are kept.
    p.assign(solution.particular.begin(),
             solution.particular.begin() + static_cast<std::ptrdiff_t>(n));
    for (const std::vector<mpz_class>& v : solution.basis)
      columns.emplace_back(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // The x-part of the kernel has full rank (a kernel vector zero in x is
  // zero in the hidden unknowns too, their moduli being non-zero), so the
  // echelon form keeps every column.
  const std::size_t rank = bounded_internal::column_echelon(columns, n, nullptr);
  columns.resize(rank);
  // The search for the first non-zero entry has no end test and relies on every kept column being
  // non-zero. The pivots later turn a parameter's index into the unknown to report.
  for (const std::vector<mpz_class>& column : columns) {
    std::size_t i = 0;
    while (sgn(column[i]) == 0)
      ++i;
    pivots.push_back(i);
  }
}

void BoundedProblem::State::write_rows() {
  const BoundedSystem& s = system;
  for (std::size_t j = 0; j < n; ++j) {
    if (!s.lower.empty() && s.lower[j].finite) {
      std::vector<mpz_class> row(n, mpz_class(0));
      // A lower bound x_j >= l is stored as -x_j <= -l, so that all rows have the same direction.
      row[j] = -1;
      g.push_back(std::move(row));
      h.push_back(-s.lower[j].value);
      origins.push_back(Origin{Origin::kLower, j});
    }
    if (!s.upper.empty() && s.upper[j].finite) {
      std::vector<mpz_class> row(n, mpz_class(0));
      row[j] = 1;
      g.push_back(std::move(row));
      h.push_back(s.upper[j].value);
      origins.push_back(Origin{Origin::kUpper, j});
    }
  }
  for (std::size_t i = 0; i < s.inequalities.size(); ++i) {
    g.push_back(s.inequalities[i]);
    h.push_back(s.limits[i]);
    origins.push_back(Origin{Origin::kInequality, i});
  }
  // Puts x = p + B k into g . x <= h, which gives (g B) . k <= h - g . p. With x = 2 + 5k, the
  // bound x <= 20 becomes 5k <= 18 and x >= 0 becomes -5k <= 2.
  for (std::size_t i = 0; i < g.size(); ++i) {
    Row row;
    for (const std::vector<mpz_class>& column : columns)
      row.c.push_back(dot(g[i], column));
    row.e = h[i] - dot(g[i], p);
    rows.push_back(std::move(row));
  }
}

// Turns multipliers of the rows in k into a certificate in x. They cancel every parameter, so the
// combined row is orthogonal to the columns and is a rational combination of the equations; z
// holds the equations' shares that cancel it. Congruences need no share, as they thin out the
// integer points without changing the rational span.
FarkasCertificate BoundedProblem::State::farkas(const std::vector<mpz_class>& multipliers) const {
  const BoundedSystem& s = system;
  std::vector<mpz_class> w(n, mpz_class(0));
  for (std::size_t i = 0; i < g.size(); ++i)
    if (sgn(multipliers[i]) != 0)
      for (std::size_t j = 0; j < n; ++j)
        w[j] -= multipliers[i] * g[i][j];
  const std::vector<mpq_class> z = solve_transposed(s.equations, w);
  // The common denominator makes all multipliers integers; being positive, it keeps the
  // inequalities' directions. For z = (1/2, 2/3) it is 6, and z becomes (3, 4).
  mpz_class scale = 1;
  for (const mpq_class& q : z)
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), q.get_den_mpz_t());
  FarkasCertificate out;
  out.inequalities.assign(s.inequalities.size(), mpz_class(0));
  out.lower.assign(n, mpz_class(0));
  out.upper.assign(n, mpz_class(0));
  out.total = 0;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const mpz_class y = multipliers[i] * scale;
    const Origin& o = origins[i];
    (o.kind == Origin::kLower   ? out.lower
     : o.kind == Origin::kUpper ? out.upper
                                : out.inequalities)[o.index] = y;
    // The total is the right side of the whole combination. As p solves the equations, it equals
    // scale times the same combination of the e of the rows in k.
    out.total += y * h[i];
  }
  for (std::size_t k = 0; k < z.size(); ++k) {
    const mpq_class scaled = z[k] * mpq_class(scale);
    // The scale has cleared the denominator, so the numerator is the whole value.
    out.equations.push_back(scaled.get_num());
    out.total += out.equations.back() * s.rhs[k];
  }
  return out;
}

// The system is checked before it is copied or solved. Inequalities are written only if there is a
// p to write them around.
BoundedProblem::BoundedProblem(const BoundedSystem& system) : state_(std::make_unique<State>()) {
  check_system(system);
  State& s = *state_;
  s.system = system;
  s.n = system.unknowns;
  s.solve_equations();
  if (s.solvable) s.write_rows();
}

// Defined here, where State is complete, as the unique_ptr needs it to be. A moved-from problem
// has no State, so it may only be destroyed or assigned to.
BoundedProblem::~BoundedProblem() = default;
BoundedProblem::BoundedProblem(BoundedProblem&&) noexcept = default;
BoundedProblem& BoundedProblem::operator=(BoundedProblem&&) noexcept = default;

std::size_t BoundedProblem::unknowns() const {
  return state_->n;
}
std::size_t BoundedProblem::parameters() const {
  return state_->d();
}
bool BoundedProblem::equations_solvable() const {
  return state_->solvable;
}
const std::vector<mpz_class>& BoundedProblem::particular() const {
  return state_->p;
}
const std::vector<std::vector<mpz_class>>& BoundedProblem::basis() const {
  return state_->columns;
}

// Counts independent rows of the equations and congruences together, over the rationals and
// without regard to the moduli. It is computed anew at each call.
std::size_t BoundedProblem::rank() const {
  std::vector<std::vector<mpz_class>> rows = state_->system.equations;
  rows.insert(rows.end(), state_->system.congruences.begin(), state_->system.congruences.end());
  return rational_rank(rows, state_->n);
}

// Tries the causes in order: the equations and congruences, then the search for an integer point,
// and only if that finds none the projection that tells the rationals from the integers. The
// emptiness keeps its default value when a point exists.
const Emptiness& BoundedProblem::emptiness() {
  State& s = *state_;
  if (s.known) return s.emptiness;
  s.known = true;
  if (!s.solvable) {
    s.emptiness.kind = Emptiness::kEquations;
    s.emptiness.system_certificate = s.system_certificate;
    return s.emptiness;
  }
  std::vector<mpz_class> point;
  if (bounded_internal::integer_point(s.rows, s.d(), &point)) return s.emptiness;
  const Projection exact = bounded_internal::project(s.rows, s.d(), false);
  if (exact.empty) {
    s.emptiness.kind = Emptiness::kRationals;
    s.emptiness.farkas = s.farkas(exact.multipliers);
  } else {
    // There are rational points but no integer one, as for 1 <= 2x <= 1, where x = 1/2, so no
    // Farkas certificate exists.
    s.emptiness.kind = Emptiness::kIntegers;
  }
  return s.emptiness;
}

// Gives either a number or, for an unbounded set, infinite with count left at 0, a solution and a
// direction along which it can be moved. An infeasible problem counts 0.
BoundedCount BoundedProblem::count(const Progress& progress) {
  BoundedCount out;
  out.count = 0;
  if (!feasible()) return out;
  const State& s = *state_;
  const Projection p = bounded_internal::project(s.rows, s.d(), true);
  if (p.bounded) {
    out.count = bounded_internal::count_points(p, progress);
    return out;
  }
  out.infinite = true;
  std::vector<mpz_class> point;
  // The result needs no test, since feasible() has already passed.
  bounded_internal::integer_point(s.rows, s.d(), &point);
  out.point = s.to_x(point);
  const std::vector<mpz_class> r = bounded_internal::recession_direction(p);
  // A direction is a difference of solutions, so p is left out, unlike in to_x(). With x = 2 + 5k,
  // the step 1 in k is 5 in x.
  out.direction.assign(s.n, mpz_class(0));
  for (std::size_t j = 0; j < r.size(); ++j)
    for (std::size_t i = 0; i < s.n; ++i)
      out.direction[i] += r[j] * s.columns[j][i];
  return out;
}

// Hands each solution to the sink in the order of the search, until the sink returns false. The
// first one is also kept in the result.
FirstSolution BoundedProblem::list(const SolutionSink& sink) {
  FirstSolution out;
  if (!feasible()) return out;
  const State& s = *state_;
  bool first = true;
  const Search search =
      bounded_internal::lexicographic(s.rows, s.d(), false, [&](const std::vector<mpz_class>& k) {
        std::vector<mpz_class> x = s.to_x(k);
        if (first) {
          out.solution = x;
          first = false;
        }
        return sink(x);
      });
  if (search.kind == Search::kOpen) {
    out.kind = FirstSolution::kNoLeast;
    // Columns are zero above their pivots, so the unknown pivots[j] depends on no parameter after
    // k[j]. The level at which the search stays open therefore names the unknown without a least
    // value.
    out.unknown = s.pivots[search.level];
  } else {
    out.kind = search.kind == Search::kFound ? FirstSolution::kFound : FirstSolution::kNone;
  }
  return out;
}

FirstSolution BoundedProblem::first() {
  return list([](const std::vector<mpz_class>&) { return false; });
}

Optimum BoundedProblem::optimize(const std::vector<mpz_class>& objective, const mpz_class& constant,
                                 bool maximize) {
  if (objective.size() != state_->n)
    throw std::invalid_argument("objective: not one coefficient per unknown");
  Optimum out;
  if (!feasible()) return out;
  const State& s = *state_;
  // The objective's value t is put first, so that the search meets the
  // best value first and then the least solution that attains it.
  std::vector<Row> rows;
  // The old rows do not involve t, so they get a 0 in front.
  for (const Row& row : s.rows) {
    Row r;
    r.c.push_back(mpz_class(0));
    r.c.insert(r.c.end(), row.c.begin(), row.c.end());
    r.e = row.e;
    rows.push_back(std::move(r));
  }
  // The two rows together force t = objective . x + constant. For the objective x with x = 2 + 5k
  // and constant 1, they are t - 5k <= 3 and -t + 5k <= -3.
  Row up;
  Row down;
  up.c.push_back(mpz_class(1));
  down.c.push_back(mpz_class(-1));
  for (const std::vector<mpz_class>& column : s.columns) {
    const mpz_class f = dot(objective, column);
    up.c.push_back(-f);
    down.c.push_back(f);
  }
  up.e = dot(objective, s.p) + constant;
  down.e = -up.e;
  rows.push_back(std::move(up));
  rows.push_back(std::move(down));
  const Search search = bounded_internal::lexicographic(
      rows, s.d() + 1, maximize, [&](const std::vector<mpz_class>& v) {
        // v holds t and then the parameters; returning false stops at this first, best point.
        out.value = v[0];
        out.solution = s.to_x(std::vector<mpz_class>(v.begin() + 1, v.end()));
        return false;
      });
  // Level 0 is t itself, so the objective has no best value.
  if (search.kind == Search::kOpen && search.level == 0) {
    out.kind = Optimum::kUnbounded;
  } else if (search.kind == Search::kOpen) {
    out.kind = Optimum::kNoLeast;
    // The best value is settled, but among the solutions that attain it some unknown has no least
    // value. Level 1 is the first parameter, as t took level 0, hence the - 1 for the pivot.
    out.value = search.point[0];
    out.unknown = s.pivots[search.level - 1];
  } else {
    out.kind = search.kind == Search::kFound ? Optimum::kFound : Optimum::kNone;
  }
  return out;
}

}  // namespace ldesolve::linear
