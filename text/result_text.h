// The result texts of two unknowns and of the failure report, written once
// for the dialogue, dsolve() and the command line so that they never
// differ. Each writer takes integers of one type (machine integers, or
// GMP's for the command line) and a sink `out` with append(string_view),
// put(char) and append_integer() for that type. Not installed.
#ifndef LDESOLVE_TEXT_RESULT_TEXT_H
#define LDESOLVE_TEXT_RESULT_TEXT_H

#include <array>
#include <cstddef>
#include <string_view>

namespace ldesolve::text {

inline constexpr std::string_view kNoSolution = "NO SOLUTION WAS FOUND\n";

// The sample table runs from k = kFirstSample to kLastSample.
inline constexpr int kFirstSample = -4;
inline constexpr int kLastSample = 4;

// An item of a list as given: a value, or a pointer to one, for lists of
// integers that live elsewhere.
template <typename T>
const T& item(const T& value) {
  return value;
}
template <typename T>
const T& item(const T* value) {
  return *value;
}

// "x = x0 + k*(b/g), y = y0 - k*(a/g)  (k integer)" and its newline; the
// unknowns and the parameter may have other names.
template <typename Out, typename Int>
void general_solution(Out& out, const Int& x0, const Int& b_over_g, const Int& y0,
                      const Int& a_over_g, std::string_view x = "x", std::string_view y = "y",
                      std::string_view k = "k") {
  out.append(x);
  out.append(" = ");
  out.append_integer(x0);
  out.append(" + ");
  out.append(k);
  out.append("*(");
  out.append_integer(b_over_g);
  out.append("), ");
  out.append(y);
  out.append(" = ");
  out.append_integer(y0);
  out.append(" - ");
  out.append(k);
  out.append("*(");
  out.append_integer(a_over_g);
  out.append(")  (");
  out.append(k);
  out.append(" integer)\n");
}

// A blank line and the heading of the sample table.
template <typename Out>
void sample_heading(Out& out) {
  out.append("\nSome sample solutions:\n");
}

// "(a1)*(x1) + (a2)*(x2) + ... = sum" and its newline: the check of one
// solution, for any number of unknowns.
template <typename Out, typename Coefficients, typename Values, typename Int>
void check_row(Out& out, const Coefficients& a, const Values& x, const Int& sum) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i > 0) out.append(" + ");
    out.put('(');
    out.append_integer(item(a[i]));
    out.append(")*(");
    out.append_integer(item(x[i]));
    out.put(')');
  }
  out.append(" = ");
  out.append_integer(sum);
  out.put('\n');
}

// "k=+1: (a)*(x) + (b)*(y) = sum": k always carries its sign, as printf's
// "%+2d" writes it; the parameter may have another name.
template <typename Out, typename Int>
void sample_row(Out& out, int k, const Int& a, const Int& x, const Int& b, const Int& y,
                const Int& sum, std::string_view name = "k") {
  out.append(name);
  out.append(k < 0 ? "=" : "=+");
  out.append_integer(k);
  out.append(": ");
  check_row(out, std::array<const Int*, 2>{&a, &b}, std::array<const Int*, 2>{&x, &y}, sum);
}

// The three lines that say c is not a multiple of the gcd g of the
// coefficients: "gcd(a1,a2,...) = g", then c and the verdict.
template <typename Out, typename Coefficients, typename Int>
void unsolvable_report(Out& out, const Coefficients& coefficients, const Int& g, const Int& c) {
  out.append("gcd(");
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    if (i > 0) out.put(',');
    out.append_integer(item(coefficients[i]));
  }
  out.append(") = ");
  out.append_integer(g);
  out.append("\nc = ");
  out.append_integer(c);
  out.append(" not evenly divisible by gcd\nEQUATION NOT SOLVABLE IN INTEGERS\n");
}

}  // namespace ldesolve::text

#endif  // LDESOLVE_TEXT_RESULT_TEXT_H
