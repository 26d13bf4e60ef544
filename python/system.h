// Systems of linear equations from Python: ldesolve.solve_system(matrix,
// rhs) and the ldesolve.SystemSolution it returns.
#ifndef LDESOLVE_PYTHON_SYSTEM_H
#define LDESOLVE_PYTHON_SYSTEM_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "linear/system.h"

namespace ldesolve_python {

namespace py = pybind11;

// A system, the names of its unknowns and all of its integer solutions, as
// ldesolve.SystemSolution holds them.
struct System {
  std::vector<std::string> variables;
  std::vector<std::vector<mpz_class>> rows;
  std::vector<mpz_class> rhs;
  solver::SystemSolution solution;
};

// Solves rows * x = rhs without the GIL; the unknowns are x1, x2, ...
System solve_rows(std::vector<std::vector<mpz_class>> rows, std::vector<mpz_class> rhs);

// solve_system(matrix, rhs): converts the arguments, then solve_rows().
System solve_system(py::handle matrix, py::handle rhs);

// Adds the class SystemSolution to the module.
void define_system_solution(py::module_& module);

}  // namespace ldesolve_python

#endif  // LDESOLVE_PYTHON_SYSTEM_H
