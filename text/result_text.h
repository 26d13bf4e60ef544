// The texts of a two-unknown result, shared by the dialogue, dsolve() and
// the command line so that they never differ. Every number is handed over
// as decimal text; `out` is any sink with append(std::string_view). Not
// installed.
#ifndef LDESOLVE_TEXT_RESULT_TEXT_H
#define LDESOLVE_TEXT_RESULT_TEXT_H

#include <string_view>

#include "text/decimal.h"

namespace solver::result_text {

inline constexpr std::string_view kNoSolution = "NO SOLUTION WAS FOUND\n";

// The sample table runs from k = kFirstSample to kLastSample.
inline constexpr int kFirstSample = -4;
inline constexpr int kLastSample = 4;

// "x = x0 + k*(b/g), y = y0 - k*(a/g)  (k integer)" and its newline.
template <typename Out>
void general_solution(Out& out, std::string_view x0, std::string_view b_over_g, std::string_view y0,
                      std::string_view a_over_g) {
  out.append("x = ");
  out.append(x0);
  out.append(" + k*(");
  out.append(b_over_g);
  out.append("), y = ");
  out.append(y0);
  out.append(" - k*(");
  out.append(a_over_g);
  out.append(")  (k integer)\n");
}

// A blank line and the heading of the sample table.
template <typename Out>
void sample_heading(Out& out) {
  out.append("\nSome sample solutions:\n");
}

// "k=+1: (a)*(x) + (b)*(y) = sum": k always carries its sign, as printf's
// "%+2d" writes it.
template <typename Out>
void sample_row(Out& out, int k, std::string_view a, std::string_view x, std::string_view b,
                std::string_view y, std::string_view sum) {
  out.append(k < 0 ? "k=" : "k=+");
  out.append(Decimal(k).view());
  out.append(": (");
  out.append(a);
  out.append(")*(");
  out.append(x);
  out.append(") + (");
  out.append(b);
  out.append(")*(");
  out.append(y);
  out.append(") = ");
  out.append(sum);
  out.append("\n");
}

// The three lines that say c is not a multiple of the gcd g of a and b.
template <typename Out>
void unsolvable_report(Out& out, std::string_view a, std::string_view b, std::string_view g,
                       std::string_view c) {
  out.append("gcd(");
  out.append(a);
  out.append(",");
  out.append(b);
  out.append(") = ");
  out.append(g);
  out.append("\nc = ");
  out.append(c);
  out.append(" not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n");
}

}  // namespace solver::result_text

#endif  // LDESOLVE_TEXT_RESULT_TEXT_H
