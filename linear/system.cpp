// solve_system(): the checks of the input, the systems without unknowns,
// and the order of the steps: echelon form, substitution, reduction.
#include "linear/system.h"

#include <gmpxx.h>

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/system_internal.h"

namespace solver {
namespace {

using system_internal::Matrix;
using system_internal::Substitution;
using system_internal::Vector;

// 0 = b: solvable exactly when b is 0; a non-zero b_i alone proves the
// contradiction, as (1/(2 b_i)) * (0 = b_i) reads 0 = 1/2.
SystemSolution solve_without_unknowns(const Vector& rhs) {
  SystemSolution s;
  for (std::size_t i = 0; i < rhs.size(); ++i) {
    if (sgn(rhs[i]) == 0) continue;
    s.certificate.resize(rhs.size());
    s.certificate[i] = mpq_class(1, 1);
    s.certificate[i] /= 2 * rhs[i];
    return s;
  }
  s.solvable = true;
  return s;
}

}  // namespace

SystemSolution solve_system(const std::vector<std::vector<mpz_class>>& rows,
                            const std::vector<mpz_class>& rhs) {
  if (rhs.size() != rows.size())
    throw std::invalid_argument("solve_system: the right side needs one entry per equation");
  const std::size_t n = rows.empty() ? 0 : rows[0].size();
  for (const Vector& row : rows)
    if (row.size() != n)
      throw std::invalid_argument("solve_system: the equations differ in their number of unknowns");
  if (n == 0) return solve_without_unknowns(rhs);

  system_internal::ColumnEchelon echelon = system_internal::column_echelon(rows, n);
  SystemSolution s;
  s.rank = echelon.rank;
  // The columns of the transform past the rank span the kernel; the
  // reduction makes them short.
  Matrix kernel(std::make_move_iterator(echelon.transform.begin() + echelon.rank),
                std::make_move_iterator(echelon.transform.end()));
  const Substitution substitution = system_internal::substitute(echelon, rhs);
  switch (substitution.outcome) {
    case Substitution::Outcome::kInconsistent:
      s.certificate = system_internal::inconsistency_certificate(echelon, rhs, substitution.index);
      system_internal::reduce(&kernel, nullptr);
      break;
    case Substitution::Outcome::kFractional:
      s.certificate =
          system_internal::fractional_certificate(echelon, substitution.index, rows.size());
      system_internal::reduce(&kernel, nullptr);
      break;
    case Substitution::Outcome::kIntegral: {
      // A U = [G | 0] and G z = b, so x = U (z, 0) solves A x = b.
      Vector x(n);
      for (std::size_t k = 0; k < echelon.rank; ++k) {
        const mpz_class& zk = substitution.z[k].get_num();
        if (sgn(zk) == 0) continue;
        const Vector& column = echelon.transform[k];
        for (std::size_t j = 0; j < n; ++j)
          mpz_addmul(x[j].get_mpz_t(), zk.get_mpz_t(), column[j].get_mpz_t());
      }
      system_internal::reduce(&kernel, &x);
      s.particular = std::move(x);
      s.solvable = true;
      break;
    }
  }
  s.basis = std::move(kernel);
  return s;
}

}  // namespace solver
