// One linear equation from Python: ldesolve.solve(coefficients, c) and the
// ldesolve.Solution it returns.
#ifndef LDESOLVE_PYTHON_EQUATION_H
#define LDESOLVE_PYTHON_EQUATION_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <vector>

#include "linear/equation.h"

namespace ldesolve_python {

namespace py = pybind11;

// An equation and all of its integer solutions, as ldesolve.Solution holds
// them.
struct Equation {
  std::vector<mpz_class> coefficients;
  mpz_class c;
  solver::LinearSolution solution;
};

// solve(coefficients, c): converts the arguments, then solves without the
// GIL.
Equation solve_equation(py::handle coefficients, py::handle c);

// Adds the class Solution to the module.
void define_solution(py::module_& module);

}  // namespace ldesolve_python

#endif  // LDESOLVE_PYTHON_EQUATION_H
