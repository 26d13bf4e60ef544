// solve_small_system(): the steps of the GMP route (system_exact.cpp) on
// 64-bit words, in fixed arrays: Euclid's algorithm across the columns,
// forward substitution, Cohen's integral LLL and the nearest planes, each
// the same operation on the same values, so that the answers agree entry
// for entry. The Gram quantities, the quotients and the particular
// solution before its reduction are held in 128 bits, the other vectors in
// 64; every operation is checked, and the first overflow hands the system
// back to GMP.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "linear/checked_int128.h"
#include "linear/system.h"
#include "linear/system_internal.h"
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

// Bits of |x|, 1 for 0: mpz_sizeinbase(x, 2), which solve_system() takes.
std::size_t bits(Word x) {
  const std::uint64_t m = magnitude(x);
  return m == 0 ? 1 : static_cast<std::size_t>(64 - __builtin_clzll(m));
}

int sign(Word x) {
  return (x > 0) - (x < 0);
}

// A U = [G | 0] as system_internal::ColumnEchelon holds it: columns[c] is
// column c of A U (G's for c < rank), transform[c] = U e_c.
struct Echelon {
  std::size_t rank = 0;
  std::array<Column, kSmallUnknowns> columns;
  std::array<std::size_t, kSmallUnknowns> pivots;
  std::array<SmallVector, kSmallUnknowns> transform;
};

// The fraction-free Gram-Schmidt quantities of system_exact.cpp, one more
// row for the particular solution. They are products of the vectors'
// entries, so they are held in 128 bits: a kernel vector of 40-bit entries
// has a squared length of 83 bits.
using WideVector = std::array<Wide, kSmallUnknowns>;
struct Gram {
  std::array<WideVector, kSmallUnknowns + 1> lambda;
  WideVector det;

  Wide before(std::size_t j) const { return j == 0 ? 1 : det[j - 1]; }
};

// The vectors of a lattice: the first `count` of `v`, of `n` entries each.
struct Basis {
  std::array<SmallVector, kSmallUnknowns>& v;
  std::size_t count;
  std::size_t n;
};

class WordRoute {
 public:
  WordRoute(const SmallSystem& system, SmallSolution* solution)
      : s_(system), out_(*solution), m_(system.equations), n_(system.unknowns) {}

  bool solve();

 private:
  void column_echelon();
  void column_minus(std::size_t target, Word q, std::size_t source);
  bool substitute(SmallVector* z);
  void reduce(Basis b, WideVector* particular);
  template <typename Vector>
  void extend(Basis b, Gram* g, const Vector& v, std::size_t i, bool independent);
  void size_reduce(Basis b, Gram* g, std::size_t k, std::size_t l);
  void swap_down(Basis b, Gram* g, std::size_t k, std::size_t known);
  void nearest_planes(Basis b, WideVector* x);
  void orient(SmallVector* v);

  const SmallSystem& s_;
  SmallSolution& out_;
  std::size_t m_;
  std::size_t n_;
  Checked ch_;
  Echelon e_;
};

// The column and transform entries: work[target] -= q * work[source].
void WordRoute::column_minus(std::size_t target, Word q, std::size_t source) {
  Column& column = e_.columns[target];
  const Column& from = e_.columns[source];
  for (std::size_t t = 0; t < m_; ++t)
    column[t] = ch_.sub_mul(column[t], q, from[t]);
  SmallVector& u = e_.transform[target];
  const SmallVector& u_from = e_.transform[source];
  for (std::size_t t = 0; t < n_; ++t)
    u[t] = ch_.sub_mul(u[t], q, u_from[t]);
}

