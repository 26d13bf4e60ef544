// Solving written relations: one equation as its coefficient form is
// solved, congruences that each hold one unknown by the Chinese remainder
// theorem, and every other system by the systems solver, each congruence
// a*x ≡ c (mod m) becoming the equation a*x - m*t = c in one more unknown.
#include "linear/written_answer.h"

#include <utility>

#include "linear/congruence.h"
#include "linear/hermite.h"
#include "linear/system.h"

namespace ldesolve::linear {
namespace {

using Vector = std::vector<mpz_class>;

bool is_congruence(const WrittenRelation& r) {
  return r.modulus != 0;
}

// The unknown of the only non-zero coefficient, r.coefficients.size() for
// none, and 2 past the end for several.
std::size_t only_unknown(const WrittenRelation& r) {
  const std::size_t n = r.coefficients.size();
  std::size_t found = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (r.coefficients[i] == 0) continue;
    if (found != n) return n + 1;
    found = i;
  }
  return found;
}

mpz_class gcd_of(const Vector& values, const mpz_class& start) {
  mpz_class g = start;
  for (const mpz_class& v : values)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), v.get_mpz_t());
  return g;
}

// r in [0, 1): the certificate's multipliers stay certificates when
// integers are added to them.
mpq_class fraction_part(const mpq_class& r) {
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), r.get_num_mpz_t(), r.get_den_mpz_t());
  mpq_class f = r - mpq_class(whole);
  f.canonicalize();
  return f;
}

// The rank of the rows over the rationals, by fraction-free elimination
// (Bareiss): every division is exact and the entries stay minors.
std::size_t rational_rank(std::vector<Vector> m) {
  std::size_t rank = 0;
  mpz_class previous = 1;
  const std::size_t columns = m.empty() ? 0 : m[0].size();
  for (std::size_t col = 0; col < columns && rank < m.size(); ++col) {
    std::size_t pivot = rank;
    while (pivot < m.size() && m[pivot][col] == 0)
      ++pivot;
    if (pivot == m.size()) continue;
    std::swap(m[pivot], m[rank]);
    const Vector& top = m[rank];
    for (std::size_t i = rank + 1; i < m.size(); ++i) {
      Vector& row = m[i];
      for (std::size_t j = col + 1; j < columns; ++j) {
        row[j] *= top[col];
        mpz_submul(row[j].get_mpz_t(), row[col].get_mpz_t(), top[j].get_mpz_t());
        mpz_divexact(row[j].get_mpz_t(), row[j].get_mpz_t(), previous.get_mpz_t());
      }
      row[col] = 0;
    }
    previous = top[col];
    ++rank;
  }
  return rank;
}

void not_divisible(WrittenAnswer* answer, std::size_t index, const mpz_class& gcd) {
  answer->failure.kind = WrittenFailure::Kind::kNotDivisible;
  answer->failure.index = index;
  answer->failure.gcd = gcd;
}

// ---- One equation.

void solve_one_equation(const WrittenSystem& system, WrittenWork& work, WrittenAnswer* answer) {
  const WrittenRelation& r = system.relations[0];
  const Vector& a = r.coefficients;
  const std::size_t n = a.size();
  if (is_reduced(n)) {
    ReducedEquation& e = work.reduced;
    solve_reduced(a, r.c, work.general, &e);
    hold_in_gmp(&e);
    answer->solvable = e.solvable;
    answer->gcd = e.gcd;
    answer->particular = std::move(e.particular);
    answer->basis = std::move(e.basis);
  } else {
    linear::LinearSolver& solver = work.general;
    solver.solve(a, r.c);
    answer->solvable = solver.solvable();
    answer->gcd = solver.gcd();
    if (answer->solvable) answer->particular = solver.particular();
    // One unknown: its basis, (1) for 0*x = 0, is held like any other.
    answer->streamed = n > 1 && answer->solvable;
    for (std::size_t j = 0; n == 1 && j < solver.basis_size(); ++j)
      answer->basis.push_back({solver.basis_entry(j, 0)});
  }
  answer->rank = answer->gcd != 0 ? 1 : 0;
  if (answer->solvable) return;
  answer->particular.clear();
  answer->basis.clear();
  not_divisible(answer, 0, answer->gcd);
  answer->certificate = {equation_certificate(answer->gcd, r.c)};
}

