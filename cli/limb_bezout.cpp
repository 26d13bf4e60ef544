// Lehmer's extended gcd on limbs. Each pass reads the leading 128 bits of
// both remainders at the same position, runs Euclid's algorithm on the top
// word of each until a remainder would fall below 2^33, recomputes the
// leading words from the 128-bit windows with the matrix found, and runs
// Euclid on those too: a matrix of entries below 2^63 that cuts about 62
// bits off each remainder, applied in one pass over the limbs of the two
// remainders and one over their cofactors. A long division takes the
// place of a pass when the remainders differ in length by more than 31
// bits or agree in their leading 31; once the larger fits a word, the
// binary extended gcd of words ends it. Euclid's steps on the leading
// words take a hardware division each, which costs less than the branches
// of a quotient found by shifts and subtractions, mispredicted as often as
// not.
//
// Why a matrix found on the leading words is right for the whole numbers:
// with a = 2^k*ah + al and b = 2^k*bh + bl (0 <= al, bl < 2^k), the steps
// give (ah; bh) = M (α; β) with α, β >= 2^33, so that M's entries are
// below 2^64 / 2^33 = 2^31; and M^-1 (a; b) = 2^k (α; β) + M^-1 (al; bl),
// whose second term exceeds -2^31 * 2^k in each row, so both remainders
// stay positive. The second run starts from windows that are off by less
// than 1.25 units of their last place (the first run's neglect of al and
// bl), which the same bound absorbs: 2^33 > 1.5 * 2^31.
#include "cli/limb_bezout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "cli/word_bezout.h"

namespace cli {
namespace {

using Limb = mp_limb_t;
using Wide = unsigned __int128;
using Signed = __int128;

constexpr Limb kFloor = Limb{1} << 33;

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
  const auto high = static_cast<Limb>(x >> 64);
  return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<Limb>(x));
}

// floor(x / 2^shift) mod 2^128 for x of n limbs; a negative shift moves x
// up, which then has fewer than 128 bits.
Wide window(const Limb* x, std::size_t n, long shift) {
  auto at = [x, n](std::size_t i) { return i < n ? x[i] : Limb{0}; };
  if (shift < 0) return ((static_cast<Wide>(at(1)) << 64) | at(0)) << -shift;
  const auto first = static_cast<std::size_t>(shift / 64);
  const auto bit = static_cast<unsigned>(shift % 64);
  const Wide high = (static_cast<Wide>(at(first + 2)) << 64) | at(first + 1);
  if (bit == 0) return (high << 64) | at(first);
  return (high << (64 - bit)) | (at(first) >> bit);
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
// below 2^63 each limb's two products differ by less than 2^127, so one
// signed carry per row, itself below 2^63 in magnitude, takes the rest.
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
    carry_a = ra >> 64;
    carry_b = rb >> 64;
  }
}

// (s, t) = (s*u11 + t*u01, s*u10 + t*u00) over n limbs and the one above
// them, for entries below 2^63, whose two products and carry then stay
// below 2^128; returns the new length.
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
    carry_s = static_cast<Limb>(rs >> 64);
    carry_t = static_cast<Limb>(rt >> 64);
  }
  s[n] = carry_s;
  t[n] = carry_t;
  return (carry_s | carry_t) != 0 ? n + 1 : n;
}

// s = s*u + t*v over n limbs and the two above them, for any words u, v;
// returns the new length.
std::size_t combine_cofactors(Limb* s, const Limb* t, std::size_t n, Limb u, Limb v) {
  Limb carry_u = 0;
  Limb carry_v = 0;
  Limb sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Wide pu = static_cast<Wide>(u) * s[i] + carry_u;
    const Wide pv = static_cast<Wide>(v) * t[i] + carry_v;
    carry_u = static_cast<Limb>(pu >> 64);
    carry_v = static_cast<Limb>(pv >> 64);
    const Wide total = static_cast<Wide>(static_cast<Limb>(pu)) + static_cast<Limb>(pv) + sum;
    s[i] = static_cast<Limb>(total);
    sum = static_cast<Limb>(total >> 64);
  }
  const Wide top = static_cast<Wide>(carry_u) + carry_v + sum;
  s[n] = static_cast<Limb>(top);
  s[n + 1] = static_cast<Limb>(top >> 64);
  return normalized(s, n + 2);
}

void apply(State* st, const Matrix& m) {
  apply_to_remainders(st->a, st->b, st->an, m);
  st->cn = apply_to_cofactors(st->s, st->t, st->cn, m);
  st->bn = normalized(st->b, st->an);
  st->an = normalized(st->a, st->an);
  st->order();
}

// One pass on a >= b >= 1 with a >= 2^64; false when the leading words
// allow no step.
bool lehmer_pass(State* st) {
  const Limb* a = st->a;
  const std::size_t bits = 64 * st->an - static_cast<std::size_t>(__builtin_clzll(a[st->an - 1]));
  const long shift = static_cast<long>(bits) - 128;
  const Wide wa = window(a, st->an, shift);
  const Wide wb = window(st->b, st->bn, shift);
  Limb ah = static_cast<Limb>(wa >> 64);
  Limb bh = static_cast<Limb>(wb >> 64);
  Matrix m;
  if (bh < kFloor || !reduce_words(&ah, &bh, &m)) return false;
  // Both are at least 2^64 * (2^33 - 2^31) and below 2^128.
  const Wide xa = m.u11 * wa - m.u01 * wb;
  const Wide xb = m.u00 * wb - m.u10 * wa;
  const int up = leading_zeros(std::max(xa, xb));
  ah = static_cast<Limb>((xa << up) >> 64);
  bh = static_cast<Limb>((xb << up) >> 64);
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

// The end for single words a >= b >= 1: the binary extended gcd gives g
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
    const Limb v = wide_quotient(static_cast<Wide>(w.s) * x - w.g, y);
    st->cn = combine_cofactors(st->s, st->t, st->cn, w.s, v);
    st->a[0] = w.g;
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

}  // namespace cli