// column_echelon_exactly() step for step: Euclid across columns k.. of
// each row by the smallest entry (the first of equal ones), the pivot made
// positive, the entries left of it into [0, pivot).
void WordRoute::column_echelon() {
  for (std::size_t c = 0; c < n_; ++c) {
    for (std::size_t i = 0; i < m_; ++i)
      e_.columns[c][i] = s_.rows[i][c];
    e_.transform[c].fill(0);
    e_.transform[c][c] = 1;
  }
  std::size_t k = 0;
  for (std::size_t i = 0; i < m_ && k < n_; ++i) {
    for (;;) {
      if (ch_.failed()) return;
      std::size_t smallest = n_;
      for (std::size_t c = k; c < n_; ++c)
        if (e_.columns[c][i] != 0 &&
            (smallest == n_ || magnitude(e_.columns[c][i]) < magnitude(e_.columns[smallest][i])))
          smallest = c;
      if (smallest == n_) break;
      const Word divisor = e_.columns[smallest][i];
      bool others = false;
      for (std::size_t c = k; c < n_; ++c) {
        if (c == smallest || e_.columns[c][i] == 0) continue;
        const Word q = ch_.rounded_quotient(Wide{e_.columns[c][i]} * sign(divisor),
                                            Wide{divisor} * sign(divisor));
        column_minus(c, q, smallest);
        others = others || e_.columns[c][i] != 0;
      }
      if (others) continue;
      if (smallest != k) {
        std::swap(e_.columns[k], e_.columns[smallest]);
        std::swap(e_.transform[k], e_.transform[smallest]);
      }
      if (e_.columns[k][i] < 0) {
        for (std::size_t t = 0; t < m_; ++t)
          e_.columns[k][t] = ch_.negate(e_.columns[k][t]);
        for (std::size_t t = 0; t < n_; ++t)
          e_.transform[k][t] = ch_.negate(e_.transform[k][t]);
      }
      for (std::size_t c = 0; c < k; ++c) {
        const Word q = ch_.narrow(ch_.floor_divide(e_.columns[c][i], e_.columns[k][i]));
        if (q != 0) column_minus(c, q, k);
      }
      e_.pivots[k] = i;
      ++k;
      break;
    }
  }
  e_.rank = k;
}

// z with G z = b when it is an integer vector; false when G z = b has no
// solution or a fractional one (substitute() of the GMP route would say
// kInconsistent or kFractional).
bool WordRoute::substitute(SmallVector* z) {
  std::size_t k = 0;
  for (std::size_t row = 0; row < m_; ++row) {
    Wide sum = 0;
    for (std::size_t i = 0; i < k; ++i)
      sum = ch_.add(sum, ch_.mul(e_.columns[i][row], (*z)[i]));
    if (k < e_.rank && e_.pivots[k] == row) {
      Wide remainder = 0;
      const Wide q =
          ch_.divide_with_rest(ch_.sub(s_.rhs[row], sum), e_.columns[k][row], &remainder);
      if (remainder != 0) return false;
      (*z)[k] = ch_.narrow(q);
      ++k;
    } else if (sum != s_.rhs[row]) {
      return false;
    }
  }
  return true;
}

// Row i of the quantities from v (a basis vector, or the particular
// solution in 128 bits).
template <typename Vector>
void WordRoute::extend(Basis b, Gram* g, const Vector& v, std::size_t i, bool independent) {
  for (std::size_t j = 0; j <= i && j < b.count; ++j) {
    if (j == i && !independent) break;
    Wide u = 0;
    for (std::size_t t = 0; t < b.n; ++t) {
      if constexpr (std::is_same_v<typename Vector::value_type, Word>) {
        u = ch_.add(u, product(v[t], b.v[j][t]));
      } else {
        u = ch_.add(u, ch_.mul(v[t], b.v[j][t]));
      }
    }
    for (std::size_t k = 0; k < j; ++k)
      u = ch_.divide(ch_.sub(ch_.mul(u, g->det[k]), ch_.mul(g->lambda[i][k], g->lambda[j][k])),
                     g->before(k));
    if (j < i) {
      g->lambda[i][j] = u;
    } else {
      g->det[i] = u;
    }
  }
}

void WordRoute::size_reduce(Basis b, Gram* g, std::size_t k, std::size_t l) {
  const Word q = ch_.rounded_quotient(g->lambda[k][l], g->det[l]);
  if (q == 0) return;
  for (std::size_t t = 0; t < b.n; ++t)
    b.v[k][t] = ch_.sub_mul(b.v[k][t], q, b.v[l][t]);
  g->lambda[k][l] = ch_.sub(g->lambda[k][l], ch_.mul(q, g->det[l]));
  for (std::size_t i = 0; i < l; ++i)
    g->lambda[k][i] = ch_.sub(g->lambda[k][i], ch_.mul(q, g->lambda[l][i]));
}

