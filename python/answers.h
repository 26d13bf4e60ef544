// The module's answers as the command line gives them: each solved as it
// solves them, its text and JSON written by the answer library, and the
// values of its attributes read from that JSON.
#ifndef LDESOLVE_PYTHON_ANSWERS_H
#define LDESOLVE_PYTHON_ANSWERS_H

#include <gmpxx.h>
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "answer/output.h"
#include "linear/written.h"

namespace ldesolve::python {

namespace py = pybind11;

// The values of an equation's answer, as its JSON object's view writes
// them: read so, they cost no text.
struct EquationValues {
  bool solvable = false;
  mpz_class gcd;
  std::vector<mpz_class> particular;
  std::vector<std::vector<mpz_class>> basis;
};

// One solved question, held as the writers take it.
class Answer {
 public:
  Answer() = default;
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  virtual ~Answer() = default;

  // The command line's text answer, sample solutions included.
  virtual void write_text(ldesolve::answer::Output& out) = 0;
  // Its JSON object, as `ldesolve --json` writes it.
  virtual void write_json(ldesolve::answer::Output& out) = 0;
  // The solutions' values, as the JSON object holds them.
  virtual void read(EquationValues* values) = 0;
};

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
