// The texts and JSON of the answers about the solutions with every unknown
// >= 0 or >= 1: the count, the listing, the summary after the general
// solution, why they are infinitely many, and the Frobenius number.
#ifndef LDESOLVE_ANSWER_COUNTING_TEXT_H
#define LDESOLVE_ANSWER_COUNTING_TEXT_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "answer/output.h"
#include "linear/counting.h"

namespace ldesolve::answer {

// Why the solutions are infinitely many, as the library states it: "the
// coefficient of x2 is 0".
std::string infinitude_reason(const linear::Infinitude& why);

// "infinitely many solutions: " and the reason.
std::string infinitely_many(const linear::Infinitude& why);

// The count on a line of its own, or "infinite".
void write_count_line(Output& out, const linear::SolutionCount& count);

// ,"count":"N", or "infinite" and "reason" when it is infinite.
void json_count(Output& out, const linear::SolutionCount& count);

// Why the integer solutions, with no bound on them, are infinitely many:
// one for each value of the basis's parameters, k or k1 ... kN.
std::string free_parameters_reason(std::size_t parameters);

// ,"count":"..." of the integer solutions: "0", "1", or "infinite" and
// "reason" for a basis of one or more vectors.
void json_unbounded_count(Output& out, bool solvable, std::size_t parameters);

// One "x1 x2 ... xn" line, as --list writes the pairs of two unknowns.
void write_values(Output& out, const std::vector<mpz_class>& x);

// "solutions" of every solution in the domain, as the enumerator yields
// them: nothing is held but the current one, and a failed write ends it.
void json_listing(Output& out, const std::vector<mpz_class>& coefficients, const mpz_class& c,
                  linear::Domain domain);

// After the general solution: how many solutions the domain holds and the
// first of them, each with its check, or why they are infinitely many.
void write_domain_summary(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, linear::Domain domain,
                          const linear::SolutionCount& count);

// The Frobenius number of the coefficients, alone on its line or as the
// JSON object {"coefficients":[...],"frobenius":"..."}.
void write_frobenius_answer(Output& out, bool json, const std::vector<mpz_class>& coefficients,
                            const mpz_class& frobenius);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_COUNTING_TEXT_H
