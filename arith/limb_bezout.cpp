// Lehmer's extended gcd on limbs of L bits (64, or 32 where GMP's limbs
// are so). Each pass reads the leading 2L bits of both remainders at the
// same position, runs Euclid's algorithm on the top limb of each until a
// remainder would fall below 2^(L/2+1), recomputes the leading limbs from
// the 2L-bit windows with the matrix found, and runs Euclid on those too:
// a matrix of entries below 2^(L-1) that cuts about L-2 bits off each
// remainder, applied in one pass over the limbs of the two remainders and
// one over their cofactors. A long division takes the place of a pass
// when the remainders differ in length by more than L/2-1 bits or agree
// in their leading L/2-1; once the larger fits a limb, the binary extended
// gcd of words ends it. Euclid's steps on the leading limbs take a
// hardware division each, which costs less than the branches of a
// quotient found by shifts and subtractions, mispredicted as often as not.
//
// Why a matrix found on the leading limbs is right for the whole numbers,
// with h = L/2: with a = 2^k*ah + al and b = 2^k*bh + bl (0 <= al, bl <
// 2^k), the steps give (ah; bh) = M (α; β) with α, β >= 2^(h+1), so that
// M's entries are below 2^L / 2^(h+1) = 2^(h-1); and M^-1 (a; b) = 2^k (α;
// β) + M^-1 (al; bl), whose second term exceeds -2^(h-1) * 2^k in each
// row, so both remainders stay positive. The second run starts from
// windows that are off by less than 1.25 units of their last place (the
// first run's neglect of al and bl), which the same bound absorbs: 2^(h+1)
// > 1.5 * 2^(h-1).
#include "arith/limb_bezout.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "arith/word_bezout.h"

namespace ldesolve::arith {
namespace {

using Wide = DoubleLimb;
using Signed = SignedDoubleLimb;

constexpr Limb kFloor = Limb{1} << (kLimbBits / 2 + 1);

int limb_leading_zeros(Limb x) {
  if constexpr (kLimbBits == 64) {
    return __builtin_clzll(static_cast<unsigned long long>(x));
  } else {
    static_assert(sizeof(unsigned) * CHAR_BIT == 32, "32-bit unsigned");
    return __builtin_clz(static_cast<unsigned>(x));
  }
}

// (a; b) = M (a'; b') for the remainders before and after, det M = 1 and
// the entries non-negative: the product of the steps a -= q*b (a right
// factor [[1, q], [0, 1]]) and b -= q*a ([[1, 0], [q, 1]]).
struct Matrix {
  Limb u00 = 1, u01 = 0, u10 = 0, u11 = 1;
  void a_step(Limb q) {
    u01 += q * u00;
    u11 += q * u10;
  }
  void b_step(Limb q) {
    u00 += q * u01;
    u10 += q * u11;
  }
};

// One step of Euclid's algorithm on words, x -= q*y for x >= y, taking the
// whole quotient while the remainder stays at or above kFloor and as much
// of it as keeps it there otherwise. Returns whether another step may
// follow; q is 0 when none was taken.
bool euclid_step(Limb& x, Limb y, Limb& q) {
  q = 0;
  if (x - y < kFloor) return false;
  const Limb whole = x / y;
  const Limb r = x % y;
  if (r < kFloor) {
    q = whole - 1;
    x = r + y;
    return false;
  }
  q = whole;
  x = r;
  return true;
}

// Euclid's algorithm on the leading words *a, *b (both at least kFloor),
// the steps gathered into *m. Returns whether it took a step. The words
// and the matrix are locals: through the pointers, each step would wait
// for its stores to be read back.
bool reduce_words(Limb* a_word, Limb* b_word, Matrix* matrix) {
  Limb a = *a_word;
  Limb b = *b_word;
  Matrix m = *matrix;
  Limb q = 0;
  bool moved = false;
  bool more = true;
  if (a < b) {
    more = euclid_step(b, a, q);
    m.b_step(q);
    moved = q != 0;
  }
  while (more) {
    more = euclid_step(a, b, q);
    m.a_step(q);
    moved = moved || q != 0;
    if (!more) break;
    more = euclid_step(b, a, q);
    m.b_step(q);
  }
  *a_word = a;
  *b_word = b;
  *matrix = m;
  return moved;
}

std::size_t normalized(const Limb* x, std::size_t n) {
  while (n > 0 && x[n - 1] == 0)
    --n;
  return n;
}

bool less(const Limb* x, std::size_t xn, const Limb* y, std::size_t yn) {
  if (xn != yn) return xn < yn;
  return mpn_cmp(x, y, static_cast<mp_size_t>(xn)) < 0;
}

int leading_zeros(Wide x) {
  const auto high = static_cast<Limb>(x >> kLimbBits);
  return high != 0 ? limb_leading_zeros(high)
                   : kLimbBits + limb_leading_zeros(static_cast<Limb>(x));
}

// floor(x / 2^shift) mod 2^2L for x of n limbs; a negative shift moves x
// up, which then has fewer than 2L bits.
Wide window(const Limb* x, std::size_t n, std::ptrdiff_t shift) {
  auto at = [x, n](std::size_t i) { return i < n ? x[i] : Limb{0}; };
  if (shift < 0)
    return ((static_cast<Wide>(at(1)) << kLimbBits) | at(0)) << static_cast<int>(-shift);
  const auto first = static_cast<std::size_t>(shift / kLimbBits);
  const auto bit = static_cast<int>(shift % kLimbBits);
  const Wide high = (static_cast<Wide>(at(first + 2)) << kLimbBits) | at(first + 1);
  if (bit == 0) return (high << kLimbBits) | at(first);
  return (high << (kLimbBits - bit)) | (at(first) >> bit);
}

// The remainders and their cofactors: a ≡ ±s*A and b ≡ ∓t*A (mod m) for
// the input A, the upper sign when s_positive. b is zero from bn up to an,
// s and t both from cn up.
struct State {
  Limb* a;
  Limb* b;
  std::size_t an, bn;
  Limb* s;
  Limb* t;
  std::size_t cn;
  bool s_positive;

