// Written relations with inequalities (parse_written_inequalities()) and
// bounds on named unknowns, as one BoundedProblem, with each of its rows
// numbered as the answers refer to them (not installed).
#ifndef LDESOLVE_LINEAR_BOUNDED_WRITTEN_H
#define LDESOLVE_LINEAR_BOUNDED_WRITTEN_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "linear/bounded.h"
#include "linear/written.h"

namespace ldesolve::linear {

// The problem, and the relations it was read from in order, each with its
// canonical text: the written relations, then one line per bound that
// does not come from them (lower[j] as "x >= 0", upper[j] as "x <= 9").
struct WrittenBounded {
  WrittenSystem written;
  BoundedSystem system;
  std::vector<std::string> lines;
  // The line of each row of `system`, from 0.
  std::vector<std::size_t> equation_lines;
  std::vector<std::size_t> congruence_lines;
  std::vector<std::size_t> inequality_lines;
  std::vector<std::size_t> lower_lines;  // per unknown; kNoLine when there is none
  std::vector<std::size_t> upper_lines;
};

inline constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

// The problem of `written` with lower[j] <= x_j <= upper[j] for each
// unknown, lower and upper empty or one UnknownBound per unknown of `written`.
WrittenBounded bounded_from_written(const WrittenSystem& written,
                                    const std::vector<UnknownBound>& lower,
                                    const std::vector<UnknownBound>& upper);

// A linear expression over the unknowns of a system, such as "2x - y + 3",
// read with the written grammar of one side: its coefficients and its
// constant; false (with `*error` saying why, and where) when it is not one
// or names an unknown that the system does not have.
struct WrittenObjective {
  std::vector<mpz_class> coefficients;
  mpz_class constant;
};
bool parse_objective(const std::string& text, const std::vector<std::string>& variables,
                     WrittenObjective* objective, WrittenError* error);

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_BOUNDED_WRITTEN_H
