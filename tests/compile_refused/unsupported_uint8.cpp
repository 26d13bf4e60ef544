// "c" names a signed byte: "%d c" would show 200 as -56.
// expect: ldesolve::valueio::ask and ldesolve::valueio::show take a std::int8_t or char
#include "valueio/typed.h"

void shows() {
  const std::int8_t letter = 'A';
  ldesolve::valueio::show("c", letter, "c");
#ifdef LDESOLVE_REFUSED
  const std::uint8_t byte = 200;
  ldesolve::valueio::show("c", byte, "c");
#endif
}
