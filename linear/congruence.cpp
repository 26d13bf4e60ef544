// solve_congruence() and solve_congruences(): each congruence reduced to one
// residue class, the classes combined, and the reason when there is no
// solution.
#include "linear/congruence.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/congruence_tree.h"
#include "wide/gmp.h"
#include "wide/int128.h"

namespace ldesolve::linear {
namespace {

using congruence_internal::ResidueClass;

void require_modulus(const mpz_class& m) {
  if (sgn(m) == 0) throw std::invalid_argument("congruence modulo 0");
}

Congruence no_solution() {
  return Congruence{false, 0, 0};
}

Congruence solution(ResidueClass&& x) {
  return Congruence{true, std::move(x.residue), std::move(x.modulus)};
}

// Below 2^64 the extended Euclid runs on machine integers, which halves
// the cost of a reduction against GMP's. The cofactors of a are kept as
// magnitudes, whose signs alternate from step to step: each is below the
// modulus, so that no step overflows.
constexpr std::size_t kMachineBits = 64;

bool fits_machine(const mpz_class& x) {
  return mpz_sizeinbase(x.get_mpz_t(), 2) <= kMachineBits;
}

// |x|, for |x| < 2^64.
std::uint64_t magnitude(const mpz_class& x) {
  return wide::magnitude<std::uint64_t>(x);
}

// x mod n in [0, n), for |x| < 2^64.
std::uint64_t least_residue(const mpz_class& x, std::uint64_t n) {
  const std::uint64_t r = magnitude(x) % n;
  return sgn(x) < 0 && r != 0 ? n - r : r;
}

bool reduce_machine(const mpz_class& a, const mpz_class& c, const mpz_class& m, ResidueClass* out,
                    mpz_class* gcd) {
  const std::uint64_t modulus = magnitude(m);
  const std::uint64_t residue = least_residue(c, modulus);
  // s_i * a ≡ r_i (mod modulus), with s_0 = 0, s_1 = 1 and
  // |s_i+1| = |s_i-1| + q * |s_i|; s_i is negative for even i > 0, and
  // s0_negative says so of s0 = s_i (of s_0 = 0 it does not matter).
  std::uint64_t r0 = modulus;
  std::uint64_t r1 = least_residue(a, modulus);
  std::uint64_t s0 = 0;
  std::uint64_t s1 = 1;
  bool s0_negative = true;
  while (r1 != 0) {
    const std::uint64_t q = r0 / r1;
    const std::uint64_t r = r0 - q * r1;
    r0 = r1;
    r1 = r;
    const std::uint64_t s = s0 + q * s1;
    s0 = s1;
    s1 = s;
    s0_negative = !s0_negative;
  }
  const std::uint64_t g = r0;
  if (gcd != nullptr) wide::set(*gcd, g);
  if (residue % g != 0) return false;
  const std::uint64_t n = modulus / g;
  // s_0 * a ≡ g: the cofactor is the inverse of a/g modulo n.
  std::uint64_t inverse = s0 % n;
  if (s0_negative && inverse != 0) inverse = n - inverse;
  const auto x = static_cast<std::uint64_t>(wide::multiply_wide(residue / g, inverse) % n);
  wide::set(out->residue, x);
  wide::set(out->modulus, n);
  return true;
}

// a*x ≡ c (mod m) as x ≡ residue (mod |m|/g) with g = gcd(a, m), which
// goes to *gcd unless it is null; false when g does not divide c. One
// extended gcd gives both g and the inverse of a/g modulo |m|/g.
bool reduce(const mpz_class& a, const mpz_class& c, const mpz_class& m, ResidueClass* out,
            mpz_class* gcd) {
  if (fits_machine(a) && fits_machine(c) && fits_machine(m))
    return reduce_machine(a, c, m, out, gcd);
  mpz_class unwanted;  // allocates nothing unless used
  if (gcd == nullptr) gcd = &unwanted;
  mpz_class modulus = abs(m);
  mpz_class residue;
  mpz_fdiv_r(residue.get_mpz_t(), c.get_mpz_t(), modulus.get_mpz_t());
  if (a == 1) {
    *gcd = 1;
  } else {
    // gcdext takes any a, but a far larger than m is cheaper reduced first.
    mpz_class inverse;
    mpz_srcptr small_a = a.get_mpz_t();
    if (mpz_cmpabs(a.get_mpz_t(), modulus.get_mpz_t()) > 0) {
      mpz_tdiv_r(inverse.get_mpz_t(), a.get_mpz_t(), modulus.get_mpz_t());
      small_a = inverse.get_mpz_t();
    }
    mpz_gcdext(gcd->get_mpz_t(), inverse.get_mpz_t(), nullptr, small_a, modulus.get_mpz_t());
    if (!mpz_divisible_p(residue.get_mpz_t(), gcd->get_mpz_t())) return false;
    mpz_divexact(modulus.get_mpz_t(), modulus.get_mpz_t(), gcd->get_mpz_t());
    mpz_divexact(residue.get_mpz_t(), residue.get_mpz_t(), gcd->get_mpz_t());
    residue *= inverse;
    mpz_fdiv_r(residue.get_mpz_t(), residue.get_mpz_t(), modulus.get_mpz_t());
  }
  out->residue = std::move(residue);
  out->modulus = std::move(modulus);
  return true;
}

// Whether x ≡ r (mod n) and x ≡ s (mod k) have a common solution: whether
// r ≡ s modulo g = gcd(n, k), which goes to *g.
bool agree(const ResidueClass& x, const ResidueClass& y, mpz_class* g) {
  mpz_gcd(g->get_mpz_t(), x.modulus.get_mpz_t(), y.modulus.get_mpz_t());
  return mpz_congruent_p(x.residue.get_mpz_t(), y.residue.get_mpz_t(), g->get_mpz_t()) != 0;
}

// The least j for which classes[0..j] have no common solution, given that
// all of them have none. Halving the range [lo, hi) that holds j, with the
// intersection of classes[0..lo) at hand, costs about two combinations of
// all the classes.
std::size_t first_contradicting(const std::vector<ResidueClass>& classes) {
  using congruence_internal::combine;
  using congruence_internal::merge;
  ResidueClass before{0, 1};
  std::size_t lo = 0;
  std::size_t hi = classes.size();
  while (hi - lo > 1) {
    const std::size_t mid = lo + (hi - lo) / 2;
    ResidueClass half;
    if (combine(classes.data() + lo, mid - lo, &half) && merge(before, half, &half)) {
      before = std::move(half);
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Two congruences that contradict each other, for a system with no
// solution whose congruences each have one. The system [0..j] has none
// while [0..j) has one, and a system whose members agree two by two is
// solvable: so class j disagrees with one before it.
void explain_contradiction(const std::vector<ResidueClass>& classes,
                           const std::vector<std::size_t>& indices, CongruenceObstacle* why) {
  const std::size_t j = first_contradicting(classes);
  mpz_class g;
  std::size_t i = 0;
  while (i < j && agree(classes[i], classes[j], &g))
    ++i;
  why->kind = CongruenceObstacle::Kind::kResiduesDiffer;
  why->index = indices[i];
  why->other = indices[j];
  why->gcd = g;
  why->residue = classes[i].residue;
  why->modulus = classes[i].modulus;
  why->other_residue = classes[j].residue;
  why->other_modulus = classes[j].modulus;
}

// The classes of a system, those of modulus 1 (every integer) left out, and
// the index in the system of each.
struct ReducedSystem {
  explicit ReducedSystem(std::size_t count) {
    classes.reserve(count);
    indices.reserve(count);
  }
  std::vector<ResidueClass> classes;
  std::vector<std::size_t> indices;
};

Congruence solve_reduced(const ReducedSystem& system, CongruenceObstacle* why) {
  ResidueClass x;
  if (congruence_internal::combine(system.classes.data(), system.classes.size(), &x)) {
    if (why != nullptr) *why = CongruenceObstacle{};
    return solution(std::move(x));
  }
  if (why != nullptr) {
    *why = CongruenceObstacle{};
    explain_contradiction(system.classes, system.indices, why);
  }
  return no_solution();
}

void keep(ResidueClass&& x, std::size_t index, ReducedSystem* system) {
  if (x.modulus == 1) return;
  system->classes.push_back(std::move(x));
  system->indices.push_back(index);
}

}  // namespace

Congruence solve_congruence(const mpz_class& a, const mpz_class& c, const mpz_class& m) {
  return solve_congruence(a, c, m, nullptr);
}

Congruence solve_congruence(const mpz_class& a, const mpz_class& c, const mpz_class& m,
                            CongruenceObstacle* why) {
  require_modulus(m);
  ResidueClass x;
  mpz_class g;
  const bool solvable = reduce(a, c, m, &x, why != nullptr ? &g : nullptr);
  if (why != nullptr) {
    *why = CongruenceObstacle{};
    if (!solvable) why->kind = CongruenceObstacle::Kind::kNotDivisible;
    why->gcd = std::move(g);
  }
  return solvable ? solution(std::move(x)) : no_solution();
}

Congruence solve_congruences(const std::vector<LinearCongruence>& system, CongruenceObstacle* why) {
  for (const LinearCongruence& e : system)
    require_modulus(e.m);
  ReducedSystem reduced(system.size());
  mpz_class g;
  for (std::size_t i = 0; i < system.size(); ++i) {
    ResidueClass x;
    if (!reduce(system[i].a, system[i].c, system[i].m, &x, &g)) {
      if (why != nullptr) {
        *why = CongruenceObstacle{};
        why->kind = CongruenceObstacle::Kind::kNotDivisible;
        why->index = i;
        why->gcd = std::move(g);
      }
      return no_solution();
    }
    keep(std::move(x), i, &reduced);
  }
  return solve_reduced(reduced, why);
}

Congruence solve_congruences(const std::vector<mpz_class>& residues,
                             const std::vector<mpz_class>& moduli, CongruenceObstacle* why) {
  if (residues.size() != moduli.size())
    throw std::invalid_argument("solve_congruences: as many residues as moduli are needed");
  for (const mpz_class& m : moduli)
    require_modulus(m);
  ReducedSystem reduced(moduli.size());
  for (std::size_t i = 0; i < moduli.size(); ++i) {
    ResidueClass x;
    x.modulus = abs(moduli[i]);
    mpz_fdiv_r(x.residue.get_mpz_t(), residues[i].get_mpz_t(), x.modulus.get_mpz_t());
    keep(std::move(x), i, &reduced);
  }
  return solve_reduced(reduced, why);
}

}  // namespace ldesolve::linear
