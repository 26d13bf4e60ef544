// ldesolve.solve(coefficients, c) and ldesolve.Solution.
#include "python/equation.h"

#include <string>
#include <utility>

#include "python/docstrings.h"
#include "python/integers.h"
#include "python/interrupt.h"

namespace ldesolve::python {
namespace {

// Releasing and taking back the GIL costs about a fifth of solving a small
// equation, so equations up to this many bits of limbs in all keep it
// (16 limbs of 64 bits, 32 of 32).
constexpr std::size_t kSmallBits = 1024;

bool is_small(const Equation& e) {
  // A limb is one machine word of a GMP integer, and zero has none. 172x + 20y = 1000 counts three
  // limbs, far below the 16 allowed with 64-bit limbs, so it is solved with the GIL held.
  std::size_t limbs = mpz_size(e.c.get_mpz_t());
  for (const mpz_class& a : e.coefficients)
    limbs += mpz_size(a.get_mpz_t());
  return limbs <= kSmallBits / GMP_NUMB_BITS;
}

py::object variables(const Equation& e) {
  if (e.variables.empty()) return py::none();
  return to_str_list(e.variables);
}

py::object equals(const Equation& e, py::handle other) {
  // NotImplemented lets Python try the other operand and then fall back to identity, so comparing
  // with an unrelated object gives False and no error. It is a shared object, hence the borrowed
  // reference.
  if (!py::isinstance<Equation>(other))
    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
  const auto& o = other.cast<const Equation&>();
  // The names take part: 2a + 3b = 40 differs from solve([2, 3], 40), whose list of names is
  // empty.
  return py::bool_(e.variables == o.variables && e.coefficients == o.coefficients && e.c == o.c);
}

linear::WrittenSystem one_relation(std::vector<std::string> variables,
                                   std::vector<mpz_class> coefficients, mpz_class c) {
  linear::WrittenSystem system;
  system.variables = std::move(variables);
  system.relations.push_back({std::move(coefficients), std::move(c), 0});
  return system;
}

}  // namespace

void read_equation(py::handle coefficients, py::handle c, std::vector<mpz_class>* a,
                   mpz_class* rhs) {
  *a = to_mpz_vector(coefficients, "coefficients");
  // c is read before the check for no coefficients because the message quotes it: solve([], 7)
  // reports "missing operand after '7'".
  to_mpz(c, rhs);
  if (a->empty()) throw py::value_error("missing operand after '" + rhs->get_str() + "'");
}

Equation solve_equation(py::handle coefficients, py::handle c) {
  Equation e;
  read_equation(coefficients, c, &e.coefficients, &e.c);
  if (is_small(e)) {
    e.answer = solve_coefficients(e.coefficients, e.c);
    e.answer->read(&e.values);
  } else {
    // The operands were converted above, so the block handles only C++ values. Anything that
    // touches a Python object must stay outside it.
    without_gil([&] {
      e.answer = solve_coefficients(e.coefficients, e.c);
      e.answer->read(&e.values);
    });
  }
  return e;
}

Equation solve_written_equation(linear::WrittenSystem system) {
  Equation e;
  // These copies must be taken before the system is moved into solve_relations() below; afterwards
  // its contents can't be relied on.
  e.variables = system.variables;
  e.coefficients = system.relations[0].coefficients;
  e.c = system.relations[0].c;
  without_gil([&] {
    e.answer = solve_relations(std::move(system));
    e.answer->read(&e.values);
  });
  return e;
}

void define_solution(py::module_& module) {
  py::class_<Equation>(module, "Solution", py::is_final(), doc::kSolution)
      .def_property_readonly("variables", &variables, doc::kEquationVariables)
      .def_property_readonly(
          "coefficients", [](const Equation& e) { return to_int_list(e.coefficients); },
          doc::kCoefficients)
      .def_property_readonly(
          "c", [](const Equation& e) { return to_int(e.c); }, doc::kC)
      .def_property_readonly(
          "solvable", [](const Equation& e) { return e.values.solvable; }, doc::kSolvable)
      .def_property_readonly(
          "gcd", [](const Equation& e) { return to_int(e.values.gcd); }, doc::kGcd)
      .def_property_readonly(
          "particular", [](const Equation& e) { return to_int_list(e.values.particular); },
          doc::kParticular)
      .def_property_readonly(
          "basis", [](const Equation& e) { return to_int_lists(e.values.basis); }, doc::kBasis)
      .def(
          "as_dict", [](const Equation& e) { return dict_of(json_of(*e.answer)); }, doc::kAsDict)
      .def("__repr__", [](const Equation& e) { return text_of(*e.answer); })
      .def("__eq__", &equals, py::is_operator())
      .def("__hash__",
           [](const Equation& e) {
             // Hashes the same three fields that equals() compares, so equal solutions have equal
             // hashes. The lists become tuples because Python lists are not hashable.
             return py::hash(py::make_tuple(py::tuple(to_str_list(e.variables)),
                                            py::tuple(to_int_list(e.coefficients)), to_int(e.c)));
           })
      // Solving is exact and deterministic, so the equation is the whole
      // state.
      .def(py::pickle(
          [](const Equation& e) {
            // The order (coefficients, c, variables) is what the function below reads back by
            // index, so both must change together.
            return py::make_tuple(to_int_list(e.coefficients), to_int(e.c),
                                  to_str_list(e.variables));
          },
          [](const py::tuple& state) {
            if (state.size() != 3) throw py::value_error("invalid Solution state");
            std::vector<std::string> variables = to_string_vector(state[2]);
            // No names means the equation came as coefficients and c, and it is solved again that
            // way. Otherwise it is rebuilt as a written system of one relation, so that the
            // restored object keeps its names and the written form of its answer.
            if (variables.empty()) return solve_equation(state[0], state[1]);
            mpz_class c;
            to_mpz(state[1], &c);
            return solve_written_equation(one_relation(
                std::move(variables), to_mpz_vector(state[0], "coefficients"), std::move(c)));
          }));
}

}  // namespace ldesolve::python
