// Decimal digits into limbs: 19 digits at a time into one word, then
// Horner's rule in base 10^19, the new word entering as the first carry;
// no terminated copy of the text, no scan for blanks or signs.
#include "cli/limb_number.h"

#include "cli/digit_words.h"

namespace cli {
namespace {

constexpr std::size_t kChunkDigits = 19;
constexpr mp_limb_t kChunkBase = 10000000000000000000ULL;  // 10^19

static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == 8, "64-bit limbs without nails");

// x = x * 10^19 + chunk, the chunk as the first carry.
void shift_in(LimbNumber* x, mp_limb_t chunk) {
  mp_limb_t* const limbs = x->limbs.data();
  mp_limb_t carry = chunk;
  for (std::size_t i = 0; i < x->size; ++i) {
    const unsigned __int128 p = static_cast<unsigned __int128>(limbs[i]) * kChunkBase + carry;
    limbs[i] = static_cast<mp_limb_t>(p);
    carry = static_cast<mp_limb_t>(p >> 64);
  }
  if (carry != 0) limbs[x->size++] = carry;
}

}  // namespace

bool read_limbs(std::string_view digits, LimbNumber* x) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.remove_prefix(first == std::string_view::npos ? digits.size() : first);
  if (digits.size() > kMaxLimbDigits) return false;
  x->size = 0;
  std::size_t head = digits.size() % kChunkDigits;
  if (head != 0) shift_in(x, value_of_digits(digits.data(), head));
  for (; head < digits.size(); head += kChunkDigits)
    shift_in(x, value_of_digits(digits.data() + head, kChunkDigits));
  return true;
}

mpz_srcptr mpz_view(const LimbNumber& x, bool negative, mpz_ptr view) {
  const auto size = static_cast<mp_size_t>(x.size);
  return mpz_roinit_n(view, x.limbs.data(), negative ? -size : size);
}

}  // namespace cli
