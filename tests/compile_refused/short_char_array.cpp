// vin may store a line of kStringSize characters with its NUL.
// expect: ldesolve::valueio::ask and ldesolve::valueio::show take a std::int8_t or char
#include "valueio/typed.h"

void asks() {
  char wide[ldesolve::valueio::kStringSize] = "";
  ldesolve::valueio::ask("Name", wide, 0.0);
#ifdef LDESOLVE_REFUSED
  char narrow[ldesolve::valueio::kStringSize - 1] = "";
  ldesolve::valueio::ask("Name", narrow, 0.0);
#endif
}
