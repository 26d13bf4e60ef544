// Counting and listing the non-negative or positive solutions of one
// equation, and the Frobenius number, for Python.
#include "python/counting.h"

#include <string>
#include <utility>
#include <vector>

#include "linear/counting.h"
#include "python/docstrings.h"
#include "python/equation.h"
#include "python/integers.h"
#include "python/interrupt.h"
#include "python/written.h"

namespace ldesolve::python {
namespace {

// An equation's coefficients and right side, as the library takes them.
struct Terms {
  // Owned copies as GMP integers, so solving can go on without touching the Python objects they
  // were read from.
  std::vector<mpz_class> coefficients;
  mpz_class c;
};

// (coefficients, c), or one written equation and no c.
Terms terms_of(py::handle coefficients, py::handle c) {
  Terms t;
  // A text counts as an equation only while c is None. If c is given as well, the first argument
  // is read as a sequence of coefficients, whatever its type.
  if (c.is_none() && is_written(coefficients)) {
    linear::WrittenSystem system = written_equation(coefficients);
    // Only the first relation is used, which relies on written_equation() returning a system that
    // has one. The system is a local, so its parts can be moved out.
    t.coefficients = std::move(system.relations[0].coefficients);
    t.c = std::move(system.relations[0].c);
    return t;
  }
  if (c.is_none()) throw py::type_error("the right-hand side c is missing after the coefficients");
  read_equation(coefficients, c, &t.coefficients, &t.c);
  return t;
}

py::int_ count(py::handle coefficients, py::handle c, linear::Domain domain) {
  const Terms e = terms_of(coefficients, c);
  const linear::SolutionCount result = run_interruptible([&](const linear::Progress& progress) {
    return linear::count_solutions(e.coefficients, e.c, domain, progress);
  });
  // Tested before the count is read: an infinite set has no int to return, and the exception
  // carries the reason.
  if (result.infinite()) throw linear::InfinitelyMany(result.infinitude);
  return to_int(result.count);
}

// The solutions one at a time, as tuples of ints, in lexicographic order.
class SolutionIterator {
 public:
  SolutionIterator(const Terms& e, linear::Domain domain)
      : enumerator_(e.coefficients, e.c, domain) {}

  py::tuple next() {
    // A loop in C (list(), sum()) gives Python's signal handlers no other
    // chance to run.
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    // pybind11 turns this into Python's StopIteration, which ends a for loop or list().
    if (!enumerator_.next()) throw py::stop_iteration();
    const std::vector<mpz_class>& x = enumerator_.solution();
    py::tuple solution(x.size());
    // PyTuple_SET_ITEM steals the reference it is given, so release() must give up ownership;
    // otherwise the int would be released twice. The macro also drops no old item, which is fine
    // only because the tuple is new.
    for (std::size_t i = 0; i < x.size(); ++i)
      PyTuple_SET_ITEM(solution.ptr(), static_cast<Py_ssize_t>(i), to_int(x[i]).release().ptr());
    return solution;
  }

 private:
  linear::SolutionEnumerator enumerator_;
};

SolutionIterator solutions(py::handle coefficients, py::handle c, linear::Domain domain) {
  // The temporary Terms lives until the iterator has been constructed, and the conversion errors
  // of terms_of() come from the call itself, not from the first next().
  return SolutionIterator(terms_of(coefficients, c), domain);
}

py::int_ frobenius(py::handle coefficients) {
  // The conversion comes before run_interruptible(), so the computation works on C++ integers
  // alone.
  const std::vector<mpz_class> a = to_mpz_vector(coefficients, "coefficients");
  return to_int(run_interruptible(
      [&](const linear::Progress& progress) { return linear::frobenius_number(a, progress); }));
}

}  // namespace

void define_counting(py::module_& module) {
  using linear::Domain;
  // The base is ValueError, so callers that catch ValueError catch this too. The docstring is set
  // separately, as register_exception() takes none.
  py::register_exception<linear::InfinitelyMany>(module, "InfinitelyMany", PyExc_ValueError);
  module.attr("InfinitelyMany").attr("__doc__") = doc::kInfinitelyMany;
  py::class_<SolutionIterator>(module, "SolutionIterator", py::is_final(), doc::kSolutionIterator)
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &SolutionIterator::next);
  module.def(
      "count_nonnegative",
      [](py::handle a, py::handle c) { return count(a, c, Domain::kNonnegative); },
      py::arg("coefficients"), py::arg("c") = py::none(), doc::kCountNonnegative);
  module.def(
      "count_positive", [](py::handle a, py::handle c) { return count(a, c, Domain::kPositive); },
      py::arg("coefficients"), py::arg("c") = py::none(), doc::kCountPositive);
  module.def(
      "nonnegative_solutions",
      [](py::handle a, py::handle c) { return solutions(a, c, Domain::kNonnegative); },
      py::arg("coefficients"), py::arg("c") = py::none(), doc::kNonnegativeSolutions);
  module.def(
      "positive_solutions",
      [](py::handle a, py::handle c) { return solutions(a, c, Domain::kPositive); },
      py::arg("coefficients"), py::arg("c") = py::none(), doc::kPositiveSolutions);
  module.def("frobenius", &frobenius, py::arg("coefficients"), doc::kFrobenius);
}

}  // namespace ldesolve::python
