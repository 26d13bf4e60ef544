// The command line's answer texts, written again from the public results.
#include "python/answer_text.h"

#include <string_view>

namespace ldesolve_python {
namespace {

// Renders a solved or refuted equation or system as the text behind repr() and str().
// equation_text chooses between the failure report, the one-line form for two unknowns and the
// form with a line per unknown; system_text chooses between a contradiction, a single point and a
// lattice. The helpers append to the caller's string in reading order, so the order of the calls
// is the order of the words. An unknown keeps one index throughout: names, coefficients,
// particular and the inside of a basis vector all use it.
constexpr std::string_view kNotSolvable =
    "EQUATION NOT SOLVABLE IN INTEGERS\nNO SOLUTION WAS FOUND";

void append(std::string& out, const mpz_class& value) {
  out += value.get_str();
}

// The gcd that the dialogue reports: that of the remainder sequence of
// (larger, smaller) under truncating division, so it may be negative.
mpz_class dialogue_gcd(const mpz_class& a, const mpz_class& b) {
  // Sorting by signed value, not by magnitude, is what can give a negative result: for 4 and -6
  // the pair (large, small) runs (4, -6), (-6, 4), (4, -2), (-2, 0), and -2 is returned.
  mpz_class small = a < b ? a : b;
  mpz_class large = a < b ? b : a;
  mpz_class r;
  while (small != 0) {
    // The remainder is smaller in magnitude than the divisor, so the loop ends. The two swaps then
    // shift the pair along without copying digits; r is left with the old dividend, which the next
    // division overwrites.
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
void two_unknowns(std::string& out, const std::vector<std::string>& names,
                  const std::vector<mpz_class>& coefficients, const solver::LinearSolution& s) {
  const std::string& x = names[0];
  const std::string& y = names[1];
  // This case must come before the general line, which reads only basis[0] and so could show a
  // single free parameter where two are needed.
  if (coefficients[0] == 0 && coefficients[1] == 0) {
    out += "Every pair (" + x + ", " + y + ") is a solution: 0*" + x + " + 0*" + y +
           " = 0 for all integers " + x + " and " + y + ".";
    return;
  }
  out += x + " = ";
  append(out, s.particular[0]);
  out += " + k*(";
  append(out, s.basis[0][0]);
  out += "), " + y + " = ";
  append(out, s.particular[1]);
  out += " - k*(";
  // The second entry of the basis vector is negated because the text already has a minus sign: for
  // 172 and 20 the vector is (5, -43), and the line reads "- k*(43)".
  append(out, -s.basis[0][1]);
  out += ")  (k integer)";
}

void any_unknowns(std::string& out, const std::vector<std::string>& names,
                  const solver::LinearSolution& s) {
  const std::size_t n = s.particular.size();
  const std::size_t m = s.basis.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out += '\n';
    out += names[i] + " = ";
    append(out, s.particular[i]);
    for (std::size_t j = 0; j < m; ++j) {
      // A zero entry drops the term but not the number of its vector, so an unknown may show k2
      // without k1.
      if (s.basis[j][i] == 0) continue;
      out += " + k";
      out += std::to_string(j + 1);
      out += "*(";
      append(out, s.basis[j][i]);
      out += ')';
    }
  }
  // Without basis vectors there is no parameter to declare, as for one unknown with a nonzero
  // coefficient.
  if (m == 0) return;
  out += "  (";
  for (std::size_t j = 0; j < m; ++j) {
    out += j == 0 ? "k" : ", k";
    out += std::to_string(j + 1);
  }
  out += " integer)";
}

// " + 4*k1", " - k2", or without the leading " + " for the first term.
void append_term(std::string& out, const mpq_class& coefficient, const std::string& name,
                 bool first) {
  // The sign goes into the separator and the rest works on the magnitude, so -2 gives " - 2*k1"
  // and not " + -2*k1".
  const bool negative = sgn(coefficient) < 0;
  const mpq_class magnitude = abs(coefficient);
  if (first) {
    if (negative) out += '-';
  } else {
    out += negative ? " - " : " + ";
  }
  // A fraction needs its parentheses to read as one factor, as in (1/2)*x; a factor of 1 is left
  // out altogether.
  if (magnitude.get_den() != 1) {
    out += '(' + magnitude.get_str() + ")*";
  } else if (magnitude != 1) {
    out += magnitude.get_str() + '*';
  }
  out += name;
}

std::string parameter(std::size_t j) {
  return "k" + std::to_string(j + 1);
}

void unique_solution(std::string& out, const std::vector<std::string>& variables,
                     const std::vector<mpz_class>& x) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i > 0) out += ", ";
    out += variables[i] + " = ";
    append(out, x[i]);
  }
}

