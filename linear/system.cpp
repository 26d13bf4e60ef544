// solve_system(): the checks of the input, the systems without unknowns,
// the equations that say nothing left out, the choice of route (words, GMP
// alone, or the lattice backend) and the order of the steps: echelon form,
// substitution, reduction.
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

// A prime below 2^32, so that mpz_fdiv_ui() takes it whatever the width
// of unsigned long.
constexpr std::uint64_t kHashPrime = 4294967291U;

std::uint64_t residue(const mpz_class& x) {
  return mpz_fdiv_ui(x.get_mpz_t(), static_cast<unsigned long>(kHashPrime));
}

std::uint64_t inverse_modulo_prime(std::uint64_t a) {
  std::uint64_t result = 1;
  for (std::uint64_t e = kHashPrime - 2; e != 0; e >>= 1) {
    if ((e & 1) != 0) result = result * a % kHashPrime;
    a = a * a % kHashPrime;
  }
  return result;
}

// The same for an equation and its rational multiples: its residues
// modulo the prime divided by that of its first non-zero coefficient
// (only the places of the non-zero ones when that residue is 0).
std::uint64_t scaled_hash(const Vector& row, const mpz_class& rhs, std::size_t first) {
  const std::uint64_t lead = residue(row[first]);
  const std::uint64_t scale = lead == 0 ? 0 : inverse_modulo_prime(lead);
  std::uint64_t h = 1469598103934665603U;
  const auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 1099511628211U;
  };
  mix(first);
  for (std::size_t j = first; j < row.size(); ++j)
    mix(scale == 0 ? static_cast<std::uint64_t>(sgn(row[j]) != 0)
                   : residue(row[j]) * scale % kHashPrime);
  mix(scale == 0 ? static_cast<std::uint64_t>(sgn(rhs) != 0) : residue(rhs) * scale % kHashPrime);
  return h;
}

// Whether equation r is equation s times a rational, right side included,
// both with their first non-zero coefficient at `first`.
bool proportional(const Vector& r, const mpz_class& r_rhs, const Vector& s, const mpz_class& s_rhs,
                  std::size_t first) {
  const mpz_class& a = r[first];
  const mpz_class& b = s[first];
  mpz_class left;
  mpz_class right;
  const auto same = [&](const mpz_class& x, const mpz_class& y) {
    mpz_mul(left.get_mpz_t(), x.get_mpz_t(), b.get_mpz_t());
    mpz_mul(right.get_mpz_t(), y.get_mpz_t(), a.get_mpz_t());
    return left == right;
  };
  for (std::size_t j = first + 1; j < r.size(); ++j)
    if (!same(r[j], s[j])) return false;
  return same(r_rhs, s_rhs);
}

std::size_t first_nonzero(const Vector& row) {
  std::size_t j = 0;
  while (j < row.size() && sgn(row[j]) == 0)
    ++j;
  return j;
}

