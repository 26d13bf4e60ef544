// Reading written equations and congruences, and choosing their solver.
#include "python/written.h"

#include <string>
#include <utility>
#include <vector>

#include "linear/written.h"
#include "python/congruence.h"
#include "python/equation.h"
#include "python/system.h"

namespace ldesolve_python {
namespace {

solver::WrittenParse parse(py::handle texts) {
  if (PyUnicode_Check(texts.ptr())) return solver::parse_written(texts.cast<std::string>());
  std::vector<std::string> list;
  // is_written() has looked at the first item alone, so the rest are checked here: ["x = 1", 2]
  // raises a TypeError that names int.
  for (py::handle text : texts) {
    if (!PyUnicode_Check(text.ptr()))
      throw py::type_error(std::string("written equations must all be str, not ") +
                           Py_TYPE(text.ptr())->tp_name);
    list.push_back(text.cast<std::string>());
  }
  return solver::parse_written_texts(list);
}

py::object one_equation(solver::WrittenSystem system) {
  // A reference into system, which owns the data until the call below moves it out.
  solver::WrittenRelation& relation = system.relations[0];
  return py::cast(solve_written_equation(std::move(system.variables),
                                         std::move(relation.coefficients), std::move(relation.c)));
}

py::object equations(solver::WrittenSystem system) {
  std::vector<std::vector<mpz_class>> rows;
  std::vector<mpz_class> rhs;
  for (solver::WrittenRelation& relation : system.relations) {
    rows.push_back(std::move(relation.coefficients));
    rhs.push_back(std::move(relation.c));
  }
  System s = solve_rows(std::move(rows), std::move(rhs));
  // Replaces the x1, x2, ... that solve_rows() made up with the names in the texts.
  s.variables = std::move(system.variables);
  return py::cast(std::move(s));
}

// Takes only the first name and each relation's first coefficient, so there must be exactly one
// unknown, as solve_written() ensures.
py::object congruences(solver::WrittenSystem system) {
  std::vector<solver::LinearCongruence> list;
  for (solver::WrittenRelation& relation : system.relations)
    list.push_back(
        {std::move(relation.coefficients[0]), std::move(relation.c), std::move(relation.modulus)});
  return py::cast(solve_congruence_system(std::move(system.variables[0]), std::move(list)));
}

}  // namespace

bool is_written(py::handle argument) {
  PyObject* object = argument.ptr();
  if (PyUnicode_Check(object)) return true;
  // Other iterables, such as a generator, count as coefficients and are not consumed here. So does
  // an empty list, which has no first item to look at.
  if (!PyList_Check(object) && !PyTuple_Check(object)) return false;
  return PySequence_Fast_GET_SIZE(object) > 0 &&
         PyUnicode_Check(PySequence_Fast_GET_ITEM(object, 0));
}

py::object solve_written(py::handle texts) {
  solver::WrittenParse parsed = parse(texts);
  if (!parsed.ok) throw py::value_error(parsed.error.message);
  solver::WrittenSystem& system = parsed.system;
  std::size_t congruence_count = 0;
  // A modulus of 0 marks an equation, any other a congruence.
  for (const solver::WrittenRelation& relation : system.relations)
    if (relation.modulus != 0) ++congruence_count;
  if (congruence_count == 0) {
    if (system.relations.size() == 1) return one_equation(std::move(system));
    return equations(std::move(system));
  }
  // An equation beside a congruence gives a count of 1 out of 2 and falls through to the error, as
  // does a single congruence in x and y.
  if (congruence_count == system.relations.size() && system.variables.size() == 1)
    return congruences(std::move(system));
  throw py::value_error("congruences are solved in one unknown, and not together with equations");
}

}  // namespace ldesolve_python
