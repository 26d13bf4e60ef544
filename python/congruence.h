// Linear congruences in one unknown from Python: ldesolve.solve_congruence(),
// solve_congruences() and the ldesolve.Congruence they return.
#ifndef LDESOLVE_PYTHON_CONGRUENCE_H
#define LDESOLVE_PYTHON_CONGRUENCE_H

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "linear/congruence.h"

namespace ldesolve_python {

namespace py = pybind11;

// A system of congruences a*x ≡ c (mod m) in one unknown and its solutions,
// as ldesolve.Congruence holds them.
struct CongruenceSystem {
  std::string variable = "x";
  std::vector<solver::LinearCongruence> congruences;
  solver::Congruence solution{};
  solver::CongruenceObstacle why;
};

// Solves the congruences without the GIL.
CongruenceSystem solve_congruence_system(std::string variable,
                                         std::vector<solver::LinearCongruence> congruences);

// Adds the class Congruence and the functions solve_congruence() and
// solve_congruences() to the module.
void define_congruence(py::module_& module);

}  // namespace ldesolve_python

#endif  // LDESOLVE_PYTHON_CONGRUENCE_H
