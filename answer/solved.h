// The one choice of which answer a solved input gets, for every front end:
// the form of one equation's answer by its number of unknowns, the written
// pair, and a solved question held to be written as text, as the batch
// line or as JSON, and read for its values.
#ifndef LDESOLVE_ANSWER_SOLVED_H
#define LDESOLVE_ANSWER_SOLVED_H

#include <gmpxx.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "answer/equation_text.h"
#include "answer/output.h"
#include "linear/written.h"

namespace ldesolve::answer {

// The answer of coefficients . x = c: the dialogue's for two unknowns, the
// reduced lattice for three to linear::kMaxReducedUnknowns, beyond them the
// general solver's echelon basis (linear/reduced_equation.h says why).
enum class EquationForm { kPair, kReduced, kGeneral };
EquationForm equation_form(std::size_t unknowns);

// Whether written relations are one equation in two unknowns, answered as
// its coefficient form is, over the names written.
bool is_written_pair(const linear::WrittenSystem& system);

// The values of an answer as its JSON object holds them.
struct SolvedValues {
  bool solvable = false;
  mpz_class gcd;
  std::vector<mpz_class> particular;
  std::vector<std::vector<mpz_class>> basis;
};

// One solved question, held as the writers take it.
class Solved {
 public:
  Solved() = default;
  Solved(const Solved&) = delete;
  Solved& operator=(const Solved&) = delete;
  virtual ~Solved() = default;

  // The one-shot text answer, with its sample rows or without them.
  virtual void write_text(Output& out, Samples samples) = 0;
  // The batch's one line.
  virtual void write_batch_line(Output& out) = 0;
  // The JSON object, closed, as `ldesolve --json` writes it.
  virtual void write_json(Output& out) = 0;
  // The solutions' values, as the JSON object holds them.
  virtual void read(SolvedValues* values) = 0;
};

// coefficients . x = c solved in the form of equation_form().
std::unique_ptr<Solved> solve_coefficients(std::vector<mpz_class> coefficients, mpz_class c);

// Written relations over at least one unknown: a written pair as its
// coefficient form, all else through linear/written_answer.h.
std::unique_ptr<Solved> solve_relations(linear::WrittenSystem system);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_SOLVED_H
