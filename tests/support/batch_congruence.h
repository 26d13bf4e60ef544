// The batch's answer to one congruence a*x ≡ c (mod m), "r | n" or "no
// solution", by the theorem with GMP's gcd and inverse, and the line that
// asks it in each spelling the quick route reads: shared by its test and
// its fuzz target.
#ifndef LDESOLVE_TESTS_BATCH_CONGRUENCE_H
#define LDESOLVE_TESTS_BATCH_CONGRUENCE_H

#include <gmpxx.h>

#include <string>

namespace batch_congruence {

// With g = gcd(a, m): none when g does not divide c, else c/g times the
// inverse of a/g modulo n = |m|/g, as the least residue.
inline std::string answer(const mpz_class& a, const mpz_class& c, const mpz_class& m) {
  const mpz_class modulus = abs(m);
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), modulus.get_mpz_t());
  if (mpz_divisible_p(c.get_mpz_t(), g.get_mpz_t()) == 0) return "no solution\n";
  const mpz_class n = modulus / g;
  const mpz_class reduced = a / g % n;
  mpz_class inverse = 0;
  if (n > 1) mpz_invert(inverse.get_mpz_t(), reduced.get_mpz_t(), n.get_mpz_t());
  mpz_class x = c / g * inverse % n;
  if (x < 0) x += n;
  return x.get_str() + " | " + n.get_str() + "\n";
}

inline std::string written(const mpz_class& v, int leading_zeros) {
  return (v < 0 ? "-" : "") + std::string(static_cast<std::size_t>(leading_zeros), '0') +
         mpz_class(abs(v)).get_str();
}

// The congruence in spelling 0 to 3, each number with leading zeros.
inline std::string line(const mpz_class& a, const mpz_class& c, const mpz_class& m, int spelling,
                        int zeros_a = 0, int zeros_c = 0, int zeros_m = 0) {
  const std::string sa = written(a, zeros_a);
  const std::string sc = written(c, zeros_c);
  const std::string sm = written(m, zeros_m);
  switch (spelling % 4) {
    case 0: return sa + "x \xE2\x89\xA1 " + sc + " (mod " + sm + ")";
    case 1: return sa + "*x = " + sc + " mod " + sm;
    case 2: return sa + " y\t\xE2\x89\xA1" + sc + "(mod " + sm + " )";
    default: return sa + " * x_1 = " + sc + " ( mod " + sm + ")";
  }
}

}  // namespace batch_congruence

#endif  // LDESOLVE_TESTS_BATCH_CONGRUENCE_H
