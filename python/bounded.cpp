// The bounded problems of the module: the relations read as the command
// line reads its operands, each question answered by answer/bounded_text.h
// into text and JSON, and the attributes read from that JSON.
#include "python/bounded.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "answer/bounded_text.h"
#include "answer/output.h"
#include "linear/bounded.h"
#include "linear/bounded_written.h"
#include "linear/written.h"
#include "python/answers.h"
#include "python/docstrings.h"
#include "python/interrupt.h"

namespace ldesolve::python {
namespace {

using answer::BoundedQuestion;

// One question asked of one problem: what write_bounded() needs, and the
// JSON object it wrote, parsed.
struct Bounded {
  // Held by pointer, so the copy that solve() makes for its count refers to the same problem; only
  // the question differs between the two.
  std::shared_ptr<linear::WrittenBounded> problem;
  BoundedQuestion question;
  // Filled last, by solve(), and read by the attributes. Which keys it has depends on the question
  // and its answer, so a reader checks for a key or relies on one that is always asked for.
  py::dict values;
};

// A str is itself iterable, so it is tested first: otherwise "x + y = 3" would be taken as nine
// relations of one character each.
std::vector<std::string> texts_of(py::handle relations) {
  std::vector<std::string> texts;
  if (PyUnicode_Check(relations.ptr())) {
    texts.push_back(relations.cast<std::string>());
    return texts;
  }
  for (py::handle text : relations) {
    if (!PyUnicode_Check(text.ptr()))
      throw py::type_error(std::string("relations must all be str, not ") +
                           Py_TYPE(text.ptr())->tp_name);
    texts.push_back(text.cast<std::string>());
  }
  return texts;
}

// The names match exactly, case included; any other name is a ValueError that quotes it.
BoundedQuestion::Kind kind_of(const std::string& name) {
  if (name == "summary") return BoundedQuestion::kSummary;
  if (name == "count") return BoundedQuestion::kCount;
  if (name == "list") return BoundedQuestion::kList;
  if (name == "first") return BoundedQuestion::kFirst;
  if (name == "min") return BoundedQuestion::kMinimum;
  if (name == "max") return BoundedQuestion::kMaximum;
  throw py::value_error(
      "question must be one of 'summary', 'count', 'list', 'first', 'min' "
      "and 'max', not '" +
      name + "'");
}

// Solves the question anew at each call and keeps nothing in b, so the JSON and the text of one
// answer are two separate runs. The work is done without the GIL, so nothing inside the lambda may
// touch b.values or another Python object.
std::string written(const Bounded& b, bool json) {
  return without_gil([&] {
    std::string text;
    {
      // The sink writes into text, so it is flushed and destroyed in this inner scope before text
      // is returned.
      const auto out = std::make_unique<answer::Output>(&text);
      linear::BoundedProblem solver(b.problem->system);
      answer::write_bounded(*out, json, *b.problem, solver, b.question);
      out->flush();
    }
    return text;
  });
}

// Builds the problem, checks the question, its objective and its limit against each other, and
// only then solves. A bad argument is thus reported as a Python exception before the requested
// answer is computed.
Bounded solve(py::handle relations, const std::string& question, py::handle objective,
              bool nonnegative, bool positive, py::handle limit) {
  const std::vector<std::string> texts = texts_of(relations);
  const linear::WrittenParse parse = linear::parse_written_inequalities(texts);
  if (!parse.ok) throw py::value_error(parse.error.message);
  // Only the first relation is quoted, and with an empty list there is none to index, so the
  // quotes stay empty.
  if (parse.system.variables.empty())
    throw py::value_error("no unknown to solve for in '" + (texts.empty() ? "" : texts[0]) + "'");
  const std::size_t n = parse.system.variables.size();
  std::vector<linear::UnknownBound> lower;
  // One lower bound per unknown: 0 for nonnegative, 1 for positive. With both flags set the
  // stricter 1 holds, and with neither the vector stays empty and adds no bounds.
  if (nonnegative || positive) lower.assign(n, linear::UnknownBound{true, positive ? 1 : 0});
  Bounded b;
  b.problem = std::make_shared<linear::WrittenBounded>(
      linear::bounded_from_written(parse.system, lower, {}));
  b.question.kind = kind_of(question);
  const bool optimum =
      b.question.kind == BoundedQuestion::kMinimum || b.question.kind == BoundedQuestion::kMaximum;
  // True when exactly one of the two is missing: 'min' without an objective, or 'count' with one.
  // The message then tells which case it is.
  if (optimum != !objective.is_none())
    throw py::type_error(optimum ? "'min' and 'max' need an objective"
                                 : "an objective goes only with 'min' and 'max'");
  if (optimum) {
    linear::WrittenError error;
    const std::string text = objective.cast<std::string>();
    // The objective is read against the unknowns found in the relations, so the relations have to
    // be parsed first.
    if (!linear::parse_objective(text, parse.system.variables, &b.question.objective, &error))
      throw py::value_error(error.message);
  }
  if (!limit.is_none()) {
    // An int too large for long long fails in this cast, before the comparisons below.
    const long long most = limit.cast<long long>();
    // In question.limit 0 stands for no limit, so a caller's 0 is refused here instead of silently
    // meaning a full listing.
    if (most < 1) throw py::value_error("limit must be at least 1");
    // Beyond what memory holds, a limit is none.
    b.question.limit =
        static_cast<unsigned long long>(most) > SIZE_MAX ? 0 : static_cast<std::size_t>(most);
  }
  // Reached without a limit and also with one that was turned into 0 above, so both get the check
  // for an endless listing.
  if (b.question.kind == BoundedQuestion::kList && b.question.limit == 0) {
    // An infinite listing would never end: it needs a limit.
    Bounded count = b;
    // Only the copy asks for the count; b keeps its own kind for the real run below.
    count.question.kind = BoundedQuestion::kCount;
    // This solves the problem once more than other questions do, the price of knowing beforehand
    // whether the listing ends.
    const py::dict counted = dict_of(written(count, true));
    // A reason alone does not refuse the listing; the count must also be "infinite". The count
    // goes through str() because it may be an int: 6 becomes "6" and does not match.
    if (counted.contains("reason") &&
        counted["count"].cast<py::str>().cast<std::string>() == "infinite")
      throw py::value_error(counted["reason"].cast<std::string>() + "; give a limit");
  }
  b.values = dict_of(written(b, true));
  return b;
}

// None stands for a key that the answer lacks. A list is copied so that the caller cannot change
// the stored values, but the copy is one level deep: lists inside it would still be shared.
py::object value(const Bounded& b, const char* key) {
  if (!b.values.contains(key)) return py::none();
  py::object v = b.values[key];
  if (py::isinstance<py::list>(v)) return copy_list(v);
  return v;
}

// Runs the solver again for the text form, so each repr() costs a full solve.
std::string text(const Bounded& b) {
  std::string t = written(b, false);
  while (!t.empty() && t.back() == '\n')
    t.pop_back();
  return t;
}

void define_answer(py::module_& module) {
  // No constructor is defined, so Python code gets instances only from the functions below, and
  // cannot subclass the type.
  py::class_<Bounded>(module, "BoundedAnswer", py::is_final(), doc::kBoundedAnswer)
      .def_property_readonly(
          "variables", [](const Bounded& b) { return value(b, "variables"); }, doc::kVariables)
      .def_property_readonly(
          "solvable", [](const Bounded& b) { return b.values["solvable"]; }, doc::kBoundedSolvable)
      .def_property_readonly(
          "count",
          [](const Bounded& b) -> py::object {
            // dict_of() has already turned digits into an int, so a count that is still a str is a
            // word. It gives None here and True from infinite; a count of 6 gives 6 and False.
            const py::object c = value(b, "count");
            return py::isinstance<py::int_>(c) ? c : py::none();
          },
          doc::kBoundedCount)
      .def_property_readonly(
          "infinite",
          [](const Bounded& b) {
            return b.values.contains("count") && py::isinstance<py::str>(b.values["count"]);
          },
          doc::kBoundedInfinite)
      .def_property_readonly(
          "first", [](const Bounded& b) { return value(b, "first"); }, doc::kBoundedFirst)
      .def_property_readonly(
          "solutions",
          [](const Bounded& b) {
            // int_lists() copies each row too, where value() would copy the outer list and hand
            // out the stored rows themselves.
            return b.values.contains("solutions") ? int_lists(b.values, "solutions") : py::list();
          },
          doc::kBoundedSolutions)
      .def_property_readonly(
          "optimum",
          [](const Bounded& b) -> py::object {
            // The same split as for count: an int is the optimum, while a str gives None here and
            // True from unbounded.
            const py::object v = value(b, "optimum");
            return py::isinstance<py::int_>(v) ? v : py::none();
          },
          doc::kBoundedOptimum)
      .def_property_readonly(
          "unbounded",
          [](const Bounded& b) {
            return b.values.contains("optimum") && py::isinstance<py::str>(b.values["optimum"]);
          },
          doc::kBoundedUnbounded)
      .def_property_readonly(
          "solution", [](const Bounded& b) { return value(b, "solution"); }, doc::kBoundedSolution)
      .def_property_readonly(
          "reason", [](const Bounded& b) { return value(b, "reason"); }, doc::kBoundedReason)
      .def(
          "as_dict", [](const Bounded& b) { return copy_of(b.values); }, doc::kBoundedAsDict)
      .def("__repr__", &text);
}

}  // namespace

void define_bounded(py::module_& module) {
  // The class is registered first, so that the signatures pybind11 writes for the functions below
  // can name it.
  define_answer(module);
  module.def("solve_bounded", &solve, py::arg("relations"), py::kw_only(),
             py::arg("question") = "summary", py::arg("objective") = py::none(),
             py::arg("nonnegative") = false, py::arg("positive") = false,
             py::arg("limit") = py::none(), doc::kSolveBounded);
  module.def(
      "count_bounded",
      [](py::handle relations, bool nonnegative, bool positive) -> py::object {
        // The declared return type makes the looked-up count an owned object before b goes away.
        const Bounded b = solve(relations, "count", py::none(), nonnegative, positive, py::none());
        // A count is returned unless it comes with a reason and is not an int; then the reason
        // becomes the ValueError.
        if (!b.values.contains("reason") || py::isinstance<py::int_>(b.values["count"]))
          return b.values["count"];
        throw py::value_error(b.values["reason"].cast<std::string>());
      },
      py::arg("relations"), py::kw_only(), py::arg("nonnegative") = false,
      py::arg("positive") = false, doc::kCountBounded);
  module.def(
      "first_bounded",
      [](py::handle relations, bool nonnegative, bool positive) {
        // None when the answer has no "first" entry; otherwise the list is a copy that outlives
        // the temporary answer.
        return value(solve(relations, "first", py::none(), nonnegative, positive, py::none()),
                     "first");
      },
      py::arg("relations"), py::kw_only(), py::arg("nonnegative") = false,
      py::arg("positive") = false, doc::kFirstBounded);
  module.def(
      "minimize",
      [](py::handle objective, py::handle relations, bool nonnegative, bool positive) {
        // The objective comes first here but third in solve(). An objective of None is refused
        // there with a TypeError.
        return solve(relations, "min", objective, nonnegative, positive, py::none());
      },
      py::arg("objective"), py::arg("relations"), py::kw_only(), py::arg("nonnegative") = false,
      py::arg("positive") = false, doc::kMinimize);
  module.def(
      "maximize",
      [](py::handle objective, py::handle relations, bool nonnegative, bool positive) {
        return solve(relations, "max", objective, nonnegative, positive, py::none());
      },
      py::arg("objective"), py::arg("relations"), py::kw_only(), py::arg("nonnegative") = false,
      py::arg("positive") = false, doc::kMaximize);
}

}  // namespace ldesolve::python
