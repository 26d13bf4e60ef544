// The count as the sum of the waves of its quasi-polynomial, one for each
// order d of the roots of unity among the poles of prod 1/(1 - t^a_i),
// each worked out on the residues mod d modulo word primes, and the count
// put together from its residues by the Chinese remainder theorem.
#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "linear/counting.h"
#include "linear/counting_internal.h"
#include "wide/gmp.h"

namespace ldesolve::linear::counting_internal {
namespace {

// Arithmetic modulo a prime p < 2^31: sums of two residues fit 32 bits,
// products 64.
class Field {
 public:
  explicit Field(std::uint32_t p) : p_(p) {}
  std::uint32_t prime() const { return p_; }
  std::uint32_t add(std::uint32_t x, std::uint32_t y) const {
    const std::uint32_t s = x + y;
    return s >= p_ ? s - p_ : s;
  }
  std::uint32_t sub(std::uint32_t x, std::uint32_t y) const { return x >= y ? x - y : x + p_ - y; }
  std::uint32_t mul(std::uint32_t x, std::uint32_t y) const {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(x) * y % p_);
  }
  std::uint32_t power(std::uint32_t x, std::uint64_t e) const {
    std::uint32_t r = 1;
    for (; e != 0; e >>= 1) {
      if ((e & 1) != 0) r = mul(r, x);
      x = mul(x, x);
    }
    return r;
  }
  // x^-1 for x not divisible by p, by the extended Euclidean algorithm
  // (a few times quicker than x^(p-2)): r = s * x mod p all along.
  std::uint32_t inverse(std::uint32_t x) const {
    std::int64_t r0 = p_;
    std::int64_t r1 = x % p_;
    std::int64_t s0 = 0;
    std::int64_t s1 = 1;
    while (r1 != 0) {
      const std::int64_t q = r0 / r1;
      const std::int64_t r2 = r0 - q * r1;
      const std::int64_t s2 = s0 - q * s1;
      r0 = r1;
      r1 = r2;
      s0 = s1;
      s1 = s2;
    }
    return s0 < 0 ? static_cast<std::uint32_t>(s0 + p_) : static_cast<std::uint32_t>(s0);
  }
  std::uint32_t of(std::uint64_t x) const { return static_cast<std::uint32_t>(x % p_); }
  std::uint32_t of(const mpz_class& x) const {
    return static_cast<std::uint32_t>(mpz_fdiv_ui(x.get_mpz_t(), p_));
  }

