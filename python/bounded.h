// ldesolve.solve_bounded() and its shortcuts, and ldesolve.BoundedAnswer:
// written relations under bounds and inequalities, answered as the command
// line answers them.
#ifndef LDESOLVE_PYTHON_BOUNDED_H
#define LDESOLVE_PYTHON_BOUNDED_H

#include <pybind11/pybind11.h>

namespace ldesolve::python {

namespace py = pybind11;

void define_bounded(py::module_& module);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_BOUNDED_H
