// The extended Euclidean algorithm of a*x + b*y = c written out step by
// step: the remainder sequence, the back-substitution to a*s + b*t = g, the
// scaling by c/g, and the identity checked with the numbers.
#ifndef LDESOLVE_CLI_EXPLAIN_H
#define LDESOLVE_CLI_EXPLAIN_H

#include <string>
#include <vector>

#include "cli/equation.h"

namespace cli {

// The explanation's lines, without line ends. It derives x0 and y0 itself,
// from the same truncating remainder sequence as the dialogue's solver.
std::vector<std::string> explain(const TwoUnknowns& s);

}  // namespace cli

#endif  // LDESOLVE_CLI_EXPLAIN_H
