// Hermite normal forms: by extended gcds on pairs of rows for a few
// vectors, and modulo the determinant for a sublattice of a kernel.
#include "linear/hermite.h"

#include <stdexcept>
#include <utility>

namespace ldesolve::linear {
namespace {

using Row = std::vector<mpz_class>;

// row -= q * by
void subtract_multiple(Row& row, const mpz_class& q, const Row& by) {
  for (std::size_t i = 0; i < row.size(); ++i)
    mpz_submul(row[i].get_mpz_t(), q.get_mpz_t(), by[i].get_mpz_t());
}

// Makes top[col] gcd(top[col], other[col]) and other[col] 0 by a unimodular
// change of the two rows, in their entries from `from` on, each reduced
// into [0, *m) when m is given.
void combine(Row& top, Row& other, std::size_t col, std::size_t from, const mpz_class* m) {
  mpz_class g;
  mpz_class s;
  mpz_class t;
  mpz_gcdext(g.get_mpz_t(), s.get_mpz_t(), t.get_mpz_t(), top[col].get_mpz_t(),
             other[col].get_mpz_t());
  mpz_class top_over_g;
  mpz_class other_over_g;
  mpz_divexact(top_over_g.get_mpz_t(), top[col].get_mpz_t(), g.get_mpz_t());
  mpz_divexact(other_over_g.get_mpz_t(), other[col].get_mpz_t(), g.get_mpz_t());
  // [s t; -other/g top/g] has determinant 1.
  mpz_class first;
  mpz_class second;
  for (std::size_t i = from; i < top.size(); ++i) {
    mpz_mul(first.get_mpz_t(), s.get_mpz_t(), top[i].get_mpz_t());
    mpz_addmul(first.get_mpz_t(), t.get_mpz_t(), other[i].get_mpz_t());
    mpz_mul(second.get_mpz_t(), top_over_g.get_mpz_t(), other[i].get_mpz_t());
    mpz_submul(second.get_mpz_t(), other_over_g.get_mpz_t(), top[i].get_mpz_t());
    if (m == nullptr) {
      top[i].swap(first);
      other[i].swap(second);
    } else {
      mpz_fdiv_r(top[i].get_mpz_t(), first.get_mpz_t(), m->get_mpz_t());
      mpz_fdiv_r(other[i].get_mpz_t(), second.get_mpz_t(), m->get_mpz_t());
    }
  }
}

// How the kernel of the equations is parametrised by its free columns:
// row i says delta * x[solved[i]] + relation[i] . x[free] = 0, and `free`
// are the Hermite form's pivot columns of any basis of the kernel.
struct KernelColumns {
  std::vector<std::size_t> solved;
  std::vector<std::size_t> free;
  std::vector<Row> relation;
  mpz_class delta;
};

// The columns taken from the right, with the independent equations that
// they are solved from, by fraction-free elimination: the columns of a
// kernel basis's echelon form that are not its pivots are those where the
// equations' rank grows when their columns are read from the last.
void solved_columns(const std::vector<Row>& equations, std::size_t n, KernelColumns* k,
                    std::vector<std::size_t>* chosen) {
  std::vector<Row> m;
  std::vector<std::size_t> origin;
  for (std::size_t e = 0; e < equations.size(); ++e) {
    bool zero = true;
    for (const mpz_class& v : equations[e])
      zero = zero && v == 0;
    if (zero) continue;
    m.push_back(equations[e]);
    origin.push_back(e);
  }
  std::size_t rank = 0;
  mpz_class previous = 1;
  for (std::size_t c = n; c-- > 0 && rank < m.size();) {
    std::size_t pivot = rank;
    while (pivot < m.size() && m[pivot][c] == 0)
      ++pivot;
    if (pivot == m.size()) continue;
    std::swap(m[pivot], m[rank]);
    std::swap(origin[pivot], origin[rank]);
    const Row& top = m[rank];
    for (std::size_t i = rank + 1; i < m.size(); ++i) {
      Row& row = m[i];
      for (std::size_t j = 0; j < c; ++j) {
        row[j] *= top[c];
        mpz_submul(row[j].get_mpz_t(), row[c].get_mpz_t(), top[j].get_mpz_t());
        mpz_divexact(row[j].get_mpz_t(), row[j].get_mpz_t(), previous.get_mpz_t());
      }
      row[c] = 0;
    }
    previous = top[c];
    k->solved.push_back(c);
    chosen->push_back(origin[rank]);
    ++rank;
  }
}

// Fraction-free Gauss-Jordan on [A_solved | A_free], square and
// non-singular on the left: it ends as [delta * I | delta * A_solved^-1 *
// A_free], delta the last pivot (the determinant, up to sign), each
// division exact; the left block is left unwritten.
KernelColumns kernel_columns(const std::vector<Row>& equations, std::size_t n) {
  KernelColumns k;
  std::vector<std::size_t> chosen;
  solved_columns(equations, n, &k, &chosen);
  const std::size_t r = k.solved.size();
  std::vector<bool> is_solved(n, false);
  for (const std::size_t c : k.solved)
    is_solved[c] = true;
  for (std::size_t c = 0; c < n; ++c)
    if (!is_solved[c]) k.free.push_back(c);
  const std::size_t width = r + k.free.size();
  std::vector<Row> m(r, Row(width));
  for (std::size_t i = 0; i < r; ++i) {
    for (std::size_t l = 0; l < r; ++l)
      m[i][l] = equations[chosen[i]][k.solved[l]];
    for (std::size_t j = 0; j < k.free.size(); ++j)
      m[i][r + j] = equations[chosen[i]][k.free[j]];
  }
  mpz_class previous = 1;
  for (std::size_t p = 0; p < r; ++p) {
    std::size_t pivot = p;
    while (m[pivot][p] == 0)
      ++pivot;  // the left block is non-singular
    std::swap(m[pivot], m[p]);
    const Row& top = m[p];
    for (std::size_t i = 0; i < r; ++i) {
      if (i == p) continue;
      Row& row = m[i];
      for (std::size_t j = p + 1; j < width; ++j) {
        row[j] *= top[p];
        mpz_submul(row[j].get_mpz_t(), row[p].get_mpz_t(), top[j].get_mpz_t());
        mpz_divexact(row[j].get_mpz_t(), row[j].get_mpz_t(), previous.get_mpz_t());
      }
      row[p] = 0;
    }
    previous = top[p];
  }
  k.delta = previous;
  for (Row& row : m)
    k.relation.emplace_back(row.begin() + static_cast<std::ptrdiff_t>(r), row.end());
  return k;
}

// row = row mod m, entry by entry from `from`, into [0, m).
void reduce_mod(Row& row, std::size_t from, const mpz_class& m) {
  for (std::size_t j = from; j < row.size(); ++j)
    mpz_fdiv_r(row[j].get_mpz_t(), row[j].get_mpz_t(), m.get_mpz_t());
}

// The Hermite form of the full lattice that the rows w (d entries each)
// span together with r * Z^d, r a multiple of its determinant: column by
// column, the pivot g = gcd(the column's entries, r) is the lattice's,
// and the part left of the lattice, below the pivot, has a determinant
// that divides r / g, so that the work goes on modulo r / g. Upper
// triangular, its entries in [0, r) and not yet reduced above the pivots.
// Any representative modulo r serves, so a row is reduced only where it
// is read: its entry in the column at hand, and the whole row when it
// gives the pivot (the entries grow by less than r^2 a column meanwhile).
std::vector<Row> hermite_modulo(std::vector<Row> w, mpz_class r) {
  const std::size_t d = w.empty() ? 0 : w[0].size();
  std::vector<Row> h(d, Row(d));
  mpz_class g;
  mpz_class u;
  for (std::size_t k = 0; k < d; ++k) {
    if (r == 1) {
      h[k][k] = 1;
      continue;
    }
    // A row whose entry is a unit modulo r makes the pivot 1 by itself,
    // and clears the others with one product each; else pairwise gcds.
    std::size_t pivot = w.size();
    bool unit = false;
    for (std::size_t j = 0; j < w.size(); ++j) {
      mpz_fdiv_r(w[j][k].get_mpz_t(), w[j][k].get_mpz_t(), r.get_mpz_t());
      if (unit || w[j][k] == 0) continue;
      mpz_gcd(g.get_mpz_t(), w[j][k].get_mpz_t(), r.get_mpz_t());
      unit = g == 1;
      if (unit || pivot == w.size()) pivot = j;
    }
    if (!unit) {
      for (Row& row : w)
        reduce_mod(row, k, r);
      for (std::size_t j = 0; j < w.size(); ++j)
        if (j != pivot && w[j][k] != 0) combine(w[pivot], w[j], k, k, &r);
    }
    const mpz_class zero;
    const mpz_class& entry = pivot < w.size() ? w[pivot][k] : zero;
    mpz_gcdext(g.get_mpz_t(), u.get_mpz_t(), nullptr, entry.get_mpz_t(), r.get_mpz_t());
    Row& out = h[k];
    out[k] = g;
    if (pivot < w.size()) {
      for (std::size_t j = k + 1; j < d; ++j) {
        mpz_mul(out[j].get_mpz_t(), u.get_mpz_t(), w[pivot][j].get_mpz_t());
        mpz_fdiv_r(out[j].get_mpz_t(), out[j].get_mpz_t(), r.get_mpz_t());
      }
      if (g == 1) {
        for (std::size_t j = 0; j < w.size(); ++j) {
          if (j == pivot || w[j][k] == 0) continue;
          const mpz_srcptr q = w[j][k].get_mpz_t();
          for (std::size_t i = k + 1; i < d; ++i)
            if (out[i] != 0) mpz_submul(w[j][i].get_mpz_t(), q, out[i].get_mpz_t());
          w[j][k] = 0;
        }
      }
      w[pivot].swap(w.back());
      w.pop_back();
    }
    mpz_divexact(r.get_mpz_t(), r.get_mpz_t(), g.get_mpz_t());
  }
  return h;
}

// The entries of an upper triangular form brought into [0, pivot) above
// each pivot, from the last row up: each row is reduced by rows already
// reduced, which are 0 above every pivot 1, so that the entries stay small
// and a pivot 1 costs products only in the columns of the others.
void reduce_triangular(std::vector<Row>& h) {
  const std::size_t d = h.size();
  mpz_class q;
  for (std::size_t i = d; i-- > 0;) {
    Row& row = h[i];
    for (std::size_t j = i + 1; j < d; ++j) {
      if (row[j] == 0) continue;
      const Row& by = h[j];
      if (by[j] == 1) {
        q = row[j];
      } else {
        mpz_fdiv_q(q.get_mpz_t(), row[j].get_mpz_t(), by[j].get_mpz_t());
        if (q == 0) continue;
      }
      for (std::size_t c = j; c < d; ++c)
        if (by[c] != 0) mpz_submul(row[c].get_mpz_t(), q.get_mpz_t(), by[c].get_mpz_t());
    }
  }
}

}  // namespace

void kernel_hermite_form(const std::vector<Row>& basis, const std::vector<Row>& equations,
                         const mpz_class& index_multiple, std::vector<Row>* rows,
                         std::vector<std::size_t>* pivots) {
  rows->clear();
  pivots->clear();
  if (basis.empty()) return;
  const std::size_t n = basis[0].size();
  const KernelColumns k = kernel_columns(equations, n);
  const std::size_t d = k.free.size();
  if (index_multiple == 0)
    throw std::invalid_argument("kernel_hermite_form: the index's multiple is 0");
  if (d != basis.size())
    throw std::invalid_argument("kernel_hermite_form: the basis is not of the kernel's dimension");
  // The lattice's projection on the free columns is one to one, and its
  // index in Z^d divides |delta| times the index in the kernel.
  std::vector<Row> projected(d, Row(d));
  for (std::size_t i = 0; i < d; ++i)
    for (std::size_t j = 0; j < d; ++j)
      projected[i][j] = basis[i][k.free[j]];
  mpz_class r = abs(k.delta) * abs(index_multiple);
  std::vector<Row> h = hermite_modulo(std::move(projected), std::move(r));
  reduce_triangular(h);
  mpz_class sum;
  mpz_class rest;
  for (const Row& free_part : h) {
    Row row(n);
    for (std::size_t j = 0; j < d; ++j)
      row[k.free[j]] = free_part[j];
    for (std::size_t i = 0; i < k.solved.size(); ++i) {
      sum = 0;
      for (std::size_t j = 0; j < d; ++j)
        if (free_part[j] != 0)
          mpz_addmul(sum.get_mpz_t(), k.relation[i][j].get_mpz_t(), free_part[j].get_mpz_t());
      mpz_neg(sum.get_mpz_t(), sum.get_mpz_t());
      mpz_fdiv_qr(row[k.solved[i]].get_mpz_t(), rest.get_mpz_t(), sum.get_mpz_t(),
                  k.delta.get_mpz_t());
      if (rest != 0)
        throw std::invalid_argument("kernel_hermite_form: the basis is not of the kernel");
    }
    rows->push_back(std::move(row));
  }
  *pivots = k.free;
}

void hermite_form(std::vector<Row>* rows, std::vector<std::size_t>* pivots) {
  std::vector<Row>& b = *rows;
  pivots->clear();
  std::size_t row = 0;
  const std::size_t width = b.empty() ? 0 : b[0].size();
  for (std::size_t col = 0; col < width && row < b.size(); ++col) {
    for (std::size_t i = row + 1; i < b.size(); ++i)
      if (b[i][col] != 0) combine(b[row], b[i], col, 0, nullptr);
    if (b[row][col] == 0) continue;
    if (b[row][col] < 0)
      for (mpz_class& v : b[row])
        v = -v;
    mpz_class q;
    for (std::size_t above = 0; above < row; ++above) {
      mpz_fdiv_q(q.get_mpz_t(), b[above][col].get_mpz_t(), b[row][col].get_mpz_t());
      if (q != 0) subtract_multiple(b[above], q, b[row]);
    }
    pivots->push_back(col);
    ++row;
  }
}

void reduce_to_residues(const std::vector<Row>& rows, const std::vector<std::size_t>& pivots,
                        std::vector<mpz_class>* x) {
  mpz_class q;
  for (std::size_t r = 0; r < pivots.size(); ++r) {
    const std::size_t col = pivots[r];
    mpz_fdiv_q(q.get_mpz_t(), (*x)[col].get_mpz_t(), rows[r][col].get_mpz_t());
    if (q != 0) subtract_multiple(*x, q, rows[r]);
  }
}

}  // namespace ldesolve::linear