 private:
  std::uint32_t p_;
};

std::uint32_t gcd32(std::uint32_t a, std::uint32_t b) {
  while (b != 0) {
    const std::uint32_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Miller-Rabin with the bases 2, 7 and 61, which decide every n < 2^32.
bool is_prime(std::uint32_t n) {
  if (n < 2) return false;
  for (std::uint32_t q : {2U, 3U, 5U, 7U, 61U}) {
    if (n % q == 0) return n == q;
  }
  const Field f(n);
  std::uint32_t odd = n - 1;
  int twos = 0;
  while ((odd & 1) == 0) {
    odd >>= 1;
    ++twos;
  }
  for (std::uint32_t base : {2U, 7U, 61U}) {
    std::uint32_t x = f.power(base, odd);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < twos && composite; ++i) {
      x = f.mul(x, x);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

// The distinct primes of x > 0, by trial division (x < 2^31).
std::vector<std::uint32_t> prime_factors(std::uint32_t x) {
  std::vector<std::uint32_t> primes;
  for (std::uint32_t q = 2; q <= x / q; q += q == 2 ? 1 : 2) {
    if (x % q != 0) continue;
    primes.push_back(q);
    while (x % q == 0)
      x /= q;
  }
  if (x > 1) primes.push_back(x);
  return primes;
}

// Every divisor of x, from its distinct primes.
std::vector<std::uint32_t> divisors(std::uint32_t x, const std::vector<std::uint32_t>& primes) {
  std::vector<std::uint32_t> all = {1};
  for (std::uint32_t q : primes) {
    const std::size_t before = all.size();
    std::uint32_t rest = x;
    std::uint32_t power = 1;
    while (rest % q == 0) {
      rest /= q;
      power *= q;
      for (std::size_t i = 0; i < before; ++i)
        all.push_back(all[i] * power);
    }
  }
  return all;
}

// The roots of unity of one order d > 1 among the poles: the coefficients
// that d divides (the pole's order is their number m) and the others.
struct Group {
  std::uint32_t d = 0;
  std::vector<std::uint32_t> primes;  // d's distinct primes
  std::vector<std::uint32_t> in;      // coefficients divisible by d
  std::vector<std::uint32_t> out;     // the others
  std::uint32_t residue = 0;          // c mod d
};

std::vector<Group> wave_groups(const std::vector<std::uint32_t>& a, const mpz_class& c) {
  std::vector<std::pair<std::uint32_t, std::size_t>> pairs;  // (d, i) for each d > 1 dividing a_i
  std::vector<std::vector<std::uint32_t>> factors(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    factors[i] = prime_factors(a[i]);
    for (std::uint32_t d : divisors(a[i], factors[i])) {
      if (d > 1) pairs.emplace_back(d, i);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<Group> groups;
  for (std::size_t k = 0; k < pairs.size();) {
    Group g;
    g.d = pairs[k].first;
    for (std::uint32_t q : factors[pairs[k].second]) {
      if (g.d % q == 0) g.primes.push_back(q);
    }
    std::vector<bool> divisible(a.size(), false);
    for (; k < pairs.size() && pairs[k].first == g.d; ++k)
      divisible[pairs[k].second] = true;
    for (std::size_t i = 0; i < a.size(); ++i)
      (divisible[i] ? g.in : g.out).push_back(a[i]);
    g.residue = static_cast<std::uint32_t>(mpz_fdiv_ui(c.get_mpz_t(), g.d));
    groups.push_back(std::move(g));
  }
  return groups;
}

// The work of one group's wave, in steps over its residues: m * d for its
// source, m^2 * d for each shift inverted (each row takes in those above).
double group_work(const Group& g) {
  const double m = static_cast<double>(g.in.size());
  return m * g.d * (1 + static_cast<double>(g.out.size()) * m);
}

// The numbers that the waves need modulo one prime, up to the largest
// pole's order: Bernoulli's numbers (B1 = +1/2), the inverses of the
// factorials, and the binomial coefficients.
struct Tables {
  std::vector<std::uint32_t> bernoulli;
  std::vector<std::uint32_t> inverse_factorial;
  std::vector<std::vector<std::uint32_t>> binomial;
};

Tables tables(const Field& f, std::size_t n) {
  Tables t;
  t.binomial.assign(n + 1, {});
  for (std::size_t j = 0; j <= n; ++j) {
    t.binomial[j].assign(j + 1, 1);
    for (std::size_t i = 1; i < j; ++i)
      t.binomial[j][i] = f.add(t.binomial[j - 1][i - 1], t.binomial[j - 1][i]);
  }
  // sum_{k <= l} C(l + 1, k) B_k = 0 for l >= 1 gives B1 = -1/2; the
  // series x / (1 - e^-x) takes +1/2.
  t.bernoulli.assign(n, 0);
  if (n > 0) t.bernoulli[0] = 1;
  for (std::size_t l = 1; l < n; ++l) {
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < l; ++k)
      sum = f.add(sum, f.mul(t.binomial[l + 1][k], t.bernoulli[k]));
    t.bernoulli[l] = f.sub(0, f.mul(sum, f.inverse(static_cast<std::uint32_t>(l + 1))));
  }
  if (n > 1) t.bernoulli[1] = f.sub(0, t.bernoulli[1]);
  t.inverse_factorial.assign(n + 1, 1);
  std::uint32_t factorial = 1;
  for (std::size_t j = 1; j <= n; ++j) {
    factorial = f.mul(factorial, static_cast<std::uint32_t>(j));
    t.inverse_factorial[j] = f.inverse(factorial);
  }
  return t;
}

// The polynomial part of the count of b . x = c, the pole at t = 1 of
// prod 1/(1 - t^b_i): the residue at s = 0 of e^(cs) / prod(1 - e^(-b_i s)),
//   P(c) = (1 / prod b_i) sum_{j < m} c^j / j! [s^(m-1-j)] prod Todd(b_i s),
// with Todd(x) = x / (1 - e^-x) = sum B_l x^l / l!. Its coefficients in c.
std::vector<std::uint32_t> polynomial_part(const Field& f, const Tables& t,
                                           const std::vector<std::uint32_t>& b) {
  const std::size_t m = b.size();
  std::vector<std::uint32_t> series(m, 0);
  series[0] = 1;
  std::vector<std::uint32_t> todd(m);
  std::vector<std::uint32_t> product(m);
  std::uint32_t all = 1;
  for (std::uint32_t x : b) {
    const std::uint32_t value = f.of(std::uint64_t{x});
    all = f.mul(all, value);
    std::uint32_t power = 1;
    for (std::size_t l = 0; l < m; ++l) {
      todd[l] = f.mul(f.mul(t.bernoulli[l], power), t.inverse_factorial[l]);
      power = f.mul(power, value);
    }
    for (std::size_t l = 0; l < m; ++l) {
      std::uint32_t sum = 0;
      for (std::size_t k = 0; k <= l; ++k)
        sum = f.add(sum, f.mul(series[k], todd[l - k]));
      product[l] = sum;
    }
    series.swap(product);
  }
  const std::uint32_t scale = f.inverse(all);
  std::vector<std::uint32_t> coefficients(m);
  for (std::size_t j = 0; j < m; ++j)
    coefficients[j] = f.mul(f.mul(scale, t.inverse_factorial[j]), series[m - 1 - j]);
  return coefficients;
}

std::uint32_t evaluate(const Field& f, const std::vector<std::uint32_t>& coefficients,
                       std::uint32_t x) {
  std::uint32_t sum = 0;
  for (std::size_t j = coefficients.size(); j > 0; --j)
    sum = f.add(f.mul(sum, x), coefficients[j - 1]);
  return sum;
}

// factor * c_d(r) added to out[r] for every r mod d, where c_d(r) is
// Ramanujan's sum, that of z^r over the roots z of order d: the sum of
// mu(d/e) * e over the divisors e of gcd(r, d). Only the divisors with
// d/e square-free count, and each adds to the multiples of e alone: about
// d additions in all, and one product for each.
void add_ramanujan_sums(const Field& f, const Group& g, std::uint32_t factor, std::uint32_t* out) {
  const std::size_t subsets = std::size_t{1} << g.primes.size();
  for (std::size_t s = 0; s < subsets; ++s) {
    std::uint32_t e = g.d;
    bool odd = false;
    for (std::size_t k = 0; k < g.primes.size(); ++k) {
      if (((s >> k) & 1) == 0) continue;
      e /= g.primes[k];
      odd = !odd;
    }
    const std::uint32_t term = f.mul(factor, f.of(std::uint64_t{e}));
    const std::uint32_t signed_term = odd ? f.sub(0, term) : term;
    for (std::uint32_t r = 0; r < g.d; r += e)
      out[r] = f.add(out[r], signed_term);
  }
}

// A wave of degree < m on the residues mod d, as m rows of d values:
// w(c) = sum_j row_j(c mod d) * c^j.
using Rows = std::vector<std::uint32_t>;

// The solution w of w(c) - w(c - b) = h(c) that holds only the roots of
// order d, for a wave h that holds only them and b not divisible by d:
// from the highest degree down, each row is a walk along the orbits of
// r -> r + b mod d (their sum over an orbit vanishes), less its mean on
// the orbit, which the roots z with z^b = 1 would hold.
void invert_shift(const Field& f, const Tables& t, std::uint32_t d, std::size_t m, std::uint32_t b,
                  const Rows& h, Rows* w, std::vector<std::uint32_t>* scratch) {
  const std::uint32_t step = b % d;
  const std::uint32_t back = d - step;  // -b mod d
  const std::uint32_t orbits = gcd32(step, d);
  const std::uint32_t length = d / orbits;
  const std::uint32_t inverse_length = f.inverse(length);
  const std::uint32_t minus_b = f.sub(0, f.of(std::uint64_t{b}));
  w->resize(m * std::size_t{d});  // every value is written: the orbits cover the residues
  scratch->resize(d);
  for (std::size_t i = m; i-- > 0;) {
    // (c - b)^j = sum_i C(j, i) c^i (-b)^(j-i) brings the rows above down.
    const std::uint32_t* source = &h[i * d];
    if (i + 1 < m) {
      std::copy(source, source + d, scratch->begin());
      std::uint32_t power = 1;
      for (std::size_t j = i + 1; j < m; ++j) {
        power = f.mul(power, minus_b);
        const std::uint32_t factor = f.mul(t.binomial[j][i], power);
        const std::uint32_t* above = &(*w)[j * d];
        for (std::uint32_t r = 0; r < d; ++r) {
          const std::uint32_t from = r >= step ? r - step : r + back;
          (*scratch)[r] = f.add((*scratch)[r], f.mul(factor, above[from]));
        }
      }
      source = scratch->data();
    }
    std::uint32_t* row = &(*w)[i * d];
    for (std::uint32_t s = 0; s < orbits; ++s) {
      std::uint32_t r = s;
      std::uint32_t value = 0;
      std::uint32_t sum = 0;
      row[r] = 0;
      for (std::uint32_t k = 1; k < length; ++k) {
        r = r >= back ? r - back : r + step;
        value = f.add(value, source[r]);
        row[r] = value;
        sum = f.add(sum, value);
      }
      const std::uint32_t mean = f.mul(sum, inverse_length);
      r = s;
      for (std::uint32_t k = 0; k < length; ++k) {
        row[r] = f.sub(row[r], mean);
        r = r >= back ? r - back : r + step;
      }
    }
  }
}

// invert_shift() for a wave of degree 0 whose values are all `pending`
// more than they should be, and whose shift by b leaves one orbit: one
// walk, which takes the pending constant off as it goes; the mean it
// leaves in each value is returned as the next pending constant, so that
// no pass is made to take it off.
std::uint32_t invert_shift_once(const Field& f, std::uint32_t d, std::uint32_t b,
                                std::uint32_t pending, const Rows& h, Rows* w) {
  const std::uint32_t step = b % d;
  const std::uint32_t back = d - step;
  w->resize(d);
  const std::uint32_t* source = h.data();
  std::uint32_t* row = w->data();
  std::uint32_t r = 0;
  std::uint32_t value = 0;
  std::uint32_t sum = 0;
  row[0] = 0;
  for (std::uint32_t k = 1; k < d; ++k) {
    r = r >= back ? r - back : r + step;
    value = f.add(value, f.sub(source[r], pending));
    row[r] = value;
    sum = f.add(sum, value);
  }
  return f.mul(sum, f.inverse(d));
}

// The work done, for the progress.
struct Meter {
  const Progress* progress;
  double total;
  double done = 0;
  void add(double work) {
    done += work;
    if (*progress && !(*progress)(std::min(1.0, done / total))) throw Cancelled();
  }
};

// The wave of the roots of order g.d at c: that of the coefficients it
// divides alone, c_d(c) P_in(c), put through the inverse of 1 - T^b for
// each other coefficient b (T the shift c -> c - b), which multiplies the
// generating function's part at those roots by 1/(1 - t^b).
std::uint32_t wave(const Field& f, const Tables& t, const Group& g, std::uint32_t c_mod_p,
                   Rows* rows, Rows* other, std::vector<std::uint32_t>* scratch, Meter* meter) {
  const std::size_t m = g.in.size();
  const std::uint32_t d = g.d;
  const std::vector<std::uint32_t> part = polynomial_part(f, t, g.in);
  rows->assign(m * std::size_t{d}, 0);
  for (std::size_t j = 0; j < m; ++j)
    add_ramanujan_sums(f, g, part[j], &(*rows)[j * d]);
  meter->add(static_cast<double>(m) * d);
  std::uint32_t pending = 0;  // what every value of a wave of degree 0 holds too many
  for (std::uint32_t b : g.out) {
    if (m == 1 && gcd32(b % d, d) == 1) {
      pending = invert_shift_once(f, d, b, pending, *rows, other);
    } else {
      if (pending != 0) {
        for (std::uint32_t& value : *rows)
          value = f.sub(value, pending);
        pending = 0;
      }
      invert_shift(f, t, d, m, b, *rows, other, scratch);
    }
    rows->swap(*other);
    meter->add(static_cast<double>(m) * static_cast<double>(m) * d);
  }
  if (pending != 0) (*rows)[g.residue] = f.sub((*rows)[g.residue], pending);
  std::uint32_t sum = 0;
  for (std::size_t j = m; j-- > 0;)
    sum = f.add(f.mul(sum, c_mod_p), (*rows)[j * d + g.residue]);
  return sum;
}

// The rows of one wave, its inverse being worked out, and one row on the
// way, kept from one wave and prime to the next.
struct Buffers {
  Rows rows;
  Rows other;
  std::vector<std::uint32_t> scratch;
};

// The count modulo p: the polynomial part of every coefficient and the
// waves of each order d > 1.

std::uint32_t count_modulo(const Field& f, const std::vector<std::uint32_t>& a,
                           const std::vector<Group>& groups, const mpz_class& c, Buffers* buffers,
                           Meter* meter) {
  const Tables t = tables(f, a.size());
  const std::uint32_t c_mod_p = f.of(c);
  std::uint32_t count = evaluate(f, polynomial_part(f, t, a), c_mod_p);
  for (const Group& g : groups) {
    count = f.add(
        count, wave(f, t, g, c_mod_p, &buffers->rows, &buffers->other, &buffers->scratch, meter));
  }
  return count;
}

// Every count of a . x = c with x >= 0 is at most the product of c/a_i + 1
// over the coefficients but the smallest: the others fix its unknown.
mpz_class count_bound(std::vector<std::uint32_t> a, const mpz_class& c) {
  std::sort(a.begin(), a.end());
  mpz_class bound = 1;
  mpz_class quotient;
  for (std::size_t i = 1; i < a.size(); ++i) {
    mpz_fdiv_q_ui(quotient.get_mpz_t(), c.get_mpz_t(), a[i]);
    bound *= quotient + 1;
  }
  return bound;
}

// The primes below 2^31 from the largest down: the first few found once
// for every call, the rest (for counts of thousands of digits) as they are
// needed.
constexpr std::size_t kKeptPrimes = 64;

std::uint32_t prime_below(std::uint32_t q) {
  do {
    q -= 2;
  } while (!is_prime(q));
  return q;
}

const std::vector<std::uint32_t>& kept_primes() {
  static const std::vector<std::uint32_t> primes = [] {
    std::vector<std::uint32_t> found;
    std::uint32_t q = (std::uint32_t{1} << 31) + 1;
    while (found.size() < kKeptPrimes) {
      q = prime_below(q);
      found.push_back(q);
    }
    return found;
  }();
  return primes;
}

// Primes whose product exceeds `bound`: each is above every coefficient,
// order and unknown's number.
std::vector<std::uint32_t> primes_beyond(const mpz_class& bound) {
  const std::vector<std::uint32_t>& kept = kept_primes();
  std::vector<std::uint32_t> primes;
  mpz_class product = 1;
  while (product <= bound) {
    const std::uint32_t q =
        primes.size() < kept.size() ? kept[primes.size()] : prime_below(primes.back());
    primes.push_back(q);
    product *= q;
  }
  return primes;
}

// The coefficients as the waves take them, or false when one is out of
// their reach.
bool wave_coefficients(const std::vector<mpz_class>& coefficients, std::vector<std::uint32_t>* a) {
  std::size_t largest = 0;
  for (const mpz_class& x : coefficients) {
    std::uint32_t value = 0;
    if (sgn(x) <= 0 || !wide::get_if_fits(x, &value) || value > kMaxWaveCoefficient) return false;
    a->push_back(value);
    largest = std::max(largest, std::size_t{value});
  }
  return static_cast<double>(largest) * static_cast<double>(a->size()) <=
         static_cast<double>(kMaxRingEntries);
}

}  // namespace

WaveWork wave_work(const std::vector<mpz_class>& coefficients) {
  WaveWork work;
  std::vector<std::uint32_t> a;
  if (!wave_coefficients(coefficients, &a)) return work;
  work.possible = true;
  const std::vector<Group> groups = wave_groups(a, 0);
  work.groups = static_cast<double>(groups.size());
  for (const Group& g : groups)
    work.steps += group_work(g);
  return work;
}

mpz_class count_by_waves(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                         const Progress& progress) {
  if (sgn(c) < 0) return 0;
  if (coefficients.empty()) return sgn(c) == 0 ? 1 : 0;
  std::vector<std::uint32_t> a;
  if (!wave_coefficients(coefficients, &a)) {
    throw std::length_error(
        "the waves take positive coefficients up to 2^30, and rows of 2^26 values at most");
  }

  const std::vector<Group> groups = wave_groups(a, c);
  const std::vector<std::uint32_t> primes = primes_beyond(count_bound(a, c));
  double per_prime = 0;
  for (const Group& g : groups)
    per_prime += group_work(g);
  Meter meter{&progress, per_prime * static_cast<double>(primes.size())};

  // Garner's step: x stays the count modulo the product of the primes so
  // far, which exceeds the count at the end.
  mpz_class x = 0;
  mpz_class product = 1;
  Buffers buffers;
  for (std::uint32_t p : primes) {
    const Field f(p);
    const std::uint32_t residue = count_modulo(f, a, groups, c, &buffers, &meter);
    const std::uint32_t lift = f.mul(f.sub(residue, f.of(x)), f.inverse(f.of(product)));
    x += product * lift;
    product *= p;
  }
  return x;
}

}  // namespace ldesolve::linear::counting_internal