// ---- Congruences that each hold one unknown: a box of residues.

// A certificate for the two congruences of an obstacle: with g_i = gcd(a_i,
// m_i), n_i = m_i/g_i and v_i the inverse of a_i/g_i modulo n_i, the
// multipliers v_i/(g_i*G) and -v_j/(g_j*G), G = gcd(n_i, n_j), give
// (e_i*n_i - e_j*n_j)/G * x (where v*a/g = 1 + e*n) with integer
// coefficients and (v_i*c_i/g_i - v_j*c_j/g_j)/G, the difference of the
// residues over G, as the right side.
mpq_class pair_multiplier(const WrittenRelation& r, std::size_t unknown, const mpz_class& shared) {
  const mpz_class& a = r.coefficients[unknown];
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), r.modulus.get_mpz_t());
  const mpz_class n = r.modulus / g;
  const mpz_class a_over_g = a / g;
  mpz_class inverse;
  mpz_invert(inverse.get_mpz_t(), a_over_g.get_mpz_t(), n.get_mpz_t());
  mpq_class y(inverse, g * shared);
  y.canonicalize();
  return y;
}

// The rank of congruences that each hold one unknown: the unknowns that
// one of them holds with a coefficient other than 0.
std::size_t box_rank(const WrittenSystem& system,
                     const std::vector<std::vector<std::size_t>>& members) {
  std::size_t rank = 0;
  for (std::size_t u = 0; u < members.size(); ++u) {
    bool held = false;
    for (const std::size_t k : members[u])
      held = held || system.relations[k].coefficients[u] != 0;
    rank += held ? 1 : 0;
  }
  return rank;
}

bool solve_box(const WrittenSystem& system, WrittenAnswer* answer) {
  const std::size_t n = system.variables.size();
  const std::size_t count = system.relations.size();
  std::vector<std::vector<std::size_t>> members(n);
  for (std::size_t k = 0; k < count; ++k) {
    const WrittenRelation& r = system.relations[k];
    const std::size_t unknown = only_unknown(r);
    if (!is_congruence(r) || unknown > n) return false;
    // A congruence without an unknown, 0 ≡ c (mod m), goes with the first.
    members[unknown == n ? 0 : unknown].push_back(k);
  }
  answer->residues = true;
  answer->rank = box_rank(system, members);
  answer->particular.assign(n, 0);
  answer->moduli.assign(n, 1);
  std::vector<linear::LinearCongruence> group;
  for (std::size_t u = 0; u < n; ++u) {
    group.clear();
    for (const std::size_t k : members[u]) {
      const WrittenRelation& r = system.relations[k];
      group.push_back({r.coefficients[u], r.c, r.modulus});
    }
    if (group.empty()) continue;
    linear::CongruenceObstacle why;
    const linear::Congruence x = linear::solve_congruences(group, &why);
    if (x.solvable) {
      answer->particular[u] = x.residue;
      answer->moduli[u] = x.modulus;
      continue;
    }
    answer->certificate.assign(count, 0);
    WrittenFailure& f = answer->failure;
    f.unknown = u;
    f.index = members[u][why.index];
    if (why.kind == linear::CongruenceObstacle::Kind::kNotDivisible) {
      f.kind = WrittenFailure::Kind::kNotDivisible;
      f.gcd = why.gcd;
      answer->certificate[f.index] = mpq_class(1, 1) / mpq_class(why.gcd);
      answer->certificate[f.index].canonicalize();
    } else {
      f.kind = WrittenFailure::Kind::kResiduesDiffer;
      f.other = members[u][why.other];
      f.gcd = why.gcd;
      f.residue = why.residue;
      f.modulus = why.modulus;
      f.other_residue = why.other_residue;
      f.other_modulus = why.other_modulus;
      answer->certificate[f.index] =
          fraction_part(pair_multiplier(system.relations[f.index], u, why.gcd));
      answer->certificate[f.other] =
          fraction_part(-pair_multiplier(system.relations[f.other], u, why.gcd));
    }
    answer->particular.clear();
    answer->moduli.clear();
    answer->residues = false;
    return true;
  }
  answer->solvable = true;
  for (std::size_t u = 0; u < n; ++u) {
    answer->basis.emplace_back(n, 0);
    answer->basis.back()[u] = answer->moduli[u];
  }
  return true;
}

