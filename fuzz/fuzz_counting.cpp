// Input: a header byte (bits 0-2 mod 6: the number of unknowns; bit 3: the
// positive domain; bit 4: a large right-hand side), a byte per coefficient
// (as a signed byte, mod 13: -12 to 12), two bytes of c (a 16-bit number,
// most significant first, mod 161, less 40: -40 to 120) and, for a large one, eight more bytes
// added times 2^16. Missing bytes are zero. Checks, with arithmetic of their own: the count against
// the enumerator, brute force, the generating function and each way of counting; the reason for an
// infinite set; on a large c, f(c) - f(c - a_n) against the count without the last unknown and the
// waves against the quasi-polynomial; and the Frobenius number against a sieve.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "linear/counting.h"
#include "linear/counting_internal.h"
#include "tests/support/counting_check.h"
#include "wide/gmp.h"

namespace {

using counting_check::Vector;
using ldesolve::linear::Domain;
using ldesolve::linear::Infinitude;
namespace internal = ldesolve::linear::counting_internal;

// The header's three bits run from 0 to 7, so 6 and 7 wrap to 0 and 1 unknowns; an empty equation
// is a case that the checks below must handle.
constexpr std::size_t kMaxUnknowns = 5;
constexpr std::int64_t kMaxBruteForce = 20000;  // points of the box searched
// The listing loop stops one past this cap, so a list longer than kMaxListed means it was cut
// short, and the checks that need the full list are skipped.
constexpr std::size_t kMaxListed = 20000;

// Shared with require(), which prints it just before aborting. It must be set before the first
// check and set again when the coefficients under test change, or a failure would be reported
// against another equation.
std::string equation;

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s\n", equation.c_str(), what);
  std::abort();
}

// Starts from 0 because gcd(0, x) = |x|. An empty or all-zero list therefore gives 0, and GMP
// counts 0 as a divisor of 0 alone, which is the right solvability test for that case too.
mpz_class gcd_of(const Vector& a) {
  mpz_class g = 0;
  for (const mpz_class& x : a)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
  return g;
}

// The count of the non-zero coefficients, all of one sign, for c (by the
// generating function, after making them positive).
mpz_class count_of_one_sign(const Vector& a, const mpz_class& c) {
  Vector positive;
  int sign = 1;
  for (const mpz_class& x : a) {
    if (x == 0) continue;
    // Keeps the sign of the last non-zero coefficient, so the result is meaningful only when they
    // all agree. For -2x - 3y = -7 the table is built for 2 and 3 and read at 7.
    sign = sgn(x);
    positive.push_back(abs(x));
  }
  const mpz_class target = sign * c;
  if (target < 0) return 0;
  // The target is a table index and must stay small. The callers pass at most 120 + 5 * 12 = 180,
  // since large right-hand sides never reach this function.
  const auto top = ldesolve::wide::get<std::size_t>(target);
  return counting_check::generating_function(positive, top)[top];
}

// Here shifted is the right-hand side once every unknown starts at 0, so the same tests serve both
// domains.
void check_infinite(const Vector& a, const mpz_class& shifted, const Infinitude& why) {
  bool has_positive = false;
  bool has_negative = false;
  for (const mpz_class& x : a) {
    has_positive = has_positive || x > 0;
    has_negative = has_negative || x < 0;
  }
  if (why.reason == Infinitude::kOppositeSigns) {
    require(why.index < a.size() && why.other < a.size(), "reason names no unknown");
    require(a[why.index] > 0 && a[why.other] < 0, "no opposite signs");
    // With a_i > 0 > a_j, adding |a_j| to x_i and a_i to x_j keeps the sum, so one solution yields
    // infinitely many: 3x - 2y = 1 goes from (1, 1) to (3, 4). The gcd condition is what
    // guarantees the first one.
    require(mpz_divisible_p(shifted.get_mpz_t(), gcd_of(a).get_mpz_t()) != 0,
            "opposite signs, but the gcd does not divide c");
  } else {
    require(why.index < a.size() && a[why.index] == 0, "no zero coefficient");
    // Opposite signs take precedence as the reason: a zero coefficient may be reported only when
    // the others do not have both signs.
    require(!(has_positive && has_negative), "zero coefficient given for opposite signs");
    require(count_of_one_sign(a, shifted) > 0, "zero coefficient, but the others have none");
  }
}

