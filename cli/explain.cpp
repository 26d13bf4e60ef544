// Writing out the extended Euclidean algorithm as it is done by hand.
#include "cli/explain.h"

namespace cli {
namespace {

// A number as a factor or a summand: negative ones in parentheses.
std::string term(const mpz_class& v) {
  return v < 0 ? "(" + v.get_str() + ")" : v.get_str();
}

// "u*p + v*q", with a negative v written as a subtraction.
std::string combination(const mpz_class& u, const std::string& p, const mpz_class& v,
                        const std::string& q) {
  const std::string sign = v < 0 ? " - " : " + ";
  const mpz_class magnitude = abs(v);
  return term(u) + "*" + p + sign + magnitude.get_str() + "*" + q;
}

struct Step {
  mpz_class dividend;
  mpz_class quotient;
  mpz_class divisor;
  mpz_class remainder;
};

// The remainder sequence under truncating division, one line per step.
std::vector<Step> remainder_sequence(const TwoUnknowns& s, std::vector<std::string>* lines) {
  std::vector<Step> steps;
  mpz_class r0 = s.a;
  mpz_class r1 = s.b;
  while (r1 != 0) {
    Step step{r0, 0, r1, 0};
    mpz_tdiv_qr(step.quotient.get_mpz_t(), step.remainder.get_mpz_t(), r0.get_mpz_t(),
                r1.get_mpz_t());
    lines->push_back(term(step.dividend) + " = " + term(step.quotient) + "*" + term(step.divisor) +
                     " + " + term(step.remainder));
    r0 = r1;
    r1 = step.remainder;
    steps.push_back(step);
  }
  return steps;
}

// s and t with a*s + b*t = g, the last non-zero remainder, written out
// from the last division up. g = u*r[j-1] + v*r[j]; substituting
// r[j] = r[j-2] - q[j-1]*r[j-1] moves the pair one step up, to
// g = v*r[j-2] + (u - v*q[j-1])*r[j-1].
void back_substitute(const std::vector<Step>& steps, const mpz_class& g, mpz_class* s_out,
                     mpz_class* t_out, std::vector<std::string>* lines) {
  if (steps.empty()) {
    lines->push_back("g = a = 1*a + 0*b.");
    *s_out = 1;
    *t_out = 0;
    return;
  }
  if (steps.size() == 1) {
    lines->push_back(steps[0].divisor.get_str() + " divides " + steps[0].dividend.get_str() +
                     ", so g = b = 0*a + 1*b.");
    *s_out = 0;
    *t_out = 1;
    return;
  }
  lines->push_back("Back-substitution, from the last division with a remainder up:");
  std::size_t j = steps.size() - 2;  // g is the remainder of steps[j]
  mpz_class u = 1;
  mpz_class v = -steps[j].quotient;
  lines->push_back(g.get_str() + " = " +
                   combination(u, term(steps[j].dividend), v, term(steps[j].divisor)));
  while (j > 0) {
    const Step& up = steps[j - 1];  // steps[j].divisor = up.remainder
    const std::string expanded = combination(1, term(up.dividend), -up.quotient, term(up.divisor));
    const mpz_class new_u = v;
    const mpz_class new_v = u - v * up.quotient;
    lines->push_back(g.get_str() + " = " + term(u) + "*" + term(up.divisor) + " + " + term(v) +
                     "*(" + expanded +
                     ") = " + combination(new_u, term(up.dividend), new_v, term(up.divisor)));
    u = new_u;
    v = new_v;
    --j;
  }
  *s_out = u;
  *t_out = v;
}

}  // namespace

std::vector<std::string> explain(const TwoUnknowns& s) {
  std::vector<std::string> lines;
  if (s.a == 0 && s.b == 0) {
    lines.push_back("Both coefficients are 0, so a*x + b*y is 0 for every x and y.");
    lines.push_back(s.c == 0 ? "c = 0: every pair (x, y) is a solution."
                             : "c = " + s.c.get_str() + " is not 0: there is no solution.");
    return lines;
  }
  lines.push_back("Euclid's algorithm on " + s.a.get_str() + " and " + s.b.get_str() +
                  ", dividing with truncation:");
  const std::vector<Step> steps = remainder_sequence(s, &lines);
  const mpz_class g = steps.empty() ? s.a : steps.back().divisor;  // the last non-zero remainder
  if (steps.empty()) lines.push_back("b = 0, so there is no division to do.");
  lines.push_back("The last non-zero remainder is the gcd: g = " + g.get_str() + ".");
  mpz_class u;
  mpz_class v;
  back_substitute(steps, g, &u, &v, &lines);
  lines.push_back("So a*s + b*t = g with s = " + u.get_str() + ", t = " + v.get_str() + ": " +
                  term(s.a) + "*" + term(u) + " + " + term(s.b) + "*" + term(v) + " = " + term(g));
  mpz_class c_over_g;
  mpz_class rest;
  mpz_tdiv_qr(c_over_g.get_mpz_t(), rest.get_mpz_t(), s.c.get_mpz_t(), g.get_mpz_t());
  if (rest != 0) {
    lines.push_back("c = " + s.c.get_str() + " is not a multiple of g = " + g.get_str() +
                    ": there is no solution.");
    return lines;
  }
  const mpz_class x0 = u * c_over_g;
  const mpz_class y0 = v * c_over_g;
  lines.push_back("c/g = " + s.c.get_str() + "/" + term(g) + " = " + c_over_g.get_str() +
                  ", so x0 = s*(c/g) = " + x0.get_str() + " and y0 = t*(c/g) = " + y0.get_str() +
                  ".");
  lines.push_back("x = " + x0.get_str() + " + k*(" + s.b_over_g.get_str() +
                  "), y = " + y0.get_str() + " - k*(" + s.a_over_g.get_str() + ")  (k integer)");
  const mpz_class ax = s.a * x0;
  const mpz_class by = s.b * y0;
  lines.push_back("Check: " + term(s.a) + "*" + term(x0) + " + " + term(s.b) + "*" + term(y0) +
                  " = " + ax.get_str() + " + " + term(by) + " = " + mpz_class(ax + by).get_str());
  return lines;
}

}  // namespace cli
