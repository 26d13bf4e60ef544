// solve_congruence(), solve_congruences() and solve_congruence_digits():
// each congruence reduced to one residue class in the width its numbers
// fit, the classes combined, and the reason when there is no solution.
#include "linear/congruence.h"

#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "arith/congruence_class.h"
#include "arith/decimal_mpz.h"
#include "arith/digit_words.h"
#include "arith/limb_number.h"
#include "linear/congruence_digits.h"
#include "linear/congruence_tree.h"
#include "wide/gmp.h"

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

// Each congruence is reduced by the one extended gcd of the width its
// numbers fit: machine words below 2^64 (arith/word_bezout.h, a binary
// algorithm without branches on the numbers), limbs up to
// arith::kMaxLimbBits (Lehmer's, arith/limb_bezout.h), GMP beyond, where
// its subquadratic gcd takes over. Measured on the batch's lines, words
// take a quarter of GMP's time at 64 bits, limbs half of it up to a few
// thousand bits.
bool fits_words(const mpz_class& x) {
  return mpz_sizeinbase(x.get_mpz_t(), 2) <= 64;
}
bool fits_limbs(const mpz_class& x) {
  return mpz_size(x.get_mpz_t()) <= arith::kMaxLimbs;
}

// |x|, for |x| < 2^64.
std::uint64_t magnitude(const mpz_class& x) {
  return wide::magnitude<std::uint64_t>(x);
}

// |x| into limbs, for x of at most kMaxLimbs limbs.
void set_limbs(const mpz_class& x, arith::LimbNumber* limbs) {
  const std::size_t size = mpz_size(x.get_mpz_t());
  const mp_limb_t* from = mpz_limbs_read(x.get_mpz_t());
  std::copy(from, from + size, limbs->limbs.begin());
  limbs->size = size;
}

// The outputs of one reduction: the class, and gcd(a, m) when wanted.
struct Reduced {
  mpz_class* residue;
  mpz_class* modulus;
  mpz_class* gcd;  // may be null
};

bool reduce_words(const mpz_class& a, const mpz_class& c, const mpz_class& m, const Reduced& out) {
  const arith::WordClass k =
      arith::word_class(magnitude(a), sgn(a) < 0, magnitude(c), sgn(c) < 0, magnitude(m));
  if (out.gcd != nullptr) wide::set(*out.gcd, k.gcd);
  if (!k.solvable) return false;
  wide::set(*out.residue, k.residue);
  wide::set(*out.modulus, k.modulus);
  return true;
}

bool reduce_limbs(const mpz_class& a, const mpz_class& c, const mpz_class& m, const Reduced& out,
                  arith::LimbClass* work) {
  set_limbs(a, &work->a);
  set_limbs(c, &work->c);
  set_limbs(m, &work->m);
  const bool solvable = arith::limb_class(sgn(a) < 0, sgn(c) < 0, work);
  if (out.gcd != nullptr) {
    mpz_t view;
    mpz_set(out.gcd->get_mpz_t(), arith::mpz_view(work->bezout.g, false, view));
  }
  if (!solvable) return false;
  out.residue->swap(work->residue);
  if (work->modulus_is_m) {
    mpz_abs(out.modulus->get_mpz_t(), m.get_mpz_t());
  } else {
    out.modulus->swap(work->modulus);
  }
  return true;
}

