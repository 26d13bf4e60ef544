// The answers that the module's results hold, from the answer library's
// entry point, gathered as the command line's one-shot mode writes them,
// and their JSON as Python's values.
#include "python/answers.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "arith/decimal_mpz.h"
#include "python/integers.h"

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
  if (is_integer(text)) {
    const bool negative = text[0] == '-';
    mpz_class value;
    std::string digits;
    arith::set_decimal(value.get_mpz_t(), std::string_view(text).substr(negative ? 1 : 0), negative,
                       &digits);
    return to_int(value);
  }
  return py::reinterpret_borrow<py::object>(item);
}

}  // namespace

std::shared_ptr<Answer> solve_coefficients(const std::vector<mpz_class>& coefficients,
                                           const mpz_class& c) {
  return answer::solve_coefficients(coefficients, c);
}

std::shared_ptr<Answer> solve_relations(WrittenSystem system) {
  return answer::solve_relations(std::move(system));
}

std::string json_of(Answer& answer) {
  return gathered([&](Output& out) { answer.write_json(out); });
}

std::string text_of(Answer& answer) {
  std::string text =
      gathered([&](Output& out) { answer.write_text(out, answer::Samples::kLeftOut); });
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