// ---- Any other system.

// The rows of the systems solver: the relations over the unknowns, then
// one unknown t per congruence with -m in its row. A congruence's
// coefficients are first reduced modulo m into (-m/2, m/2] and its right
// side into [0, m): the same solutions, and small values of t, which keeps
// the lattice's reduction close to that of the unknowns alone.
void augmented_rows(const WrittenSystem& system, std::vector<Vector>* rows, Vector* rhs,
                    std::size_t* hidden) {
  const std::size_t n = system.variables.size();
  *hidden = 0;
  for (const WrittenRelation& r : system.relations)
    if (is_congruence(r)) ++*hidden;
  std::size_t t = n;
  mpz_class half;
  for (const WrittenRelation& r : system.relations) {
    Vector row(n + *hidden);
    mpz_class c = r.c;
    if (is_congruence(r)) {
      mpz_fdiv_q_2exp(half.get_mpz_t(), r.modulus.get_mpz_t(), 1);
      for (std::size_t i = 0; i < n; ++i) {
        mpz_fdiv_r(row[i].get_mpz_t(), r.coefficients[i].get_mpz_t(), r.modulus.get_mpz_t());
        if (row[i] > half) row[i] -= r.modulus;
      }
      mpz_fdiv_r(c.get_mpz_t(), r.c.get_mpz_t(), r.modulus.get_mpz_t());
      row[t++] = -r.modulus;
    } else {
      for (std::size_t i = 0; i < n; ++i)
        row[i] = r.coefficients[i];
    }
    rows->push_back(std::move(row));
    rhs->push_back(std::move(c));
  }
}

// The combination that the certificate makes of the relations as written.
void combination(const WrittenSystem& system, WrittenAnswer* answer) {
  const std::size_t n = system.variables.size();
  WrittenFailure& f = answer->failure;
  f.coefficients.assign(n, 0);
  f.c = 0;
  f.combined_modulus = 0;
  bool any = false;
  for (std::size_t k = 0; k < system.relations.size(); ++k) {
    const mpq_class& y = answer->certificate[k];
    if (y == 0) continue;
    const WrittenRelation& r = system.relations[k];
    for (std::size_t i = 0; i < n; ++i)
      f.coefficients[i] += y * r.coefficients[i];
    f.c += y * r.c;
    if (is_congruence(r)) {
      const mpq_class ym = y * r.modulus;  // an integer: t's coefficient
      mpz_gcd(f.combined_modulus.get_mpz_t(), f.combined_modulus.get_mpz_t(), ym.get_num_mpz_t());
    }
  }
  for (mpq_class& q : f.coefficients) {
    q.canonicalize();
    any = any || q != 0;
  }
  f.c.canonicalize();
  f.kind = !any && f.combined_modulus == 0 ? WrittenFailure::Kind::kContradiction
                                           : WrittenFailure::Kind::kCombination;
}

