// Input: texts separated by NUL bytes, read as one system of written
// relations with inequalities. A refusal must point inside its text at the
// column that its own count of characters gives, and a text without a
// comparison must be read as the reader without inequalities reads it. A
// single comparison must mean its sides' equation brought to '<=' over the
// integers, and the canonical text must read back to the same relations.
// A small system, its unknowns boxed in [-3, 3], is then solved, and its
// count, listing, least solution and optimum checked against brute force.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "linear/bounded.h"
#include "linear/written.h"
#include "wide/gmp.h"

namespace {

namespace linear = ldesolve::linear;

constexpr std::size_t kMaxTexts = 8;
constexpr std::int64_t kBox = 3;

void require(bool condition, const char* what, const std::string& input) {
  if (condition) return;
  std::fprintf(stderr, "%s: %s\n", what, input.c_str());
  std::abort();
}

// Per relation: each unknown with its non-zero coefficient, c, the modulus
// and whether it is an inequality.
using Meaning = std::vector<std::pair<std::map<std::string, mpz_class>, std::string>>;

Meaning meaning(const linear::WrittenSystem& s) {
  Meaning m;
  for (const linear::WrittenRelation& r : s.relations) {
    std::map<std::string, mpz_class> terms;
    for (std::size_t i = 0; i < r.coefficients.size(); ++i)
      if (r.coefficients[i] != 0) terms[s.variables[i]] = r.coefficients[i];
    m.emplace_back(terms, r.c.get_str() + (r.inequality ? " <=" : " mod " + r.modulus.get_str()));
  }
  return m;
}

void check_refusal(const std::vector<std::string>& texts, const linear::WrittenError& e,
                   const std::string& input) {
  require(e.index < texts.size(), "error names no text", input);
  const std::string& text = texts[e.index];
  require(e.offset <= text.size(), "error beyond its text", input);
  std::size_t column = 1;
  for (std::size_t i = 0; i < e.offset; ++i)
    column += (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U ? 0 : 1;
  require(e.column == column, "wrong column", input);
  require(!e.reason.empty(), "no reason", input);
}

// The one comparison of a text, its offset, length and kind ('<', 'l' for
// "<=", '>', 'g' for ">="); false when it has none or more, or the text has
// other signs that would make it more than one plain relation.
bool single_comparison(const std::string& text, std::size_t* at, std::size_t* length, char* kind) {
  int found = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ';' || c == '#' || c == '\r') return false;
    if (c == '=') return false;
    if (c == '<' || c == '>') {
      ++found;
      *at = i;
      const bool equal = i + 1 < text.size() && text[i + 1] == '=';
      *length = equal ? 2 : 1;
      *kind = equal ? (c == '<' ? 'l' : 'g') : c;
      i += equal ? 1 : 0;
    } else if (text.compare(i, 3, "\xE2\x89\xA4") == 0 || text.compare(i, 3, "\xE2\x89\xA5") == 0) {
      ++found;
      *at = i;
      *length = 3;
      *kind = text[i + 2] == '\xA4' ? 'l' : 'g';
      i += 2;
    } else if (text.compare(i, 3, "\xE2\x89\xA1") == 0) {
      return false;
    }
  }
  return found == 1;
}

void check_single(const std::string& text, const linear::WrittenSystem& s, const std::string& in) {
  std::size_t at = 0;
  std::size_t length = 0;
  char kind = 0;
  if (!single_comparison(text, &at, &length, &kind)) return;
  const linear::WrittenParse equation =
      linear::parse_written(text.substr(0, at) + "=" + text.substr(at + length));
  require(equation.ok, "its equation refused", in);
  require(s.relations.size() == 1 && s.relations[0].inequality, "not one inequality", in);
  linear::WrittenRelation expected = equation.system.relations[0];
  if (kind == '>' || kind == 'g') {
    for (mpz_class& a : expected.coefficients)
      a = -a;
    expected.c = -expected.c;
  }
  if (kind == '<' || kind == '>') expected.c -= 1;
  expected.inequality = true;
  linear::WrittenSystem e{equation.system.variables, {expected}};
  require(meaning(e) == meaning(s), "inequality read otherwise than its equation", in);
}

bool small(const linear::WrittenSystem& s) {
  if (s.variables.size() > 3 || s.relations.size() > 6) return false;
  for (const linear::WrittenRelation& r : s.relations) {
    if (abs(r.c) > 60 || abs(r.modulus) > 30) return false;
    for (const mpz_class& a : r.coefficients)
      if (abs(a) > 30) return false;
  }
  return true;
}

