// The size-reduced echelon basis of a1*x1 + ... + an*xn = c (n >= 2, not
// all coefficients zero), over GMP's integers or 128-bit machine integers,
// in memory that grows with n and not with the basis (not installed).
#ifndef LDESOLVE_LINEAR_ECHELON_H
#define LDESOLVE_LINEAR_ECHELON_H

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "wide/int128.h"

namespace ldesolve::linear::general_internal {

// The compiler's 128-bit integers where it has them, else two words.
using Int128 = wide::Int128;

// s*g + t*a = gcd, with gcd > 0 for g > 0.
template <typename Int>
struct Bezout {
  Int gcd;
  Int s;
  Int t;
};

// For g > 0; the machine one for |g|, |a| <= 2^63.
void bezout(const mpz_class& g, const mpz_class& a, Bezout<mpz_class>* out);
void bezout(Int128 g, Int128 a, Bezout<Int128>* out);

// The arithmetic of the echelon form, for both integer types. The GMP ones
// write into storage that is already there, so that a solver that is
// reused allocates nothing once its integers have grown; `scratch` is
// theirs to use.

// x modulo d > 0, into [0, d).
inline void reduce_modulo(mpz_class& x, const mpz_class& d) {
  mpz_fdiv_r(x.get_mpz_t(), x.get_mpz_t(), d.get_mpz_t());
}
inline void reduce_modulo(Int128& x, Int128 d) {
  x %= d;
  if (x < 0) x += d;
}

inline bool smaller_magnitude(const mpz_class& x, const mpz_class& y) {
  return mpz_cmpabs(x.get_mpz_t(), y.get_mpz_t()) < 0;
}
inline bool smaller_magnitude(Int128 x, Int128 y) {
  return (x < 0 ? -x : x) < (y < 0 ? -y : y);
}

inline void magnitude_of(mpz_class& out, const mpz_class& x) {
  mpz_abs(out.get_mpz_t(), x.get_mpz_t());
}
inline void magnitude_of(Int128& out, Int128 x) {
  out = x < 0 ? -x : x;
}

// d > 0.
inline bool divides(const mpz_class& d, const mpz_class& x) {
  return mpz_divisible_p(x.get_mpz_t(), d.get_mpz_t()) != 0;
}
inline bool divides(Int128 d, Int128 x) {
  return x % d == 0;
}

// out = x / d, d dividing x.
inline void divide_exactly(mpz_class& out, const mpz_class& x, const mpz_class& d) {
  mpz_divexact(out.get_mpz_t(), x.get_mpz_t(), d.get_mpz_t());
}
inline void divide_exactly(Int128& out, Int128 x, Int128 d) {
  out = x / d;
}

// out = -(x / d), d dividing x.
inline void divide_negated(mpz_class& out, const mpz_class& x, const mpz_class& d) {
  mpz_divexact(out.get_mpz_t(), x.get_mpz_t(), d.get_mpz_t());
  mpz_neg(out.get_mpz_t(), out.get_mpz_t());
}
inline void divide_negated(Int128& out, Int128 x, Int128 d) {
  out = -(x / d);
}

// out = x*y modulo d.
inline void multiply_modulo(mpz_class& out, const mpz_class& x, const mpz_class& y,
                            const mpz_class& d) {
  mpz_mul(out.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  reduce_modulo(out, d);
}
inline void multiply_modulo(Int128& out, Int128 x, Int128 y, Int128 d) {
  out = x * y;
  reduce_modulo(out, d);
}

// x = (x - q*w) modulo d.
inline void subtract_multiple_modulo(mpz_class& x, const mpz_class& q, const mpz_class& w,
                                     const mpz_class& d) {
  mpz_submul(x.get_mpz_t(), q.get_mpz_t(), w.get_mpz_t());
  reduce_modulo(x, d);
}
inline void subtract_multiple_modulo(Int128& x, Int128 q, Int128 w, Int128 d) {
  x -= q * w;
  reduce_modulo(x, d);
}

// x -= q*w.
inline void subtract_product(mpz_class& x, const mpz_class& q, const mpz_class& w) {
  mpz_submul(x.get_mpz_t(), q.get_mpz_t(), w.get_mpz_t());
}
inline void subtract_product(Int128& x, Int128 q, Int128 w) {
  x -= q * w;
}

// r in [0, p) brought into (-p/2, p/2].
inline void centre(mpz_class& r, const mpz_class& p, mpz_class& scratch) {
  mpz_mul_2exp(scratch.get_mpz_t(), r.get_mpz_t(), 1);
  if (mpz_cmp(scratch.get_mpz_t(), p.get_mpz_t()) > 0)
    mpz_sub(r.get_mpz_t(), r.get_mpz_t(), p.get_mpz_t());
}
inline void centre(Int128& r, Int128 p, Int128& /*scratch*/) {
  if (2 * r > p) r -= p;
}

// Grows `v` to at least n elements and never shrinks it, so that the
// integers it holds keep their storage from one equation to the next.
template <typename T>
void grow(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

// The solutions of the homogeneous equation, held by their entries at the
// positions r = 0 .. n-2 of the indices other than f (the index of the
// smallest non-zero coefficient): the entry at f follows from the equation,
// and leaving it out keeps the vectors triangular. Vector r is zero past
// position r and has the positive pivot p_r at r. Their lattice has index
// D = p_0 * ... * p_r in the integer vectors, so adding D to any entry of a
// vector keeps it in its class modulo the lattice: every entry is kept
// below D, and 128 bits hold every product of two entries when the
// coefficients fit 64 bits.
//
// The lattice grows by one coefficient at a time. With g the gcd of the
// coefficients so far and u a solution of (their equation) = g, the
// solutions of the equation with one more coefficient a_r are those of the
// old one (extended by 0) and w = (-(a_r/h)*u, g/h), where h = gcd(g, a_r)
// = s*g + t*a_r; the new u is (s*u, t). Every vector and u are size-reduced:
// the entry at each position i is brought into (-p_i/2, p_i/2] by
// subtracting multiples of vector i, from the last down, which leaves one
// member of the class modulo the lattice, whatever way it was found.
//
// So where p_i = 1 every entry is 0 but the pivot of vector i itself. Such
// a step (g divides a_r) changes neither g, D nor u, and its vector is
// (-(a_r/g)*u, 1) reduced against the vectors before it: it is worked out
// again whenever it is read, from the u, g and D of its epoch (the steps
// since the last pivot above 1). Only the K vectors whose pivot exceeds 1
// are kept, at the K positions where such pivots stand; as their product
// D divides m, K <= log2(m). Memory is O(n + K^2) integers.
template <typename Int>
class Echelon {
 public:
  // Solves a . x = c for n >= 2 coefficients, not all 0. `a` stays the
  // caller's, unchanged until the last vector has been read.
  void solve(const std::vector<Int>& a, const Int& c);

  bool solvable() const { return solvable_; }
  // Positive.
  const Int& gcd() const { return g_; }
  // The particular solution, n entries, when solvable.
  const std::vector<Int>& particular() const { return particular_; }

  // Works out basis vector j (0 <= j < n-1), which entry() then reads.
  void select(std::size_t j);
  // Entry i of the selected vector.
  const Int& entry(std::size_t i) const;
  // Whether vector j may be non-zero at index i: at its own index, at f,
  // and at the positions of the kept vectors before it.
  bool may_be_nonzero(std::size_t j, std::size_t i) const {
    if (i == f_ || i == index_of(j)) return true;
    const std::size_t position = position_of(i);
    return position < j && slot_[position] != kNone;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t index_of(std::size_t position) const {
    return position < f_ ? position : position + 1;
  }
  std::size_t position_of(std::size_t index) const { return index < f_ ? index : index - 1; }
  static std::size_t triangle(std::size_t k) { return k * (k + 1) / 2; }
  // Kept vector b: its entries at the positions of the kept vectors 0..b,
  // the last being its pivot.
  Int* kept(std::size_t b) { return kept_.data() + triangle(b); }
  const Int* kept(std::size_t b) const { return kept_.data() + triangle(b); }
  // u in epoch e: e entries.
  Int* epoch_u(std::size_t e) { return epoch_u_.data() + (triangle(e) - e); }

  void pivot_step(std::size_t position, const Int& a_r);
  void size_reduce(Int* v, std::size_t count, const Int& index);
  // The entry at f that makes a . x = rhs, from the selected entries.
  void entry_at_f(const Int* v, std::size_t count, std::size_t pivot_index, const Int& pivot,
                  const Int& rhs, Int& out);

  const std::vector<Int>* a_ = nullptr;
  std::size_t n_ = 0;
  std::size_t f_ = 0;
  std::size_t k_ = 0;                 // vectors kept
  std::vector<std::size_t> slot_;     // per position: its kept vector, or kNone
  std::vector<std::size_t> kept_at_;  // per kept vector: its position
  std::vector<Int> pivots_;           // per kept vector
  std::vector<Int> kept_;             // the kept vectors, triangular
  std::vector<Int> epoch_g_;          // per epoch 0..K: g, D and u
  std::vector<Int> epoch_index_;
  std::vector<Int> epoch_u_;
  std::vector<Int> u_;
  Int g_ = 0;
  Int index_ = 1;
  bool solvable_ = false;
  std::vector<Int> particular_;
  Bezout<Int> bezout_{};
  // The selected vector.
  std::size_t selected_vector_ = kNone;
  std::size_t selected_index_ = 0;
  std::size_t selected_count_ = 0;  // its entries at kept positions
  std::vector<Int> selected_;
  Int selected_pivot_ = 0;
  Int selected_f_ = 0;
  // Scratch.
  Int zero_ = 0;
  Int factor_ = 0;
  Int remainder_ = 0;
  Int quotient_ = 0;
  Int scratch_ = 0;
};

template <typename Int>
void Echelon<Int>::solve(const std::vector<Int>& a, const Int& c) {
  a_ = &a;
  n_ = a.size();
  f_ = n_;
  for (std::size_t i = 0; i < n_; ++i) {
    if (a[i] != 0 && (f_ == n_ || smaller_magnitude(a[i], a[f_]))) f_ = i;
  }
  slot_.assign(n_ - 1, kNone);
  k_ = 0;
  selected_vector_ = kNone;
  magnitude_of(g_, a[f_]);
  index_ = 1;
  grow(epoch_g_, 1);
  grow(epoch_index_, 1);
  epoch_g_[0] = g_;
  epoch_index_[0] = index_;
  for (std::size_t r = 0; r + 1 < n_; ++r) {
    const Int& a_r = a[index_of(r)];
    if (!divides(g_, a_r)) pivot_step(r, a_r);
  }

  solvable_ = divides(g_, c);
  if (!solvable_) return;
  // The particular solution: u scaled by c/g, reduced again.
  divide_exactly(factor_, c, g_);
  grow(selected_, k_);
  for (std::size_t i = 0; i < k_; ++i)
    multiply_modulo(selected_[i], u_[i], factor_, index_);
  size_reduce(selected_.data(), k_, index_);
  particular_.resize(n_);
  for (Int& x : particular_)
    x = 0;
  for (std::size_t b = 0; b < k_; ++b)
    particular_[index_of(kept_at_[b])] = selected_[b];
  entry_at_f(selected_.data(), k_, n_, zero_, c, particular_[f_]);
}

// A step whose pivot exceeds 1: its vector is kept, and u, g and D change.
template <typename Int>
void Echelon<Int>::pivot_step(std::size_t position, const Int& a_r) {
  const std::size_t k = k_;
  bezout(g_, a_r, &bezout_);
  const Int& h = bezout_.gcd;
  grow(kept_, triangle(k + 1));
  grow(kept_at_, k + 1);
  grow(pivots_, k + 1);
  grow(u_, k + 1);
  Int* w = kept(k);
  divide_negated(factor_, a_r, h);
  for (std::size_t i = 0; i < k; ++i)
    multiply_modulo(w[i], factor_, u_[i], index_);
  divide_exactly(w[k], g_, h);
  size_reduce(w, k, index_);
  pivots_[k] = w[k];
  kept_at_[k] = position;
  slot_[position] = k;
  index_ *= w[k];
  for (std::size_t i = 0; i < k; ++i)
    multiply_modulo(u_[i], u_[i], bezout_.s, index_);
  u_[k] = bezout_.t;
  reduce_modulo(u_[k], index_);
  k_ = k + 1;
  size_reduce(u_.data(), k + 1, index_);
  g_ = h;

  grow(epoch_g_, k + 2);
  grow(epoch_index_, k + 2);
  grow(epoch_u_, triangle(k + 1));
  epoch_g_[k + 1] = g_;
  epoch_index_[k + 1] = index_;
  Int* saved = epoch_u(k + 1);
  for (std::size_t i = 0; i <= k; ++i)
    saved[i] = u_[i];
}

// Brings entry i of v (i < count) into (-p_i/2, p_i/2] by subtracting
// multiples of kept vector i, from the last down, so that the entries
// already reduced stay so; entries are kept modulo `index`.
template <typename Int>
void Echelon<Int>::size_reduce(Int* v, std::size_t count, const Int& index) {
  for (std::size_t j = count; j-- > 0;) {
    const Int& p = pivots_[j];
    remainder_ = v[j];
    reduce_modulo(remainder_, p);
    centre(remainder_, p, scratch_);
    if (remainder_ == v[j]) continue;
    quotient_ = v[j];
    quotient_ -= remainder_;
    divide_exactly(quotient_, quotient_, p);
    const Int* w = kept(j);
    for (std::size_t i = 0; i < j; ++i)
      subtract_multiple_modulo(v[i], quotient_, w[i], index);
    v[j] = remainder_;
  }
}

// With entries reduced as above, every product a_i * x_i and the sum stay
// below 2^127 for 64-bit coefficients: |x_i| <= p_i and
// p_0 + ... + p_r <= D + r <= 2^63 + r.
template <typename Int>
void Echelon<Int>::entry_at_f(const Int* v, std::size_t count, std::size_t pivot_index,
                              const Int& pivot, const Int& rhs, Int& out) {
  const std::vector<Int>& a = *a_;
  scratch_ = rhs;
  for (std::size_t b = 0; b < count; ++b)
    subtract_product(scratch_, a[index_of(kept_at_[b])], v[b]);
  if (pivot_index < n_) subtract_product(scratch_, a[pivot_index], pivot);
  divide_exactly(out, scratch_, a[f_]);
}

template <typename Int>
void Echelon<Int>::select(std::size_t j) {
  if (j == selected_vector_) return;
  selected_vector_ = j;
  selected_index_ = index_of(j);
  const std::size_t slot = slot_[j];
  if (slot != kNone) {
    selected_count_ = slot;
    grow(selected_, slot);
    const Int* w = kept(slot);
    for (std::size_t i = 0; i < slot; ++i)
      selected_[i] = w[i];
    selected_pivot_ = pivots_[slot];
  } else {
    // The epoch of position j: the number of kept vectors before it.
    const std::size_t e = static_cast<std::size_t>(
        std::lower_bound(kept_at_.begin(), kept_at_.begin() + static_cast<std::ptrdiff_t>(k_), j) -
        kept_at_.begin());
    selected_count_ = e;
    grow(selected_, e);
    const Int& index = epoch_index_[e];
    divide_negated(factor_, (*a_)[selected_index_], epoch_g_[e]);
    const Int* u = epoch_u(e);
    for (std::size_t i = 0; i < e; ++i)
      multiply_modulo(selected_[i], factor_, u[i], index);
    size_reduce(selected_.data(), e, index);
    selected_pivot_ = 1;
  }
  entry_at_f(selected_.data(), selected_count_, selected_index_, selected_pivot_, zero_,
             selected_f_);
}

template <typename Int>
const Int& Echelon<Int>::entry(std::size_t i) const {
  if (i == f_) return selected_f_;
  if (i == selected_index_) return selected_pivot_;
  const std::size_t slot = slot_[position_of(i)];
  return slot < selected_count_ ? selected_[slot] : zero_;
}

}  // namespace ldesolve::linear::general_internal

#endif  // LDESOLVE_LINEAR_ECHELON_H
