// The text answer of written relations (not one equation in two unknowns,
// which the dialogue's texts answer): the lattice or the residues, or why
// there is no solution: "no solution: gcd(6, 10) = 2 does not divide 5",
// "no integer solution: (1/2)*(1) + (1/2)*(2) gives x + 2*y = 5/2".
#ifndef LDESOLVE_ANSWER_WRITTEN_TEXT_H
#define LDESOLVE_ANSWER_WRITTEN_TEXT_H

#include <cstddef>
#include <string_view>

#include "answer/equation_text.h"
#include "answer/output.h"
#include "linear/congruence_digits.h"
#include "linear/equation.h"
#include "linear/system.h"
#include "linear/written.h"
#include "linear/written_answer.h"

namespace ldesolve::answer {

// The parameter of one equation's solutions in two unknowns: k, unless an
// unknown is so named, then t, s, r or q.
std::string_view pair_parameter(const linear::WrittenSystem& system);

// Writes the answer; a streamed basis is read from `solver`.
void write_written_answer(Output& out, const linear::WrittenSystem& system,
                          const linear::WrittenAnswer& answer, linear::LinearSolver& solver,
                          Samples samples = Samples::kWritten);

// The one batch line: the particular solution, then " |" and each basis
// vector; or "no solution".
void write_written_batch_line(Output& out, const linear::WrittenAnswer& answer,
                              linear::LinearSolver& solver);

// The same line of a small system's answer in machine words, over its
// first `unknowns` unknowns, as the batch's quick route finds it.
void write_small_batch_line(Output& out, const linear::SmallSolution& s, std::size_t unknowns);

// The batch line of one congruence in one unknown solved from its digits,
// "residue | modulus" or "no solution"; `m` is the modulus's digits, which
// stand for the modulus where the class leaves it as m.
void write_congruence_batch_line(Output& out, const linear::DigitsClass& x, std::string_view m);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_WRITTEN_TEXT_H
