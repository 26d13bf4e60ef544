// render_relation(), render_system() and render_combination(): relations
// written back in their canonical text.
#include "linear/written.h"

#include <gmpxx.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ldesolve::linear {
namespace {

// Turns relations held as coefficient vectors into text such as "2*x - y = 3". The public
// functions lead to one template, render, which serves integers and rationals alike and leaves
// each number's form to the matching factor overload. The text grows left to right in one string,
// and its being empty marks that no term is written yet.
constexpr std::string_view kCongruentSign = "\xE2\x89\xA1";

// The factor written before an unknown for a coefficient of this magnitude:
// none for 1, "2*", "(1/2)*".
std::string factor(const mpz_class& magnitude) {
  return magnitude == 1 ? std::string() : magnitude.get_str() + "*";
}
std::string factor(const mpq_class& magnitude) {
  if (magnitude.get_den() == 1) return factor(magnitude.get_num());
  return "(" + magnitude.get_str() + ")*";
}

template <class Number>
std::string render(const std::vector<Number>& coefficients, const Number& c,
                   const std::vector<std::string>& variables, const mpz_class& modulus,
                   bool inequality = false) {
  // Checked before variables[i] is read below; fewer coefficients than variables are accepted.
  if (coefficients.size() > variables.size())
    throw std::invalid_argument("render: more coefficients than variables");
  std::string out;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const Number& a = coefficients[i];
    if (sgn(a) == 0) continue;
    // Skipped zeros leave `out` empty, so -1, 0, 3/2 on x, y, z gives "-x + (3/2)*z".
    if (out.empty()) {
      if (sgn(a) < 0) out += '-';
    } else {
      out += sgn(a) < 0 ? " - " : " + ";
    }
    // abs() of a GMP number yields an expression; Number(...) evaluates it, so that the overload
    // of factor follows the number type.
    out += factor(Number(abs(a)));
    out += variables[i];
  }
  // With no nonzero coefficient the left side still needs a term, as in "0 = 5".
  if (out.empty()) out = "0";
  // An inequality is written without its modulus, whatever that holds.
  if (inequality) {
    out += " <= ";
    out += c.get_str();
  } else if (sgn(modulus) == 0) {
    out += " = ";
    out += c.get_str();
  } else {
    out += ' ';
    out += kCongruentSign;
    out += ' ';
    out += c.get_str();
    out += " (mod ";
    out += mpz_class(abs(modulus)).get_str();
    out += ')';
  }
  return out;
}

}  // namespace

std::string render_relation(const WrittenRelation& relation,
                            const std::vector<std::string>& variables) {
  return render(relation.coefficients, relation.c, variables, relation.modulus,
                relation.inequality);
}

std::string render_system(const WrittenSystem& system) {
  std::string out;
  for (const WrittenRelation& relation : system.relations) {
    if (!out.empty()) out += "; ";
    out += render_relation(relation, system.variables);
  }
  return out;
}

std::string render_combination(const std::vector<mpq_class>& coefficients, const mpq_class& c,
                               const std::vector<std::string>& variables,
                               const mpz_class& modulus) {
  // factor tests for a denominator of 1, which needs lowest terms: 4/2 becomes 2 and gives "2*",
  // not "(4/2)*".
  std::vector<mpq_class> canonical(coefficients);
  for (mpq_class& q : canonical)
    q.canonicalize();
  mpq_class right = c;
  right.canonicalize();
  return render(canonical, right, variables, modulus);
}

}  // namespace ldesolve::linear
