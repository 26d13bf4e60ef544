// The batch's quick route for the commonest written line, one congruence
// in one unknown ("3x ≡ 4 (mod 7)"): read and solved without building a
// written system, in machine integers when its numbers fit 64 bits and in
// arrays of limbs up to a few thousand bits.
#ifndef LDESOLVE_CLI_WRITTEN_CONGRUENCE_H
#define LDESOLVE_CLI_WRITTEN_CONGRUENCE_H

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "answer/output.h"
#include "arith/limb_bezout.h"
#include "arith/limb_number.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// The storage of the quick route, reused from line to line so that a line
// allocates nothing once the numbers' sizes have been seen.
struct QuickCongruence {
  // Numbers of up to kMaxLimbs limbs.
  ldesolve::arith::LimbNumber a, c, m;
  ldesolve::arith::LimbBezout bezout;
  mpz_class product, quotient, n, x;
  // Larger numbers, on GMP alone.
  std::string digits;
  mpz_class big_a, big_c, big_m, g, inverse;
};

// When the line is exactly "[-]a[*]x ≡ [-]c (mod [-]m)" (or with '=', or
// "mod m" without parentheses), blanks free, a and m not 0 and nothing
// else on it, writes its batch answer ("r | n" or "no solution"), sets
// *solvable and returns true; otherwise writes nothing and returns false, and the line
// takes the general route, which answers it byte for byte the same.
bool answer_quick_congruence(std::string_view line, Output& out, QuickCongruence* work,
                             bool* solvable);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_WRITTEN_CONGRUENCE_H
