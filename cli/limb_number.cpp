// Decimal digits into limbs: 19 digits at a time into one word, eight of
// them in parallel within a word, then Horner's rule in base 10^19 with
// GMP's multiply-by-a-limb; no terminated copy of the text, no scan for
// blanks or signs.
#include "cli/limb_number.h"

#include <cstdint>
#include <cstring>

namespace cli {
namespace {

constexpr std::size_t kChunkDigits = 19;
constexpr mp_limb_t kChunkBase = 10000000000000000000ULL;  // 10^19

static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == 8, "64-bit limbs without nails");

std::uint64_t digits_slowly(const char* p, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i)
    v = v * 10 + static_cast<std::uint64_t>(p[i] - '0');
  return v;
}

// The value of eight digits: the bytes read as one little-endian word,
// then neighbouring digits, pairs and quadruples joined by one multiply
// each.
std::uint64_t eight_digits(const char* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::uint64_t v = 0;
  std::memcpy(&v, p, sizeof v);
  v -= 0x3030303030303030ULL;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
  return (v * 10000 + (v >> 32)) & 0xFFFFFFFFULL;
#else
  return digits_slowly(p, 8);
#endif
}

std::uint64_t nineteen_digits(const char* p) {
  return digits_slowly(p, 3) * 10000000000000000ULL + eight_digits(p + 3) * 100000000ULL +
         eight_digits(p + 11);
}

// x = x * 10^19 + chunk.
void shift_in(LimbNumber* x, mp_limb_t chunk) {
  mp_limb_t* const limbs = x->limbs.data();
  const auto size = static_cast<mp_size_t>(x->size);
  if (size == 0) {
    limbs[0] = chunk;
    x->size = chunk != 0 ? 1 : 0;
    return;
  }
  mp_limb_t top = mpn_mul_1(limbs, limbs, size, kChunkBase);
  top += mpn_add_1(limbs, limbs, size, chunk);
  if (top != 0) limbs[x->size++] = top;
}

}  // namespace

bool read_limbs(std::string_view digits, LimbNumber* x) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.remove_prefix(first == std::string_view::npos ? digits.size() : first);
  if (digits.size() > kMaxLimbDigits) return false;
  x->size = 0;
  std::size_t head = digits.size() % kChunkDigits;
  if (head != 0) shift_in(x, digits_slowly(digits.data(), head));
  for (; head < digits.size(); head += kChunkDigits)
    shift_in(x, nineteen_digits(digits.data() + head));
  return true;
}

mpz_srcptr mpz_view(const LimbNumber& x, bool negative, mpz_ptr view) {
  const auto size = static_cast<mp_size_t>(x.size);
  return mpz_roinit_n(view, x.limbs.data(), negative ? -size : size);
}

}  // namespace cli