void lattice(std::string& out, const std::vector<std::string>& variables,
             const solver::SystemSolution& s) {
  for (std::size_t i = 0; i < s.particular.size(); ++i) {
    if (i > 0) out += '\n';
    out += variables[i] + " = ";
    // The constant is written even when it is 0, so the terms after it are never the first on
    // their line.
    append(out, s.particular[i]);
    for (std::size_t j = 0; j < s.basis.size(); ++j)
      if (s.basis[j][i] != 0) append_term(out, mpq_class(s.basis[j][i]), parameter(j), false);
  }
  // system_text sends an empty basis to unique_solution, so this list names at least one
  // parameter.
  out += "  (";
  for (std::size_t j = 0; j < s.basis.size(); ++j)
    out += (j == 0 ? "" : ", ") + parameter(j);
  out += " integer)";
}

// The combination y1*(1) + y2*(2) + ... of the certificate and the
// relation it gives.
void contradiction(std::string& out, const std::vector<std::string>& variables,
                   const std::vector<std::vector<mpz_class>>& rows,
                   const std::vector<mpz_class>& rhs, const std::vector<mpq_class>& y) {
  std::vector<mpq_class> combined(variables.size());
  mpq_class right = 0;
  std::string terms;
  for (std::size_t i = 0; i < y.size(); ++i) {
    // An equation with weight 0 is left out, yet i still counts it, so the numbers shown are
    // positions in the caller's system.
    if (y[i] == 0) continue;
    if (!terms.empty()) terms += " + ";
    terms += '(' + y[i].get_str() + ")*(" + std::to_string(i + 1) + ')';
    for (std::size_t j = 0; j < combined.size(); ++j)
      combined[j] += y[i] * rows[i][j];
    right += y[i] * rhs[i];
  }
  std::string relation;
  for (std::size_t j = 0; j < combined.size(); ++j)
    if (combined[j] != 0) append_term(relation, combined[j], variables[j], relation.empty());
  // If all coefficients cancel, the equations already clash over the rationals. Otherwise only
  // integrality fails: 2*x + 4*y = 5 with weight 1/2 gives x + 2*y = 5/2, whose left side is an
  // integer for integer x and y.
  if (relation.empty()) {
    out += "no solution: the equations contradict each other: ";
    relation = "0";
  } else {
    out += "no integer solution: ";
  }
  out += terms + " gives " + relation + " = " + right.get_str();
}

}  // namespace

// Solvability is tested first because a system without a solution can still have a non-empty
// basis.
std::string system_text(const std::vector<std::string>& variables,
                        const std::vector<std::vector<mpz_class>>& rows,
                        const std::vector<mpz_class>& rhs, const solver::SystemSolution& solution) {
  std::string out;
  if (!solution.solvable) {
    contradiction(out, variables, rows, rhs, solution.certificate);
  } else if (solution.basis.empty()) {
    unique_solution(out, variables, solution.particular);
  } else {
    lattice(out, variables, solution);
  }
  return out;
}

std::string equation_text(const std::vector<std::string>& variables,
                          const std::vector<mpz_class>& coefficients, const mpz_class& c,
                          const solver::LinearSolution& solution) {
  std::string out;
  const bool two = coefficients.size() == 2;
  std::vector<std::string> names = variables;
  if (names.empty() && two) names = {"x", "y"};
  // Fills in only names that are absent, numbered by position; with a full list of names, or x and
  // y just set, the loop does nothing.
  for (std::size_t i = names.size(); i < coefficients.size(); ++i)
    names.push_back("x" + std::to_string(i + 1));
  if (!solution.solvable) {
    // For two unknowns the gcd is computed again, since its sign can differ from that of
    // solution.gcd.
    failure_report(out, coefficients, c,
                   two ? dialogue_gcd(coefficients[0], coefficients[1]) : solution.gcd);
  } else if (two) {
    two_unknowns(out, names, coefficients, solution);
  } else {
    any_unknowns(out, names, solution);
  }
  return out;
}

}  // namespace ldesolve_python
