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

#include "arith/utf8.h"
#include "python/congruence.h"
#include "python/equation.h"
#include "python/system.h"

namespace ldesolve::python {
namespace {

// The text of a str as UTF-8. A lone surrogate, which UTF-8 cannot hold,
// is passed through as its three bytes (Python's "surrogatepass"), which
// the reader refuses at its column as it refuses any byte that is not
// UTF-8; the message then names it.
std::string utf8_of(py::handle text) {
  const py::object bytes = py::reinterpret_steal<py::object>(
      PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogatepass"));
  if (!bytes) throw py::error_already_set();
  char* data = nullptr;
  Py_ssize_t size = 0;
  if (PyBytes_AsStringAndSize(bytes.ptr(), &data, &size) != 0) throw py::error_already_set();
  return std::string(data, static_cast<std::size_t>(size));
}

// The surrogate encoded at the start of `text` as by "surrogatepass", or 0.
char32_t surrogate_at(std::string_view text) {
  if (text.size() < 3) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) != 0xED || byte(1) < 0xA0 || byte(1) > 0xBF || (byte(2) & 0xC0) != 0x80) return 0;
  return static_cast<char32_t>(0xD000 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
}

// A text as a message quotes it: as written, but with what repr() would
// escape of the controls (C1 too) and lone surrogates, so that the message
// shows every character and holds no NUL.
std::string quoted_text(std::string_view text) {
  std::string quoted;
  constexpr std::size_t kEscape = 12;
  std::array<char, kEscape> buffer{};
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    char32_t code = lead;
    std::size_t length = 1;
    if (const char32_t surrogate = surrogate_at(text.substr(at)); surrogate != 0) {
      code = surrogate;
      length = 3;
    } else if (lead >= 0x80) {
      length = arith::decode_utf8(text.substr(at), &code);
      if (length == 0) {
        code = lead;
        length = 1;
      }
    }
    const auto value = static_cast<unsigned>(code);
    if (value == '\t' || value == '\n' || value == '\r') {
      quoted += value == '\t' ? "\\t" : value == '\n' ? "\\n" : "\\r";
    } else if (value < 0x20 || (value >= 0x7F && value <= 0xA0)) {
      std::snprintf(buffer.data(), buffer.size(), "\\x%02x", value);
      quoted += buffer.data();
    } else if (length == 3 && value >= 0xD800 && value <= 0xDFFF) {
      std::snprintf(buffer.data(), buffer.size(), "\\u%04x", value);
      quoted += buffer.data();
    } else {
      quoted.append(text.substr(at, length));
    }
    at += length;
  }
  return quoted;
}

// ValueError with the whole message, NULs and all, which pybind11's
// value_error would cut at its first NUL.
[[noreturn]] void raise_value_error(const std::string& message) {
  const py::str text(message.data(), message.size());
  PyErr_SetObject(PyExc_ValueError, text.ptr());
  throw py::error_already_set();
}

// The command line's message for a text that is no written relation, its
// text quoted as above, and a surrogate named as the character it is.
[[noreturn]] void refuse(const std::string& text, const linear::WrittenError& e) {
  std::string reason = e.reason;
  const std::size_t at = std::min(e.offset, text.size());
  if (const char32_t surrogate = surrogate_at(std::string_view(text).substr(at)); surrogate != 0) {
    constexpr std::size_t kReason = 64;
    std::array<char, kReason> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "unexpected character U+%04X (a lone surrogate)",
                  static_cast<unsigned>(surrogate));
    reason = buffer.data();
  }
  raise_value_error("'" + quoted_text(text) + "' at column " + std::to_string(e.column) + ": " +
                    reason);
}

// The relations of the texts, refused as the command line refuses them.
linear::WrittenSystem read(py::handle texts) {
  std::vector<std::string> list;
  if (PyUnicode_Check(texts.ptr())) {
    list.push_back(utf8_of(texts));
  } else {
    for (py::handle text : texts) {
      if (!PyUnicode_Check(text.ptr()))
        throw py::type_error(std::string("written equations must all be str, not ") +
                             Py_TYPE(text.ptr())->tp_name);
      list.push_back(utf8_of(text));
    }
  }
  linear::WrittenParse parsed = linear::parse_written_texts(list);
  if (!parsed.ok) refuse(list[parsed.error.index], parsed.error);
  if (parsed.system.variables.empty())
    raise_value_error("no unknown to solve for in '" + quoted_text(list.empty() ? "" : list[0]) +
                      "'");
  return std::move(parsed.system);
}

bool is_congruence(const linear::WrittenRelation& relation) {
  return relation.modulus != 0;
}

py::object congruences(linear::WrittenSystem system) {
  std::vector<linear::LinearCongruence> list;
  for (linear::WrittenRelation& relation : system.relations)
    list.push_back(
        {std::move(relation.coefficients[0]), std::move(relation.c), std::move(relation.modulus)});
  return py::cast(solve_congruence_system(std::move(system.variables[0]), std::move(list)));
}

}  // namespace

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
  if (congruence_count == 0 && system.relations.size() == 1)
    return py::cast(solve_written_equation(std::move(system)));
  if (congruence_count == system.relations.size() && system.variables.size() == 1)
    return congruences(std::move(system));
  return py::cast(solve_written_system(std::move(system)));
}

linear::WrittenSystem written_equation(py::handle text) {
  linear::WrittenSystem system = read(text);
  if (system.relations.size() != 1 || is_congruence(system.relations[0]))
    throw py::value_error(
        "the solutions are counted and listed of one written equation, not of congruences or "
        "systems");
  return system;
}

}  // namespace ldesolve::python
