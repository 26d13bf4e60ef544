// solve_small_system(): the steps of system_steps.h, which the GMP route
// (system_exact.cpp) runs on GMP's integers, on 64-bit words in fixed
// arrays (Euclid's algorithm across the columns, Cohen's integral LLL and
// the nearest planes), with a forward substitution of its own that only
// asks whether the solution is integral: the same operations on the same
// values, so that the answers agree entry for entry. The Gram quantities,
// the quotients and the particular solution before its reduction are held
// in 128 bits, the other vectors in 64; every operation is checked, and
// the first overflow hands the system back to GMP.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "linear/checked_int128.h"
#include "linear/system.h"
#include "linear/system_internal.h"
#include "linear/system_steps.h"
#include "wide/int128.h"

namespace ldesolve::linear {
namespace {

using Word = std::int64_t;
using Wide = wide::Int128;
using Column = std::array<Word, kSmallEquations>;

constexpr Wide kWordMin = std::numeric_limits<Word>::min();
constexpr Wide kWordMax = std::numeric_limits<Word>::max();

// Arithmetic that remembers an overflow (or a division by 0, which only an
// overflowed value can cause). A failed operation returns 0 and the steps
// run on to the next check of failed(), at the head of every loop whose
// end depends on the values: the values after a failure are meaningless.
class Checked {
 public:
  bool failed() const { return failed_; }

  Word narrow(Wide x) {
    if (x < kWordMin || x > kWordMax) return fail();
    return static_cast<Word>(x);
  }
  Wide mul(Wide a, Wide b) {
    Wide r = 0;
    if (checked_int128::mul_overflows(a, b, &r)) return fail();
    return r;
  }
  Wide add(Wide a, Wide b) {
    Wide r = 0;
    if (checked_int128::add_overflows(a, b, &r)) return fail();
    return r;
  }
  Wide sub(Wide a, Wide b) {
    Wide r = 0;
    if (checked_int128::sub_overflows(a, b, &r)) return fail();
    return r;
  }
  // a / b, exact where the steps say so; b = -1 never occurs for a
  // positive divisor, but a failed one may be anything.
  Wide divide(Wide a, Wide b) {
    if (b == 0 || b == -1) return b == 0 ? fail() : sub(0, a);
    if (fits_word(a) && fits_word(b)) return static_cast<Word>(a) / static_cast<Word>(b);
    return a / b;
  }
  // q = floor(a / b) and *r = a - q*b in [0, b), for b > 0; in 64 bits
  // when both fit, which is nearly always and several times cheaper.
  Wide divide_with_rest(Wide a, Wide b, Wide* r) {
    if (b <= 0) return fail();
    Wide q = 0;
    if (fits_word(a) && fits_word(b)) {
      q = static_cast<Word>(a) / static_cast<Word>(b);
      *r = static_cast<Word>(a) % static_cast<Word>(b);
    } else {
      q = a / b;
      *r = a % b;
    }
    if (*r < 0) {
      q -= 1;
      *r += b;
    }
    return q;
  }
  // floor(a / b) for b > 0.
  Wide floor_divide(Wide a, Wide b) {
    Wide r = 0;
    return divide_with_rest(a, b, &r);
  }
  // round(a / b) for b > 0, halves up: floor((2a + b) / 2b), as GMP's
  // route computes it, here from a = q*b + r with 0 <= r < b, so that
  // nothing is doubled: it is q + 1 exactly when 2r >= b.
  Word rounded_quotient(Wide a, Wide b) {
    Wide r = 0;
    const Wide q = divide_with_rest(a, b, &r);
    return narrow(r >= b - r ? q + 1 : q);
  }
  // v - q*w in words.
  Word sub_mul(Word v, Word q, Word w) {
    Word p = 0;
    Word r = 0;
    if (__builtin_mul_overflow(q, w, &p) || __builtin_sub_overflow(v, p, &r)) return fail();
    return r;
  }
  Word negate(Word v) {
    if (v == std::numeric_limits<Word>::min()) return fail();
    return -v;
  }

 private:
  static bool fits_word(Wide x) { return x >= kWordMin && x <= kWordMax; }

  Word fail() {
    failed_ = true;
    return 0;
  }

