// vin("P", &n, "lf", 0, "") would store eight bytes into four; ask refuses it.
// expect: specification_does_not_name_the_value_type
#include "valueio/typed.h"

void asks() {
  std::int32_t n = 0;
  ldesolve::valueio::ask("P", n, "ld", 0.0);
#ifdef LDESOLVE_REFUSED
  ldesolve::valueio::ask("P", n, "lf", 0.0);
#endif
}
