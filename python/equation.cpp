// ldesolve.solve(coefficients, c) and ldesolve.Solution.
#include "python/equation.h"

#include <string>
#include <utility>

#include "python/answer_text.h"
#include "python/docstrings.h"
#include "python/integers.h"

namespace ldesolve_python {
namespace {

// Releasing and taking back the GIL costs about a fifth of solving a small
// equation, so equations up to this many bits of limbs in all keep it
// (16 limbs of 64 bits, 32 of 32).
constexpr std::size_t kSmallBits = 1024;

bool is_small(const Equation& e) {
  std::size_t limbs = mpz_size(e.c.get_mpz_t());
  for (const mpz_class& a : e.coefficients)
    limbs += mpz_size(a.get_mpz_t());
  return limbs <= kSmallBits / GMP_NUMB_BITS;
}

py::object variables(const Equation& e) {
  if (e.variables.empty()) return py::none();
  return to_str_list(e.variables);
}

py::dict as_dict(const Equation& e) {
  py::dict d;
  if (!e.variables.empty()) {
    py::dict equation;
    equation["coefficients"] = to_int_list(e.coefficients);
    equation["c"] = to_int(e.c);
    py::list equations;
    equations.append(equation);
    d["variables"] = to_str_list(e.variables);
    d["equations"] = equations;
    d["rank"] = py::int_(e.system.rank);
    if (!e.solution.solvable) d["certificate"] = to_fraction_list(e.system.certificate);
  }
  d["coefficients"] = to_int_list(e.coefficients);
  d["c"] = to_int(e.c);
  d["solvable"] = py::bool_(e.solution.solvable);
  d["gcd"] = to_int(e.solution.gcd);
  d["particular"] = to_int_list(e.solution.particular);
  d["basis"] = to_int_lists(e.solution.basis);
  return d;
}

py::object equals(const Equation& e, py::handle other) {
  if (!py::isinstance<Equation>(other))
    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
  const auto& o = other.cast<const Equation&>();
  return py::bool_(e.variables == o.variables && e.coefficients == o.coefficients && e.c == o.c);
}

}  // namespace

void read_equation(py::handle coefficients, py::handle c, std::vector<mpz_class>* a,
                   mpz_class* rhs) {
  *a = to_mpz_vector(coefficients, "coefficients");
  to_mpz(c, rhs);
  if (a->empty()) throw py::value_error("missing operand after '" + rhs->get_str() + "'");
}

Equation solve_equation(py::handle coefficients, py::handle c) {
  Equation e;
  read_equation(coefficients, c, &e.coefficients, &e.c);
  if (is_small(e)) {
    solver::solve_linear(e.coefficients, e.c, &e.solution);
  } else {
    const py::gil_scoped_release release;
    solver::solve_linear(e.coefficients, e.c, &e.solution);
  }
  return e;
}

Equation solve_written_equation(std::vector<std::string> variables,
                                std::vector<mpz_class> coefficients, mpz_class c) {
  Equation e;
  e.variables = std::move(variables);
  e.coefficients = std::move(coefficients);
  e.c = std::move(c);
  const py::gil_scoped_release release;
  solver::solve_linear(e.coefficients, e.c, &e.solution);
  e.system = solver::solve_system({e.coefficients}, {e.c});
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
          "solvable", [](const Equation& e) { return e.solution.solvable; }, doc::kSolvable)
      .def_property_readonly(
          "gcd", [](const Equation& e) { return to_int(e.solution.gcd); }, doc::kGcd)
      .def_property_readonly(
          "particular", [](const Equation& e) { return to_int_list(e.solution.particular); },
          doc::kParticular)
      .def_property_readonly(
          "basis", [](const Equation& e) { return to_int_lists(e.solution.basis); }, doc::kBasis)
      .def("as_dict", &as_dict, doc::kAsDict)
      .def("__repr__",
           [](const Equation& e) {
             return equation_text(e.variables, e.coefficients, e.c, e.solution);
           })
      .def("__eq__", &equals, py::is_operator())
      .def("__hash__",
           [](const Equation& e) {
             return py::hash(py::make_tuple(py::tuple(to_str_list(e.variables)),
                                            py::tuple(to_int_list(e.coefficients)), to_int(e.c)));
           })
      // Solving is exact and deterministic, so the equation is the whole
      // state.
      .def(py::pickle(
          [](const Equation& e) {
            return py::make_tuple(to_int_list(e.coefficients), to_int(e.c),
                                  to_str_list(e.variables));
          },
          [](const py::tuple& state) {
            if (state.size() != 3) throw py::value_error("invalid Solution state");
            std::vector<std::string> variables = to_string_vector(state[2]);
            if (variables.empty()) return solve_equation(state[0], state[1]);
            mpz_class c;
            to_mpz(state[1], &c);
            return solve_written_equation(std::move(variables),
                                          to_mpz_vector(state[0], "coefficients"), std::move(c));
          }));
}

}  // namespace ldesolve_python