  bool failed_ = false;
};

// Two words' product, which 128 bits always hold.
Wide product(Word a, Word b) {
  return Wide{a} * b;
}

std::uint64_t magnitude(Word x) {
  return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

// The fraction-free Gram-Schmidt quantities, one more row for the
// particular solution. They are products of the vectors' entries, so they
// are held in 128 bits: a kernel vector of 40-bit entries has a squared
// length of 83 bits.
using WideVector = std::array<Wide, kSmallUnknowns>;

// The arithmetic of system_steps.h in words: entries in 64 bits, the Gram
// quantities and the particular solution in 128, every operation checked.
class WordArithmetic : public Checked {
 public:
  using Entry = Word;
  using Big = Wide;

  struct Gram {
    std::array<WideVector, kSmallUnknowns + 1> lambda;
    WideVector det;

    static void prepare(std::size_t /*d*/) {}
    Wide before(std::size_t j) const { return j == 0 ? 1 : det[j - 1]; }
  };

  static bool zero(Word x) { return x == 0; }
  static int sign(Word x) { return (x > 0) - (x < 0); }
  static bool smaller_magnitude(Word a, Word b) { return magnitude(a) < magnitude(b); }
  void negate(Word& v) { v = Checked::negate(v); }
  void sub_mul(Word& v, Word q, Word w) { v = Checked::sub_mul(v, q, w); }
  void sub_mul_big(Wide& x, Word q, Wide y) { x = sub(x, mul(q, y)); }
  void sub_mul_wide(Wide& x, Word q, Word w) { x = sub(x, product(q, w)); }
  void rounded_by_entry(Word& q, Word a, Word d) {
    q = rounded_quotient(Wide{a} * sign(d), Wide{d} * sign(d));
  }
  void floor_by_entry(Word& q, Word a, Word d) { q = narrow(floor_divide(a, d)); }
  void rounded(Word& q, Wide a, Wide b) { q = rounded_quotient(a, b); }
  void dot(Wide& u, const SmallVector& v, const SmallVector& w, std::size_t n) {
    u = 0;
    for (std::size_t t = 0; t < n; ++t)
      u = add(u, product(v[t], w[t]));
  }
  void dot(Wide& u, const WideVector& v, const SmallVector& w, std::size_t n) {
    u = 0;
    for (std::size_t t = 0; t < n; ++t)
      u = add(u, mul(v[t], w[t]));
  }
  void gram_step(Wide& u, Wide det_k, Wide l_i, Wide l_j, Wide before) {
    u = divide(sub(mul(u, det_k), mul(l_i, l_j)), before);
  }
  void combine(Wide& out, Wide a, Wide b, Wide c, Wide d, Wide e, bool plus) {
    out = divide(plus ? add(mul(a, b), mul(c, d)) : sub(mul(a, b), mul(c, d)), e);
  }
  bool lovasz_fails(Wide det_k, Wide before, Wide previous, Wide lambda) {
    const Wide left = mul(mul(100, det_k), before);
    const Wide right = sub(mul(mul(99, previous), previous), mul(mul(100, lambda), lambda));
    return left < right;
  }
};

// A U = [G | 0] as system_internal::ColumnEchelon holds it: columns[c] is
// column c of A U (G's for c < rank), transform[c] = U e_c.
struct Echelon {
  std::size_t rank = 0;
  std::array<Column, kSmallUnknowns> columns;
  std::array<std::size_t, kSmallUnknowns> pivots;
  std::array<SmallVector, kSmallUnknowns> transform;
};

class WordRoute {
 public:
  WordRoute(const SmallSystem& system, SmallSolution* solution)
      : s_(system), out_(*solution), m_(system.equations), n_(system.unknowns) {}

  bool solve();

 private:
  void column_echelon();
  bool substitute(SmallVector* z);

  const SmallSystem& s_;
  SmallSolution& out_;
  std::size_t m_;
  std::size_t n_;
  WordArithmetic ar_;
  Echelon e_;
};

void WordRoute::column_echelon() {
  for (std::size_t c = 0; c < n_; ++c) {
    for (std::size_t i = 0; i < m_; ++i)
      e_.columns[c][i] = s_.rows[i][c];
    e_.transform[c].fill(0);
    e_.transform[c][c] = 1;
  }
  e_.rank = system_internal::column_echelon_steps(ar_, e_.columns, e_.transform, e_.pivots, m_, n_);
}

// z with G z = b when it is an integer vector; false when G z = b has no
// solution or a fractional one (substitute() of the GMP route would say
// kInconsistent or kFractional).
bool WordRoute::substitute(SmallVector* z) {
  std::size_t k = 0;
  for (std::size_t row = 0; row < m_; ++row) {
    Wide sum = 0;
    for (std::size_t i = 0; i < k; ++i)
      sum = ar_.add(sum, ar_.mul(e_.columns[i][row], (*z)[i]));
    if (k < e_.rank && e_.pivots[k] == row) {
      Wide remainder = 0;
      const Wide q =
          ar_.divide_with_rest(ar_.sub(s_.rhs[row], sum), e_.columns[k][row], &remainder);
      if (remainder != 0) return false;
      (*z)[k] = ar_.narrow(q);
      ++k;
    } else if (sum != s_.rhs[row]) {
      return false;
    }
  }
  return true;
}

bool WordRoute::solve() {
  column_echelon();
  if (ar_.failed()) return false;
  const std::size_t rank = e_.rank;
  out_.rank = rank;
  out_.basis_size = n_ - rank;
  // The columns of the transform past the rank span the kernel.
  for (std::size_t j = 0; j < out_.basis_size; ++j)
    out_.basis[j] = e_.transform[rank + j];
  SmallVector z;
  out_.solvable = substitute(&z);
  if (!out_.solvable) {
    system_internal::reduce_steps(ar_, out_.basis, out_.basis_size, n_,
                                  static_cast<WideVector*>(nullptr));
    return !ar_.failed();
  }
  // A U = [G | 0] and G z = b, so x = U (z, 0) solves A x = b. It is held
  // in 128 bits until the nearest planes have made it small: before, its
  // entries are those of the transform times z's.
  WideVector x;
  for (std::size_t j = 0; j < n_; ++j)
    x[j] = 0;
  for (std::size_t k = 0; k < rank; ++k) {
    if (z[k] == 0) continue;
    for (std::size_t j = 0; j < n_; ++j)
      x[j] = ar_.add(x[j], product(z[k], e_.transform[k][j]));
  }
  system_internal::reduce_steps(ar_, out_.basis, out_.basis_size, n_, &x);
  for (std::size_t j = 0; j < n_; ++j)
    out_.particular[j] = ar_.narrow(x[j]);
  return !ar_.failed();
}

}  // namespace

bool solve_small_system(const SmallSystem& system, SmallSolution* solution) {
  const std::size_t m = system.equations;
  const std::size_t n = system.unknowns;
  if (m == 0 || n == 0 || m > kSmallEquations || n > kSmallUnknowns) return false;
  return WordRoute(system, solution).solve();
}

}  // namespace ldesolve::linear
