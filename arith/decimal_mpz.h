// The one reader of decimal digits into GMP's integers, for every reader
// of numbers in text: the operands, the written relations and the
// congruence solver's digits. Not installed.
#ifndef LDESOLVE_ARITH_DECIMAL_MPZ_H
#define LDESOLVE_ARITH_DECIMAL_MPZ_H

#include <gmp.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "arith/digit_words.h"
#include "wide/gmp.h"

namespace ldesolve::arith {

// x = the value of `digits` ('0' to '9' alone, at least one, leading zeros
// allowed), negated when `negative`. Up to 19 digits are read as one word;
// longer ones through GMP's reader, to which *scratch gives the terminated
// copy that it reads, without allocating once it has grown.
inline void set_decimal(mpz_ptr x, std::string_view digits, bool negative, std::string* scratch) {
  constexpr std::size_t kWordDigits = 19;
  if (digits.size() <= kWordDigits) {
    wide::set(x, value_of_digits(digits.data(), digits.size()));
  } else {
    scratch->assign(digits);
    mpz_set_str(x, scratch->c_str(), 10);
  }
  if (negative) mpz_neg(x, x);
}

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_DECIMAL_MPZ_H
