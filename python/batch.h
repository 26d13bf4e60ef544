// solve_batch(): the command line's batch from Python, its answers line by
// line as ldesolve --batch writes them.
#ifndef LDESOLVE_PYTHON_BATCH_H
#define LDESOLVE_PYTHON_BATCH_H

#include <pybind11/pybind11.h>

namespace ldesolve::python {

void define_batch(pybind11::module_& module);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_BATCH_H
