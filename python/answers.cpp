// The answers that the module's results hold, written by the answer
// library as the command line's one-shot mode writes them.
#include "python/answers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "answer/answer_views.h"
#include "answer/equation_text.h"
#include "answer/json.h"
#include "answer/lattice_text.h"
#include "answer/written_json.h"
#include "answer/written_text.h"
#include "linear/equation.h"
#include "linear/reduced_equation.h"
#include "linear/two_unknowns.h"
#include "linear/written_answer.h"
#include "python/integers.h"
#include "text/result_text.h"
#include "wide/gmp.h"

namespace ldesolve::python {
namespace {

namespace answer = ldesolve::answer;
using answer::Output;
using linear::WrittenSystem;

// What `write` writes, gathered. The sink's buffer is too large for a
// thread's stack.
template <typename Write>
std::string gathered(Write&& write) {
  std::string text;
  {
    const auto out = std::make_unique<Output>(&text);
    std::forward<Write>(write)(*out);
    out->flush();
  }
  return text;
}

// Keeps the one integer that a view writes in place of its digits: the
// views write each value of an answer into a sink (answer/answer_views.h).
class ValueSink {
 public:
  template <typename Int, typename = std::enable_if_t<text::kIsMachineInteger<Int>>>
  void append_integer(Int value) {
    value_ = wide::to_mpz(value);
  }
  void append_integer(const mpz_class& value) { value_ = value; }
  template <typename Int, typename = std::enable_if_t<text::kIsMachineInteger<Int>>>
  void append_negated(Int value) {
    value_ = -wide::to_mpz(value);
  }
  void append_negated(const mpz_class& value) { value_ = -value; }
  void append_magnitude(const mpz_class& value) { value_ = abs(value); }
  // The unit vectors of every pair are written as the digits 0 and 1.
  void put(char digit) { value_ = digit - '0'; }

  mpz_class& value() { return value_; }

 private:
  mpz_class value_;
};

// The values that json_lattice() writes from the view.
template <typename View>
void read_lattice(const View& view, EquationValues* values) {
  ValueSink sink;
  values->solvable = view.solvable();
  const std::size_t n = view.unknowns();
  values->particular.clear();
  for (std::size_t i = 0; view.solvable() && i < n; ++i) {
    view.write_particular(sink, i);
    values->particular.push_back(sink.value());
  }
  values->basis.assign(view.vectors(), std::vector<mpz_class>(n));
  for (std::size_t j = 0; j < view.vectors(); ++j) {
    for (std::size_t i = 0; i < n; ++i) {
      view.write_basis_entry(sink, j, i);
      values->basis[j][i].swap(sink.value());
    }
  }
}

// The values that json_open() writes from the view.
template <typename View>
void read_values(const View& view, EquationValues* values) {
  read_lattice(view, values);
  ValueSink sink;
  view.write_gcd(sink);
  values->gcd.swap(sink.value());
}

// ---- The coefficient form.

class CoefficientPair final : public Answer {
 public:
  CoefficientPair(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
    linear::solve_two(a, b, c, &two_);
  }
  void write_text(Output& out) override { answer::write_dialogue_result(out, two_); }
  void write_json(Output& out) override {
    answer::json_open(out, answer::answer_of(two_));
    answer::json_close(out);
  }
  void read(EquationValues* values) override { read_values(answer::answer_of(two_), values); }

 private:
  linear::TwoUnknowns two_;
};

class CoefficientReduced final : public Answer {
 public:
  CoefficientReduced(std::vector<mpz_class> coefficients, mpz_class c)
      : coefficients_(std::move(coefficients)), c_(std::move(c)) {
    linear::LinearSolver scratch;
    linear::solve_reduced(coefficients_, c_, scratch, &e_);
    // The text is written from the lattice held in GMP's integers, and the
    // JSON's view reads either form.
    linear::hold_in_gmp(&e_);
  }
  void write_text(Output& out) override {
    answer::write_reduced_result(out, coefficients_, c_, e_);
  }
  void write_json(Output& out) override {
    answer::json_open(out, answer::ReducedAnswer(coefficients_, c_, e_));
    answer::json_close(out);
  }
  void read(EquationValues* values) override {
    read_values(answer::ReducedAnswer(coefficients_, c_, e_), values);
  }

 private:
  std::vector<mpz_class> coefficients_;
  mpz_class c_;
  linear::ReducedEquation e_;
};

class CoefficientGeneral final : public Answer {
 public:
  CoefficientGeneral(std::vector<mpz_class> coefficients, mpz_class c)
      : coefficients_(std::move(coefficients)), c_(std::move(c)) {
    solver_.solve(coefficients_, c_);
  }
  void write_text(Output& out) override {
    answer::write_general_result(out, coefficients_, c_, solver_);
  }
  void write_json(Output& out) override {
    answer::json_open(out, answer::GeneralAnswer(coefficients_, c_, solver_));
    answer::json_close(out);
  }
  void read(EquationValues* values) override {
    read_values(answer::GeneralAnswer(coefficients_, c_, solver_), values);
  }

