// One congruence reduced to its class in limbs by one extended gcd, as in
// words (congruence_class.h): no second gcd for the inverse.
#include "arith/congruence_class.h"

#include <gmp.h>

namespace ldesolve::arith {

// GMP multiplies and reduces the numbers in limbs, read through views.
bool limb_class(bool a_negative, bool c_negative, LimbClass* k) {
  limb_bezout(k->a, k->m, &k->bezout);
  const LimbBezout& b = k->bezout;
  mpz_t s_view;
  mpz_t c_view;
  mpz_t m_view;
  const mpz_srcptr s = mpz_view(b.s, b.s_negative != a_negative, s_view);
  const mpz_srcptr c = mpz_view(k->c, c_negative, c_view);
  const mpz_srcptr m = mpz_view(k->m, false, m_view);
  mpz_ptr const x = k->residue.get_mpz_t();
  mpz_ptr const product = k->product.get_mpz_t();
  k->modulus_is_m = b.g.size == 1 && b.g.limbs[0] == 1;
  if (k->modulus_is_m) {
    mpz_mul(product, c, s);
    mpz_fdiv_r(x, product, m);
    return true;
  }
  mpz_t g_view;
  const mpz_srcptr g = mpz_view(b.g, false, g_view);
  if (mpz_divisible_p(c, g) == 0) return false;
  mpz_ptr const n = k->modulus.get_mpz_t();
  mpz_divexact(n, m, g);
  mpz_divexact(k->quotient.get_mpz_t(), c, g);
  mpz_mul(product, k->quotient.get_mpz_t(), s);
  mpz_fdiv_r(x, product, n);
  return true;
}

}  // namespace ldesolve::arith
