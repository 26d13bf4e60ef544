// The command line's answer to one equation as text, for the results'
// str() and repr(): the lines it prints before the sample solutions.
#ifndef LDESOLVE_PYTHON_ANSWER_TEXT_H
#define LDESOLVE_PYTHON_ANSWER_TEXT_H

#include <gmpxx.h>

#include <string>
#include <vector>

#include "linear/equation.h"
#include "linear/system.h"

namespace ldesolve_python {

// For two unknowns the dialogue's line (`x = 500 + k*(5), y = -4250 -
// k*(43)  (k integer)`) or its failure report; otherwise one line per
// unknown (`x1 = -3 + k1*(-5) + k2*(-5)`) or the general failure report.
// The unknowns are named by `variables`, or x and y, or x1, x2, ... when it
// is empty. No final newline.
std::string equation_text(const std::vector<std::string>& variables,
                          const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          const solver::LinearSolution& solution);

// A system's answer over its unknowns' names: `x = 3, y = -2` when the
// solution is unique; else one line per unknown (`x = 3 + 4*k1 - k2`), the
// last one followed by `  (k1, k2 integer)`; when there is none, the
// certificate's combination of the equations (numbered from 1) and what it
// gives: `no integer solution: (1/2)*(1) + (1/2)*(2) gives x + 2*y = 5/2`,
// or `no solution: the equations contradict each other: ... gives 0 = 1/2`.
std::string system_text(const std::vector<std::string>& variables,
                        const std::vector<std::vector<mpz_class>>& rows,
                        const std::vector<mpz_class>& rhs, const solver::SystemSolution& solution);

}  // namespace ldesolve_python

#endif  // LDESOLVE_PYTHON_ANSWER_TEXT_H
