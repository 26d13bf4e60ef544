// Long computations from Python: run without the GIL, stopped by Ctrl-C,
// and safe when the interpreter shuts down while they run.
#ifndef LDESOLVE_PYTHON_INTERRUPT_H
#define LDESOLVE_PYTHON_INTERRUPT_H

#include <pybind11/pybind11.h>

#include <cxxabi.h>

#include <type_traits>
#include <utility>

#include "linear/counting.h"

namespace ldesolve::python {

namespace py = pybind11;

// A thread that wants the GIL back while the interpreter is finalizing
// is ended by CPython with pthread_exit(), whose unwinding aborts the
// process when it passes through a destructor or starts a second time.
// Such a thread (a daemon thread still counting at exit) waits here
// instead, for the process's exit, which follows.
[[noreturn]] void wait_for_exit();

// Takes the GIL back for state, outside any destructor, so that a thread
// ended by the interpreter's shutdown unwinds as CPython expects.
void take_gil(PyThreadState* state);

// work() with the GIL released; its result, or its exception, once the
// GIL is held again.
template <typename Work>
auto without_gil(Work&& work) {
  PyThreadState* const state = PyEval_SaveThread();
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      std::forward<Work>(work)();
      take_gil(state);
    } else {
      auto result = std::forward<Work>(work)();
      take_gil(state);
      return result;
    }
  } catch (abi::__forced_unwind&) {
    throw;  // the interpreter ends this thread: it no longer owns state
  } catch (...) {
    take_gil(state);
    throw;
  }
}

// work(progress) with the GIL released. Each time the library reports
// progress, the GIL is taken back for Python's signal handlers: when one
// raises (KeyboardInterrupt for Ctrl-C), the work stops and its exception
// is raised instead of the work's result.
template <typename Work>
auto run_interruptible(Work&& work) {
  const linear::Progress progress = [](double) {
    if (_Py_IsFinalizing()) wait_for_exit();
    const py::gil_scoped_acquire acquire;
    return PyErr_CheckSignals() == 0;  // on failure, the exception stays set
  };
  try {
    return without_gil([&] { return std::forward<Work>(work)(progress); });
  } catch (const linear::Cancelled&) {
    throw py::error_already_set();
  }
}

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_INTERRUPT_H
