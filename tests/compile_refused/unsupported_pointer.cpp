// A pointer would be shown as the bytes of the pointer itself.
// expect: valueio::ask and valueio::show take a std::int8_t or char
#include "valueio/typed.h"

void shows() {
  const char text[valueio::kStringSize] = "text";
  valueio::show("t", text, "s");
#ifdef LDESOLVE_REFUSED
  const char* pointer = text;
  valueio::show("t", pointer, "s");
#endif
}
