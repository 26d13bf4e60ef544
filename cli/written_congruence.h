// The batch's quick route for the commonest written line, one congruence
// in one unknown ("3x ≡ 4 (mod 7)"): read without building a written
// system and solved from its digits by the congruence solver, in machine
// words when its numbers fit 64 bits and in limbs up to a few thousand.
#ifndef LDESOLVE_CLI_WRITTEN_CONGRUENCE_H
#define LDESOLVE_CLI_WRITTEN_CONGRUENCE_H

#include <string_view>

#include "answer/output.h"
#include "linear/congruence_digits.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// The storage of the quick route, reused from line to line so that a line
// allocates nothing once the numbers' sizes have been seen.
struct QuickCongruence {
  linear::CongruenceDigitsWork solver;
};

// When the line is exactly "[-]a[*]x ≡ [-]c (mod [-]m)" (or with '=', or
// "mod m" without parentheses), blanks free, a and m not 0 and nothing
// else on it, writes its batch answer ("r | n" or "no solution"), sets
// *solvable and returns true; otherwise writes nothing and returns false, and the line
// takes the general route, which answers it byte for byte the same.
bool answer_quick_congruence(std::string_view line, Output& out, QuickCongruence* work,
                             bool* solvable);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_WRITTEN_CONGRUENCE_H
