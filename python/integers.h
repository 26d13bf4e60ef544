// Python integers to GMP's and back: machine-size values directly, larger
// ones through their two's complement bytes, never through decimal text.
#ifndef LDESOLVE_PYTHON_INTEGERS_H
#define LDESOLVE_PYTHON_INTEGERS_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace ldesolve::python {

namespace py = pybind11;

// The command line's message for an operand that is not an integer:
// "invalid operand '<str(value)>': expected an integer".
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
