// Hermite normal form by extended gcds on pairs of rows: enough for the
// few vectors of a solution lattice.
#include "linear/hermite.h"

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
// change of the two rows.
void combine(Row& top, Row& other, std::size_t col) {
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
  for (std::size_t i = 0; i < top.size(); ++i) {
    mpz_class first = s * top[i] + t * other[i];
    mpz_class second = top_over_g * other[i] - other_over_g * top[i];
    top[i].swap(first);
    other[i].swap(second);
  }
}

}  // namespace

void hermite_form(std::vector<Row>* rows, std::vector<std::size_t>* pivots) {
  std::vector<Row>& b = *rows;
  pivots->clear();
  std::size_t row = 0;
  const std::size_t width = b.empty() ? 0 : b[0].size();
  for (std::size_t col = 0; col < width && row < b.size(); ++col) {
    for (std::size_t i = row + 1; i < b.size(); ++i)
      if (b[i][col] != 0) combine(b[row], b[i], col);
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
