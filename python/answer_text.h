// The command line's answer to one equation as text, for the results'
// str() and repr(): the lines it prints before the sample solutions.
#ifndef LDESOLVE_PYTHON_ANSWER_TEXT_H
#define LDESOLVE_PYTHON_ANSWER_TEXT_H

#include <gmpxx.h>

#include <string>
#include <vector>

#include "linear/equation.h"

namespace ldesolve_python {

// For two unknowns the dialogue's line (`x = 500 + k*(5), y = -4250 -
// k*(43)  (k integer)`) or its failure report; otherwise one line per
// unknown (`x1 = -3 + k1*(-5) + k2*(-5)`) or the general failure report.
// No final newline.
std::string equation_text(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          const solver::LinearSolution& solution);

}  // namespace ldesolve_python

#endif  // LDESOLVE_PYTHON_ANSWER_TEXT_H
