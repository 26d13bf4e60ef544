// The counting entry points: the domain and the signs of the coefficients,
// and when the set of solutions is infinite.
#include "linear/counting.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "linear/counting_internal.h"

namespace ldesolve::linear {
namespace {

// Indices are from 0 in the data and from 1 in messages: index 0 gives "x1".
std::string unknown(std::size_t index) {
  return "x" + std::to_string(index + 1);
}

std::string describe(const Infinitude& why) {
  switch (why.reason) {
    case Infinitude::kZeroCoefficient:
      return "infinitely many solutions: the coefficient of " + unknown(why.index) + " is 0";
    case Infinitude::kOppositeSigns:
      return "infinitely many solutions: the coefficients of " + unknown(why.index) + " and " +
             unknown(why.other) + " have opposite signs";
    case Infinitude::kFinite: break;
  }
  return "finitely many solutions";
}

}  // namespace

// The base class is initialised before why_, so the message is built from the argument and not
// from the member.
InfinitelyMany::InfinitelyMany(const Infinitude& why)
    : std::domain_error(describe(why)), why_(why) {}

namespace counting_internal {

// With coefficients of both signs, the sums a . x over x >= 0 are exactly
// the multiples of the gcd g of the non-zero ones (they hold a positive
// and a negative multiple of g, and so every multiple); each solution then
// lies on the ray x + t*(|a_j| e_i + a_i e_j), t >= 0, for a_i > 0 > a_j.
Prepared prepare(const std::vector<mpz_class>& coefficients, const mpz_class& c, Domain domain) {
  Prepared p;
  p.c = c;
  // Putting x_i = y_i + 1 with y_i >= 0 moves the sum of the coefficients to the right: 2x + 3y =
  // 10 becomes 2x' + 3y' = 5. This comes before the tests on p.c below, which therefore hold for
  // either domain.
  if (domain == Domain::kPositive) {
    for (const mpz_class& a : coefficients)
      p.c -= a;
  }
  bool has_positive = false;
  bool has_negative = false;
  std::size_t first_positive = 0;
  std::size_t first_negative = 0;
  // gcd(0, a) = |a|, so starting from 0 lets the first non-zero coefficient set g.
  mpz_class g = 0;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const int sign = sgn(coefficients[i]);
    if (sign == 0) {
      p.zero.push_back(i);
      continue;
    }
    p.others.push_back(i);
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), coefficients[i].get_mpz_t());
    // The flags are updated only after these two tests, so each index stays that of the first
    // coefficient of its sign.
    if (sign > 0 && !has_positive) first_positive = i;
    if (sign < 0 && !has_negative) first_negative = i;
    has_positive = has_positive || sign > 0;
    has_negative = has_negative || sign < 0;
  }
  if (has_positive && has_negative) {
    // For 4x - 6y = 3, g = 2 does not divide 3 and the set is empty; with 8 on the right it is
    // infinite. Either way p.positive stays unfilled, so callers must look at infinitude and empty
    // before using it.
    if (mpz_divisible_p(p.c.get_mpz_t(), g.get_mpz_t())) {
      p.infinitude = {Infinitude::kOppositeSigns, first_positive, first_negative};
    } else {
      p.empty = true;
    }
    return p;
  }
  for (std::size_t i : p.others)
    p.positive.push_back(abs(coefficients[i]));
  // The magnitudes taken above amount to negating the equation, so the right side must follow: -2x
  // - 3y = -12 becomes 2x + 3y = 12.
  if (has_negative) p.c = -p.c;
  // Non-negative terms cannot sum to less than 0. A right side of 0 is not empty, since all zeros
  // solve it.
  p.empty = sgn(p.c) < 0;
  return p;
}

}  // namespace counting_internal

SolutionCount count_solutions(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                              Domain domain, const Progress& progress) {
  const counting_internal::Prepared p = counting_internal::prepare(coefficients, c, domain);
  SolutionCount result;
  result.count = 0;
  result.infinitude = p.infinitude;
  if (p.infinitude.infinite() || p.empty) return result;
  mpz_class count = counting_internal::count_reduced(p.positive, p.c, progress);
  // A free unknown multiplies solutions but creates none: 0x + 2y = 3 still has a finite count of
  // 0. When the others do have solutions, their count is dropped and result.count stays 0.
  if (sgn(count) > 0 && !p.zero.empty()) {
    result.infinitude = {Infinitude::kZeroCoefficient, p.zero.front(), 0};
  } else {
    result.count = std::move(count);
  }
  return result;
}

double estimated_count_seconds(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                               Domain domain) {
  const counting_internal::Prepared p = counting_internal::prepare(coefficients, c, domain);
  if (p.infinitude.infinite() || p.empty) return 0;
  // The cost is in nanoseconds, scaled here to seconds.
  return counting_internal::reduced_cost(p.positive, p.c) * 1e-9;
}

mpz_class count_nonnegative(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  SolutionCount result = count_solutions(coefficients, c, Domain::kNonnegative);
  if (result.infinite()) throw InfinitelyMany(result.infinitude);
  return std::move(result.count);
}

mpz_class count_positive(const std::vector<mpz_class>& coefficients, const mpz_class& c) {
  SolutionCount result = count_solutions(coefficients, c, Domain::kPositive);
  if (result.infinite()) throw InfinitelyMany(result.infinitude);
  return std::move(result.count);
}

Infinitude find_infinitude(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                           Domain domain) {
  const counting_internal::Prepared p = counting_internal::prepare(coefficients, c, domain);
  // Past this line the non-zero coefficients share one sign and some coefficient is 0, so the
  // answer depends only on whether the others have a solution.
  if (p.infinitude.infinite() || p.empty || p.zero.empty()) return p.infinitude;
  // p.c is already shifted for the positive domain, so the enumerator is left on its default,
  // non-negative one; passing `domain` on would shift twice. One solution settles the question,
  // without a full count.
  SolutionEnumerator others(p.positive, p.c);
  if (others.next()) return {Infinitude::kZeroCoefficient, p.zero.front(), 0};
  return {};
}

bool has_infinitely_many_nonnegative(const std::vector<mpz_class>& coefficients,
                                     const mpz_class& c) {
  return find_infinitude(coefficients, c).infinite();
}

}  // namespace ldesolve::linear
