// Linear congruences in one unknown from Python: ldesolve.solve_congruence(),
// solve_congruences() and the ldesolve.Congruence they return.
#ifndef LDESOLVE_PYTHON_CONGRUENCE_H
#define LDESOLVE_PYTHON_CONGRUENCE_H

#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "linear/congruence.h"
#include "linear/written.h"
#include "python/answers.h"

namespace ldesolve::python {

namespace py = pybind11;

// A system of congruences a*x ≡ c (mod m) in one unknown and its solutions,
// as ldesolve.Congruence holds them: the command line's answer, and its
// JSON object parsed, from which the attributes are read.
struct CongruenceSystem {
  std::string variable = "x";
  std::vector<linear::LinearCongruence> congruences;  // as given, m of either sign
  std::shared_ptr<Answer> answer;
  py::dict values;  // the JSON object parsed, never handed out: as_dict() copies it
};

// Solves the congruences without the GIL, as the command line solves them
// written over `variable`. A modulus of 0 raises ValueError.
CongruenceSystem solve_congruence_system(std::string variable,
                                         std::vector<linear::LinearCongruence> congruences);

// Adds the class Congruence and the functions solve_congruence() and
// solve_congruences() to the module.
void define_congruence(py::module_& module);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_CONGRUENCE_H
