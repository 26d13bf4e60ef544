// A specification that names no type at all ("cf ERROR" at run time).
// expect: specification_names_no_type
#include "valueio/typed.h"

void shows() {
  const std::uint16_t n = 1;
  ldesolve::valueio::show("n", n, "hu");
#ifdef LDESOLVE_REFUSED
  ldesolve::valueio::show("n", n, "x");
#endif
}
