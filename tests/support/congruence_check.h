// Exact checks of the congruence solver's answers with arithmetic of their
// own, shared by the tests and the fuzz target: each returns "" when the
// answer passes, else what is wrong.
#ifndef LDESOLVE_TESTS_CONGRUENCE_CHECK_H
#define LDESOLVE_TESTS_CONGRUENCE_CHECK_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "linear/congruence.h"

namespace congruence_check {

using ldesolve::linear::Congruence;
using ldesolve::linear::CongruenceObstacle;
using ldesolve::linear::LinearCongruence;

// The solutions of one congruence a*x ≡ c (mod m), by the theorem rather
// than by the solver's route: with g = gcd(a, m), none when g does not
// divide c, else one class modulo |m|/g. Only `modulus` and `solvable` are
// known here; the residue is whatever solves it.
struct Expected {
  bool solvable = false;
  mpz_class gcd;
  mpz_class modulus;
};

inline Expected expected(const LinearCongruence& e) {
  Expected x;
  const mpz_class m = abs(e.m);
  mpz_gcd(x.gcd.get_mpz_t(), e.a.get_mpz_t(), m.get_mpz_t());
  x.solvable = mpz_divisible_p(e.c.get_mpz_t(), x.gcd.get_mpz_t()) != 0;
  if (x.solvable) x.modulus = m / x.gcd;
  return x;
}

inline bool satisfies(const LinearCongruence& e, const mpz_class& x) {
  const mpz_class difference = e.a * x - e.c;
  return mpz_divisible_p(difference.get_mpz_t(), e.m.get_mpz_t()) != 0;
}

inline std::string text(const LinearCongruence& e) {
  return e.a.get_str() + "*x = " + e.c.get_str() + " (mod " + e.m.get_str() + ")";
}

inline std::string text(const Congruence& s) {
  if (!s.solvable) return "no solution";
  return "x = " + s.residue.get_str() + " (mod " + s.modulus.get_str() + ")";
}

// The answer is a class of residues in range, and each congruence holds on
// it. Together with the right modulus, that makes it exactly the set of
// solutions: the members of one class, and no other.
inline std::string check_class(const std::vector<LinearCongruence>& system, const Congruence& s,
                               const mpz_class& modulus) {
  if (!s.solvable) return "no solution reported; expected one modulo " + modulus.get_str();
  if (s.modulus != modulus) return text(s) + ": expected modulus " + modulus.get_str();
  if (sgn(s.residue) < 0 || s.residue >= s.modulus) return text(s) + ": residue out of range";
  for (const LinearCongruence& e : system)
    if (!satisfies(e, s.residue)) return text(s) + " does not solve " + text(e);
  return {};
}

inline std::string check_single(const LinearCongruence& e, const Congruence& s,
                                const CongruenceObstacle& why) {
  const Expected x = expected(e);
  if (why.gcd != x.gcd)
    return text(e) + ": gcd " + why.gcd.get_str() + ", expected " + x.gcd.get_str();
  if (x.solvable) {
    if (why.kind != CongruenceObstacle::Kind::kNone) return text(e) + ": an obstacle when solvable";
    return check_class({e}, s, x.modulus);
  }
  if (s.solvable || s.residue != 0 || s.modulus != 0)
    return text(e) + ": " + text(s) + ", expected none";
  if (why.kind != CongruenceObstacle::Kind::kNotDivisible)
    return text(e) + ": wrong kind of obstacle";
  return {};
}

// x ≡ r (mod n) for each solvable congruence alone: r found by the
// textbook route, the inverse of a/g modulo n.
inline bool reduce(const LinearCongruence& e, mpz_class* r, mpz_class* n) {
  const Expected x = expected(e);
  if (!x.solvable) return false;
  *n = x.modulus;
  if (*n == 1) {
    *r = 0;
    return true;
  }
  mpz_class inverse = e.a / x.gcd;
  mpz_invert(inverse.get_mpz_t(), inverse.get_mpz_t(), n->get_mpz_t());
  *r = e.c / x.gcd * inverse;
  mpz_fdiv_r(r->get_mpz_t(), r->get_mpz_t(), n->get_mpz_t());
  return true;
}

// The reduced congruences solved one after the other by stepping through
// the class found so far: x = r + n*t, with t solving the next congruence.
// Returns how many of them have a common solution, from the first: all, or
// the index of the first that contradicts those before it.
inline std::size_t fold(const std::vector<mpz_class>& residues,
                        const std::vector<mpz_class>& moduli, mpz_class* r, mpz_class* n) {
  *r = 0;
  *n = 1;
  for (std::size_t i = 0; i < moduli.size(); ++i) {
    // n*t ≡ residues[i] - r (mod moduli[i])
    const LinearCongruence step{*n, residues[i] - *r, moduli[i]};
    mpz_class t;
    mpz_class period;
    if (!reduce(step, &t, &period)) return i;
    *r += *n * t;
    *n *= period;
    mpz_fdiv_r(r->get_mpz_t(), r->get_mpz_t(), n->get_mpz_t());
  }
  return moduli.size();
}

// A whole system's answer and obstacle, against the theorem for each
// congruence and an independent fold for the system: the solvable answer
// is the class modulo the lcm of the reduced moduli on which every
// congruence holds; the obstacle is the first congruence without a
// solution, or else the first congruence that contradicts those before it
// and the first of them that it contradicts, whose residues differ modulo
// the gcd of their moduli.
inline std::string check_system(const std::vector<LinearCongruence>& system, const Congruence& s,
                                const CongruenceObstacle& why) {
  std::vector<mpz_class> residues(system.size());
  std::vector<mpz_class> moduli(system.size());
  for (std::size_t i = 0; i < system.size(); ++i) {
    if (reduce(system[i], &residues[i], &moduli[i])) continue;
    if (s.solvable) return text(s) + ", but " + text(system[i]) + " has no solution";
    if (why.kind != CongruenceObstacle::Kind::kNotDivisible || why.index != i)
      return "expected congruence " + std::to_string(i) + " to be named as without a solution";
    if (why.gcd != expected(system[i]).gcd) return "wrong gcd for congruence " + std::to_string(i);
    return {};
  }
  mpz_class r;
  mpz_class n;
  const std::size_t other = fold(residues, moduli, &r, &n);
  if (other == system.size()) {
    if (why.kind != CongruenceObstacle::Kind::kNone) return "an obstacle when solvable";
    return check_class(system, s, n);
  }
  if (s.solvable) return text(s) + ", but the system has no solution";
  if (why.kind != CongruenceObstacle::Kind::kResiduesDiffer) return "wrong kind of obstacle";
  if (why.other != other) return "expected congruence " + std::to_string(other) + " as the second";
  mpz_class g;
  std::size_t index = 0;
  for (; index < other; ++index) {
    mpz_gcd(g.get_mpz_t(), moduli[index].get_mpz_t(), moduli[other].get_mpz_t());
    const mpz_class difference = residues[index] - residues[other];
    if (mpz_divisible_p(difference.get_mpz_t(), g.get_mpz_t()) == 0) break;
  }
  if (index == other) return "no congruence before the second contradicts it";
  if (why.index != index) return "expected congruence " + std::to_string(index) + " as the first";
  if (why.gcd != g || why.residue != residues[index] || why.modulus != moduli[index] ||
      why.other_residue != residues[other] || why.other_modulus != moduli[other])
    return "wrong classes or gcd in the obstacle";
  if (s.residue != 0 || s.modulus != 0) return "residue and modulus not 0 without a solution";
  return {};
}

}  // namespace congruence_check

#endif  // LDESOLVE_TESTS_CONGRUENCE_CHECK_H