void WordRoute::swap_down(Basis b, Gram* g, std::size_t k, std::size_t known) {
  std::swap(b.v[k], b.v[k - 1]);
  for (std::size_t j = 0; j + 1 < k; ++j)
    std::swap(g->lambda[k][j], g->lambda[k - 1][j]);
  const Wide lambda = g->lambda[k][k - 1];
  const Wide before = g->before(k - 1);
  const Wide next =
      ch_.divide(ch_.add(ch_.mul(before, g->det[k]), ch_.mul(lambda, lambda)), g->det[k - 1]);
  for (std::size_t i = k + 1; i <= known; ++i) {
    const Wide t = g->lambda[i][k];
    const Wide upper = ch_.divide(
        ch_.sub(ch_.mul(g->det[k], g->lambda[i][k - 1]), ch_.mul(lambda, t)), g->det[k - 1]);
    g->lambda[i][k] = upper;
    g->lambda[i][k - 1] = ch_.divide(ch_.add(ch_.mul(next, t), ch_.mul(lambda, upper)), g->det[k]);
  }
  g->det[k - 1] = next;
}

void WordRoute::orient(SmallVector* v) {
  for (std::size_t t = 0; t < n_; ++t) {
    if ((*v)[t] == 0) continue;
    if ((*v)[t] < 0)
      for (std::size_t u = 0; u < n_; ++u)
        (*v)[u] = ch_.negate((*v)[u]);
    return;
  }
}

void WordRoute::nearest_planes(Basis b, WideVector* x) {
  Gram g;
  for (std::size_t i = 0; i < b.count; ++i)
    extend(b, &g, b.v[i], i, true);
  extend(b, &g, *x, b.count, false);
  WideVector& lx = g.lambda[b.count];
  for (std::size_t j = b.count; j-- > 0;) {
    const Word q = ch_.rounded_quotient(lx[j], g.det[j]);
    if (q == 0) continue;
    for (std::size_t t = 0; t < b.n; ++t)
      (*x)[t] = ch_.sub((*x)[t], product(q, b.v[j][t]));
    for (std::size_t k = 0; k < j; ++k)
      lx[k] = ch_.sub(lx[k], ch_.mul(q, g.lambda[j][k]));
  }
}

// reduce_exactly(): the integral LLL with delta = 99/100, the orientation,
// then the particular solution's nearest planes.
void WordRoute::reduce(Basis b, WideVector* particular) {
  const std::size_t d = b.count;
  if (d > 0) {
    Gram g;
    extend(b, &g, b.v[0], 0, true);
    std::size_t known = 0;
    for (std::size_t k = 1; k < d;) {
      if (ch_.failed()) return;
      if (k > known) {
        extend(b, &g, b.v[k], k, true);
        known = k;
      }
      size_reduce(b, &g, k, k - 1);
      const Wide left = ch_.mul(ch_.mul(100, g.det[k]), g.before(k - 1));
      const Wide right = ch_.sub(ch_.mul(ch_.mul(99, g.det[k - 1]), g.det[k - 1]),
                                 ch_.mul(ch_.mul(100, g.lambda[k][k - 1]), g.lambda[k][k - 1]));
      if (left < right) {
        swap_down(b, &g, k, known);
        if (k > 1) --k;
      } else {
        for (std::size_t l = k - 1; l-- > 0;)
          size_reduce(b, &g, k, l);
        ++k;
      }
    }
  }
  for (std::size_t j = 0; j < d; ++j)
    orient(&b.v[j]);
  if (particular != nullptr && d > 0) nearest_planes(b, particular);
}

bool WordRoute::solve() {
  column_echelon();
  if (ch_.failed()) return false;
  const std::size_t rank = e_.rank;
  out_.rank = rank;
  out_.basis_size = n_ - rank;
  // The columns of the transform past the rank span the kernel.
  for (std::size_t j = 0; j < out_.basis_size; ++j)
    out_.basis[j] = e_.transform[rank + j];
  const Basis basis{out_.basis, out_.basis_size, n_};
  SmallVector z;
  out_.solvable = substitute(&z);
  if (!out_.solvable) {
    reduce(basis, nullptr);
    return !ch_.failed();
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
      x[j] = ch_.add(x[j], product(z[k], e_.transform[k][j]));
  }
  reduce(basis, &x);
  for (std::size_t j = 0; j < n_; ++j)
    out_.particular[j] = ch_.narrow(x[j]);
  return !ch_.failed();
}

}  // namespace

bool solve_small_system(const SmallSystem& system, SmallSolution* solution) {
  const std::size_t m = system.equations;
  const std::size_t n = system.unknowns;
  if (m == 0 || n == 0 || m > kSmallEquations || n > kSmallUnknowns) return false;
  std::size_t widest = 0;
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j)
      widest = std::max(widest, bits(system.rows[i][j]));
  if (!system_internal::exact_route_is_faster(n, widest)) return false;
  return WordRoute(system, solution).solve();
}

}  // namespace ldesolve::linear
