// A string specification for a scalar would read the value's bytes as text.
// expect: specification_does_not_name_the_value_type
#include "valueio/typed.h"

void shows() {
  const double d = 1.0;
  ldesolve::valueio::show("d", d, "%5lf");
#ifdef LDESOLVE_REFUSED
  ldesolve::valueio::show("d", d, "%5s");
#endif
}