void check_finite(const Vector& a, const mpz_class& c, const mpz_class& shifted, Domain domain,
                  const mpz_class& count) {
  const int low = domain == Domain::kPositive ? 1 : 0;
  bool has_positive = false;
  bool has_negative = false;
  bool has_zero = false;
  for (const mpz_class& x : a) {
    has_positive = has_positive || x > 0;
    has_negative = has_negative || x < 0;
    has_zero = has_zero || x == 0;
  }
  if (has_positive && has_negative) {
    require(mpz_divisible_p(shifted.get_mpz_t(), gcd_of(a).get_mpz_t()) == 0,
            "opposite signs and the gcd divides c, but finite");
    require(count == 0, "opposite signs, finite, but not 0");
  } else {
    const mpz_class expected = count_of_one_sign(a, shifted);
    // A zero coefficient leaves its unknown free, so a finite set must then be empty. The next
    // check confirms this from the other side: the remaining coefficients have no solution either.
    require(count == (has_zero ? mpz_class(0) : expected), "count against the series");
    require(!has_zero || expected == 0, "zero coefficient and solutions, but finite");
  }

  std::vector<Vector> listed;
  ldesolve::linear::SolutionEnumerator e(a, c, domain);
  // The size is tested before next(), so at most kMaxListed + 1 solutions are stored, and a
  // complete list ends with next() having returned false.
  while (listed.size() <= kMaxListed && e.next())
    listed.push_back(e.solution());
  if (listed.size() <= kMaxListed) {
    require(count == listed.size(), "count against the listing");
    require(!e.next(), "next() after the end");
  }
  for (std::size_t i = 0; i < listed.size(); ++i) {
    mpz_class sum = 0;
    for (std::size_t j = 0; j < a.size(); ++j) {
      require(listed[i][j] >= low, "listed a value out of the domain");
      sum += a[j] * listed[i][j];
    }
    require(sum == c, "listed a non-solution");
    // Strict lexicographic order also rules out duplicates.
    require(i == 0 || listed[i - 1] < listed[i], "listing out of order");
  }

  // Every solution has |a_i| x_i <= |c - sum(a)| + |a_i|, so x_i <= high.
  const std::int64_t high = low + ldesolve::wide::get<std::int64_t>(mpz_class(abs(shifted)));
  // Counts the points over all axes but one. With |c - sum(a)| = 100, three unknowns give 101 *
  // 101 = 10201 and are searched; four pass the limit and are not. Stopping at the first product
  // over the limit keeps it far from overflow.
  std::int64_t points = 1;
  for (std::size_t i = 1; i < a.size() && points <= kMaxBruteForce; ++i)
    points *= high - low + 1;
  // The bound on x_i needs non-zero coefficients of one sign, and the comparison needs the
  // complete listing.
  if (points <= kMaxBruteForce && listed.size() <= kMaxListed && !has_zero &&
      !(has_positive && has_negative)) {
    require(counting_check::solutions_in_box(a, c, low, high) == listed,
            "listing against brute force");
  }
}

// Each way of counting, for the positive coefficients (made so), agrees.
void check_ways(const Vector& a, const mpz_class& c, const mpz_class& count) {
  // c is already shifted, so every method counts solutions with x_i >= 0 whatever the domain was.
  // It can be negative, and then each must return 0.
  const mpz_class by_program = internal::count_by_dynamic_program(a, c, nullptr);
  require(by_program == count, "dynamic program");
  require(internal::count_by_quasi_polynomial(a, c, nullptr) == count, "quasi-polynomial");
  require(internal::count_by_splitting(a, c, nullptr) == count, "splitting");
  require(internal::count_by_waves(a, c, nullptr) == count, "waves");
  if (a.size() == 2) require(internal::count_two(a[0], a[1], c) == count, "two unknowns");
  if (a.size() == 3) {
    require(internal::count_three(a[0], a[1], a[2], c) == count, "three unknowns");
    // The count does not depend on the order of the coefficients, so rotating them must leave the
    // result unchanged while each takes another argument's place.
    require(internal::count_three(a[1], a[2], a[0], c) == count, "three unknowns, turned");
  }
}

// f(c) - f(c - a_n) counts the solutions with x_n = 0.
void check_large(const Vector& a, const mpz_class& c) {
  // Lowering x_n by 1 pairs the solutions that have x_n >= 1 with those for c - a_n. For 2x + 3y =
  // 12, f(12) = 3 and f(9) = 2, leaving the single solution with y = 0. The list must not be
  // empty, because its last element is read.
  const mpz_class all = ldesolve::linear::count_nonnegative(a, c);
  const mpz_class shifted = ldesolve::linear::count_nonnegative(a, c - a.back());
  const Vector fewer(a.begin(), a.end() - 1);
  require(all - shifted == ldesolve::linear::count_nonnegative(fewer, c), "f(c) - f(c - a_n)");
  require(
      internal::count_by_waves(a, c, nullptr) == internal::count_by_quasi_polynomial(a, c, nullptr),
      "the waves against the quasi-polynomial");
  if (a.size() == 3) {
    require(internal::count_three(a[0], a[1], a[2], c) ==
                internal::count_by_quasi_polynomial(a, c, nullptr),
            "three unknowns against the quasi-polynomial");
  }
}