  void swap() {
    std::swap(a, b);
    std::swap(an, bn);
    std::swap(s, t);
    s_positive = !s_positive;
  }
  void order() {
    if (less(a, an, b, bn)) swap();
  }
};

// (a; b) = M^-1 (a; b) over n limbs: a*u11 - b*u01 and b*u00 - a*u10,
// both known to be non-negative and no larger than before. With entries
// below 2^(L-1) each limb's two products differ by less than 2^(2L-1), so
// one signed carry per row, itself below 2^(L-1) in magnitude, takes the
// rest.
void apply_to_remainders(Limb* a, Limb* b, std::size_t n, const Matrix& m) {
  Signed carry_a = 0;
  Signed carry_b = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Limb x = a[i];
    const Limb y = b[i];
    const Signed ra = static_cast<Signed>(static_cast<Wide>(m.u11) * x) -
                      static_cast<Signed>(static_cast<Wide>(m.u01) * y) + carry_a;
    const Signed rb = static_cast<Signed>(static_cast<Wide>(m.u00) * y) -
                      static_cast<Signed>(static_cast<Wide>(m.u10) * x) + carry_b;
    a[i] = static_cast<Limb>(ra);
    b[i] = static_cast<Limb>(rb);
    carry_a = ra >> kLimbBits;
    carry_b = rb >> kLimbBits;
  }
}

// (s, t) = (s*u11 + t*u01, s*u10 + t*u00) over n limbs and the one above
// them, for entries below 2^(L-1), whose two products and carry then stay
// below 2^2L; returns the new length.
std::size_t apply_to_cofactors(Limb* s, Limb* t, std::size_t n, const Matrix& m) {
  Limb carry_s = 0;
  Limb carry_t = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Limb x = s[i];
    const Limb y = t[i];
    const Wide rs = static_cast<Wide>(m.u11) * x + static_cast<Wide>(m.u01) * y + carry_s;
    const Wide rt = static_cast<Wide>(m.u10) * x + static_cast<Wide>(m.u00) * y + carry_t;
    s[i] = static_cast<Limb>(rs);
    t[i] = static_cast<Limb>(rt);
    carry_s = static_cast<Limb>(rs >> kLimbBits);
    carry_t = static_cast<Limb>(rt >> kLimbBits);
  }
  s[n] = carry_s;
  t[n] = carry_t;
  return (carry_s | carry_t) != 0 ? n + 1 : n;
}

