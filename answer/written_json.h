// The JSON object of written relations: "variables", "equations" (each
// with "coefficients", "c" and, for a congruence, "modulus"), "solvable",
// "rank", "particular", "basis" and, when there is no solution,
// "certificate"; one equation adds its coefficient form's "coefficients",
// "c" and "gcd", a congruence in one unknown the answer's "residue" and
// "modulus". Integers and fractions are strings, the rank a number.
#ifndef LDESOLVE_ANSWER_WRITTEN_JSON_H
#define LDESOLVE_ANSWER_WRITTEN_JSON_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "answer/answer_views.h"
#include "answer/json.h"
#include "answer/output.h"
#include "linear/equation.h"
#include "linear/written.h"
#include "linear/written_answer.h"

namespace ldesolve::answer {

// {"variables":[...],"equations":[...] and, for one equation,
// ,"coefficients":[...],"c":"...".
void json_written_open(Output& out, const linear::WrittenSystem& system);

// ,"solvable":..., then ,"gcd":"..." when gcd is not null, then ,"rank":N.
void json_written_verdict(Output& out, bool solvable, const mpz_class* gcd, std::size_t rank);

// The object of a written equation in two unknowns up to its basis and,
// when there is no solution, its certificate; json_close() or more keys
// follow.
void json_written_pair(Output& out, const linear::WrittenSystem& system,
                       const linear::TwoUnknowns& s);

// The object of written relations answered by solve_written(), up to its
// last key, which json_close() or more keys follow; a streamed basis is
// read from `solver`.
void json_written_answer(Output& out, const linear::WrittenSystem& system,
                         const linear::WrittenAnswer& answer, linear::LinearSolver& solver);

// ,"certificate":["1/2",...]
void json_certificate(Output& out, const std::vector<mpq_class>& certificate);

// ,"residue":"...","modulus":"..."
void json_residue(Output& out, const mpz_class& residue, const mpz_class& modulus);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_WRITTEN_JSON_H
