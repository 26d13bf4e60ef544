// Equations and congruences in written form from Python: solve("2x + 3y =
// 40"), solve(["x - y = 1", "x + y = 5"]), solve("3x ≡ 4 (mod 7)").
#ifndef LDESOLVE_PYTHON_WRITTEN_H
#define LDESOLVE_PYTHON_WRITTEN_H

#include <pybind11/pybind11.h>

namespace ldesolve_python {

namespace py = pybind11;

// Whether solve() was given written forms: a str, or a list or tuple
// whose first item is one.
bool is_written(py::handle argument);

// Reads the texts and solves them: one equation gives a Solution, several
// a SystemSolution, congruences in one unknown a Congruence, all over the
// names written. A text that is no written relation raises ValueError with
// the command line's message.
py::object solve_written(py::handle texts);

}  // namespace ldesolve_python

#endif  // LDESOLVE_PYTHON_WRITTEN_H
