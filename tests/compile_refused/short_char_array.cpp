// vin may store a line of kStringSize characters with its NUL.
// expect: valueio::ask and valueio::show take a std::int8_t or char
#include "valueio/typed.h"

void asks() {
  char wide[valueio::kStringSize] = "";
  valueio::ask("Name", wide, 0.0);
#ifdef LDESOLVE_REFUSED
  char narrow[valueio::kStringSize - 1] = "";
  valueio::ask("Name", narrow, 0.0);
#endif
}
