// The module's answers as the command line gives them: each solved and
// written by the answer library's entry point (answer/solved.h), its text
// and JSON gathered into strings, and the JSON read as Python's values.
#ifndef LDESOLVE_PYTHON_ANSWERS_H
#define LDESOLVE_PYTHON_ANSWERS_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "answer/output.h"
#include "answer/solved.h"
#include "linear/written.h"

namespace ldesolve::python {

namespace py = pybind11;

// The answers, solved and written by the answer library, which chooses
// their form as the command line's (answer/solved.h).
using Answer = ldesolve::answer::Solved;
using EquationValues = ldesolve::answer::SolvedValues;

// coefficients . x = c as the command line solves its operands: two
// unknowns as the dialogue does, three to 1024 with the reduced lattice,
// others with the general solver. Needs no GIL.
std::shared_ptr<Answer> solve_coefficients(const std::vector<mpz_class>& coefficients,
                                           const mpz_class& c);

// Written relations over at least one unknown, as the command line solves
// its written operands: one equation in two unknowns as its coefficient
// form, all else through linear/written_answer.h. Needs no GIL.
std::shared_ptr<Answer> solve_relations(linear::WrittenSystem system);

// The JSON object, as `ldesolve --json` writes it. Needs no GIL.
std::string json_of(Answer& answer);

// repr(): the text answer before its sample solutions, without the final
// newline.
std::string text_of(Answer& answer);

// The JSON object as a dict: its integers (strings of digits) as int, the
// certificate's entries as Fraction, everything else as JSON reads it.
py::dict dict_of(const std::string& json);

// A copy of a parsed answer, lists and all, for as_dict().
py::dict copy_of(const py::dict& d);

// The entries of a parsed answer that the attributes return: new lists,
// so that changing them changes nothing.
py::list copy_list(py::handle list);
py::list int_list(const py::dict& d, const char* key);
py::list int_lists(const py::dict& d, const char* key);

}  // namespace ldesolve::python

#endif  // LDESOLVE_PYTHON_ANSWERS_H
