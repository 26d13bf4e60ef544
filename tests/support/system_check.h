// Exact checks of a solve_system() answer with arithmetic of their own,
// shared by the tests and the fuzz target: check_system() returns "" when
// the answer passes, else what is wrong; check_small_system() holds the
// machine-word route against GMP's.
#ifndef LDESOLVE_TESTS_SYSTEM_CHECK_H
#define LDESOLVE_TESTS_SYSTEM_CHECK_H

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "linear/system.h"
#include "linear/system_internal.h"
#include "wide/gmp.h"

namespace system_check {

using Vector = std::vector<mpz_class>;
using Matrix = std::vector<Vector>;

inline std::string text(const Vector& v) {
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    out += (i == 0 ? "" : ", ") + v[i].get_str();
  return out + ")";
}

inline std::string text(const Matrix& rows) {
  std::string out = "{";
  for (const Vector& v : rows)
    out += text(v);
  return out + "}";
}

inline std::string text(const std::vector<mpq_class>& v) {
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    out += (i == 0 ? "" : ", ") + v[i].get_str();
  return out + ")";
}

// The rank by fraction-free elimination (Bareiss): every division is exact.
inline std::size_t rank_of(Matrix m) {
  std::size_t rank = 0;
  mpz_class previous = 1;
  const std::size_t columns = m.empty() ? 0 : m[0].size();
  for (std::size_t col = 0; col < columns && rank < m.size(); ++col) {
    std::size_t pivot = rank;
    while (pivot < m.size() && m[pivot][col] == 0)
      ++pivot;
    if (pivot == m.size()) continue;
    std::swap(m[pivot], m[rank]);
    for (std::size_t i = rank + 1; i < m.size(); ++i) {
      for (std::size_t j = col + 1; j < columns; ++j)
        m[i][j] = (m[i][j] * m[rank][col] - m[i][col] * m[rank][j]) / previous;
      m[i][col] = 0;
    }
    previous = m[rank][col];
    ++rank;
  }
  return rank;
}

// |gcd of the maximal minors| of the d x n matrix `rows` (d <= n), by
// unimodular column operations down to [H | 0] with H lower triangular:
// the gcd is then |det H|, and 0 when the rows are dependent.
inline mpz_class gcd_of_maximal_minors(Matrix rows) {
  const std::size_t d = rows.size();
  if (d == 0) return 1;
  const std::size_t n = rows[0].size();
  mpz_class det = 1;
  for (std::size_t i = 0; i < d; ++i) {
    // Euclid across the columns i.. of row i, always by the smallest entry.
    for (;;) {
      std::size_t smallest = n;
      for (std::size_t c = i; c < n; ++c)
        if (rows[i][c] != 0 && (smallest == n || abs(rows[i][c]) < abs(rows[i][smallest])))
          smallest = c;
      if (smallest == n) return 0;
      bool others = false;
      for (std::size_t c = i; c < n; ++c) {
        if (c == smallest || rows[i][c] == 0) continue;
        mpz_class q;
        mpz_fdiv_q(q.get_mpz_t(), rows[i][c].get_mpz_t(), rows[i][smallest].get_mpz_t());
        for (std::size_t r = 0; r < d; ++r)
          rows[r][c] -= q * rows[r][smallest];
        others = others || rows[i][c] != 0;
      }
      if (!others) {
        for (std::size_t r = 0; r < d; ++r)
          std::swap(rows[r][i], rows[r][smallest]);
        break;
      }
    }
    det *= abs(rows[i][i]);
  }
  return det;
}

inline mpq_class dot(const std::vector<mpq_class>& a, const std::vector<mpq_class>& b) {
  mpq_class sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += a[i] * b[i];
  return sum;
}

inline std::vector<mpq_class> rational(const Vector& v) {
  return std::vector<mpq_class>(v.begin(), v.end());
}

// The LLL conditions of the header (delta 0.99, eta 0.51), and the
// particular solution's coordinates along the Gram-Schmidt vectors
// (at most `planes` in magnitude), in rationals by the classical
// Gram-Schmidt process.
inline std::string check_reduced(const Matrix& basis, const Vector* particular,
                                 const mpq_class& planes) {
  const std::size_t d = basis.size();
  std::vector<std::vector<mpq_class>> star;
  std::vector<mpq_class> norm;  // <b*_j, b*_j>
  const mpq_class eta(51, 100);
  const mpq_class delta(99, 100);
  for (std::size_t i = 0; i < d; ++i) {
    std::vector<mpq_class> v = rational(basis[i]);
    const std::vector<mpq_class> b = v;
    mpq_class last_mu = 0;
    for (std::size_t j = 0; j < i; ++j) {
      const mpq_class mu = dot(b, star[j]) / norm[j];
      if (abs(mu) > eta) return "basis vector " + std::to_string(i) + " is not size-reduced";
      for (std::size_t t = 0; t < v.size(); ++t)
        v[t] -= mu * star[j][t];
      last_mu = mu;
    }
    star.push_back(v);
    norm.push_back(dot(v, v));
    if (norm.back() == 0) return "basis vector " + std::to_string(i) + " is dependent";
    if (i > 0 && delta * norm[i - 1] > norm[i] + last_mu * last_mu * norm[i - 1])
      return "basis vectors " + std::to_string(i - 1) + ", " + std::to_string(i) +
             " break the Lovasz condition";
  }
  if (particular != nullptr) {
    const std::vector<mpq_class> x = rational(*particular);
    for (std::size_t j = 0; j < d; ++j)
      if (abs(dot(x, star[j]) / norm[j]) > planes)
        return "the particular solution is not reduced along b*_" + std::to_string(j);
  }
  return "";
}

// Everything the header promises of solve_system(rows, rhs) = s.
inline std::string check_system(const Matrix& rows, const Vector& rhs,
                                const ldesolve::linear::SystemSolution& s) {
  const std::size_t m = rows.size();
  const std::size_t n = rows.empty() ? 0 : rows[0].size();
  const std::size_t rank = rank_of(rows);
  if (s.rank != rank) return "rank " + std::to_string(s.rank) + ", not " + std::to_string(rank);

  // The basis: n - rank kernel vectors whose maximal minors have gcd 1,
  // so that they span the whole (saturated) integer kernel.
  if (s.basis.size() != n - rank) return "basis of " + std::to_string(s.basis.size()) + " vectors";
  for (const Vector& v : s.basis) {
    if (v.size() != n) return "basis vector of " + std::to_string(v.size()) + " entries";
    for (const Vector& row : rows) {
      mpz_class sum = 0;
      for (std::size_t j = 0; j < n; ++j)
        sum += row[j] * v[j];
      if (sum != 0) return "basis vector " + text(v) + " is not in the kernel";
    }
  }
  if (gcd_of_maximal_minors(s.basis) != 1) return "the basis does not span the kernel";

  if (s.solvable) {
    if (!s.certificate.empty()) return "a certificate for a solvable system";
    if (s.particular.size() != n) return "particular solution of the wrong size";
    for (std::size_t i = 0; i < m; ++i) {
      mpz_class sum = 0;
      for (std::size_t j = 0; j < n; ++j)
        sum += rows[i][j] * s.particular[j];
      if (sum != rhs[i]) return "the particular solution misses equation " + std::to_string(i);
    }
    const mpq_class planes = s.basis.size() <= 64 ? mpq_class(1, 2) : mpq_class(51, 100);
    return check_reduced(s.basis, &s.particular, planes);
  }

  // Not solvable: the certificate must prove it, of the kind that the
  // ranks call for.
  if (!s.particular.empty()) return "a particular solution for an unsolvable system";
  if (s.certificate.size() != m) return "certificate of the wrong size";
  Matrix augmented = rows;
  for (std::size_t i = 0; i < m; ++i)
    augmented[i].push_back(rhs[i]);
  const bool rational_contradiction = rank_of(augmented) > rank;
  mpq_class right = 0;
  for (std::size_t i = 0; i < m; ++i)
    right += s.certificate[i] * rhs[i];
  for (std::size_t j = 0; j < n; ++j) {
    mpq_class left = 0;
    for (std::size_t i = 0; i < m; ++i)
      left += s.certificate[i] * rows[i][j];
    if (left.get_den() != 1) return "certificate gives a fractional coefficient";
    if (rational_contradiction && left != 0) return "certificate leaves a non-zero coefficient";
  }
  if (right.get_den() == 1) return "certificate gives an integer right side " + right.get_str();
  if (rational_contradiction) {
    if (right != mpq_class(1, 2)) return "certificate gives " + right.get_str() + ", not 1/2";
  } else {
    for (const mpq_class& y : s.certificate)
      if (y < 0 || y >= 1) return "certificate entry " + y.get_str() + " outside [0, 1)";
  }
  return check_reduced(s.basis, nullptr, 0);
}

// solve_small_system() beside GMP alone on the same system, which it must
// match entry for entry: "" when they agree, and when the words decline
// (*taken then false, as for numbers beyond 64 bits or the capacities),
// else the first difference.
inline std::string check_small_system(const Matrix& rows, const Vector& rhs, bool* taken) {
  *taken = false;
  const std::size_t m = rows.size();
  const std::size_t n = rows.empty() ? 0 : rows[0].size();
  if (m > ldesolve::linear::kSmallEquations || n > ldesolve::linear::kSmallUnknowns) return "";
  ldesolve::linear::SmallSystem small;
  small.equations = m;
  small.unknowns = n;
  const auto word = [](const mpz_class& x, std::int64_t* out) {
    return ldesolve::wide::get_if_fits(x, out);
  };
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < n; ++j)
      if (!word(rows[i][j], &small.rows[i][j])) return "";
    if (!word(rhs[i], &small.rhs[i])) return "";
  }
  ldesolve::linear::SmallSolution words;
  if (!ldesolve::linear::solve_small_system(small, &words)) return "";
  *taken = true;
  using ldesolve::linear::system_internal::Route;
  const ldesolve::linear::SystemSolution exact =
      ldesolve::linear::system_internal::solve_by(Route::kExact, rows, rhs);
  const auto entries = [n](const ldesolve::linear::SmallVector& v) {
    Vector exact;
    for (std::size_t j = 0; j < n; ++j)
      exact.push_back(ldesolve::wide::to_mpz(v[j]));
    return text(exact);
  };
  if (words.solvable != exact.solvable)
    return std::string("words say ") + (words.solvable ? "solvable" : "not solvable");
  if (words.rank != exact.rank) return "words give rank " + std::to_string(words.rank);
  if (words.basis_size != exact.basis.size())
    return "words give " + std::to_string(words.basis_size) + " basis vectors";
  for (std::size_t k = 0; k < words.basis_size; ++k)
    if (entries(words.basis[k]) != text(exact.basis[k]))
      return "words give basis vector " + entries(words.basis[k]) + " for " + text(exact.basis[k]);
  if (exact.solvable && entries(words.particular) != text(exact.particular))
    return "words give particular " + entries(words.particular) + " for " + text(exact.particular);
  return "";
}

}  // namespace system_check

#endif  // LDESOLVE_TESTS_SYSTEM_CHECK_H
