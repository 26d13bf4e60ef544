// ldesolve.solve_system(matrix, rhs) and ldesolve.SystemSolution.
#include "python/system.h"

#include <utility>

#include "linear/system.h"
#include "python/docstrings.h"
#include "python/integers.h"
#include "python/interrupt.h"

namespace ldesolve::python {
namespace {

// Taken from the parsed JSON object, the same entry that as_dict() copies, so the attribute and
// the dictionary agree.
py::list certificate(const System& s) {
  return int_list(s.values, "certificate");
}

// Compares the relations as they were given, not their solutions: 2x = 4 and x = 2 are unequal
// although both have the one solution x = 2. The names count too, so the same matrix over other
// unknowns is another system. For an operand of another type, NotImplemented lets Python try the
// other side's comparison before it falls back to identity.
py::object equals(const System& s, py::handle other) {
  if (!py::isinstance<System>(other)) return py::reinterpret_borrow<py::object>(Py_NotImplemented);
  const auto& o = other.cast<const System&>();
  return py::bool_(s.variables == o.variables && s.rows == o.rows && s.rhs == o.rhs &&
                   s.moduli == o.moduli);
}

py::tuple int_tuple(const std::vector<mpz_class>& values) {
  return py::tuple(to_int_list(values));
}

// Hashes the four fields that equals() compares, so that equal systems have equal hashes; a field
// added to one has to be weighed for the other. Everything goes in as tuples, since a Python list
// cannot be hashed.
py::int_ hash(const System& s) {
  py::tuple rows(s.rows.size());
  for (std::size_t i = 0; i < s.rows.size(); ++i)
    rows[i] = int_tuple(s.rows[i]);
  return py::int_(py::hash(py::make_tuple(py::tuple(to_str_list(s.variables)), rows,
                                          int_tuple(s.rhs), int_tuple(s.moduli))));
}

// Walks any iterable of rows once, a generator included, and converts each row to GMP integers.
// The rows may still differ in length here; relations_of() checks the shape.
std::vector<std::vector<mpz_class>> matrix_rows(py::handle matrix) {
  PyObject* object = matrix.ptr();
  PyObject* iterator =
      PyUnicode_Check(object) || PyBytes_Check(object) ? nullptr : PyObject_GetIter(object);
  // Null has two causes: a str or bytes, for which no Python error is set, or a failed
  // PyObject_GetIter(). Of the latter only a TypeError is reworded; an exception of another kind
  // raised by the object's own __iter__ goes on unchanged.
  if (iterator == nullptr) {
    if (PyErr_Occurred() && !PyErr_ExceptionMatches(PyExc_TypeError)) throw py::error_already_set();
    PyErr_Clear();
    throw py::type_error(std::string("matrix must be a sequence of rows, not ") +
                         Py_TYPE(object)->tp_name);
  }
  std::vector<std::vector<mpz_class>> rows;
  for (py::handle row : py::reinterpret_steal<py::iterator>(iterator))
    rows.push_back(to_mpz_vector(row, "each row of the matrix"));
  return rows;
}

// The relations of rows * x = rhs over x1, x2, ..., with moduli (0 for an
// equation). A matrix of the wrong shape raises ValueError with the
// systems solver's own message, which says what is wrong with it.
linear::WrittenSystem relations_of(std::vector<std::vector<mpz_class>> rows,
                                   std::vector<mpz_class> rhs, std::vector<mpz_class> moduli) {
  // The first row sets the width that the others must match: rows of lengths 2 and 1 give n = 2
  // and fail at the second. An empty matrix has n = 0 and so no unknowns.
  const std::size_t n = rows.empty() ? 0 : rows[0].size();
  bool shaped = rhs.size() == rows.size() && moduli.size() == rows.size();
  for (const std::vector<mpz_class>& row : rows)
    shaped = shaped && row.size() == n;
  if (!shaped) {
    // Moduli of another length come only from a state not pickled here.
    if (moduli.size() != rows.size()) throw py::value_error("invalid SystemSolution state");
    linear::solve_system(rows, rhs);
  }
  linear::WrittenSystem system;
  for (std::size_t i = 0; i < n; ++i)
    system.variables.push_back("x" + std::to_string(i + 1));
  // The moves empty the arguments, so this comes after the check above, which also guarantees that
  // rhs[k] and moduli[k] exist for every row.
  for (std::size_t k = 0; k < rows.size(); ++k)
    system.relations.push_back({std::move(rows[k]), std::move(rhs[k]), std::move(moduli[k])});
  return system;
}

}  // namespace

System solve_written_system(linear::WrittenSystem system) {
  System s;
  s.variables = system.variables;
  // Copied, not moved: the solver below still needs the whole system, and the relations have to be
  // saved before it is moved away.
  for (const linear::WrittenRelation& r : system.relations) {
    s.rows.push_back(r.coefficients);
    s.rhs.push_back(r.c);
    s.moduli.push_back(r.modulus);
  }
  // Only C++ data is touched in here: solving and writing the JSON text need no Python object.
  // Parsing that text builds a dict, so it waits until the GIL is held again.
  const std::string json = without_gil([&] {
    s.answer = solve_relations(std::move(system));
    return json_of(*s.answer);
  });
  s.values = dict_of(json);
  return s;
}

System solve_system(py::handle matrix, py::handle rhs) {
  std::vector<std::vector<mpz_class>> rows = matrix_rows(matrix);
  std::vector<mpz_class> right = to_mpz_vector(rhs, "rhs");
  // A new mpz_class is 0, so each row starts as an equation: three rows give the moduli 0, 0, 0.
  std::vector<mpz_class> moduli(rows.size());
  return solve_written_system(relations_of(std::move(rows), std::move(right), std::move(moduli)));
}

// The attributes are built from the C++ fields or looked up in the parsed values at each access.
// Nothing is solved again after construction, except when an object is unpickled.
void define_system_solution(py::module_& module) {
  py::class_<System>(module, "SystemSolution", py::is_final(), doc::kSystemSolution)
      .def_property_readonly(
          "variables", [](const System& s) { return to_str_list(s.variables); }, doc::kVariables)
      .def_property_readonly(
          "matrix", [](const System& s) { return to_int_lists(s.rows); }, doc::kMatrix)
      .def_property_readonly(
          "rhs", [](const System& s) { return to_int_list(s.rhs); }, doc::kRhs)
      .def_property_readonly(
          "moduli", [](const System& s) { return to_int_list(s.moduli); }, doc::kModuli)
      .def_property_readonly(
          "solvable", [](const System& s) { return s.values["solvable"]; }, doc::kSolvable)
      .def_property_readonly(
          "rank", [](const System& s) { return s.values["rank"]; }, doc::kRank)
      .def_property_readonly(
          "particular", [](const System& s) { return int_list(s.values, "particular"); },
          doc::kSystemParticular)
      .def_property_readonly(
          "basis", [](const System& s) { return int_lists(s.values, "basis"); }, doc::kSystemBasis)
      .def_property_readonly("certificate", &certificate, doc::kCertificate)
      .def(
          "as_dict", [](const System& s) { return copy_of(s.values); }, doc::kSystemAsDict)
      .def("__repr__", [](const System& s) { return text_of(*s.answer); })
      .def("__eq__", &equals, py::is_operator())
      .def("__hash__", &hash)
      .def(py::pickle(
          [](const System& s) {
            // The state holds the relations and names but not the answer, which unpickling
            // computes anew. The moduli stand last, so the first three entries have the same
            // places in a state of either length.
            return py::make_tuple(to_int_lists(s.rows), to_int_list(s.rhs),
                                  to_str_list(s.variables), to_int_list(s.moduli));
          },
          [](const py::tuple& state) {
            // Three entries: a state pickled before the systems held moduli.
            if (state.size() != 3 && state.size() != 4)
              throw py::value_error("invalid SystemSolution state");
            std::vector<std::vector<mpz_class>> rows = matrix_rows(state[0]);
            // Without a fourth entry every row gets modulus 0, an equation. The count comes from
            // rows, so this has to precede the move of rows below.
            std::vector<mpz_class> moduli = state.size() == 4 ? to_mpz_vector(state[3], "moduli")
                                                              : std::vector<mpz_class>(rows.size());
            linear::WrittenSystem system =
                relations_of(std::move(rows), to_mpz_vector(state[1], "rhs"), std::move(moduli));
            std::vector<std::string> names = to_string_vector(state[2]);
            // relations_of() has named the unknowns x1, x2, ..., one for each column, so its count
            // is the number of names the state must have. Only then do the pickled names replace
            // them.
            if (names.size() != system.variables.size())
              throw py::value_error("invalid SystemSolution state");
            system.variables = std::move(names);
            return solve_written_system(std::move(system));
          }));
}

}  // namespace ldesolve::python
