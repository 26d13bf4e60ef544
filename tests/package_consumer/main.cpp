/*
 * Solves 172x + 20y = 1000, prints x0, y0 and a double through vpr, and exits 1 unless dsolve
 * returns 1.
 */
#include <cstdint>

#include "solver/solver.h"
#include "valueio/valueio.h"

int main() {
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  if (solver::dsolve(172, 20, 1000, &x0, &y0) != 1) return 1;
  const auto x = static_cast<std::int32_t>(x0);
  const auto y = static_cast<std::int32_t>(y0);
  valueio::vpr("x0", &x, "ld\n");
  valueio::vpr("y0", &y, "ld\n");
  const double d = 12345.678;
  valueio::vpr("d", &d, "le m\n");
  return 0;
}