// With congruences: the particular solution brought to its least
// non-negative residues, and the residues' form when each unknown is on
// its own.
void shape_congruence_answer(const WrittenSystem& system, WrittenAnswer* answer) {
  // The lattice lies in the equations' integer kernel, of its dimension,
  // with an index there that divides the product of each congruence's
  // modulus over the gcd of it and the coefficients (the size of the
  // values that its left side takes modulo m).
  std::vector<Vector> equations;
  mpz_class index = 1;
  mpz_class g;
  for (const WrittenRelation& r : system.relations) {
    if (!is_congruence(r)) {
      equations.push_back(r.coefficients);
      continue;
    }
    g = gcd_of(r.coefficients, r.modulus);
    index *= abs(r.modulus) / g;
  }
  std::vector<Vector> hermite;
  std::vector<std::size_t> pivots;
  kernel_hermite_form(answer->basis, equations, index, &hermite, &pivots);
  reduce_to_residues(hermite, pivots, &answer->particular);
  bool separate = !hermite.empty();
  for (const Vector& row : hermite) {
    std::size_t nonzero = 0;
    for (const mpz_class& v : row)
      nonzero += v != 0 ? 1 : 0;
    separate = separate && nonzero == 1;
  }
  if (!separate) return;
  answer->residues = true;
  answer->moduli.assign(answer->particular.size(), 0);
  for (std::size_t r = 0; r < hermite.size(); ++r)
    answer->moduli[pivots[r]] = hermite[r][pivots[r]];
  answer->basis = std::move(hermite);
}

// The rank of every relation's coefficients, congruences' too, from the
// rank of the equations' alone and `kernel`, vectors that span the
// equations' kernel over the rationals: the congruences' rows add the rank
// of their values on the kernel, a matrix of a few rows.
std::size_t relations_rank(const WrittenSystem& system, std::size_t equations_rank,
                           const std::vector<Vector>& kernel) {
  std::vector<Vector> values;
  for (const WrittenRelation& r : system.relations) {
    if (!is_congruence(r)) continue;
    Vector row(kernel.size());
    bool zero = true;
    for (std::size_t i = 0; i < r.coefficients.size(); ++i) {
      if (r.coefficients[i] == 0) continue;  // a zero coefficient, or congruence, costs nothing
      zero = false;
      for (std::size_t j = 0; j < kernel.size(); ++j)
        mpz_addmul(row[j].get_mpz_t(), r.coefficients[i].get_mpz_t(), kernel[j][i].get_mpz_t());
    }
    if (!zero) values.push_back(std::move(row));
  }
  return equations_rank + rational_rank(std::move(values));
}

void solve_general(const WrittenSystem& system, WrittenAnswer* answer) {
  const std::size_t n = system.variables.size();
  std::vector<Vector> rows;
  Vector rhs;
  std::size_t hidden = 0;
  augmented_rows(system, &rows, &rhs, &hidden);
  linear::SystemSolution s = linear::solve_system(rows, rhs);
  for (Vector& v : s.basis)
    v.resize(n);
  answer->rank = relations_rank(system, s.rank - hidden, s.basis);
  if (!s.solvable) {
    answer->certificate = std::move(s.certificate);
    if (system.relations.size() == 1) {
      const WrittenRelation& r = system.relations[0];
      not_divisible(answer, 0, gcd_of(r.coefficients, r.modulus));
      return;
    }
    combination(system, answer);
    return;
  }
  answer->solvable = true;
  // The unknowns come first; the congruences' own follow them.
  s.particular.resize(n);
  answer->particular = std::move(s.particular);
  answer->basis = std::move(s.basis);
  if (hidden > 0) shape_congruence_answer(system, answer);
}

}  // namespace

mpq_class equation_certificate(const mpz_class& gcd, const mpz_class& c) {
  mpq_class y = gcd != 0 ? mpq_class(1, 1) / mpq_class(gcd) : mpq_class(1, 1) / mpq_class(2 * c);
  y.canonicalize();
  return y;
}

void solve_written(const WrittenSystem& system, WrittenWork& work, WrittenAnswer* answer) {
  *answer = WrittenAnswer{};
  if (system.relations.size() == 1 && !is_congruence(system.relations[0])) {
    solve_one_equation(system, work, answer);
    return;
  }
  if (solve_box(system, answer)) return;
  *answer = WrittenAnswer{};
  solve_general(system, answer);
}

}  // namespace ldesolve::linear
