// Python integers to GMP's and back through machine words or their bytes,
// and str to UTF-8 and to the text that messages quote.
#include "python/integers.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "arith/utf8.h"
#include "wide/gmp.h"

namespace ldesolve::python {
namespace {

// A value of up to this many 64-bit words (4096 bits) is converted in a
// buffer on the stack; a longer one in one allocated for it.
constexpr std::size_t kStackWords = 64;

class WordBuffer {
 public:
  explicit WordBuffer(std::size_t words) : size_(words) {
    if (words > kStackWords) heap_.assign(words, 0);
  }
  std::uint64_t* data() { return size_ > kStackWords ? heap_.data() : stack_.data(); }
  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(data()); }
  std::size_t size() const { return size_; }
  std::size_t byte_size() const { return size_ * sizeof(std::uint64_t); }
  // ~v for the value v held: turns a negative two's complement value into
  // |v| - 1 and back, whatever the byte order of the words.
  void complement() {
    std::uint64_t* words = data();
    for (std::size_t i = 0; i < size_; ++i)
      words[i] = ~words[i];
  }

 private:
  std::size_t size_;
  std::array<std::uint64_t, kStackWords> stack_{};
  std::vector<std::uint64_t> heap_;
};

// GMP's import and export read and write the words least significant first
// (order -1) with their bytes least significant first (endian -1): the
// little-endian byte string that CPython's byte conversions take.
constexpr int kLeastFirst = -1;
constexpr int kLittleEndian = 1;
constexpr int kSigned = 1;

#if PY_VERSION_HEX >= 0x030D0000
int python_bytes(PyObject* value, unsigned char* bytes, std::size_t size) {
  return _PyLong_AsByteArray(reinterpret_cast<PyLongObject*>(value), bytes, size, kLittleEndian,
                             kSigned, 1);
}
#else
int python_bytes(PyObject* value, unsigned char* bytes, std::size_t size) {
  return _PyLong_AsByteArray(reinterpret_cast<PyLongObject*>(value), bytes, size, kLittleEndian,
                             kSigned);
}
#endif

// An int beyond a long long, through its two's complement bytes.
void large_to_mpz(PyObject* value, bool negative, mpz_class* out) {
  const std::size_t bits = _PyLong_NumBits(value);  // of |value|
  if (bits == static_cast<std::size_t>(-1) && PyErr_Occurred()) throw py::error_already_set();
  WordBuffer buffer(bits / 64 + 1);  // one bit more, for the sign
  if (python_bytes(value, buffer.bytes(), buffer.byte_size()) < 0) throw py::error_already_set();
  if (negative) buffer.complement();
  mpz_import(out->get_mpz_t(), buffer.size(), kLeastFirst, sizeof(std::uint64_t), kLeastFirst, 0,
             buffer.data());
  if (negative) mpz_com(out->get_mpz_t(), out->get_mpz_t());
}

py::int_ steal_int(PyObject* value) {
  if (value == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::int_>(value);
}

py::int_ large_to_int(mpz_srcptr value) {
  const bool negative = mpz_sgn(value) < 0;
  mpz_class complement;
  if (negative) mpz_com(complement.get_mpz_t(), value);  // |value| - 1
  const mpz_srcptr magnitude = negative ? complement.get_mpz_t() : value;
  WordBuffer buffer(mpz_sizeinbase(magnitude, 2) / 64 + 1);  // a clear top bit
  std::size_t written = 0;
  mpz_export(buffer.data(), &written, kLeastFirst, sizeof(std::uint64_t), kLeastFirst, 0,
             magnitude);
  if (negative) buffer.complement();
  return steal_int(
      _PyLong_FromByteArray(buffer.bytes(), buffer.byte_size(), kLittleEndian, kSigned));
}

}  // namespace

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

void raise_error(PyObject* type, const std::string& message) {
  const py::str text(message.data(), message.size());
  PyErr_SetObject(type, text.ptr());
  throw py::error_already_set();
}

std::string invalid_operand(py::handle value) {
  std::string text;
  const py::object str = py::reinterpret_steal<py::object>(PyObject_Str(value.ptr()));
  if (str) {
    text = quoted_text(utf8_of(str));
  } else {
    PyErr_Clear();
    text = Py_TYPE(value.ptr())->tp_name;
  }
  return "invalid operand '" + text + "': expected an integer";
}

void to_mpz(py::handle value, mpz_class* out) {
  PyObject* object = value.ptr();
  py::object index;
  if (!PyLong_Check(object)) {
    PyObject* converted = PyNumber_Index(object);
    if (converted == nullptr) {
      // Only "not an integer" is ours to word; anything else (an __index__
      // that fails, KeyboardInterrupt) goes on as it is.
      if (!PyErr_ExceptionMatches(PyExc_TypeError)) throw py::error_already_set();
      PyErr_Clear();
      raise_error(PyExc_TypeError, invalid_operand(value));
    }
    index = py::reinterpret_steal<py::object>(converted);
    object = converted;
  }
  // long long has 64 bits on every target; wide::set() takes the one call
  // of GMP's where a long is as wide.
  int overflow = 0;
  const long long small = PyLong_AsLongLongAndOverflow(object, &overflow);
  if (overflow != 0) {
    large_to_mpz(object, overflow < 0, out);
    return;
  }
  if (small == -1 && PyErr_Occurred()) throw py::error_already_set();
  wide::set(*out, small);
}

std::vector<mpz_class> to_mpz_vector(py::handle values, const char* what) {
  PyObject* object = values.ptr();
  const auto refuse = [&] {
    throw py::type_error(std::string(what) + " must be a sequence of integers, not " +
                         Py_TYPE(object)->tp_name);
  };
  if (PyUnicode_Check(object) || PyBytes_Check(object) || PyByteArray_Check(object)) refuse();
  PyObject* fast = PySequence_Fast(object, "");
  if (fast == nullptr) {
    if (!PyErr_ExceptionMatches(PyExc_TypeError)) throw py::error_already_set();
    PyErr_Clear();
    refuse();
  }
  const auto sequence = py::reinterpret_steal<py::object>(fast);
  const Py_ssize_t size = PySequence_Fast_GET_SIZE(fast);
  PyObject** items = PySequence_Fast_ITEMS(fast);
  std::vector<mpz_class> result(static_cast<std::size_t>(size));
  for (Py_ssize_t i = 0; i < size; ++i)
    to_mpz(items[i], &result[static_cast<std::size_t>(i)]);
  return result;
}

py::int_ to_int(const mpz_class& value) {
  const mpz_srcptr z = value.get_mpz_t();
  if (mpz_fits_slong_p(z) != 0) return steal_int(PyLong_FromLong(mpz_get_si(z)));
  // Where a long has 32 bits, those of 64 still go through a word.
  long long word = 0;
  if (sizeof(long) < sizeof(long long) && wide::get_if_fits(value, &word))
    return steal_int(PyLong_FromLongLong(word));
  return large_to_int(z);
}

py::list to_int_list(const std::vector<mpz_class>& values) {
  py::list list(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), to_int(values[i]).release().ptr());
  return list;
}

py::list to_int_lists(const std::vector<std::vector<mpz_class>>& rows) {
  py::list list(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), to_int_list(rows[i]).release().ptr());
  return list;
}

py::object to_fraction(const mpq_class& value) {
  return py::module_::import("fractions")
      .attr("Fraction")(to_int(value.get_num()), to_int(value.get_den()));
}

py::list to_fraction_list(const std::vector<mpq_class>& values) {
  py::list list(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), to_fraction(values[i]).release().ptr());
  return list;
}

py::list to_str_list(const std::vector<std::string>& names) {
  py::list list(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), py::str(names[i]).release().ptr());
  return list;
}

std::vector<std::string> to_string_vector(py::handle names) {
  std::vector<std::string> result;
  for (py::handle name : names)
    result.push_back(name.cast<std::string>());
  return result;
}

}  // namespace ldesolve::python
