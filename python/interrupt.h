// Long computations from Python: run without the GIL, stopped by Ctrl-C.
#ifndef LDESOLVE_PYTHON_INTERRUPT_H
#define LDESOLVE_PYTHON_INTERRUPT_H

#include <pybind11/pybind11.h>

#include <utility>

#include "linear/counting.h"

namespace ldesolve::python {

namespace py = pybind11;

// work(progress) with the GIL released. Each time the library reports
// progress, the GIL is taken back for Python's signal handlers: when one
// raises (KeyboardInterrupt for Ctrl-C), the work stops and its exception
// is raised instead of the work's result.
template <typename Work>
auto run_interruptible(Work&& work) {
  const linear::Progress progress = [](double) {
    const py::gil_scoped_acquire acquire;
    return PyErr_CheckSignals() == 0;  // on failure, the exception stays set
  };
  try {
    const py::gil_scoped_release release;
    return std::forward<Work>(work)(progress);
  } catch (const linear::Cancelled&) {
    throw py::error_already_set();
  }
}

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_INTERRUPT_H
