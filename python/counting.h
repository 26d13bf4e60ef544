// Non-negative and positive solutions of one equation from Python:
// ldesolve.count_nonnegative(), count_positive(), nonnegative_solutions(),
// positive_solutions(), frobenius() and ldesolve.InfinitelyMany.
#ifndef LDESOLVE_PYTHON_COUNTING_H
#define LDESOLVE_PYTHON_COUNTING_H

#include <pybind11/pybind11.h>

namespace ldesolve::python {

namespace py = pybind11;

// Adds the functions, the iterator class and the exception to the module.
void define_counting(py::module_& module);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_COUNTING_H
