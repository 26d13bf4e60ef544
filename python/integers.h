// Python integers to GMP's and back: machine-size values directly, larger
// ones through their two's complement bytes, never through decimal text.
#ifndef LDESOLVE_PYTHON_INTEGERS_H
#define LDESOLVE_PYTHON_INTEGERS_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <string>
#include <string_view>
#include <vector>

namespace ldesolve::python {

namespace py = pybind11;

// The UTF-8 bytes of a str. A lone surrogate, which UTF-8 cannot hold, is
// passed through as its three bytes (Python's "surrogatepass"), for the
// readers to refuse as any byte that is not UTF-8.
std::string utf8_of(py::handle text);

// The surrogate encoded so at the start of `text`, or 0.
char32_t surrogate_at(std::string_view text);

// A text as a message quotes it: as written, but with the controls (C1
// too) and lone surrogates escaped as repr() escapes them, so that the
// message shows every character and holds no NUL.
std::string quoted_text(std::string_view text);

// Raises the exception `type` (PyExc_ValueError, ...) with the whole
// message, which pybind11's exceptions would cut at a NUL.
[[noreturn]] void raise_error(PyObject* type, const std::string& message);

// The command line's message for an operand that is not an integer:
// "invalid operand '<str(value)>': expected an integer", str(value)
// quoted as above.
std::string invalid_operand(py::handle value);

// *out = the value of an int or of anything with __index__ (numpy and SymPy
// integers); anything else raises TypeError with invalid_operand().
void to_mpz(py::handle value, mpz_class* out);

// The integers of a list, tuple or other iterable (not a str or bytes);
// `what` names the argument in the TypeError for anything else.
std::vector<mpz_class> to_mpz_vector(py::handle values, const char* what);

// A new Python int of the same value.
py::int_ to_int(const mpz_class& value);

// A new list of Python ints.
py::list to_int_list(const std::vector<mpz_class>& values);

// A new list of lists of Python ints.
py::list to_int_lists(const std::vector<std::vector<mpz_class>>& rows);

// A new fractions.Fraction of the same value.
py::object to_fraction(const mpq_class& value);

// A new list of Fractions.
py::list to_fraction_list(const std::vector<mpq_class>& values);

// A new list of str (the names of unknowns).
py::list to_str_list(const std::vector<std::string>& names);

// The str of a list of names.
std::vector<std::string> to_string_vector(py::handle names);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_INTEGERS_H
