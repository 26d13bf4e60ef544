// The program's dialogue: explain the task, read a, b and c, print the
// general solution of a*x + b*y = c with sample rows, or the failure report.
#ifndef LDESOLVE_DIALOGUE_DIALOGUE_H
#define LDESOLVE_DIALOGUE_DIALOGUE_H

#include <cstdint>

#include "solver/solver.h"
#include "text/result_text.h"
#include "wide/int128.h"

namespace ldesolve::dialogue {

// The general solution x = x0 + k*(b/g), y = y0 - k*(a/g) of a solved
// equation.
struct GeneralSolution {
  std::int32_t a;
  std::int32_t b;
  std::int64_t x0;
  std::int64_t y0;
  std::int64_t b_over_g;
  std::int64_t a_over_g;
};

GeneralSolution general_solution(std::int32_t a, std::int32_t b,
                                 const ldesolve::solver::Solution& s);

// One row of the sample table: the solution for k and its check value
// a*x + b*y, all exact.
struct SampleRow {
  std::int64_t x;
  std::int64_t y;
  wide::Int128 sum;
};

// The first and the last k of the sample table.
using text::kFirstSample;
using text::kLastSample;

SampleRow sample_row(const GeneralSolution& solution, int k);

// Yellow text on green, screen cleared (on a terminal only).
void scrinit();

// Runs the whole dialogue on standard input and output and leaves its last
// output buffered for the caller to flush and check. Returns 0.
int run();

}  // namespace ldesolve::dialogue

#endif  // LDESOLVE_DIALOGUE_DIALOGUE_H
