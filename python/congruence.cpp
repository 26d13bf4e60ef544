// ldesolve.solve_congruence(), solve_congruences() and ldesolve.Congruence.
#include "python/congruence.h"

#include <utility>

#include "python/docstrings.h"
#include "python/integers.h"
#include "python/interrupt.h"

namespace ldesolve::python {
namespace {

// Each entry has three members even if it was given as a pair, with a = 1, and m keeps the sign it
// was given with. The attribute, the hash and the pickled state all use this form.
py::list triples(const CongruenceSystem& s) {
  py::list list;
  for (const linear::LinearCongruence& k : s.congruences)
    list.append(py::make_tuple(to_int(k.a), to_int(k.c), to_int(k.m)));
  return list;
}

// Compares the congruences as given, in order, not their solutions: (3, 5) and (8, 5) describe the
// same x but are unequal. The hash covers the triples without the variable, which still gives
// equal objects equal hashes. Any change here must keep that true.
py::object equals(const CongruenceSystem& s, py::handle other) {
  if (!py::isinstance<CongruenceSystem>(other))
    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
  const auto& o = other.cast<const CongruenceSystem&>();
  // Equal sizes are settled first, so the loop can index both lists with one i.
  if (s.variable != o.variable || s.congruences.size() != o.congruences.size())
    return py::bool_(false);
  for (std::size_t i = 0; i < s.congruences.size(); ++i) {
    const linear::LinearCongruence& a = s.congruences[i];
    const linear::LinearCongruence& b = o.congruences[i];
    if (a.a != b.a || a.c != b.c || a.m != b.m) return py::bool_(false);
  }
  return py::bool_(true);
}

linear::LinearCongruence congruence_of(py::handle item) {
  const std::vector<mpz_class> values = to_mpz_vector(item, "each congruence");
  if (values.size() == 2) return {1, values[0], values[1]};
  if (values.size() == 3) return {values[0], values[1], values[2]};
  throw py::value_error(
      "a congruence is (c, m) for x \u2261 c (mod m) or (a, c, m) for a*x \u2261 c (mod m), not " +
      std::to_string(values.size()) + " integers");
}

CongruenceSystem solve_one(py::handle a, py::handle c, py::handle m) {
  linear::LinearCongruence k;
  to_mpz(a, &k.a);
  to_mpz(c, &k.c);
  to_mpz(m, &k.m);
  return solve_congruence_system("x", {std::move(k)});
}

// Also rebuilds unpickled objects, which is why it takes the variable's name.
CongruenceSystem solve_many(py::handle congruences, std::string variable = "x") {
  PyObject* object = congruences.ptr();
  // str and bytes are iterable but are no list of congruences, so they skip PyObject_GetIter and
  // arrive below as nullptr with no Python error set.
  PyObject* iterator =
      PyUnicode_Check(object) || PyBytes_Check(object) ? nullptr : PyObject_GetIter(object);
  if (iterator == nullptr) {
    // Only a TypeError, meaning not iterable, is replaced by the message below; another exception
    // raised by the object's own __iter__ passes through unchanged.
    if (PyErr_Occurred() && !PyErr_ExceptionMatches(PyExc_TypeError)) throw py::error_already_set();
    // The pending error must be cleared before a new one is thrown in its place.
    PyErr_Clear();
    throw py::type_error(
        std::string("congruences must be a sequence of (c, m) or (a, c, m), not ") +
        Py_TYPE(object)->tp_name);
  }
  std::vector<linear::LinearCongruence> list;
  // PyObject_GetIter returned a new reference, which the stolen iterator now owns and releases,
  // also when congruence_of() throws.
  for (py::handle item : py::reinterpret_steal<py::iterator>(iterator))
    list.push_back(congruence_of(item));
  return solve_congruence_system(std::move(variable), std::move(list));
}

// The class's value where there is no solution: 0.
py::object answer_value(const CongruenceSystem& s, const char* key) {
  if (!s.values.contains(key)) return py::int_(0);
  return s.values[key];
}

}  // namespace

// Keeps the congruences as given for display, comparison and pickling, and solves a separate
// written system made from them. Must be called with the GIL held, since it releases it and then
// builds a dict.
CongruenceSystem solve_congruence_system(std::string variable,
                                         std::vector<linear::LinearCongruence> congruences) {
  CongruenceSystem s;
  s.variable = std::move(variable);
  s.congruences = std::move(congruences);
  linear::WrittenSystem system;
  // Read from s, since the parameter has been moved from by now.
  system.variables = {s.variable};
  for (const linear::LinearCongruence& k : s.congruences) {
    // A modulus of 0: the congruence solver's own message.
    if (k.m == 0) linear::solve_congruences(s.congruences);
    // Written, a congruence's modulus is positive.
    system.relations.push_back({{k.a}, k.c, abs(k.m)});
  }
  // Solving and writing the JSON touch only C++ objects and so run without the GIL; dict_of()
  // makes Python objects and has to wait until it is held again.
  const std::string json = without_gil([&] {
    s.answer = solve_relations(std::move(system));
    return json_of(*s.answer);
  });
  s.values = dict_of(json);
  return s;
}

void define_congruence(py::module_& module) {
  // The number attributes come from values, but repr() writes its text from the kept answer, so
  // both members must be set.
  py::class_<CongruenceSystem>(module, "Congruence", py::is_final(), doc::kCongruence)
      .def_property_readonly(
          "variable", [](const CongruenceSystem& s) { return s.variable; }, doc::kVariable)
      .def_property_readonly("congruences", &triples, doc::kCongruences)
      .def_property_readonly(
          "solvable", [](const CongruenceSystem& s) { return s.values["solvable"]; },
          doc::kCongruenceSolvable)
      .def_property_readonly(
          "residue", [](const CongruenceSystem& s) { return answer_value(s, "residue"); },
          doc::kResidue)
      .def_property_readonly(
          "modulus", [](const CongruenceSystem& s) { return answer_value(s, "modulus"); },
          doc::kModulus)
      .def(
          "as_dict", [](const CongruenceSystem& s) { return copy_of(s.values); },
          doc::kCongruenceAsDict)
      .def("__repr__", [](const CongruenceSystem& s) { return text_of(*s.answer); })
      .def("__eq__", &equals, py::is_operator())
      .def("__hash__", [](const CongruenceSystem& s) { return py::hash(py::tuple(triples(s))); })
      .def(py::pickle(
          [](const CongruenceSystem& s) { return py::make_tuple(s.variable, triples(s)); },
          [](const py::tuple& state) {
            if (state.size() != 2) throw py::value_error("invalid Congruence state");
            // The state holds only the name and the triples, so unpickling solves the system
            // again.
            return solve_many(state[1], state[0].cast<std::string>());
          }));
  module.def("solve_congruence", &solve_one, py::arg("a"), py::arg("c"), py::arg("m"),
             doc::kSolveCongruence);
  // The lambda lets solve_many's default name "x" apply, as a bare function pointer would lose the
  // default argument.
  module.def(
      "solve_congruences", [](py::handle congruences) { return solve_many(congruences); },
      py::arg("congruences"), doc::kSolveCongruences);
}

}  // namespace ldesolve::python