// s = s*u + t*v over n limbs and the two above them, for any limbs u, v;
// returns the new length.
std::size_t combine_cofactors(Limb* s, const Limb* t, std::size_t n, Limb u, Limb v) {
  Limb carry_u = 0;
  Limb carry_v = 0;
  Limb sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Wide pu = static_cast<Wide>(u) * s[i] + carry_u;
    const Wide pv = static_cast<Wide>(v) * t[i] + carry_v;
    carry_u = static_cast<Limb>(pu >> kLimbBits);
    carry_v = static_cast<Limb>(pv >> kLimbBits);
    const Wide total = static_cast<Wide>(static_cast<Limb>(pu)) + static_cast<Limb>(pv) + sum;
    s[i] = static_cast<Limb>(total);
    sum = static_cast<Limb>(total >> kLimbBits);
  }
  const Wide top = static_cast<Wide>(carry_u) + carry_v + sum;
  s[n] = static_cast<Limb>(top);
  s[n + 1] = static_cast<Limb>(top >> kLimbBits);
  return normalized(s, n + 2);
}

void apply(State* st, const Matrix& m) {
  apply_to_remainders(st->a, st->b, st->an, m);
  st->cn = apply_to_cofactors(st->s, st->t, st->cn, m);
  st->bn = normalized(st->b, st->an);
  st->an = normalized(st->a, st->an);
  st->order();
}

// One pass on a >= b >= 1 with a >= 2^L; false when the leading limbs
// allow no step.
bool lehmer_pass(State* st) {
  const Limb* a = st->a;
  const std::size_t bits =
      kLimbBits * st->an - static_cast<std::size_t>(limb_leading_zeros(a[st->an - 1]));
  const std::ptrdiff_t shift =
      static_cast<std::ptrdiff_t>(bits) - 2 * static_cast<std::ptrdiff_t>(kLimbBits);
  const Wide wa = window(a, st->an, shift);
  const Wide wb = window(st->b, st->bn, shift);
  Limb ah = static_cast<Limb>(wa >> kLimbBits);
  Limb bh = static_cast<Limb>(wb >> kLimbBits);
  Matrix m;
  if (bh < kFloor || !reduce_words(&ah, &bh, &m)) return false;
  // Both are at least 2^L * (2^(L/2+1) - 2^(L/2-1)) and below 2^2L.
  const Wide xa = m.u11 * wa - m.u01 * wb;
  const Wide xb = m.u00 * wb - m.u10 * wa;
  const int up = leading_zeros(std::max(xa, xb));
  ah = static_cast<Limb>((xa << up) >> kLimbBits);
  bh = static_cast<Limb>((xb << up) >> kLimbBits);
  if (ah >= kFloor && bh >= kFloor) reduce_words(&ah, &bh, &m);
  apply(st, m);
  return true;
}

