// Decimal digits into limbs: as many digits at a time as a limb holds (19
// of 64 bits, 9 of 32) into one word, then Horner's rule in that power of
// 10, the new word entering as the first carry; no terminated copy of the
// text, no scan for blanks or signs.
#include "arith/limb_number.h"

#include "arith/digit_words.h"

namespace ldesolve::arith {
namespace {

constexpr std::size_t kChunkDigits = kLimbBits == 64 ? 19 : 9;
// 10^19 or 10^9, the largest power of 10 below 2^kLimbBits.
constexpr Limb kChunkBase =
    static_cast<Limb>(kLimbBits == 64 ? 10000000000000000000ULL : 1000000000ULL);

// x = x * kChunkBase + chunk, the chunk as the first carry.
void shift_in(LimbNumber* x, Limb chunk) {
  Limb* const limbs = x->limbs.data();
  Limb carry = chunk;
  for (std::size_t i = 0; i < x->size; ++i) {
    const DoubleLimb p = static_cast<DoubleLimb>(limbs[i]) * kChunkBase + carry;
    limbs[i] = static_cast<Limb>(p);
    carry = static_cast<Limb>(p >> kLimbBits);
  }
  if (carry != 0) limbs[x->size++] = carry;
}

Limb chunk_of(const char* digits, std::size_t count) {
  return static_cast<Limb>(value_of_digits(digits, count));
}

}  // namespace

bool read_limbs(std::string_view digits, LimbNumber* x) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.remove_prefix(first == std::string_view::npos ? digits.size() : first);
  if (digits.size() > kMaxLimbDigits) return false;
  x->size = 0;
  std::size_t head = digits.size() % kChunkDigits;
  if (head != 0) shift_in(x, chunk_of(digits.data(), head));
  for (; head < digits.size(); head += kChunkDigits)
    shift_in(x, chunk_of(digits.data() + head, kChunkDigits));
  return true;
}

mpz_srcptr mpz_view(const LimbNumber& x, bool negative, mpz_ptr view) {
  const auto size = static_cast<mp_size_t>(x.size);
  return mpz_roinit_n(view, x.limbs.data(), negative ? -size : size);
}

}  // namespace ldesolve::arith
