// ldesolve.solve_system(matrix, rhs) and ldesolve.SystemSolution.
#include "python/system.h"

#include <utility>

#include "python/answer_text.h"
#include "python/docstrings.h"
#include "python/integers.h"

namespace ldesolve_python {
namespace {

py::list certificate(const System& s) {
  return to_fraction_list(s.solution.certificate);
}

// Pairs row i with rhs[i], so rhs needs an entry for each row.
py::list equations(const System& s) {
  py::list list;
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    py::dict equation;
    equation["coefficients"] = to_int_list(s.rows[i]);
    equation["c"] = to_int(s.rhs[i]);
    list.append(std::move(equation));
  }
  return list;
}

py::dict as_dict(const System& s) {
  py::dict d;
  d["variables"] = to_str_list(s.variables);
  d["equations"] = equations(s);
  d["solvable"] = py::bool_(s.solution.solvable);
  d["rank"] = py::int_(s.solution.rank);
  d["particular"] = to_int_list(s.solution.particular);
  d["basis"] = to_int_lists(s.solution.basis);
  // The key exists only for an unsolvable system, while the certificate property can be read on
  // any.
  if (!s.solution.solvable) d["certificate"] = certificate(s);
  return d;
}

// The names take part, so systems with the same matrix and rhs over different unknowns are
// unequal. The solution is left out because it follows from rows and rhs.
py::object equals(const System& s, py::handle other) {
  if (!py::isinstance<System>(other)) return py::reinterpret_borrow<py::object>(Py_NotImplemented);
  const auto& o = other.cast<const System&>();
  return py::bool_(s.variables == o.variables && s.rows == o.rows && s.rhs == o.rhs);
}

py::tuple int_tuple(const std::vector<mpz_class>& values) {
  return py::tuple(to_int_list(values));
}

// Must cover the same fields as equals(). Lists are unhashable, so the rows [[1, 2], [3, 4]] are
// hashed as ((1, 2), (3, 4)).
py::int_ hash(const System& s) {
  py::tuple rows(s.rows.size());
  for (std::size_t i = 0; i < s.rows.size(); ++i)
    rows[i] = int_tuple(s.rows[i]);
  return py::int_(
      py::hash(py::make_tuple(py::tuple(to_str_list(s.variables)), rows, int_tuple(s.rhs))));
}

std::vector<std::vector<mpz_class>> matrix_rows(py::handle matrix) {
  PyObject* object = matrix.ptr();
  // A str or bytes can be iterated but is no matrix. It gets a null iterator with no Python error
  // pending and is then refused like an object that cannot be iterated.
  PyObject* iterator =
      PyUnicode_Check(object) || PyBytes_Check(object) ? nullptr : PyObject_GetIter(object);
  if (iterator == nullptr) {
    // Only a TypeError is reworded below; any other exception from __iter__ goes on unchanged.
    if (PyErr_Occurred() && !PyErr_ExceptionMatches(PyExc_TypeError)) throw py::error_already_set();
    PyErr_Clear();
    throw py::type_error(std::string("matrix must be a sequence of rows, not ") +
                         Py_TYPE(object)->tp_name);
  }
  std::vector<std::vector<mpz_class>> rows;
  // The stolen reference is released even when a row throws. In solve_system([1, 2], [3]) the
  // first row is an int, so the error reads "each row of the matrix must be a sequence of
  // integers, not int".
  for (py::handle row : py::reinterpret_steal<py::iterator>(iterator))
    rows.push_back(to_mpz_vector(row, "each row of the matrix"));
  return rows;
}

}  // namespace

System solve_rows(std::vector<std::vector<mpz_class>> rows, std::vector<mpz_class> rhs) {
  System s;
  s.rows = std::move(rows);
  s.rhs = std::move(rhs);
  {
    // Only C++ data is used in this block, and its end takes the GIL back for the callers, which
    // go on to make Python objects.
    const py::gil_scoped_release release;
    s.solution = solver::solve_system(s.rows, s.rhs);
  }
  // The parameter rows has been moved from, so the width comes from s.rows. Three columns give x1,
  // x2, x3; a system without rows has no names.
  const std::size_t n = s.rows.empty() ? 0 : s.rows[0].size();
  for (std::size_t i = 0; i < n; ++i)
    s.variables.push_back("x" + std::to_string(i + 1));
  return s;
}

System solve_system(py::handle matrix, py::handle rhs) {
  // Both conversions call into Python, so they must be done before solve_rows() gives up the GIL.
  std::vector<std::vector<mpz_class>> rows = matrix_rows(matrix);
  std::vector<mpz_class> right = to_mpz_vector(rhs, "rhs");
  return solve_rows(std::move(rows), std::move(right));
}

void define_system_solution(py::module_& module) {
  py::class_<System>(module, "SystemSolution", py::is_final(), doc::kSystemSolution)
      .def_property_readonly(
          "variables", [](const System& s) { return to_str_list(s.variables); }, doc::kVariables)
      .def_property_readonly(
          "matrix", [](const System& s) { return to_int_lists(s.rows); }, doc::kMatrix)
      .def_property_readonly(
          "rhs", [](const System& s) { return to_int_list(s.rhs); }, doc::kRhs)
      .def_property_readonly(
          "solvable", [](const System& s) { return s.solution.solvable; }, doc::kSolvable)
      .def_property_readonly(
          "rank", [](const System& s) { return s.solution.rank; }, doc::kRank)
      .def_property_readonly(
          "particular", [](const System& s) { return to_int_list(s.solution.particular); },
          doc::kSystemParticular)
      .def_property_readonly(
          "basis", [](const System& s) { return to_int_lists(s.solution.basis); },
          doc::kSystemBasis)
      .def_property_readonly("certificate", &certificate, doc::kCertificate)
      .def("as_dict", &as_dict, doc::kSystemAsDict)
      .def("__repr__",
           [](const System& s) { return system_text(s.variables, s.rows, s.rhs, s.solution); })
      .def("__eq__", &equals, py::is_operator())
      .def("__hash__", &hash)
      .def(py::pickle(
          [](const System& s) {
            return py::make_tuple(to_int_lists(s.rows), to_int_list(s.rhs),
                                  to_str_list(s.variables));
          },
          [](const py::tuple& state) {
            if (state.size() != 3) throw py::value_error("invalid SystemSolution state");
            System s = solve_system(state[0], state[1]);
            // Solving again has named the unknowns x1, x2, ...; without the saved names a system
            // written over x and y would come back unequal to the one pickled.
            s.variables = to_string_vector(state[2]);
            return s;
          }));
}

}  // namespace ldesolve_python
