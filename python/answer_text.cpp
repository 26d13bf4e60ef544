// The command line's answer texts, written again from the public results.
#include "python/answer_text.h"

#include <string_view>

namespace ldesolve_python {
namespace {

constexpr std::string_view kNotSolvable =
    "EQUATION NOT SOLVABLE IN INTEGERS\nNO SOLUTION WAS FOUND";

void append(std::string& out, const mpz_class& value) {
  out += value.get_str();
}

// The gcd that the dialogue reports: that of the remainder sequence of
// (larger, smaller) under truncating division, so it may be negative.
mpz_class dialogue_gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class small = a < b ? a : b;
  mpz_class large = a < b ? b : a;
  mpz_class r;
  while (small != 0) {
    mpz_tdiv_r(r.get_mpz_t(), large.get_mpz_t(), small.get_mpz_t());
    large.swap(small);
    small.swap(r);
  }
  return large;
}

void failure_report(std::string& out, const std::vector<mpz_class>& coefficients,
                    const mpz_class& c, const mpz_class& gcd) {
  out += "gcd(";
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    if (i > 0) out += ',';
    append(out, coefficients[i]);
  }
  out += ") = ";
  append(out, gcd);
  out += "\nc = ";
  append(out, c);
  out += " not evenly divisible by gcd\n";
  out += kNotSolvable;
}

// x = x0 + k*(b/g), y = y0 - k*(a/g); for a = b = 0, where steps of 0
// would describe one solution, the sentence that every pair is one.
void two_unknowns(std::string& out, const std::vector<mpz_class>& coefficients,
                  const solver::LinearSolution& s) {
  if (coefficients[0] == 0 && coefficients[1] == 0) {
    out += "Every pair (x, y) is a solution: 0*x + 0*y = 0 for all integers x and y.";
    return;
  }
  out += "x = ";
  append(out, s.particular[0]);
  out += " + k*(";
  append(out, s.basis[0][0]);
  out += "), y = ";
  append(out, s.particular[1]);
  out += " - k*(";
  append(out, -s.basis[0][1]);
  out += ")  (k integer)";
}

void any_unknowns(std::string& out, const solver::LinearSolution& s) {
  const std::size_t n = s.particular.size();
  const std::size_t m = s.basis.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out += '\n';
    out += 'x';
    out += std::to_string(i + 1);
    out += " = ";
    append(out, s.particular[i]);
    for (std::size_t j = 0; j < m; ++j) {
      if (s.basis[j][i] == 0) continue;
      out += " + k";
      out += std::to_string(j + 1);
      out += "*(";
      append(out, s.basis[j][i]);
      out += ')';
    }
  }
  if (m == 0) return;
  out += "  (";
  for (std::size_t j = 0; j < m; ++j) {
    out += j == 0 ? "k" : ", k";
    out += std::to_string(j + 1);
  }
  out += " integer)";
}

}  // namespace

std::string equation_text(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          const solver::LinearSolution& solution) {
  std::string out;
  const bool two = coefficients.size() == 2;
  if (!solution.solvable) {
    failure_report(out, coefficients, c,
                   two ? dialogue_gcd(coefficients[0], coefficients[1]) : solution.gcd);
  } else if (two) {
    two_unknowns(out, coefficients, solution);
  } else {
    any_unknowns(out, solution);
  }
  return out;
}

}  // namespace ldesolve_python
