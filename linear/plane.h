// One equation a1*x1 + a2*x2 + a3*x3 = c: its solutions as a plane lattice,
// given by its two shortest independent vectors and the solution nearest
// to the plane through 0 along them, the same whichever way it is found.
#ifndef LDESOLVE_LINEAR_PLANE_H
#define LDESOLVE_LINEAR_PLANE_H

#include <gmpxx.h>

#include <array>
#include <cstdint>

#include "wide/int128.h"

namespace ldesolve::linear {

// The solutions particular + k1*basis[0] + k2*basis[1] for integers k1, k2.
template <typename Int>
struct Plane {
  std::array<Int, 3> particular;
  std::array<std::array<Int, 3>, 2> basis;
};

// The answer is canonical: basis[0] is a shortest non-zero vector of the
// lattice and basis[1] a shortest one independent of it (so the pair is
// reduced in the sense of Gauss and, a fortiori, of LLL), each with its
// first non-zero entry positive and, among the vectors of its length, the
// greatest in lexicographic order. The particular solution is reduced
// against them by nearest planes, rounding halves up: it is p + c1*b1* +
// c2*b2* with -1/2 <= c1, c2 < 1/2 (b1*, b2* the Gram-Schmidt vectors, p
// orthogonal to the plane).

enum class PlaneOutcome {
  kSolved,      // *plane holds the answer
  kUnsolvable,  // gcd(a1, a2, a3) does not divide c
  kUndecided,   // beyond 128 bits: reduce_plane() gives the answer
};

// In machine integers, for the batch's speed: decides when every a_i is
// non-zero, no input is INT64_MIN and 128 bits settle every step, which
// holds for all but a few equations of 64-bit coefficients.
// *gcd is gcd(a1, a2, a3) when the outcome is not kUndecided.
PlaneOutcome reduce_plane_fast(const std::array<std::int64_t, 3>& a, std::int64_t c,
                               Plane<wide::Int128>* plane, std::int64_t* gcd);

// The same answer with integers of any size, from any particular solution
// and any basis of the lattice in *plane (two independent vectors).
void reduce_plane(Plane<mpz_class>* plane);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_PLANE_H
