// solve_system(): the checks of the input, the systems without unknowns,
// the choice of route (words, GMP alone, or the lattice backend) and the order
// of the steps: echelon form, substitution, reduction.
#include "linear/system.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/equation_internal.h"
#include "linear/system_internal.h"

namespace ldesolve::linear {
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

// The system in words when each number fits 64 bits and the capacities
// hold it.
bool to_small(const Matrix& rows, const Vector& rhs, SmallSystem* small) {
  if (rows.size() > kSmallEquations || rows[0].size() > kSmallUnknowns) return false;
  small->equations = rows.size();
  small->unknowns = rows[0].size();
  const auto word = [](const mpz_class& x, std::int64_t* out) {
    general_internal::Int128 wide = 0;
    if (!general_internal::fits(x, &wide) || wide > std::numeric_limits<std::int64_t>::max())
      return false;
    *out = static_cast<std::int64_t>(wide);
    return true;
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < small->unknowns; ++j)
      if (!word(rows[i][j], &small->rows[i][j])) return false;
    if (!word(rhs[i], &small->rhs[i])) return false;
  }
  return true;
}

// The words' answer (solvable) as solve_system() gives it.
SystemSolution from_small(const SmallSolution& words, std::size_t n) {
  SystemSolution s;
  s.solvable = true;
  s.rank = words.rank;
  s.particular.resize(n);
  for (std::size_t j = 0; j < n; ++j)
    general_internal::assign(s.particular[j], words.particular[j]);
  s.basis.assign(words.basis_size, Vector(n));
  for (std::size_t k = 0; k < words.basis_size; ++k)
    for (std::size_t j = 0; j < n; ++j)
      general_internal::assign(s.basis[k][j], words.basis[k][j]);
  return s;
}

}  // namespace

namespace system_internal {

SystemSolution solve_by(Route route, const Matrix& rows, const Vector& rhs) {
  const std::size_t n = rows[0].size();
  const LatticeBackend* const backend = route == Route::kExact ? nullptr : lattice_backend();
  ColumnEchelon echelon =
      backend == nullptr ? column_echelon_exactly(rows, n) : column_echelon(*backend, rows, n);
  SystemSolution s;
  s.rank = echelon.rank;
  // The columns of the transform past the rank span the kernel; the
  // reduction makes them short.
  const auto first = echelon.transform.begin() + static_cast<std::ptrdiff_t>(echelon.rank);
  Matrix kernel(std::make_move_iterator(first), std::make_move_iterator(echelon.transform.end()));
  const auto reduce = [backend](Matrix* basis, Vector* particular) {
    if (backend == nullptr) {
      reduce_exactly(basis, particular);
    } else {
      reduce_with(*backend, basis, particular);
    }
  };
  const Substitution substitution = substitute(echelon, rhs);
  switch (substitution.outcome) {
    case Substitution::Outcome::kInconsistent:
      s.certificate = inconsistency_certificate(echelon, rhs, substitution.index);
      reduce(&kernel, nullptr);
      break;
    case Substitution::Outcome::kFractional:
      s.certificate = fractional_certificate(echelon, substitution.index, rows.size());
      reduce(&kernel, nullptr);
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
      reduce(&kernel, &x);
      s.particular = std::move(x);
      s.solvable = true;
      break;
    }
  }
  s.basis = std::move(kernel);
  return s;
}

}  // namespace system_internal

SystemSolution solve_system(const std::vector<std::vector<mpz_class>>& rows,
                            const std::vector<mpz_class>& rhs) {
  if (rhs.size() != rows.size())
    throw std::invalid_argument("solve_system: the right side needs one entry per equation");
  const std::size_t n = rows.empty() ? 0 : rows[0].size();
  std::size_t widest = 0;
  for (const Vector& row : rows) {
    if (row.size() != n)
      throw std::invalid_argument("solve_system: the equations differ in their number of unknowns");
    for (const mpz_class& a : row)
      widest = std::max(widest, mpz_sizeinbase(a.get_mpz_t(), 2));
  }
  if (n == 0) return solve_without_unknowns(rhs);
  // Without a backend GMP alone takes every system, as it takes these.
  if (!system_internal::exact_route_is_faster(n, widest) && lattice_backend() != nullptr)
    return system_internal::solve_by(system_internal::Route::kLibraries, rows, rhs);
  SmallSystem small;
  SmallSolution words;
  if (to_small(rows, rhs, &small) && solve_small_system(small, &words) && words.solvable)
    return from_small(words, n);
  return system_internal::solve_by(system_internal::Route::kExact, rows, rhs);
}

}  // namespace ldesolve::linear
