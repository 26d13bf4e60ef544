// Input: texts separated by NUL bytes, read as one system of written
// relations. A refusal must point inside its text at the column that its
// own count of characters gives; an accepted system must be well formed,
// and its canonical text must read back to the same relations, and to
// itself once its unknowns are in its own order. Each text is also cut
// into tokens by the one scanner, whose tokens must tile it: only blanks
// between them, none empty, each of the characters its kind says.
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
#include "linear/written_chars.h"
#include "linear/written_lexer.h"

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

// The scanner's tokens over the whole text: from the start, each token
// begins after blanks alone where the last one ended, is not empty, and
// holds what its kind says; the end token comes at the text's end.
void check_tokens(std::string_view text, const std::string& input) {
  namespace w = ldesolve::linear::written_internal;
  using ldesolve::linear::written_chars::is_blank;
  using ldesolve::linear::written_chars::is_digit;
  using ldesolve::linear::written_chars::is_name_part;
  std::size_t at = 0;
  for (;;) {
    const w::Lexeme t = w::scan_token(text, at, text.size());
    for (std::size_t i = at; i < t.begin; ++i)
      require(is_blank(text[i]), "a token after something other than blanks", input);
    if (t.kind == w::Token::kEnd) {
      require(t.begin == text.size() && t.end == text.size(), "an end before the end", input);
      return;
    }
    require(t.begin < t.end && t.end <= text.size(), "an empty token", input);
    const std::string_view token = text.substr(t.begin, t.end - t.begin);
    bool digits = true;
    bool name = true;
    for (const char c : token) {
      digits = digits && is_digit(c);
      name = name && is_name_part(c);
    }
    if (t.kind == w::Token::kNumber) require(digits, "a number of other characters", input);
    if (t.kind == w::Token::kName)
      require(name && !is_digit(token[0]), "a name of other characters", input);
    if (t.kind == w::Token::kNumber || t.kind == w::Token::kName) {
      require(t.end == text.size() || !is_name_part(text[t.end]) ||
                  (t.kind == w::Token::kNumber && !is_digit(text[t.end])),
              "a number or name cut short", input);
    }
    if (t.kind == w::Token::kOther)
      require(t.end - t.begin == w::character_length(token), "another token of two characters",
              input);
    at = t.end;
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string whole(input);
  std::vector<std::string> texts;
  while (!input.empty() && texts.size() < kMaxTexts)
    texts.emplace_back(fuzz_input::next_field(&input));
  for (const std::string& text : texts)
    check_tokens(text, whole);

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
