// Writing the answers about the solutions in a domain and the Frobenius
// number.
#include "answer/counting_text.h"

#include "answer/json.h"
#include "text/result_text.h"

namespace ldesolve::answer {
namespace {

// The summary shows this many solutions at most, as many as the
// dialogue's samples.
constexpr int kShown = text::kLastSample - text::kFirstSample + 1;

// Indices start at 0 and names at 1, so index 0 is "x1".
std::string unknown(std::size_t index) {
  return "x" + std::to_string(index + 1);
}

}  // namespace

// An unknown with coefficient 0 can take any value in the domain without changing the sum. With
// opposite signs two unknowns can grow together: in 2*x1 - 3*x2, adding 3 to x1 and 2 to x2
// changes the sum by 6 - 6 = 0. Only the second case reads `other`.
std::string infinitude_reason(const linear::Infinitude& why) {
  if (why.reason == linear::Infinitude::kZeroCoefficient)
    return "the coefficient of " + unknown(why.index) + " is 0";
  return "the coefficients of " + unknown(why.index) + " and " + unknown(why.other) +
         " have opposite signs";
}

std::string infinitely_many(const linear::Infinitude& why) {
  return "infinitely many solutions: " + infinitude_reason(why);
}

void write_count_line(Output& out, const linear::SolutionCount& count) {
  if (count.infinite()) {
    out.append("infinite\n");
    return;
  }
  out.append_integer(count.count);
  out.put('\n');
}

void json_count(Output& out, const linear::SolutionCount& count) {
  out.append(",\"count\":");
  if (!count.infinite()) {
    out.put('"');
    out.append_integer(count.count);
    out.put('"');
    return;
  }
  out.append("\"infinite\",\"reason\":");
  json_string(out, infinitude_reason(count.infinitude));
}

// Up to three parameters are named one by one, and a single one is plain k. From four on the
// middle is left out, as in "k1, ..., k4". The count must be at least 1; json_unbounded_count()
// handles 0 itself.
std::string free_parameters_reason(std::size_t parameters) {
  if (parameters == 1) return "one for every integer k";
  if (parameters == 2) return "one for every choice of the integers k1 and k2";
  if (parameters == 3) return "one for every choice of the integers k1, k2 and k3";
  return "one for every choice of the integers k1, ..., k" + std::to_string(parameters);
}

void json_unbounded_count(Output& out, bool solvable, std::size_t parameters) {
  out.append(",\"count\":");
  // With no free parameter a solvable equation has exactly one solution. An equation without a
  // solution counts 0 whatever `parameters` holds.
  if (!solvable || parameters == 0) {
    out.append(solvable ? "\"1\"" : "\"0\"");
    return;
  }
  out.append("\"infinite\",\"reason\":");
  json_string(out, free_parameters_reason(parameters));
}

void write_values(Output& out, const std::vector<mpz_class>& x) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i > 0) out.put(' ');
    out.append_integer(x[i]);
  }
  out.put('\n');
}

void json_listing(Output& out, const std::vector<mpz_class>& coefficients, const mpz_class& c,
                  linear::Domain domain) {
  json_solutions_begin(out);
  linear::SolutionEnumerator solutions(coefficients, c, domain);
  // The error is tested before next(), so after a failed write no further solution is worked out.
  // The flag changes in the loop's step, after the first solution is written.
  for (bool first = true; out.error() == 0 && solutions.next(); first = false) {
    if (!first) out.put(',');
    json_integers(out, solutions.solution());
  }
  json_solutions_end(out);
}

// The caller supplies the count, and the solutions are enumerated anew here. An infinite or zero
// count ends with one sentence and no listing.
void write_domain_summary(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, linear::Domain domain,
                          const linear::SolutionCount& count) {
  if (count.infinite()) {
    out.append("Infinitely many solutions in the range: ");
    out.append(infinitude_reason(count.infinitude));
    out.append(".\n");
    return;
  }
  if (count.count == 0) {
    out.append("No solution in the range.\n");
    return;
  }
  out.append_integer(count.count);
  out.append(count.count == 1 ? " solution" : " solutions");
  if (count.count <= kShown) {
    out.append(" in the range:\n");
  } else {
    out.append(" in the range, the first ");
    out.append_integer(kShown);
    out.append(":\n");
  }
  linear::SolutionEnumerator solutions(coefficients, c, domain);
  mpz_class sum;
  // The loop ends at kShown rows or earlier, when next() finds no more solutions.
  for (int shown = 0; shown < kShown && out.error() == 0 && solutions.next(); ++shown) {
    const std::vector<mpz_class>& x = solutions.solution();
    // The sum is worked out from the row's own values and not copied from c, so the check shows
    // what they really give: coefficients 3 and 5 with the solution 2 and 1 make 11. It is reset
    // for each row because mpz_addmul() adds to what is there.
    sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
      mpz_addmul(sum.get_mpz_t(), coefficients[i].get_mpz_t(), x[i].get_mpz_t());
    text::check_row(out, coefficients, x, sum);
  }
}

// The coefficients appear in the JSON object alone; the text is just the number.
void write_frobenius_answer(Output& out, bool json, const std::vector<mpz_class>& coefficients,
                            const mpz_class& frobenius) {
  if (!json) {
    out.append_integer(frobenius);
    out.put('\n');
    return;
  }
  out.append("{\"coefficients\":");
  json_integers(out, coefficients);
  out.append(",\"frobenius\":\"");
  out.append_integer(frobenius);
  out.append("\"}\n");
}

}  // namespace ldesolve::answer