// gcdext takes any a, but a far larger than m is cheaper reduced first.
bool reduce_gmp(const mpz_class& a, const mpz_class& c, const mpz_class& m, const Reduced& out) {
  mpz_class unwanted;  // allocates nothing unless used
  mpz_class& gcd = out.gcd != nullptr ? *out.gcd : unwanted;
  mpz_class modulus = abs(m);
  mpz_class residue;
  mpz_fdiv_r(residue.get_mpz_t(), c.get_mpz_t(), modulus.get_mpz_t());
  mpz_class inverse;
  mpz_srcptr small_a = a.get_mpz_t();
  if (mpz_cmpabs(a.get_mpz_t(), modulus.get_mpz_t()) > 0) {
    mpz_tdiv_r(inverse.get_mpz_t(), a.get_mpz_t(), modulus.get_mpz_t());
    small_a = inverse.get_mpz_t();
  }
  mpz_gcdext(gcd.get_mpz_t(), inverse.get_mpz_t(), nullptr, small_a, modulus.get_mpz_t());
  if (!mpz_divisible_p(residue.get_mpz_t(), gcd.get_mpz_t())) return false;
  mpz_divexact(modulus.get_mpz_t(), modulus.get_mpz_t(), gcd.get_mpz_t());
  mpz_divexact(residue.get_mpz_t(), residue.get_mpz_t(), gcd.get_mpz_t());
  residue *= inverse;
  mpz_fdiv_r(residue.get_mpz_t(), residue.get_mpz_t(), modulus.get_mpz_t());
  out.residue->swap(residue);
  out.modulus->swap(modulus);
  return true;
}

// a*x ≡ c (mod m) as x ≡ residue (mod |m|/g) with g = gcd(a, m), which
// goes to out.gcd unless it is null; false when g does not divide c.
bool reduce(const mpz_class& a, const mpz_class& c, const mpz_class& m, const Reduced& out,
            arith::LimbClass* work) {
  if (sgn(a) == 0) {
    // gcd(0, m) = |m|: every x when m divides c, else none.
    if (out.gcd != nullptr) *out.gcd = abs(m);
    if (!mpz_divisible_p(c.get_mpz_t(), m.get_mpz_t())) return false;
    *out.residue = 0;
    *out.modulus = 1;
    return true;
  }
  if (fits_words(a) && fits_words(c) && fits_words(m)) return reduce_words(a, c, m, out);
  if (fits_limbs(a) && fits_limbs(c) && fits_limbs(m)) return reduce_limbs(a, c, m, out, work);
  return reduce_gmp(a, c, m, out);
}

bool reduce(const mpz_class& a, const mpz_class& c, const mpz_class& m, ResidueClass* x,
            mpz_class* gcd, arith::LimbClass* work) {
  return reduce(a, c, m, Reduced{&x->residue, &x->modulus, gcd}, work);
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
  arith::LimbClass work;
  const bool solvable = reduce(a, c, m, &x, why != nullptr ? &g : nullptr, &work);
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
  arith::LimbClass work;
  for (std::size_t i = 0; i < system.size(); ++i) {
    ResidueClass x;
    if (!reduce(system[i].a, system[i].c, system[i].m, &x, &g, &work)) {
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

DigitsClass solve_congruence_digits(const CongruenceDigits& d, CongruenceDigitsWork* work) {
  DigitsClass answer;
  std::uint64_t a = 0;
  std::uint64_t c = 0;
  std::uint64_t m = 0;
  if (arith::word_of_digits(d.a, &a) && arith::word_of_digits(d.c, &c) &&
      arith::word_of_digits(d.m, &m)) {
    const arith::WordClass k = arith::word_class(a, d.a_negative, c, d.c_negative, m);
    answer.solvable = k.solvable;
    answer.in_words = true;
    answer.word_residue = k.residue;
    answer.word_modulus = k.modulus;
    return answer;
  }
  arith::LimbClass& limbs = work->limbs;
  if (arith::read_limbs(d.a, &limbs.a) && arith::read_limbs(d.c, &limbs.c) &&
      arith::read_limbs(d.m, &limbs.m)) {
    answer.solvable = arith::limb_class(d.a_negative, d.c_negative, &limbs);
    answer.residue = &limbs.residue;
    answer.modulus = limbs.modulus_is_m ? nullptr : &limbs.modulus;
    return answer;
  }
  arith::set_decimal(work->a.get_mpz_t(), d.a, d.a_negative, &work->digits);
  arith::set_decimal(work->c.get_mpz_t(), d.c, d.c_negative, &work->digits);
  arith::set_decimal(work->m.get_mpz_t(), d.m, false, &work->digits);
  answer.solvable =
      reduce_gmp(work->a, work->c, work->m, Reduced{&work->residue, &work->modulus, &work->gcd});
  answer.residue = &work->residue;
  answer.modulus = &work->modulus;
  return answer;
}

}  // namespace ldesolve::linear
