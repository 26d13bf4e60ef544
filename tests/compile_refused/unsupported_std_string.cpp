// A std::string is not a char array: vin would copy a line over the object.
// expect: ldesolve::valueio::ask and ldesolve::valueio::show take a std::int8_t or char
#include <string>

#include "valueio/typed.h"

void asks() {
  char text[ldesolve::valueio::kStringSize] = "";
  ldesolve::valueio::ask("Name", text, 0.0);
#ifdef LDESOLVE_REFUSED
  std::string name;
  ldesolve::valueio::ask("Name", name, "s", 0.0);
#endif
}
