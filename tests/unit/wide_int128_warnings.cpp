// Constructions of the two-word integers from every built-in integer type,
// compiled alone with the warnings as errors: code written for the
// compiler's own 128-bit types, such as a carry taken from a comparison,
// must build where the classes stand in for them.
#include <cstdint>

#include "wide/int128.h"

namespace {

// Both hold the same bits, as the built-in types convert.
template <typename T>
constexpr bool constructs_both(T value) {
  const ldesolve::wide::PortableUInt128 u = value;
  const ldesolve::wide::PortableInt128 s = value;
  return static_cast<ldesolve::wide::PortableUInt128>(s) == u;
}

static_assert(constructs_both(true) && constructs_both(false));
static_assert(constructs_both('a') && constructs_both(static_cast<signed char>(-1)));
static_assert(constructs_both(static_cast<unsigned char>(255)) && constructs_both(L'a'));
static_assert(constructs_both(u'a') && constructs_both(U'a'));
static_assert(constructs_both(static_cast<short>(-1)) &&
              constructs_both(static_cast<unsigned short>(1)));
static_assert(constructs_both(-1) && constructs_both(1U) && constructs_both(-1L) &&
              constructs_both(1UL) && constructs_both(-1LL) && constructs_both(1ULL));
static_assert(constructs_both(INT64_MIN) && constructs_both(UINT64_MAX));

}  // namespace
