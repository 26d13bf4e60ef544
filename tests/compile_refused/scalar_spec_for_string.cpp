// An integer specification for a char array.
// expect: specification_does_not_name_the_value_type
#include "valueio/typed.h"

void asks() {
  char name[ldesolve::valueio::kStringSize] = "old";
  ldesolve::valueio::ask("Name", name, "s", 0.0);
#ifdef LDESOLVE_REFUSED
  ldesolve::valueio::ask("Name", name, "ld", 0.0);
#endif
}