void check_frobenius(const Vector& a) {
  bool positive = !a.empty();
  std::vector<std::int64_t> values;
  for (const mpz_class& x : a) {
    positive = positive && x > 0;
    values.push_back(ldesolve::wide::get<std::int64_t>(x));
  }
  // An empty list, a coefficient below 1 or a common factor must be refused: with 4 and 6, no odd
  // number is ever reached, so there is no largest unreachable one. For 3 and 5 it is 7.
  if (!positive || gcd_of(a) != 1) {
    bool refused = false;
    try {
      ldesolve::linear::frobenius_number(a);
    } catch (const std::invalid_argument&) {
      refused = true;
    }
    require(refused, "Frobenius number of what has none");
    return;
  }
  require(ldesolve::linear::frobenius_number(a) ==
              ldesolve::wide::to_mpz(counting_check::frobenius_by_sieve(values)),
          "Frobenius");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::ByteReader input(data, size);
  const std::uint8_t header = input.byte();
  const std::size_t n = (header & 7U) % (kMaxUnknowns + 1);
  const Domain domain = (header & 8U) != 0 ? Domain::kPositive : Domain::kNonnegative;
  const bool large = (header & 16U) != 0;
  Vector a;
  // The remainder keeps the sign of the signed byte, so -128 becomes -11.
  for (std::size_t i = 0; i < n; ++i)
    a.emplace_back(static_cast<std::int8_t>(input.byte()) % 13);
  // Two statements fix the order of the reads; inside one expression the operands of | could be
  // evaluated either way round.
  const int high_byte = input.byte();
  const int low_byte = input.byte();
  mpz_class c = (high_byte << 8 | low_byte) % 161 - 40;
  equation = counting_check::text(a) + ", c = " + c.get_str() +
             (domain == Domain::kPositive ? ", positive" : "");

  if (large) {
    mpz_class extra = 0;
    for (int i = 0; i < 8; ++i)
      extra = extra * 256 + input.byte();
    // The extra part is below 2^80 and may be 0, so c can still be small or negative on this path.
    c += extra << 16;
    Vector positive;
    for (const mpz_class& x : a) {
      if (x != 0) positive.push_back(abs(x));
    }
    // The equation checked from here on has zeros dropped and signs removed, and the domain plays
    // no part, so the text is rebuilt to match.
    equation = counting_check::text(positive) + ", c = " + c.get_str() + ", large";
    if (!positive.empty()) check_large(positive, c);
    return 0;
  }

  // Substituting x_i = 1 + y_i turns the positive domain into the non-negative one. For 2x + 3y =
  // 12 the shifted side is 7, solved by (2, 1), which stands for (3, 2).
  mpz_class shifted = c;
  if (domain == Domain::kPositive) {
    for (const mpz_class& x : a)
      shifted -= x;
  }
  const ldesolve::linear::SolutionCount result = ldesolve::linear::count_solutions(a, c, domain);
  const Infinitude why = ldesolve::linear::find_infinitude(a, c, domain);
  require(why.reason == result.infinitude.reason && why.index == result.infinitude.index &&
              why.other == result.infinitude.other,
          "find_infinitude() against count_solutions()");
  if (result.infinite()) {
    check_infinite(a, shifted, result.infinitude);
    bool thrown = false;
    try {
      // Construction alone has to throw; next() is not called on an infinite set.
      ldesolve::linear::SolutionEnumerator e(a, c, domain);
    } catch (const ldesolve::linear::InfinitelyMany&) {
      thrown = true;
    }
    require(thrown, "enumerator of an infinite set");
  } else {
    check_finite(a, c, shifted, domain, result.count);
    Vector positive;
    bool one_sign = true;
    for (const mpz_class& x : a) {
      one_sign = one_sign && x > 0;
      positive.push_back(x);
    }
    // The separate counting methods are run only when every coefficient is above 0, so
    // all-negative equations are covered by check_finite() alone.
    if (one_sign && !a.empty()) check_ways(positive, shifted, result.count);
  }
  check_frobenius(a);
  return 0;
}
