// Choosing the way to the reduced lattice of one equation: the plane in
// machine integers or exactly, or the systems solver.
#include "linear/reduced_equation.h"

#include <array>
#include <cstdint>

#include "linear/system.h"
#include "wide/gmp.h"

namespace ldesolve::linear {
namespace {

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

}  // namespace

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
  if (n == 3 && out->gcd != 0) {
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
    return;
  }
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
