// Input: texts separated by NUL bytes, read as one system of written
// relations. A refusal must point inside its text at the column that its
// own count of characters gives; an accepted system must be well formed,
// and its canonical text must read back to the same relations, and to
// itself once its unknowns are in its own order.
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
#include "linear/written.h"

namespace {

constexpr std::size_t kMaxTexts = 8;

void require(bool condition, const char* what, const std::string& input) {
  if (condition) return;
  std::fprintf(stderr, "%s: %s\n", what, input.c_str());
  std::abort();
}

bool is_name(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (name.empty() || !letter(name[0]) || name == "mod") return false;
  for (const char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// What the system says: per relation, each unknown with its non-zero
// coefficient, c and the modulus.
using Meaning =
    std::vector<std::pair<std::map<std::string, mpz_class>, std::pair<mpz_class, mpz_class>>>;

Meaning meaning(const ldesolve::linear::WrittenSystem& s) {
  Meaning m;
  for (const ldesolve::linear::WrittenRelation& r : s.relations) {
    std::map<std::string, mpz_class> terms;
    for (std::size_t i = 0; i < r.coefficients.size(); ++i)
      if (r.coefficients[i] != 0) terms[s.variables[i]] = r.coefficients[i];
    m.emplace_back(terms, std::make_pair(r.c, r.modulus));
  }
  return m;
}

void check_refusal(const std::vector<std::string>& texts, const ldesolve::linear::WrittenError& e,
                   const std::string& input) {
  require(e.index < texts.size(), "error names no text", input);
  const std::string& text = texts[e.index];
  require(e.offset <= text.size(), "error beyond its text", input);
  std::size_t column = 1;
  for (std::size_t i = 0; i < e.offset; ++i)
    column += (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U ? 0 : 1;
  require(e.column == column, "wrong column", input);
  require(!e.reason.empty(), "no reason", input);
  require(e.message == "'" + text + "' at column " + std::to_string(column) + ": " + e.reason,
          "message not in its form", input);
}

void check_system(const ldesolve::linear::WrittenSystem& s, const std::string& input) {
  std::map<std::string, int> seen;
  for (const std::string& name : s.variables) {
    require(is_name(name), "not a name", input);
    require(++seen[name] == 1, "an unknown twice", input);
  }
  for (const ldesolve::linear::WrittenRelation& r : s.relations) {
    require(r.coefficients.size() == s.variables.size(), "coefficients not padded", input);
    require(sgn(r.modulus) >= 0, "negative modulus", input);
  }
  const std::string text = ldesolve::linear::render_system(s);
  const ldesolve::linear::WrittenParse again = ldesolve::linear::parse_written(text);
  require(again.ok || s.relations.empty(), "canonical text refused", input + " -> " + text);
  if (!again.ok) return;
  require(meaning(again.system) == meaning(s), "canonical text means something else",
          input + " -> " + text);
  // Read back, the unknowns come in the order of the canonical text, which
  // leaves out zero coefficients: then the text may order a relation's
  // terms otherwise, once, and is fixed from then on.
  const std::string second = ldesolve::linear::render_system(again.system);
  const std::string third =
      ldesolve::linear::render_system(ldesolve::linear::parse_written(second).system);
  require(ldesolve::linear::render_system(ldesolve::linear::parse_written(third).system) == third,
          "canonical text not canonical", third);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string whole(input);
  std::vector<std::string> texts;
  while (!input.empty() && texts.size() < kMaxTexts)
    texts.emplace_back(fuzz_input::next_field(&input));

  const ldesolve::linear::WrittenParse p = ldesolve::linear::parse_written_texts(texts);
  if (!p.ok) {
    check_refusal(texts, p.error, whole);
    return 0;
  }
  check_system(p.system, whole);
  if (texts.size() == 1) {
    const ldesolve::linear::WrittenParse one = ldesolve::linear::parse_written(texts[0]);
    require(one.ok && meaning(one.system) == meaning(p.system), "one text read two ways", whole);
  }
  return 0;
}
