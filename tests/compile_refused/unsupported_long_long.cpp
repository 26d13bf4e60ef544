// A 64-bit integer has no type code.
// expect: ldesolve::valueio::ask and ldesolve::valueio::show take a std::int8_t or char,
// std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float, double, or a char array of at
// least ldesolve::valueio::kStringSize characters
#include "valueio/typed.h"

void shows() {
  const std::int32_t small = 1;
  ldesolve::valueio::show("n", small);
#ifdef LDESOLVE_REFUSED
  const long long n = 1;
  ldesolve::valueio::show("n", n);
#endif
}
