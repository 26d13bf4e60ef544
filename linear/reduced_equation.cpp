// Choosing the way to the reduced lattice of one equation: the plane in
// machine integers or exactly, the systems solver up to
// kMaxWholeUnknowns, and blocks of unknowns joined by their gcds beyond.
#include "linear/reduced_equation.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "linear/system.h"
#include "linear/system_internal.h"
#include "wide/gmp.h"

namespace ldesolve::linear {
namespace {

using Vector = std::vector<mpz_class>;
using Matrix = std::vector<Vector>;

bool machine_plane(const std::vector<mpz_class>& a, const mpz_class& c, ReducedEquation* out) {
  std::array<std::int64_t, 3> small{};
  for (std::size_t i = 0; i < 3; ++i)
    if (!wide::get_if_fits(a[i], &small[i])) return false;
  std::int64_t c_small = 0;
  if (!wide::get_if_fits(c, &c_small)) return false;
  std::int64_t gcd = 0;
  const PlaneOutcome outcome = reduce_plane_fast(small, c_small, &out->plane, &gcd);
  if (outcome == PlaneOutcome::kUndecided) return false;
  wide::set(out->gcd, gcd);
  out->solvable = outcome == PlaneOutcome::kSolved;
  out->machine = out->solvable;
  return true;
}

void exact_plane(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                 linear::LinearSolver& scratch, ReducedEquation* out) {
  scratch.solve(coefficients, c);
  Plane<mpz_class> plane;
  for (std::size_t i = 0; i < 3; ++i) {
    plane.particular[i] = scratch.particular()[i];
    plane.basis[0][i] = scratch.basis_entry(0, i);
  }
  for (std::size_t i = 0; i < 3; ++i)
    plane.basis[1][i] = scratch.basis_entry(1, i);
  reduce_plane(&plane);
  out->particular.assign(plane.particular.begin(), plane.particular.end());
  for (const auto& v : plane.basis)
    out->basis.emplace_back(v.begin(), v.end());
}

// One block of consecutive unknowns [begin, end): the reduced kernel of
// its coefficients and a solution u of (its equation) = gcd, reduced
// against it by nearest planes (solve_system's answer for that right side).
struct Block {
  std::size_t begin = 0;
  std::size_t end = 0;
  mpz_class gcd;
  SystemSolution lattice;
};

std::size_t widest_bits(const std::vector<mpz_class>& a) {
  std::size_t bits = 0;
  for (const mpz_class& x : a)
    bits = std::max(bits, mpz_sizeinbase(x.get_mpz_t(), 2));
  return bits;
}

// The widest coefficients that a block's kernel is reduced for on GMP
// alone (Cohen's integral LLL): for 64 bits it costs about 1.5 times FLINT
// and fplll (2.8 ms for 24 unknowns), for 256 bits 5 times; in exchange
// the answer takes no floating point, the same on every processor and
// with or without the lattice libraries, and needs no lattice backend.
constexpr std::size_t kExactBlockBits = 64;

// The reduced kernel of one equation and its solution for the right side
// `rhs`, as solve_system() answers it.
SystemSolution reduced_kernel(const Vector& row, const mpz_class& rhs) {
  if (widest_bits(row) > kExactBlockBits) return solve_system({row}, {rhs});
  return system_internal::solve_by(system_internal::Route::kExact, {row}, {rhs});
}

// k * u placed at the block's unknowns of v, reduced against the block's
// lattice: the least entries that the block's reduced kernel leaves it.
void place_multiple(const Block& block, const mpz_class& k, Vector* v) {
  if (sgn(k) == 0) return;
  const Vector& u = block.lattice.particular;
  Vector part(u.size());
  for (std::size_t i = 0; i < u.size(); ++i)
    part[i] = k * u[i];
  if (mpz_cmpabs_ui(k.get_mpz_t(), 1) > 0 && !block.lattice.basis.empty())
    system_internal::nearest_planes(block.lattice.basis, &part);
  for (std::size_t i = 0; i < part.size(); ++i)
    (*v)[block.begin + i] = std::move(part[i]);
}

// Beyond kMaxWholeUnknowns: the unknowns fall into blocks of about
// reduced_block_size() each, whose kernels are reduced one at a time. With
// g_t the gcd of block t and u_t its solution of (block t) = g_t, a
// solution x of the equation has block parts x_t with (block t) . x_t =
// y_t g_t for integers y_t, and sum g_t y_t = c. So the solutions are
// sum y_t u_t for the solutions y of g . y = c, plus the kernels of the
// blocks: the block kernels, then the reduced kernel of g . y = 0 carried
// to the unknowns through the u_t, span the kernel (every entry small, as
// the y's are for blocks of gcd 1), and the particular solution is the
// reduced one of g . y = c carried so. Blocks of zero coefficients are
// free and stay out of g.
void solve_in_blocks(const std::vector<mpz_class>& a, const mpz_class& c, ReducedEquation* out) {
  const std::size_t n = a.size();
  const std::size_t size = reduced_block_size(widest_bits(a));
  const std::size_t count = (n + size - 1) / size;
  std::vector<Block> blocks(count);
  std::vector<mpz_class> gcds;
  std::vector<std::size_t> joined;  // the blocks of non-zero gcd, in order
  std::size_t begin = 0;
  for (std::size_t t = 0; t < count; ++t) {
    Block& b = blocks[t];
    b.begin = begin;
    b.end = begin + n / count + (t < n % count ? 1 : 0);
    begin = b.end;
    const Vector row(a.begin() + static_cast<std::ptrdiff_t>(b.begin),
                     a.begin() + static_cast<std::ptrdiff_t>(b.end));
    for (const mpz_class& x : row)
      mpz_gcd(b.gcd.get_mpz_t(), b.gcd.get_mpz_t(), x.get_mpz_t());
    b.lattice = reduced_kernel(row, b.gcd);
    if (sgn(b.gcd) != 0) {
      gcds.push_back(b.gcd);
      joined.push_back(t);
    }
  }
  const SystemSolution join = reduced_kernel(gcds, c);
  // The joins and the particular solution first, while the blocks' bases
  // are there to reduce against; then the bases move into the answer.
  Matrix joins;
  for (const Vector& y : join.basis) {
    Vector v(n);
    for (std::size_t k = 0; k < joined.size(); ++k)
      place_multiple(blocks[joined[k]], y[k], &v);
    system_internal::orient(&v);
    joins.push_back(std::move(v));
  }
  out->particular.assign(n, mpz_class(0));
  for (std::size_t k = 0; k < joined.size(); ++k)
    place_multiple(blocks[joined[k]], join.particular[k], &out->particular);
  out->basis.reserve(n - 1);
  for (Block& b : blocks) {
    for (Vector& w : b.lattice.basis) {
      Vector v(n);
      for (std::size_t i = 0; i < w.size(); ++i)
        v[b.begin + i] = std::move(w[i]);
      out->basis.push_back(std::move(v));
    }
  }
  for (Vector& v : joins)
    out->basis.push_back(std::move(v));
}

}  // namespace

std::size_t reduced_block_size(std::size_t bits) {
  return std::clamp<std::size_t>(bits / 3 + 3, kMinReducedBlock, kMaxWholeUnknowns);
}

void solve_reduced(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                   linear::LinearSolver& scratch, ReducedEquation* out) {
  const std::size_t n = coefficients.size();
  out->machine = false;
  out->particular.clear();
  out->basis.clear();
  if (n == 3 && machine_plane(coefficients, c, out)) return;
  out->gcd = 0;
  for (const mpz_class& a : coefficients)
    mpz_gcd(out->gcd.get_mpz_t(), out->gcd.get_mpz_t(), a.get_mpz_t());
  out->solvable =
      out->gcd != 0 ? mpz_divisible_p(c.get_mpz_t(), out->gcd.get_mpz_t()) != 0 : c == 0;
  if (!out->solvable) return;
  if (n == 3 && out->gcd != 0) return exact_plane(coefficients, c, scratch, out);
  if (n > kMaxWholeUnknowns && out->gcd != 0) return solve_in_blocks(coefficients, c, out);
  linear::SystemSolution s = linear::solve_system({coefficients}, {c});
  out->particular = std::move(s.particular);
  out->basis = std::move(s.basis);
}

void hold_in_gmp(ReducedEquation* e) {
  if (!e->machine) return;
  e->particular.resize(3);
  e->basis.assign(2, std::vector<mpz_class>(3));
  for (std::size_t i = 0; i < 3; ++i) {
    wide::set(e->particular[i], e->plane.particular[i]);
    wide::set(e->basis[0][i], e->plane.basis[0][i]);
    wide::set(e->basis[1][i], e->plane.basis[1][i]);
  }
  e->machine = false;
}

}  // namespace ldesolve::linear