// The equations that the steps must see, in their order. An equation
// 0 = 0, and one that is a rational multiple of an earlier one, right side
// included, follows from those before it. Words and GMP alone give the same
// answer without it, entry for entry: row i of A U is then a combination
// of the rows above it, which are zero in every column without a pivot
// yet, so Euclid's steps across the columns do nothing on it, and
// substitution finds it satisfied; a proof of no solution only has zeros
// at the equations left out. FLINT's transform does change with them (its
// kernel rows are not the unique ones of a Hermite form), so through the
// backend the answer is that of the equations kept. And 1,000 equations
// 0 = 0 in 1,000 unknowns then cost no Hermite form and no reduction of a
// basis of 1,000 vectors.
std::vector<std::size_t> needed_equations(const Matrix& rows, const Vector& rhs) {
  const std::size_t m = rows.size();
  // (hash, equation) of every equation with a non-zero coefficient; those
  // of one hash are compared exactly, the earliest of each kind kept.
  std::vector<std::pair<std::uint64_t, std::size_t>> hashed;
  std::vector<std::size_t> firsts(m);
  std::vector<bool> keep(m, true);
  for (std::size_t i = 0; i < m; ++i) {
    firsts[i] = first_nonzero(rows[i]);
    if (firsts[i] == rows[i].size()) {
      keep[i] = sgn(rhs[i]) != 0;  // 0 = b with b != 0 proves there is no solution
    } else {
      hashed.emplace_back(scaled_hash(rows[i], rhs[i], firsts[i]), i);
    }
  }
  std::sort(hashed.begin(), hashed.end());
  for (std::size_t g = 0; g < hashed.size();) {
    std::size_t end = g + 1;
    while (end < hashed.size() && hashed[end].first == hashed[g].first)
      ++end;
    for (std::size_t x = g + 1; x < end; ++x) {
      const std::size_t r = hashed[x].second;
      for (std::size_t y = g; y < x; ++y) {
        const std::size_t s = hashed[y].second;
        if (keep[s] && firsts[s] == firsts[r] &&
            proportional(rows[r], rhs[r], rows[s], rhs[s], firsts[r])) {
          keep[r] = false;
          break;
        }
      }
    }
    g = end;
  }
  std::vector<std::size_t> index;
  for (std::size_t i = 0; i < m; ++i)
    if (keep[i]) index.push_back(i);
  return index;
}

// The answer of equations that are all 0 = 0 in n unknowns: every x, with
// the unit vectors for basis, as the steps give them.
SystemSolution solve_without_equations(std::size_t n) {
  SystemSolution s;
  s.solvable = true;
  s.particular.assign(n, 0);
  s.basis.assign(n, Vector(n, 0));
  for (std::size_t k = 0; k < n; ++k)
    s.basis[k][k] = 1;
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

// The steps on equations that are all needed. Words first whenever the
// capacities hold the system: they take a few unknowns with small entries
// several times faster than FLINT and fplll, beyond the reach of GMP alone
// too (5 x 10 with one-digit entries: 5 us against 48), and give up early
// otherwise. A system that they take has GMP's answer, entry for entry,
// which GMP then gives with its proof when there is no solution; any other
// takes the route chosen.
SystemSolution solve_needed(const Matrix& rows, const Vector& rhs, std::size_t n, bool exact) {
  SmallSystem small;
  SmallSolution words;
  if (to_small(rows, rhs, &small) && solve_small_system(small, &words)) {
    if (words.solvable) return from_small(words, n);
    exact = true;
  }
  if (!exact) return system_internal::solve_by(system_internal::Route::kLibraries, rows, rhs);
  return system_internal::solve_by(system_internal::Route::kExact, rows, rhs);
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
  // The route is chosen on the equations as given, so that leaving some
  // out cannot change it. A few equations that words or GMP alone take
  // cost next to nothing when they say nothing.
  const bool exact =
      system_internal::exact_route_is_faster(n, widest) || lattice_backend() == nullptr;
  if (exact && rows.size() <= kSmallEquations) return solve_needed(rows, rhs, n, exact);
  const std::vector<std::size_t> index = needed_equations(rows, rhs);
  if (index.size() == rows.size()) return solve_needed(rows, rhs, n, exact);
  if (index.empty()) return solve_without_equations(n);
  Matrix needed_rows;
  Vector needed_rhs;
  needed_rows.reserve(index.size());
  needed_rhs.reserve(index.size());
  for (const std::size_t i : index) {
    needed_rows.push_back(rows[i]);
    needed_rhs.push_back(rhs[i]);
  }
  SystemSolution s = solve_needed(needed_rows, needed_rhs, n, exact);
  if (!s.certificate.empty()) {
    std::vector<mpq_class> certificate(rows.size());
    for (std::size_t k = 0; k < index.size(); ++k)
      certificate[index[k]] = std::move(s.certificate[k]);
    s.certificate = std::move(certificate);
  }
  return s;
}

}  // namespace ldesolve::linear
