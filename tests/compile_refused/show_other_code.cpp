// A literal specification whose code names another type: "lf" is a double.
// expect: specification_does_not_name_the_value_type
#include "valueio/typed.h"

void shows() {
  const std::int32_t n = 1;
  ldesolve::valueio::show("n", n, "%8ld m2");
#ifdef LDESOLVE_REFUSED
  ldesolve::valueio::show("n", n, "lf");
#endif
}
