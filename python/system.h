// Systems of linear equations from Python: ldesolve.solve_system(matrix,
// rhs), written systems of equations and congruences, and the
// ldesolve.SystemSolution they return.
#ifndef LDESOLVE_PYTHON_SYSTEM_H
#define LDESOLVE_PYTHON_SYSTEM_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "linear/written.h"
#include "python/answers.h"

namespace ldesolve::python {

namespace py = pybind11;

// A system, the names of its unknowns and all of its integer solutions, as
// ldesolve.SystemSolution holds them: the command line's answer, and its
// JSON object parsed, from which the attributes are read.
struct System {
  std::vector<std::string> variables;
  std::vector<std::vector<mpz_class>> rows;
  std::vector<mpz_class> rhs;
  std::vector<mpz_class> moduli;  // a relation's modulus, 0 for an equation
  std::shared_ptr<Answer> answer;
  py::dict values;  // the JSON object parsed, never handed out: as_dict() copies it
};

// Solves written relations as the command line does, without the GIL.
System solve_written_system(linear::WrittenSystem system);

// solve_system(matrix, rhs): converts the arguments and solves them over
// the unknowns x1, x2, ...
System solve_system(py::handle matrix, py::handle rhs);

// Adds the class SystemSolution to the module.
void define_system_solution(py::module_& module);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_SYSTEM_H
