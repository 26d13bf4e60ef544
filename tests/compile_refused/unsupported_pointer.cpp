// A pointer would be shown as the bytes of the pointer itself.
// expect: ldesolve::valueio::ask and ldesolve::valueio::show take a std::int8_t or char
#include "valueio/typed.h"

void shows() {
  const char text[ldesolve::valueio::kStringSize] = "text";
  ldesolve::valueio::show("t", text, "s");
#ifdef LDESOLVE_REFUSED
  const char* pointer = text;
  ldesolve::valueio::show("t", pointer, "s");
#endif
}
