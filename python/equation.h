// One linear equation from Python: ldesolve.solve(coefficients, c) and the
// ldesolve.Solution it returns.
#ifndef LDESOLVE_PYTHON_EQUATION_H
#define LDESOLVE_PYTHON_EQUATION_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "linear/written.h"
#include "python/answers.h"

namespace ldesolve::python {

namespace py = pybind11;

// An equation and all of its integer solutions, as ldesolve.Solution holds
// them: the command line's answer, and the values of its JSON object.
struct Equation {
  std::vector<std::string> variables;  // empty in the coefficient form: x, y or x1, x2, ...
  std::vector<mpz_class> coefficients;
  mpz_class c;
  std::shared_ptr<Answer> answer;
  EquationValues values;
};

// The arguments of solve(coefficients, c) and of the counting functions:
// integers, at least one coefficient (else ValueError with the command
// line's message).
void read_equation(py::handle coefficients, py::handle c, std::vector<mpz_class>* a,
                   mpz_class* rhs);

// solve(coefficients, c): converts the arguments, then solves without the
// GIL.
Equation solve_equation(py::handle coefficients, py::handle c);

// Solves one written equation (system holds one relation, not a
// congruence), without the GIL.
Equation solve_written_equation(linear::WrittenSystem system);

// Adds the class Solution to the module.
void define_solution(py::module_& module);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_EQUATION_H
