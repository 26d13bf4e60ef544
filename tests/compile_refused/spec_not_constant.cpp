// A specification held in a variable cannot be checked while compiling; it
// has to go through runtime_spec().
// expect: constant expression
#include "valueio/typed.h"

void shows(const char* type) {
  const std::int32_t n = 1;
  ldesolve::valueio::show("n", n, ldesolve::valueio::runtime_spec(type));
#ifdef LDESOLVE_REFUSED
  ldesolve::valueio::show("n", n, type);
#endif
}
