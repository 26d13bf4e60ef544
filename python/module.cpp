// The Python module ldesolve: its functions, classes and documentation.
#include <pybind11/pybind11.h>

#include "ldesolve/version.h"
#include "python/batch.h"
#include "python/bounded.h"
#include "python/congruence.h"
#include "python/counting.h"
#include "python/docstrings.h"
#include "python/equation.h"
#include "python/system.h"
#include "python/written.h"

namespace py = pybind11;

namespace ldesolve::python {
namespace {

// solve(coefficients, c), or solve(text) and solve([text, ...]) for the
// written forms.
py::object solve(py::handle coefficients, py::handle c) {
  if (is_written(coefficients)) {
    if (!c.is_none()) throw py::type_error("solve() takes no c after written equations");
    return solve_written(coefficients);
  }
  if (c.is_none())
    throw py::type_error("solve() needs the right-hand side c after the coefficients");
  return py::cast(solve_equation(coefficients, c));
}

}  // namespace
}  // namespace ldesolve::python

PYBIND11_MODULE(ldesolve, module) {
  namespace lp = ldesolve::python;
  // The docstrings carry their own signatures, in the form that
  // inspect.signature() reads.
  py::options options;
  options.disable_function_signatures();
  module.doc() = lp::doc::kModule;
  module.attr("__version__") = ldesolve::kVersion;
  lp::define_solution(module);
  module.def("solve", &lp::solve, py::arg("coefficients"), py::pos_only(),
             py::arg("c") = py::none(), lp::doc::kSolve);
  lp::define_system_solution(module);
  module.def("solve_system", &lp::solve_system, py::arg("matrix"), py::arg("rhs"),
             lp::doc::kSolveSystem);
  lp::define_congruence(module);
  lp::define_counting(module);
  lp::define_batch(module);
  lp::define_bounded(module);
}
