// A std::string is not a char array: vin would copy a line over the object.
// expect: valueio::ask and valueio::show take a std::int8_t or char
#include <string>

#include "valueio/typed.h"

void asks() {
  char text[valueio::kStringSize] = "";
  valueio::ask("Name", text, 0.0);
#ifdef LDESOLVE_REFUSED
  std::string name;
  valueio::ask("Name", name, "s", 0.0);
#endif
}