// a = a mod b for a >= b >= 1, its cofactor s += q*t for the quotient q;
// then b is the larger.
void divide(State* st, LimbBezout* w) {
  Limb* const q = w->quotient.limbs.data();
  std::size_t qn = 0;
  const std::size_t an = st->an;
  if (st->bn == 1) {
    st->a[0] = mpn_divrem_1(q, 0, st->a, static_cast<mp_size_t>(an), st->b[0]);
    qn = an;
  } else {
    mpn_tdiv_qr(q, st->a, 0, st->a, static_cast<mp_size_t>(an), st->b,
                static_cast<mp_size_t>(st->bn));
    qn = an - st->bn + 1;
  }
  std::fill(st->a + st->bn, st->a + an, Limb{0});
  st->an = normalized(st->a, st->bn);
  qn = normalized(q, qn);
  const std::size_t tn = normalized(st->t, st->cn);
  if (qn != 0 && tn != 0) {
    Limb* const p = w->product.data();
    if (qn >= tn) {
      mpn_mul(p, q, static_cast<mp_size_t>(qn), st->t, static_cast<mp_size_t>(tn));
    } else {
      mpn_mul(p, st->t, static_cast<mp_size_t>(tn), q, static_cast<mp_size_t>(qn));
    }
    const std::size_t pn = normalized(p, qn + tn);
    if (pn > st->cn) {
      std::fill(st->s + st->cn, st->s + pn, Limb{0});
      std::fill(st->t + st->cn, st->t + pn, Limb{0});
      st->cn = pn;
    }
    const Limb carry =
        mpn_add(st->s, st->s, static_cast<mp_size_t>(st->cn), p, static_cast<mp_size_t>(pn));
    st->s[st->cn] = carry;
    st->t[st->cn] = 0;
    st->cn += carry;
  }
  st->swap();
}

// (u*x - g)/y, exact, for u < y and g <= x: a quotient below x, of one
// limb, from a dividend of two.
Limb exact_quotient(Limb u, Limb x, Limb g, Limb y) {
  const Wide dividend = static_cast<Wide>(u) * x - g;
  if constexpr (kLimbBits == 64) {
    return static_cast<Limb>(wide_quotient(dividend, y));
  } else {
    return static_cast<Limb>(dividend / y);
  }
}

// The end for single limbs a >= b >= 1: the binary extended gcd gives g
// and u < b with u*a ≡ g (mod b); then g = u*a - v*b for the exact
// quotient v = (u*a - g)/b < a, and g's cofactor is u*s + v*t under s's
// sign. u = 0 means that b divides a: then g = b, with its own cofactor.
void finish_in_words(State* st) {
  const Limb x = st->a[0];
  const Limb y = st->b[0];
  const WordBezout w = word_bezout(x, y);
  if (w.s == 0) {
    st->swap();
  } else {
    // Both below 2^L, as x and y are.
    const auto u = static_cast<Limb>(w.s);
    const auto g = static_cast<Limb>(w.g);
    st->cn = combine_cofactors(st->s, st->t, st->cn, u, exact_quotient(u, x, g, y));
    st->a[0] = g;
  }
  st->an = 1;
  st->bn = 0;
}

void copy_padded(const LimbNumber& from, Limb* to, std::size_t n) {
  std::copy_n(from.limbs.begin(), from.size, to);
  std::fill(to + from.size, to + n, Limb{0});
}

}  // namespace

void limb_bezout(const LimbNumber& a, const LimbNumber& m, LimbBezout* w) {
  const std::size_t n = std::max(a.size, m.size);
  copy_padded(a, w->x.limbs.data(), n);
  copy_padded(m, w->y.limbs.data(), n);
  State st{w->x.limbs.data(),          w->y.limbs.data(),          a.size, m.size,
           w->x_cofactor.limbs.data(), w->y_cofactor.limbs.data(), 1,      true};
  st.s[0] = 1;
  st.t[0] = 0;
  st.order();
  while (st.an >= 2 && st.bn >= 1) {
    if (!lehmer_pass(&st)) {
      divide(&st, w);
      st.order();
    }
  }
  if (st.bn == 1) finish_in_words(&st);
  std::copy_n(st.a, st.an, w->g.limbs.begin());
  w->g.size = st.an;
  const std::size_t sn = normalized(st.s, st.cn);
  std::copy_n(st.s, sn, w->s.limbs.begin());
  w->s.size = sn;
  w->s_negative = !st.s_positive && sn != 0;
}

}  // namespace ldesolve::arith
