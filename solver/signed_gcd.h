// The sign rule of the dialogue's gcd, the one rule that the 32-bit solver
// and the solver of any size follow (not installed).
#ifndef LDESOLVE_SOLVER_SIGNED_GCD_H
#define LDESOLVE_SOLVER_SIGNED_GCD_H

namespace ldesolve::solver::signed_gcd_rule {

// The dialogue's gcd of a and b (not both 0) is the last non-zero remainder
// of the remainder sequence of (larger, smaller) under truncating division:
// gcd(|a|, |b|) with a sign. The solvers run the sequence of (a, b) instead,
// for its cofactors, and the sign follows from that one's length. A
// truncating remainder has the sign of its dividend, so the sequence of
// (a, b) has the sign of a at every even index and that of b at every odd
// one; after an even number of divisions it ends at an even index. The two
// sequences end in the same number, except for b = -a > 0: the one of
// (larger, smaller) divides b by a and ends in a.
//
// `even_divisions` is whether the sequence of (a, b) takes an even number
// of divisions (none for b = 0, one for a = 0); `b_is_minus_a` whether
// b = -a. Returns +1 or -1.
constexpr int sign(int sign_a, int sign_b, bool even_divisions, bool b_is_minus_a) {
  if (b_is_minus_a && sign_b > 0) return -1;
  return even_divisions ? sign_a : sign_b;
}

}  // namespace ldesolve::solver::signed_gcd_rule

#endif  // LDESOLVE_SOLVER_SIGNED_GCD_H
