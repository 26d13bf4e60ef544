// Equations and congruences in written form from Python: solve("2x + 3y =
// 40"), solve(["x - y = 1", "x + y = 5"]), solve("3x ≡ 4 (mod 7)"), and the
// written equation that the counts and listings take.
#ifndef LDESOLVE_PYTHON_WRITTEN_H
#define LDESOLVE_PYTHON_WRITTEN_H

#include <pybind11/pybind11.h>

#include "linear/written.h"

namespace ldesolve::python {

namespace py = pybind11;

// Whether solve() was given written forms: a str, or a list or tuple
// whose first item is one.
bool is_written(py::handle argument);

// Reads the texts and solves them as the command line does: one equation
// gives a Solution, congruences in one unknown a Congruence, any other
// system of equations and congruences a SystemSolution, all over the
// names written. A text that is no written relation, or names no unknown,
// raises ValueError with the command line's message.
py::object solve_written(py::handle texts);

// The one equation of a text (not a congruence), for the counts and
// listings: its unknowns in the order written. Anything else raises
// ValueError saying why.
linear::WrittenSystem written_equation(py::handle text);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_WRITTEN_H
