// Reading written equations and congruences, and choosing the answer
// that each form gets.
#include "python/written.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "python/congruence.h"
#include "python/equation.h"
#include "python/integers.h"
#include "python/system.h"

namespace ldesolve::python {
namespace {

// The command line's message for a text that is no written relation, its
// text quoted as above, and a surrogate named as the character it is.
[[noreturn]] void refuse(const std::string& text, const linear::WrittenError& e) {
  std::string reason = e.reason;
  // Clamped because substr() throws for a start beyond the end. An error at the very end leaves an
  // empty view, in which no surrogate is found, and the parser's reason stands.
  const std::size_t at = std::min(e.offset, text.size());
  if (const char32_t surrogate = surrogate_at(std::string_view(text).substr(at)); surrogate != 0) {
    constexpr std::size_t kReason = 64;
    std::array<char, kReason> buffer{};
    // For the bytes ED A0 80 the reason becomes "unexpected character U+D800 (a lone surrogate)":
    // 46 characters and the closing NUL, within the 64 of the buffer.
    std::snprintf(buffer.data(), buffer.size(), "unexpected character U+%04X (a lone surrogate)",
                  static_cast<unsigned>(surrogate));
    reason = buffer.data();
  }
  raise_error(PyExc_ValueError,
              "'" + quoted_text(text) + "' at column " + std::to_string(e.column) + ": " + reason);
}

// The relations of the texts, refused as the command line refuses them.
linear::WrittenSystem read(py::handle texts) {
  std::vector<std::string> list;
  // A str is itself iterable, so it is taken whole here; the loop below would read it character by
  // character.
  if (PyUnicode_Check(texts.ptr())) {
    list.push_back(utf8_of(texts));
  } else {
    for (py::handle text : texts) {
      // is_written() looks at the first item alone, so a list such as ["x = 1", 2] gets this far
      // and is refused here.
      if (!PyUnicode_Check(text.ptr()))
        throw py::type_error(std::string("written equations must all be str, not ") +
                             Py_TYPE(text.ptr())->tp_name);
      list.push_back(utf8_of(text));
    }
  }
  linear::WrittenParse parsed = linear::parse_written_texts(list);
  if (!parsed.ok) refuse(list[parsed.error.index], parsed.error);
  // Past this point there is at least one unknown, which congruences() relies on when it takes
  // variables[0].
  if (parsed.system.variables.empty())
    raise_error(PyExc_ValueError,
                "no unknown to solve for in '" + quoted_text(list.empty() ? "" : list[0]) + "'");
  return std::move(parsed.system);
}

bool is_congruence(const linear::WrittenRelation& relation) {
  return relation.modulus != 0;
}

// Expects congruences in a single unknown, as solve_written() has checked: only the first
// coefficient of each relation and the first name are carried over.
py::object congruences(linear::WrittenSystem system) {
  std::vector<linear::LinearCongruence> list;
  for (linear::WrittenRelation& relation : system.relations)
    list.push_back(
        {std::move(relation.coefficients[0]), std::move(relation.c), std::move(relation.modulus)});
  return py::cast(solve_congruence_system(std::move(system.variables[0]), std::move(list)));
}

}  // namespace

// The type checks come first because the PySequence_Fast macros may be used only on a list or
// tuple. An empty list is not written form, so solve([]) is treated as coefficients and asks for
// c.
bool is_written(py::handle argument) {
  PyObject* object = argument.ptr();
  if (PyUnicode_Check(object)) return true;
  if (!PyList_Check(object) && !PyTuple_Check(object)) return false;
  return PySequence_Fast_GET_SIZE(object) > 0 &&
         PyUnicode_Check(PySequence_Fast_GET_ITEM(object, 0));
}

py::object solve_written(py::handle texts) {
  linear::WrittenSystem system = read(texts);
  std::size_t congruence_count = 0;
  for (const linear::WrittenRelation& relation : system.relations)
    if (is_congruence(relation)) ++congruence_count;
  // The order of the tests decides the type returned. One equation has a count of 0 and a size of
  // 1; "3x ≡ 4 (mod 7)" has 1 of 1 in one unknown and goes to congruences(). What remains is a
  // system: several equations, a mixture, or a congruence in two unknowns.
  if (congruence_count == 0 && system.relations.size() == 1)
    return py::cast(solve_written_equation(std::move(system)));
  if (congruence_count == system.relations.size() && system.variables.size() == 1)
    return congruences(std::move(system));
  return py::cast(solve_written_system(std::move(system)));
}

linear::WrittenSystem written_equation(py::handle text) {
  linear::WrittenSystem system = read(text);
  // The size is tested first, so relations[0] exists when it is read.
  if (system.relations.size() != 1 || is_congruence(system.relations[0]))
    throw py::value_error(
        "the solutions are counted and listed of one written equation, not of congruences or "
        "systems");
  return system;
}

}  // namespace ldesolve::python
