// ldesolve.solve_congruence(), solve_congruences() and ldesolve.Congruence.
#include "python/congruence.h"

#include <utility>

#include "python/docstrings.h"
#include "python/integers.h"

namespace ldesolve_python {
namespace {

using Kind = solver::CongruenceObstacle::Kind;

// "x ≡ 23 (mod 105)", or why there is no solution: "no solution: gcd(6,
// 10) = 2 does not divide 5", "no solution: 4 and 6 share 2 while 1 and 2
// differ mod 2".
std::string congruence_text(const CongruenceSystem& s) {
  const solver::CongruenceObstacle& why = s.why;
  if (s.solution.solvable) {
    return s.variable + " \u2261 " + s.solution.residue.get_str() + " (mod " +
           s.solution.modulus.get_str() + ")";
  }
  // The index in the obstacle refers to s.congruences, so the vector must keep the order in which
  // it was solved.
  if (why.kind == Kind::kNotDivisible) {
    const solver::LinearCongruence& bad = s.congruences[why.index];
    // The modulus may have been given as negative, and the gcd is stated for its magnitude.
    // Wrapping abs() in mpz_class turns GMP's expression object into a number that has get_str().
    return "no solution: gcd(" + bad.a.get_str() + ", " + mpz_class(abs(bad.m)).get_str() +
           ") = " + why.gcd.get_str() + " does not divide " + bad.c.get_str();
  }
  // Two congruences can hold together exactly when their residues agree modulo the gcd of their
  // moduli, so naming that gcd and both residues is a complete proof.
  return "no solution: " + why.modulus.get_str() + " and " + why.other_modulus.get_str() +
         " share " + why.gcd.get_str() + " while " + why.residue.get_str() + " and " +
         why.other_residue.get_str() + " differ mod " + why.gcd.get_str();
}

// Each congruence takes the shape of an equation with a single coefficient, plus its modulus. The
// numbers are those entered, so a negative modulus keeps its sign here.
py::list congruence_dicts(const CongruenceSystem& s) {
  py::list list;
  for (const solver::LinearCongruence& k : s.congruences) {
    py::dict d;
    py::list coefficients;
    coefficients.append(to_int(k.a));
    d["coefficients"] = coefficients;
    d["c"] = to_int(k.c);
    d["modulus"] = to_int(k.m);
    list.append(std::move(d));
  }
  return list;
}

py::dict as_dict(const CongruenceSystem& s) {
  py::dict d;
  py::list variables;
  variables.append(py::str(s.variable));
  d["variables"] = variables;
  d["equations"] = congruence_dicts(s);
  d["solvable"] = py::bool_(s.solution.solvable);
  // Without a solution the two keys are absent, so a reader of the dict should look at "solvable"
  // first.
  if (s.solution.solvable) {
    d["residue"] = to_int(s.solution.residue);
    d["modulus"] = to_int(s.solution.modulus);
  }
  return d;
}

// The order (a, c, m) is the one congruence_of reads back, which pickling relies on; hashing uses
// the same tuples.
py::list triples(const CongruenceSystem& s) {
  py::list list;
  for (const solver::LinearCongruence& k : s.congruences)
    list.append(py::make_tuple(to_int(k.a), to_int(k.c), to_int(k.m)));
  return list;
}

// Compares the problems, not their solution sets: x ≡ 1 (mod 2) and x ≡ 3 (mod 2) have the same
// solutions but are unequal, and the order of the congruences counts too.
py::object equals(const CongruenceSystem& s, py::handle other) {
  // NotImplemented lets Python try the other operand's comparison before it falls back to
  // identity. It is borrowed here, so the wrapper takes a reference of its own.
  if (!py::isinstance<CongruenceSystem>(other))
    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
  const auto& o = other.cast<const CongruenceSystem&>();
  if (s.variable != o.variable || s.congruences.size() != o.congruences.size())
    return py::bool_(false);
  for (std::size_t i = 0; i < s.congruences.size(); ++i) {
    const solver::LinearCongruence& a = s.congruences[i];
    const solver::LinearCongruence& b = o.congruences[i];
    if (a.a != b.a || a.c != b.c || a.m != b.m) return py::bool_(false);
  }
  return py::bool_(true);
}

solver::LinearCongruence congruence_of(py::handle item) {
  const std::vector<mpz_class> values = to_mpz_vector(item, "each congruence");
  // The short form has no coefficient, so a is 1; in both forms the modulus comes last.
  if (values.size() == 2) return {1, values[0], values[1]};
  if (values.size() == 3) return {values[0], values[1], values[2]};
  throw py::value_error(
      "a congruence is (c, m) for x \u2261 c (mod m) or (a, c, m) for a*x \u2261 c (mod m), not " +
      std::to_string(values.size()) + " integers");
}

CongruenceSystem solve_one(py::handle a, py::handle c, py::handle m) {
  solver::LinearCongruence k;
  to_mpz(a, &k.a);
  to_mpz(c, &k.c);
  to_mpz(m, &k.m);
  return solve_congruence_system("x", {std::move(k)});
}

// Accepts any iterable, a generator included, and reads it to the end before solving. An empty one
// passes an empty list on to the solver.
CongruenceSystem solve_many(py::handle congruences) {
  PyObject* object = congruences.ptr();
  // Strings and bytes are iterable too, but their items are characters or small integers, so they
  // are turned away here and get the message about the whole argument.
  PyObject* iterator =
      PyUnicode_Check(object) || PyBytes_Check(object) ? nullptr : PyObject_GetIter(object);
  if (iterator == nullptr) {
    // An error other than TypeError, raised by the object's own __iter__, reaches the caller
    // unchanged. A TypeError is cleared and replaced by the clearer message; for a string there is
    // nothing to clear.
    if (PyErr_Occurred() && !PyErr_ExceptionMatches(PyExc_TypeError)) throw py::error_already_set();
    PyErr_Clear();
    throw py::type_error(
        std::string("congruences must be a sequence of (c, m) or (a, c, m), not ") +
        Py_TYPE(object)->tp_name);
  }
  std::vector<solver::LinearCongruence> list;
  // PyObject_GetIter returned a new reference; stealing it makes the loop release the iterator
  // even when congruence_of throws.
  for (py::handle item : py::reinterpret_steal<py::iterator>(iterator))
    list.push_back(congruence_of(item));
  return solve_congruence_system("x", std::move(list));
}

}  // namespace

CongruenceSystem solve_congruence_system(std::string variable,
                                         std::vector<solver::LinearCongruence> congruences) {
  CongruenceSystem s;
  s.variable = std::move(variable);
  s.congruences = std::move(congruences);
  // From here to the return only C++ values may be touched, so the Python arguments have to be
  // converted before the call. The guard takes the GIL back when the function is left, also by an
  // exception.
  const py::gil_scoped_release release;
  s.solution = solver::solve_congruences(s.congruences, &s.why);
  return s;
}

// Registers the class with its functions. The hash leaves out the variable's name, which equality
// does compare; equal objects still hash alike, as Python requires, and those differing only in
// name merely collide.
void define_congruence(py::module_& module) {
  py::class_<CongruenceSystem>(module, "Congruence", py::is_final(), doc::kCongruence)
      .def_property_readonly(
          "variable", [](const CongruenceSystem& s) { return s.variable; }, doc::kVariable)
      .def_property_readonly("congruences", &triples, doc::kCongruences)
      .def_property_readonly(
          "solvable", [](const CongruenceSystem& s) { return s.solution.solvable; },
          doc::kCongruenceSolvable)
      .def_property_readonly(
          "residue", [](const CongruenceSystem& s) { return to_int(s.solution.residue); },
          doc::kResidue)
      .def_property_readonly(
          "modulus", [](const CongruenceSystem& s) { return to_int(s.solution.modulus); },
          doc::kModulus)
      .def("as_dict", &as_dict, doc::kCongruenceAsDict)
      .def("__repr__", &congruence_text)
      .def("__eq__", &equals, py::is_operator())
      .def("__hash__", [](const CongruenceSystem& s) { return py::hash(py::tuple(triples(s))); })
      .def(py::pickle(
          [](const CongruenceSystem& s) { return py::make_tuple(s.variable, triples(s)); },
          [](const py::tuple& state) {
            if (state.size() != 2) throw py::value_error("invalid Congruence state");
            // The pickle holds the problem without its solution, so loading solves it again.
            // solve_many names the unknown "x", which is why the saved name is put back
            // afterwards.
            CongruenceSystem s = solve_many(state[1]);
            s.variable = state[0].cast<std::string>();
            return s;
          }));
  module.def("solve_congruence", &solve_one, py::arg("a"), py::arg("c"), py::arg("m"),
             doc::kSolveCongruence);
  module.def("solve_congruences", &solve_many, py::arg("congruences"), doc::kSolveCongruences);
}

}  // namespace ldesolve_python
