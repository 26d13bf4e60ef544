// Text output of the answers; the two-unknown texts and the failure
// report are the dialogue's own (text/result_text.h).
#include "answer/equation_text.h"

#include <array>
#include <string>
#include <string_view>

#include "text/result_text.h"

namespace ldesolve::answer {
namespace {

using Pair = std::array<const mpz_class*, 2>;

// For a = b = 0 and c = 0, in place of steps of 0 that would describe one
// solution: "Every pair (x, y) is a solution: 0*x + 0*y = 0 for all
// integers x and y."
void write_every_pair(Output& out, const PairNames& n) {
  const std::string_view pieces[] = {"Every pair (",
                                     n.x,
                                     ", ",
                                     n.y,
                                     ") is a solution: 0*",
                                     n.x,
                                     " + 0*",
                                     n.y,
                                     " = 0 for all integers ",
                                     n.x,
                                     " and ",
                                     n.y,
                                     ".\n"};
  for (const std::string_view piece : pieces)
    out.append(piece);
}

// The line that states all the solutions.
void write_solution_line(Output& out, const linear::TwoUnknowns& s, const PairNames& n) {
  // c is not tested here: with both coefficients 0, a solvable equation has c = 0. So s must be
  // solvable on entry; write_dialogue_result returns earlier when it is not, while
  // write_range_summary leaves that to its caller.
  if (s.a == 0 && s.b == 0) {
    write_every_pair(out, n);
    return;
  }
  // The steps are crossed: x goes with b/g and y with a/g, since moves of b/g in x and a/g in y,
  // in opposite directions, cancel in a*x + b*y. For 6x + 4y the steps are 2 and 3: 6*2 - 4*3 = 0.
  text::general_solution(out, s.x0, s.b_over_g, s.y0, s.a_over_g, n.x, n.y, n.k);
}

// The sum is worked out from the pair itself and not copied from s.c, so the printed row really
// checks the solution.
void write_pair_row(Output& out, const linear::TwoUnknowns& s, const mpz_class& x,
                    const mpz_class& y) {
  const mpz_class sum = s.a * x + s.b * y;
  text::check_row(out, Pair{&s.a, &s.b}, Pair{&x, &y}, sum);
}

// "k=+1: " for a k of any size; k always shows its sign.
void write_k_label(Output& out, std::string_view name, const mpz_class& k) {
  out.append(name);
  // A negative k brings its own minus sign from append_integer, so a plus is added only for 0 and
  // above: "k=-3: ", "k=+0: ".
  out.append(k < 0 ? "=" : "=+");
  out.append_integer(k);
  out.append(": ");
}

// "k=(+0,-1,+0): ": the step taken along each basis vector.
void write_steps_label(Output& out, std::size_t vectors, std::size_t along, int step) {
  // With no basis vectors there is no parameter to name, and the row starts without a label.
  if (vectors == 0) return;
  out.append("k=(");
  for (std::size_t j = 0; j < vectors; ++j) {
    if (j > 0) out.put(',');
    // An `along` equal to `vectors` matches no j and gives "+0" throughout, which is how the row
    // of the particular solution is labelled.
    out.append(j != along || step == 0 ? "+0" : step < 0 ? "-1" : "+1");
  }
  out.append("): ");
}

// c comes before g here, but text::unsolvable_report takes g before c; both are mpz_class, so the
// compiler would not notice a swap.
void write_unsolvable(Output& out, const std::vector<mpz_class>& coefficients, const mpz_class& c,
                      const mpz_class& g) {
  text::unsolvable_report(out, coefficients, g, c);
  out.append(text::kNoSolution);
}

}  // namespace

void write_dialogue_result(Output& out, const linear::TwoUnknowns& s, const PairNames& names,
                           Samples samples) {
  if (!s.solvable) {
    text::unsolvable_report(out, Pair{&s.a, &s.b}, s.g, s.c);
    out.append(text::kNoSolution);
    return;
  }
  write_solution_line(out, s, names);
  // The solution line is already out, so kLeftOut drops only the heading and rows. With a = b = 0
  // there is no step for k to multiply, hence no rows either.
  if ((s.a == 0 && s.b == 0) || samples == Samples::kLeftOut) return;
  text::sample_heading(out);
  // Declared outside the loop so that GMP can reuse their storage from row to row.
  mpz_class x;
  mpz_class y;
  mpz_class sum;
  for (int k = text::kFirstSample; k <= text::kLastSample; ++k) {
    linear::solution_at(s, k, &x, &y);
    sum = s.a * x + s.b * y;
    text::sample_row(out, k, s.a, x, s.b, y, sum, names.k);
  }
}

// The lines x_i = p_i + k_j*(v_j[i]) + ... go across the basis vectors, which
// the solver works out as they are read: one vector at a time is held.
void write_general_solution(Output& out, std::size_t n, linear::LinearSolver& solver) {
  const std::size_t m = solver.basis_size();
  const std::vector<mpz_class>& particular = solver.particular();
  for (std::size_t i = 0; i < n; ++i) {
    out.put('x');
    out.append_integer(i + 1);
    out.append(" = ");
    out.append_integer(particular[i]);
    for (std::size_t j = 0; j < m; ++j) {
      // The reference is used up before the next basis_entry() call, because the solver holds one
      // vector at a time.
      const mpz_class& entry = solver.basis_entry(j, i);
      // A zero entry leaves its parameter out of this line, so an unknown that no vector moves
      // reads just "x2 = 5".
      if (entry == 0) continue;
      out.append(" + k");
      out.append_integer(j + 1);
      out.append("*(");
      out.append_integer(entry);
      out.put(')');
    }
    // Only the last line names the parameters, and it names all m of them, including those its own
    // zero entries skipped: "  (k1, k2 integer)" for m = 2. A unique solution (m = 0) has no such
    // ending.
    if (i + 1 == n && m > 0) {
      out.append("  (");
      for (std::size_t j = 0; j < m; ++j) {
        out.append(j == 0 ? "k" : ", k");
        out.append_integer(j + 1);
      }
      out.append(" integer)");
    }
    out.put('\n');
  }
}

void write_general_result(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, linear::LinearSolver& solver, Samples samples) {
  // This test comes first because an unsolvable equation has no particular solution to read below.
  if (!solver.solvable()) {
    write_unsolvable(out, coefficients, c, solver.gcd());
    return;
  }
  const std::size_t n = coefficients.size();
  const std::size_t m = solver.basis_size();
  const std::vector<mpz_class>& particular = solver.particular();
  write_general_solution(out, n, solver);
  if (samples == Samples::kLeftOut) return;
  text::sample_heading(out);
  // The particular solution, then one step of -1 and +1 along each basis
  // vector.
  std::vector<mpz_class> x = particular;
  mpz_class sum;
  // Prints whatever x holds at the time of the call, so x must be filled before each call. `along`
  // and `step` only affect the label.
  const auto write_row = [&](std::size_t along, int step) {
    // mpz_addmul adds to what is there, so without this reset each row would include the sums of
    // the rows before it.
    sum = 0;
    for (std::size_t i = 0; i < n; ++i)
      mpz_addmul(sum.get_mpz_t(), coefficients[i].get_mpz_t(), x[i].get_mpz_t());
    write_steps_label(out, m, along, step);
    text::check_row(out, coefficients, x, sum);
  };
  write_row(m, 0);
  // The vector index is the outer loop here, so each vector is finished with, for both steps,
  // before the solver moves on to the next. A failed write is noticed between vectors.
  for (std::size_t j = 0; j < m && out.error() == 0; ++j) {
    for (const int step : {-1, 1}) {
      for (std::size_t i = 0; i < n; ++i) {
        const mpz_class& entry = solver.basis_entry(j, i);
        if (step < 0) {
          // Both steps start from the particular solution, not from the previous x, so nothing has
          // to be undone. With p = (1, 2) and v = (3, -1), step -1 gives (-2, 3) and step +1 gives
          // (4, 1).
          mpz_sub(x[i].get_mpz_t(), particular[i].get_mpz_t(), entry.get_mpz_t());
        } else {
          mpz_add(x[i].get_mpz_t(), particular[i].get_mpz_t(), entry.get_mpz_t());
        }
      }
      write_row(j, step);
    }
  }
}

void write_range_summary(Output& out, const linear::TwoUnknowns& s, const linear::InRange& range,
                         const PairNames& names) {
  write_solution_line(out, s, names);
  out.put('\n');
  if (range.empty) {
    out.append("No solution in the range.\n");
    return;
  }
  // Handled before the k bounds are read, since these pairs are not numbered by k; the rows
  // therefore carry no k label.
  if (range.every_pair) {
    if (range.infinite) {
      out.append("Infinitely many solutions in the range: every pair in it.\n");
      return;
    }
    out.append_integer(range.count);
    out.append(range.count == 1 ? " solution" : " solutions");
    out.append(" in the range: every pair in it, first and last:\n");
    write_pair_row(out, s, range.first_x, range.first_y);
    if (range.count != 1) write_pair_row(out, s, range.last_x, range.last_y);
    return;
  }
  if (range.infinite) {
    out.append("Infinitely many solutions in the range, for ");
    // Two bounds would make the range finite, so at most one is set here, and the order of these
    // tests does not matter.
    if (range.k.lo.set) {
      out.append(names.k);
      out.append(" >= ");
      out.append_integer(range.k.lo.value);
    } else if (range.k.hi.set) {
      out.append(names.k);
      out.append(" <= ");
      out.append_integer(range.k.hi.value);
    } else {
      out.append("every ");
      out.append(names.k);
    }
    out.append(".\n");
    return;
  }
  out.append_integer(range.count);
  if (range.count == 1) {
    out.append(" solution in the range, for ");
    out.append(names.k);
    out.append(" = ");
    // One solution means one k, so the lower bound alone gives it. With several, both bounds are
    // printed: k from 2 to 5 reads "4 solutions in the range, for 2 <= k <= 5".
    out.append_integer(range.k.lo.value);
    out.append(":\n");
  } else {
    out.append(" solutions in the range, for ");
    out.append_integer(range.k.lo.value);
    out.append(" <= ");
    out.append(names.k);
    out.append(" <= ");
    out.append_integer(range.k.hi.value);
    out.append(", first and last:\n");
  }
  write_k_label(out, names.k, range.first_k);
  write_pair_row(out, s, range.first_x, range.first_y);
  if (range.count == 1) return;
  write_k_label(out, names.k, range.last_k);
  write_pair_row(out, s, range.last_x, range.last_y);
}

void write_count(Output& out, const linear::InRange& range) {
  if (range.infinite) {
    out.append("infinite\n");
    return;
  }
  out.append_integer(range.count);
  out.put('\n');
}

// Expects range.infinite to be set and does not test it: with both bounds present it would still
// answer "from below only". The text says x, y and k whatever names the equation uses.
std::string range_infinitude_reason(const linear::InRange& range) {
  if (range.every_pair) return "every pair is a solution, and the range leaves x or y unbounded";
  if (!range.k.lo.set && !range.k.hi.set) return "one for every integer k";
  return range.k.lo.set ? "the range bounds k from below only"
                        : "the range bounds k from above only";
}

void write_batch_range(Output& out, const linear::InRange& range) {
  // Neither case has a first and last pair to show, so the line is the count alone. A single
  // solution is written twice, as "1 | 3 4 | 3 4", which keeps the fields the same for every
  // finite, non-empty range.
  if (range.infinite || range.empty) {
    write_count(out, range);
    return;
  }
  out.append_integer(range.count);
  out.append(" | ");
  out.append_integer(range.first_x);
  out.put(' ');
  out.append_integer(range.first_y);
  out.append(" | ");
  out.append_integer(range.last_x);
  out.put(' ');
  out.append_integer(range.last_y);
  out.put('\n');
}

void write_range_list(Output& out, const linear::TwoUnknowns& s, const linear::InRange& range,
                      const linear::Interval& x_range, const linear::Interval& y_range) {
  linear::SolutionWalk walk(s, range, x_range, y_range);
  mpz_class x;
  mpz_class y;
  // Nothing here tests range.infinite, so the caller must rule that out. The error check keeps a
  // long listing from running on after a failed write.
  while (walk.next(&x, &y) && out.error() == 0) {
    out.append_integer(x);
    out.put(' ');
    out.append_integer(y);
    out.put('\n');
  }
}

}  // namespace ldesolve::answer
