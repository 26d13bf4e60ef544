// SolutionEnumerator: the solutions in the domain, one at a time, in
// lexicographic order.
#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "linear/counting.h"
#include "linear/counting_internal.h"

namespace ldesolve::linear {

// The search runs over the unknowns of non-zero coefficients, made
// positive; a zero coefficient leaves either no solution or infinitely
// many.
SolutionEnumerator::SolutionEnumerator(const std::vector<mpz_class>& coefficients,
                                       const mpz_class& c, Domain domain)
    : shift_(domain == Domain::kPositive),
      solution_(coefficients.size(), mpz_class(domain == Domain::kPositive ? 1 : 0)) {
  counting_internal::Prepared p = counting_internal::prepare(coefficients, c, domain);
  if (p.infinitude.infinite()) throw InfinitelyMany(p.infinitude);
  if (p.empty) {
    state_ = State::kDone;
    return;
  }
  if (!p.zero.empty()) {
    SolutionEnumerator others(p.positive, p.c);
    if (others.next()) throw InfinitelyMany({Infinitude::kZeroCoefficient, p.zero.front(), 0});
    state_ = State::kDone;
    return;
  }
  place_ = std::move(p.others);
  a_ = std::move(p.positive);
  const std::size_t n = a_.size();
  if (n == 0) {
    if (sgn(p.c) != 0) state_ = State::kDone;
    return;
  }

  gcd_.assign(n + 1, 0);
  for (std::size_t k = n; k-- > 0;)
    mpz_gcd(gcd_[k].get_mpz_t(), a_[k].get_mpz_t(), gcd_[k + 1].get_mpz_t());
  step_.assign(n - 1, 0);
  inverse_.assign(n - 1, 0);
  stride_.assign(n - 1, 0);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    mpz_divexact(step_[k].get_mpz_t(), gcd_[k + 1].get_mpz_t(), gcd_[k].get_mpz_t());
    if (step_[k] != 1) {
      mpz_divexact(scratch_.get_mpz_t(), a_[k].get_mpz_t(), gcd_[k].get_mpz_t());
      mpz_invert(inverse_[k].get_mpz_t(), scratch_.get_mpz_t(), step_[k].get_mpz_t());
    }
    stride_[k] = a_[k] * step_[k];
  }
  if (n >= 2) mpz_divexact(drop_.get_mpz_t(), a_[n - 2].get_mpz_t(), gcd_[n - 2].get_mpz_t());
  x_.assign(n, 0);
  rest_.assign(n, 0);
  rest_[0] = p.c;
  if (!mpz_divisible_p(p.c.get_mpz_t(), gcd_[0].get_mpz_t())) state_ = State::kDone;
}

bool SolutionEnumerator::next() {
  if (state_ == State::kDone) return false;
  bool found = false;
  if (a_.empty()) {
    found = state_ == State::kStart;
  } else if (state_ == State::kStart) {
    found = search(0, true);
  } else if (a_.size() >= 2) {
    found = search(a_.size() - 2, false);
  }
  state_ = found ? State::kRunning : State::kDone;
  if (found) publish();
  return found;
}

// From `level` on: `fresh`, it takes the least value of x_[level] that
// keeps the rest divisible by the gcd of the coefficients after it, then
// the same for the next; else it moves x_[level] on by its step. A rest
// that goes negative sends the search back a level. The last unknown takes
// what is left; when the one before it moves, it falls by drop_ without a
// division.
bool SolutionEnumerator::search(std::size_t level, bool fresh) {
  const std::size_t last = a_.size() - 1;
  while (true) {
    if (fresh) {
      if (level == last) {
        mpz_divexact(x_[last].get_mpz_t(), rest_[last].get_mpz_t(), a_[last].get_mpz_t());
        return true;
      }
      mpz_class& x = x_[level];
      if (step_[level] == 1) {
        x = 0;
      } else {
        mpz_divexact(scratch_.get_mpz_t(), rest_[level].get_mpz_t(), gcd_[level].get_mpz_t());
        mpz_mul(x.get_mpz_t(), scratch_.get_mpz_t(), inverse_[level].get_mpz_t());
        mpz_fdiv_r(x.get_mpz_t(), x.get_mpz_t(), step_[level].get_mpz_t());
      }
      mpz_mul(scratch_.get_mpz_t(), a_[level].get_mpz_t(), x.get_mpz_t());
      if (scratch_ > rest_[level]) {
        if (level == 0) return false;
        --level;
        fresh = false;
        continue;
      }
      mpz_sub(rest_[level + 1].get_mpz_t(), rest_[level].get_mpz_t(), scratch_.get_mpz_t());
      ++level;
      continue;
    }
    x_[level] += step_[level];
    rest_[level + 1] -= stride_[level];
    if (sgn(rest_[level + 1]) < 0) {
      if (level == 0) return false;
      --level;
      continue;
    }
    if (level + 1 == last) {
      x_[last] -= drop_;
      return true;
    }
    ++level;
    fresh = true;
  }
}

void SolutionEnumerator::publish() {
  for (std::size_t k = 0; k < x_.size(); ++k) {
    mpz_class& value = solution_[place_[k]];
    value = x_[k];
    if (shift_) value += 1;
  }
}

}  // namespace ldesolve::linear
