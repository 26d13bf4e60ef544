// Text output of the command line; the two-unknown texts are the
// dialogue's own (solver/result_text.h).
#include "cli/text.h"

#include <string>

#include "text/result_text.h"

namespace cli {
namespace {

namespace text = solver::result_text;

// Writes solved equations as text into an Output: full reports for a single equation, and one-line
// forms for batches. The full reports give the general solution first and then rows that put
// actual numbers into the equation, built by write_row_terms(). The batch forms hold bare numbers
// separated by spaces and bars. Nothing is solved here: the functions read the solver's result or
// an InRange, and test solvable, empty and infinite before using the values that depend on them.
std::string decimal(const mpz_class& v) {
  return v.get_str();
}

// Writes a row such as "(3)*(5) + (-2)*(7) = 1". The parentheses keep negative numbers apart from
// the operators. x needs at least as many entries as there are coefficients.
void write_row_terms(Output& out, const std::vector<mpz_class>& coefficients,
                     const std::vector<mpz_class>& x) {
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    if (i > 0) out.append(" + ");
    out.put('(');
    out.append_integer(coefficients[i]);
    out.append(")*(");
    out.append_integer(x[i]);
    out.put(')');
  }
  // The right side is worked out from the terms instead of being copied from c, so the row really
  // checks the solution.
  mpz_class sum = 0;
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    sum += coefficients[i] * x[i];
  out.append(" = ");
  out.append_integer(sum);
  out.put('\n');
}

// Shows why there is no solution: for coefficients 4, 6, 10 and c = 7 it gives "gcd(4,6,10) = 2"
// and then says that 7 is not evenly divisible by it.
void write_unsolvable_general(Output& out, const std::vector<mpz_class>& coefficients,
                              const mpz_class& c, const mpz_class& g) {
  out.append("gcd(");
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    if (i > 0) out.put(',');
    out.append_integer(coefficients[i]);
  }
  out.append(") = ");
  out.append_integer(g);
  out.append("\nc = ");
  out.append_integer(c);
  out.append(" not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n");
  out.append(text::kNoSolution);
}

// "k=+1: " for a k of any size; k always shows its sign.
void write_k_label(Output& out, const mpz_class& k) {
  // Only the plus is added here, since a negative number brings its own minus: -2 gives "k=-2: "
  // and 0 gives "k=+0: ".
  out.append(k < 0 ? "k=" : "k=+");
  out.append_integer(k);
  out.append(": ");
}

void write_pair_row(Output& out, const TwoUnknowns& s, const mpz_class& x, const mpz_class& y) {
  write_row_terms(out, {s.a, s.b}, {x, y});
}

}  // namespace

void write_dialogue_result(Output& out, const TwoUnknowns& s) {
  if (!s.solvable) {
    text::unsolvable_report(out, decimal(s.a), decimal(s.b), decimal(s.g), decimal(s.c));
    out.append(text::kNoSolution);
    return;
  }
  text::general_solution(out, decimal(s.x0), decimal(s.b_over_g), decimal(s.y0),
                         decimal(s.a_over_g));
  text::sample_heading(out);
  // a and b are the same in every sample row, so they are converted once before the loop.
  const std::string a = decimal(s.a);
  const std::string b = decimal(s.b);
  mpz_class x;
  mpz_class y;
  for (int k = text::kFirstSample; k <= text::kLastSample; ++k) {
    solution_at(s, k, &x, &y);
    const mpz_class sum = s.a * x + s.b * y;
    text::sample_row(out, k, a, decimal(x), b, decimal(y), decimal(sum));
  }
}