 private:
  std::vector<mpz_class> coefficients_;
  mpz_class c_;
  linear::LinearSolver solver_;
};

// ---- Written relations.

// The basis of a lattice as the texts read it (answer/lattice_text.h).
template <typename Basis>
void read_basis(const Basis& basis, EquationValues* values) {
  const std::size_t n = values->particular.size();
  values->basis.assign(basis.size(), std::vector<mpz_class>(n));
  for (std::size_t j = 0; j < basis.size(); ++j)
    for (std::size_t i = 0; i < n; ++i)
      values->basis[j][i] = basis.entry(j, i);
}

class WrittenPair final : public Answer {
 public:
  explicit WrittenPair(WrittenSystem system)
      : system_(std::move(system)), parameter_(answer::pair_parameter(system_)) {
    const linear::WrittenRelation& r = system_.relations[0];
    linear::solve_two(r.coefficients[0], r.coefficients[1], r.c, &two_);
  }
  void write_text(Output& out) override {
    answer::write_dialogue_result(
        out, two_, answer::PairNames{system_.variables[0], system_.variables[1], parameter_});
  }
  void write_json(Output& out) override {
    answer::json_written_pair(out, system_, two_);
    answer::json_close(out);
  }
  void read(EquationValues* values) override { read_values(answer::answer_of(two_), values); }

 private:
  WrittenSystem system_;
  std::string parameter_;
  linear::TwoUnknowns two_;
};

class WrittenRelations final : public Answer {
 public:
  explicit WrittenRelations(WrittenSystem system) : system_(std::move(system)) {
    linear::solve_written(system_, work_, &answer_);
  }
  void write_text(Output& out) override {
    answer::write_written_answer(out, system_, answer_, work_.general);
  }
  void write_json(Output& out) override {
    answer::json_written_answer(out, system_, answer_, work_.general);
    answer::json_close(out);
  }
  void read(EquationValues* values) override {
    values->solvable = answer_.solvable;
    values->gcd = answer_.gcd;
    values->particular = answer_.particular;
    if (answer_.streamed) {
      read_basis(answer::SolverBasis{work_.general}, values);
    } else {
      read_basis(answer::HeldBasis{answer_.basis}, values);
    }
  }

 private:
  WrittenSystem system_;
  linear::WrittenWork work_;
  linear::WrittenAnswer answer_;
};

// ---- The JSON object as Python's values.

bool is_integer(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "-1/2", or an integer, which a certificate may hold.
bool is_fraction(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return is_integer(text);
  const std::string_view denominator = text.substr(slash + 1);
  return is_integer(text.substr(0, slash)) && !denominator.empty() && denominator[0] != '-' &&
         is_integer(denominator);
}

// The parsed JSON with its strings of digits as ints and, under
// "certificate", its fractions as Fractions, as the tests' reading of the
// command line's JSON gives them. GMP reads the digits: Python's int()
// refuses more than 4300 of them.
py::object value_of(const py::handle& item, bool fraction) {
  if (PyDict_Check(item.ptr())) {
    py::dict d;
    for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(item))
      d[key] = value_of(value, py::str(key).cast<std::string>() == "certificate");
    return std::move(d);
  }
  if (PyList_Check(item.ptr())) {
    py::list list;
    for (const py::handle value : item)
      list.append(value_of(value, fraction));
    return std::move(list);
  }
  if (!PyUnicode_Check(item.ptr())) return py::reinterpret_borrow<py::object>(item);
  const std::string text = item.cast<std::string>();
  if (fraction && is_fraction(text)) return to_fraction(mpq_class(text));
  if (is_integer(text)) return to_int(mpz_class(text));
  return py::reinterpret_borrow<py::object>(item);
}

}  // namespace

std::shared_ptr<Answer> solve_coefficients(const std::vector<mpz_class>& coefficients,
                                           const mpz_class& c) {
  const std::size_t n = coefficients.size();
  if (n == 2) return std::make_shared<CoefficientPair>(coefficients[0], coefficients[1], c);
  if (linear::is_reduced(n)) return std::make_shared<CoefficientReduced>(coefficients, c);
  return std::make_shared<CoefficientGeneral>(coefficients, c);
}

std::shared_ptr<Answer> solve_relations(WrittenSystem system) {
  const bool pair = system.relations.size() == 1 && system.relations[0].modulus == 0 &&
                    system.variables.size() == 2;
  if (pair) return std::make_shared<WrittenPair>(std::move(system));
  return std::make_shared<WrittenRelations>(std::move(system));
}

std::string json_of(Answer& answer) {
  return gathered([&](Output& out) { answer.write_json(out); });
}

std::string text_of(Answer& answer) {
  static const std::string heading = gathered([](Output& out) { text::sample_heading(out); });
  std::string text = gathered([&](Output& out) { answer.write_text(out); });
  text.resize(std::min(text.find(heading), text.size()));
  while (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

py::dict dict_of(const std::string& json) {
  const py::object parsed = py::module_::import("json").attr("loads")(py::str(json));
  return value_of(parsed, false).cast<py::dict>();
}

py::dict copy_of(const py::dict& d) {
  return py::module_::import("copy").attr("deepcopy")(d);
}

py::list copy_list(py::handle list) {
  return py::reinterpret_steal<py::list>(PySequence_List(list.ptr()));
}

py::list int_list(const py::dict& d, const char* key) {
  if (!d.contains(key)) return py::list();
  return copy_list(d[key]);
}

py::list int_lists(const py::dict& d, const char* key) {
  py::list rows;
  if (!d.contains(key)) return rows;
  for (const py::handle row : d[key])
    rows.append(copy_list(row));
  return rows;
}

}  // namespace ldesolve::python
