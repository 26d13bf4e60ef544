// ask stores into its destination.
// expect: ldesolve::valueio::ask stores into its destination: it cannot be const
#include "valueio/typed.h"

void asks() {
  float f = 0;
  ldesolve::valueio::ask("f", f, "f", 0.5);
#ifdef LDESOLVE_REFUSED
  const float fixed = 0;
  ldesolve::valueio::ask("f", fixed, "f", 0.5);
#endif
}