void write_general_result(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, const solver::LinearSolution& s) {
  if (!s.solvable) {
    write_unsolvable_general(out, coefficients, c, s.gcd);
    return;
  }
  const std::size_t n = coefficients.size();
  const std::size_t m = s.basis.size();
  // One line per unknown, numbered from 1: the particular value, then that unknown's entry from
  // each basis vector, as in "x1 = 5 + k1*(2)". The basis is indexed by vector first and unknown
  // second.
  for (std::size_t i = 0; i < n; ++i) {
    out.append("x");
    out.append_integer(static_cast<std::int64_t>(i + 1));
    out.append(" = ");
    out.append_integer(s.particular[i]);
    for (std::size_t j = 0; j < m; ++j) {
      // A parameter that does not move this unknown is left out of its line.
      if (s.basis[j][i] == 0) continue;
      out.append(" + k");
      out.append_integer(static_cast<std::int64_t>(j + 1));
      out.append("*(");
      out.append_integer(s.basis[j][i]);
      out.put(')');
    }
    // The parameters are listed once, at the end of the last unknown's line, and not at all when
    // the solution is unique.
    if (i + 1 == n && m > 0) {
      out.append("  (");
      for (std::size_t j = 0; j < m; ++j) {
        out.append(j == 0 ? "k" : ", k");
        out.append_integer(static_cast<std::int64_t>(j + 1));
      }
      out.append(" integer)");
    }
    out.put('\n');
  }
  text::sample_heading(out);
  // The particular solution, then one step of -1 and +1 along each basis
  // vector.
  std::vector<mpz_class> x = s.particular;
  // Serves only the row labels; its entries stay within -1, 0 and 1, which is why write_row can
  // use fixed texts for them.
  std::vector<int> k(m, 0);
  const auto write_row = [&] {
    if (m > 0) {
      out.append("k=(");
      for (std::size_t j = 0; j < m; ++j) {
        if (j > 0) out.put(',');
        out.append(k[j] < 0 ? "-1" : k[j] > 0 ? "+1" : "+0");
      }
      out.append("): ");
    }
    write_row_terms(out, coefficients, x);
  };
  write_row();
  // Together with the row above this makes 2m + 1 rows, so two basis vectors give five.
  for (std::size_t j = 0; j < m; ++j) {
    for (const int step : {-1, 1}) {
      k[j] = step;
      for (std::size_t i = 0; i < n; ++i)
        x[i] = s.particular[i] + step * s.basis[j][i];
      write_row();
    }
    // Back to zero, so that the next vector's label shows a step along that vector alone. x needs
    // no such reset, as it is computed afresh from the particular solution.
    k[j] = 0;
  }
}

// For solvable equations only: the general solution is written before the range is looked at, so
// it appears even when the range turns out empty.
void write_range_summary(Output& out, const TwoUnknowns& s, const InRange& range) {
  text::general_solution(out, decimal(s.x0), decimal(s.b_over_g), decimal(s.y0),
                         decimal(s.a_over_g));
  out.put('\n');
  if (range.empty) {
    out.append("No solution in the range.\n");
    return;
  }
  if (range.every_pair) {
    if (range.infinite) {
      out.append("Infinitely many solutions in the range: every pair in it.\n");
      return;
    }
    out.append_integer(range.count);
    out.append(range.count == 1 ? " solution" : " solutions");
    out.append(" in the range: every pair in it, first and last:\n");
    write_pair_row(out, s, range.first_x, range.first_y);
    // With a single pair the first and the last are the same, and it is shown once.
    if (range.count != 1) write_pair_row(out, s, range.last_x, range.last_y);
    return;
  }
  if (range.infinite) {
    out.append("Infinitely many solutions in the range, for ");
    // An infinite range of k is open on at least one side, so at most one of the two bounds is set
    // and the order of the tests does not matter.
    if (range.k.lo.set) {
      out.append("k >= ");
      out.append_integer(range.k.lo.value);
    } else if (range.k.hi.set) {
      out.append("k <= ");
      out.append_integer(range.k.hi.value);
    } else {
      out.append("every k");
    }
    out.append(".\n");
    return;
  }
  out.append_integer(range.count);
  if (range.count == 1) {
    out.append(" solution in the range, for k = ");
    out.append_integer(range.k.lo.value);
    out.append(":\n");
  } else {
    out.append(" solutions in the range, for ");
    out.append_integer(range.k.lo.value);
    out.append(" <= k <= ");
    out.append_integer(range.k.hi.value);
    out.append(", first and last:\n");
  }
  // The rows are the two ends of the k interval, so "first" and "last" follow k; x runs downwards
  // when b_over_g is negative.
  write_k_label(out, range.first_k);
  write_pair_row(out, s, range.first_x, range.first_y);
  if (range.count == 1) return;
  write_k_label(out, range.last_k);
  write_pair_row(out, s, range.last_x, range.last_y);
}

void write_count(Output& out, const InRange& range) {
  if (range.infinite) {
    out.append("infinite\n");
    return;
  }
  out.append_integer(range.count);
  out.put('\n');
}

// The particular solution comes first, then each basis vector after a bar: a particular solution
// 2, -1 with the one vector 3, -2 gives "2 -1 | 3 -2".
void write_batch_line(Output& out, const solver::LinearSolution& s) {
  if (!s.solvable) {
    out.append("no solution\n");
    return;
  }
  for (std::size_t i = 0; i < s.particular.size(); ++i) {
    if (i > 0) out.put(' ');
    out.append_integer(s.particular[i]);
  }
  for (const auto& vector : s.basis) {
    out.append(" |");
    for (const mpz_class& v : vector) {
      out.put(' ');
      out.append_integer(v);
    }
  }
  out.put('\n');
}

void write_batch_range(Output& out, const InRange& range) {
  // An infinite range lacks a first or a last pair and an empty one has neither, so the line is
  // the count alone.
  if (range.infinite || range.empty) {
    write_count(out, range);
    return;
  }
  // Count, first pair and last pair, as in "3 | 1 5 | 7 1". A range with one solution repeats its
  // pair, which keeps the number of fields constant.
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

}  // namespace cli