bool satisfies(const linear::WrittenSystem& s, const std::vector<mpz_class>& x) {
  for (const linear::WrittenRelation& r : s.relations) {
    mpz_class sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
      sum += r.coefficients[i] * x[i];
    if (r.inequality ? sum > r.c
        : sgn(r.modulus) == 0
            ? sum != r.c
            : !mpz_divisible_p(mpz_class(sum - r.c).get_mpz_t(), r.modulus.get_mpz_t()))
      return false;
  }
  return true;
}

void check_solutions(const linear::WrittenSystem& s, const std::string& in) {
  const std::size_t n = s.variables.size();
  std::vector<std::vector<mpz_class>> all;
  std::vector<mpz_class> x(n, ldesolve::wide::to_mpz(-kBox));
  for (;;) {
    if (satisfies(s, x)) all.push_back(x);
    std::size_t j = n;
    while (j > 0 && x[j - 1] == ldesolve::wide::to_mpz(kBox))
      x[--j] = ldesolve::wide::to_mpz(-kBox);
    if (j == 0) break;
    ++x[j - 1];
  }
  linear::BoundedSystem b;
  b.unknowns = n;
  for (const linear::WrittenRelation& r : s.relations) {
    if (r.inequality) {
      b.inequalities.push_back(r.coefficients);
      b.limits.push_back(r.c);
    } else if (sgn(r.modulus) != 0) {
      b.congruences.push_back(r.coefficients);
      b.residues.push_back(r.c);
      b.moduli.push_back(r.modulus);
    } else {
      b.equations.push_back(r.coefficients);
      b.rhs.push_back(r.c);
    }
  }
  b.lower.assign(n, linear::UnknownBound{true, ldesolve::wide::to_mpz(-kBox)});
  b.upper.assign(n, linear::UnknownBound{true, ldesolve::wide::to_mpz(kBox)});
  linear::BoundedProblem problem(b);
  require(problem.feasible() == !all.empty(), "feasibility", in);
  const linear::BoundedCount count = problem.count();
  require(!count.infinite && count.count == all.size(), "count", in);
  std::size_t i = 0;
  problem.list([&](const std::vector<mpz_class>& y) {
    require(i < all.size() && y == all[i], "listing", in);
    ++i;
    return true;
  });
  require(i == all.size(), "listing ends early", in);
  std::vector<mpz_class> objective(n, mpz_class(1));
  const linear::Optimum best = problem.optimize(objective, mpz_class(0), true);
  if (all.empty()) {
    require(best.kind == linear::Optimum::kNone, "optimum of nothing", in);
    return;
  }
  const std::vector<mpz_class>* attained = nullptr;
  mpz_class value;
  for (const std::vector<mpz_class>& y : all) {
    mpz_class v = 0;
    for (const mpz_class& yi : y)
      v += yi;
    if (attained == nullptr || v > value) {
      attained = &y;
      value = v;
    }
  }
  require(best.kind == linear::Optimum::kFound && best.value == value && best.solution == *attained,
          "optimum", in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string whole(input);
  std::vector<std::string> texts;
  while (!input.empty() && texts.size() < kMaxTexts)
    texts.emplace_back(fuzz_input::next_field(&input));

  const linear::WrittenParse p = linear::parse_written_inequalities(texts);
  bool comparisons = false;
  for (const std::string& text : texts)
    comparisons = comparisons || linear::has_inequality(text);
  if (!comparisons) {
    // Without a comparison, the reader is the one without inequalities.
    const linear::WrittenParse plain = linear::parse_written_texts(texts);
    require(plain.ok == p.ok, "read otherwise without comparisons", whole);
    if (!p.ok) require(plain.error.message == p.error.message, "refused otherwise", whole);
  }
  if (!p.ok) {
    check_refusal(texts, p.error, whole);
    return 0;
  }
  for (const linear::WrittenRelation& r : p.system.relations)
    require(r.coefficients.size() == p.system.variables.size(), "coefficients not padded", whole);
  if (texts.size() == 1) check_single(texts[0], p.system, whole);
  const std::string canonical = linear::render_system(p.system);
  const linear::WrittenParse again = linear::parse_written_inequalities({canonical});
  require(again.ok || p.system.relations.empty(), "canonical text refused", whole);
  if (again.ok)
    require(meaning(again.system) == meaning(p.system), "canonical text means otherwise",
            whole + " -> " + canonical);
  if (small(p.system)) check_solutions(p.system, whole);
  return 0;
}
