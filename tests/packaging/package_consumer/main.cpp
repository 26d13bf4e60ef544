// A program outside the tree that uses the installed libraries as any other
// program would, and prints what they answer.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "linear/congruence.h"
#include "linear/equation.h"
#include "linear/system.h"
#include "linear/written.h"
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
  // 6x + 10y + 15z = 1, with integers of any size.
  const solver::LinearSolution s = solver::solve_linear({6, 10, 15}, 1);
  if (!s.solvable || s.basis.size() != 2) return 1;
  std::printf("x = (%s, %s, %s) + k*(%s, %s, %s) + l*(%s, %s, %s)\n",
              s.particular[0].get_str().c_str(), s.particular[1].get_str().c_str(),
              s.particular[2].get_str().c_str(), s.basis[0][0].get_str().c_str(),
              s.basis[0][1].get_str().c_str(), s.basis[0][2].get_str().c_str(),
              s.basis[1][0].get_str().c_str(), s.basis[1][1].get_str().c_str(),
              s.basis[1][2].get_str().c_str());
  // Three congruences as written, by the Chinese remainder theorem.
  const solver::WrittenParse p = solver::parse_written("x = 2 mod 3; x = 3 mod 5; x = 2 mod 7");
  if (!p.ok) return 1;
  std::vector<solver::LinearCongruence> system;
  for (const solver::WrittenRelation& r : p.system.relations)
    system.push_back({r.coefficients[0], r.c, r.modulus});
  const solver::Congruence crt = solver::solve_congruences(system);
  std::printf("x = %s (mod %s)\n", crt.residue.get_str().c_str(), crt.modulus.get_str().c_str());
  // x + y + z = 6 and x - y = 0.
  const solver::SystemSolution lattice = solver::solve_system({{1, 1, 1}, {1, -1, 0}}, {6, 0});
  if (!lattice.solvable || lattice.basis.size() != 1) return 1;
  std::printf("system of rank %zu: (%s, %s, %s) + k*(%s, %s, %s)\n", lattice.rank,
              lattice.particular[0].get_str().c_str(), lattice.particular[1].get_str().c_str(),
              lattice.particular[2].get_str().c_str(), lattice.basis[0][0].get_str().c_str(),
              lattice.basis[0][1].get_str().c_str(), lattice.basis[0][2].get_str().c_str());
  // The library solves larger systems on FLINT and fplll with no call to
  // say so: its backend is linked in.
  if (solver::lattice_backend() == nullptr ||
      solver::lattice_backend() != solver::linked_lattice_backend())
    return 1;
  const solver::SystemSolution larger =
      solver::solve_system({{65536, 1, 1, 1, 1}, {1, -1, 0, 0, 0}}, {1, 0});
  if (!larger.solvable || larger.basis.size() != 3) return 1;
  return 0;
}
