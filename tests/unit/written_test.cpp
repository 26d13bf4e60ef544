// Tests of the written-form reader and writer: every accepted spelling with
// its coefficients, every refused one with its message and column, texts
// that share unknowns, inputs too large or pathological, and the canonical
// text read back.
#include "linear/written.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using ldesolve::linear::WrittenParse;
using ldesolve::linear::WrittenRelation;
using ldesolve::linear::WrittenSystem;

struct Relation {
  std::vector<long> coefficients;
  std::string c;  // as text, to hold any size
  std::string modulus = "0";
};

void expect_system(const WrittenParse& p, const std::vector<std::string>& variables,
                   const std::vector<Relation>& relations) {
  ASSERT_TRUE(p.ok) << p.error.message;
  EXPECT_EQ(p.system.variables, variables);
  ASSERT_EQ(p.system.relations.size(), relations.size());
  for (std::size_t i = 0; i < relations.size(); ++i) {
    const WrittenRelation& r = p.system.relations[i];
    std::vector<mpz_class> coefficients(relations[i].coefficients.begin(),
                                        relations[i].coefficients.end());
    EXPECT_EQ(r.coefficients, coefficients) << "relation " << i;
    EXPECT_EQ(r.c, mpz_class(relations[i].c)) << "relation " << i;
    EXPECT_EQ(r.modulus, mpz_class(relations[i].modulus)) << "relation " << i;
  }
}

// Each relation as a map from unknown to non-zero coefficient, with c and
// the modulus: what a system means, whatever the order of its unknowns.
using Meaning =
    std::vector<std::pair<std::map<std::string, mpz_class>, std::pair<mpz_class, mpz_class>>>;

Meaning meaning(const WrittenSystem& s) {
  Meaning m;
  for (const WrittenRelation& r : s.relations) {
    std::map<std::string, mpz_class> terms;
    for (std::size_t i = 0; i < r.coefficients.size(); ++i)
      if (r.coefficients[i] != 0) terms[s.variables[i]] = r.coefficients[i];
    m.emplace_back(terms, std::make_pair(r.c, r.modulus));
  }
  return m;
}

// The canonical text reads back to the same relations. Its unknowns then
// come in its own order, which leaves out zero coefficients, so it may
// order a relation's terms otherwise once, and is fixed from then on.
void expect_round_trip(const WrittenSystem& s) {
  const std::string text = ldesolve::linear::render_system(s);
  const WrittenParse again = ldesolve::linear::parse_written(text);
  ASSERT_TRUE(again.ok) << text << ": " << again.error.message;
  EXPECT_EQ(meaning(again.system), meaning(s)) << text;
  auto reread = [](const std::string& t) {
    return ldesolve::linear::render_system(ldesolve::linear::parse_written(t).system);
  };
  const std::string third = reread(ldesolve::linear::render_system(again.system));
  EXPECT_EQ(reread(third), third);
}

TEST(ParseWritten, AcceptedSpellings) {
  struct Case {
    int line;
    std::string text;
    std::vector<std::string> variables;
    std::vector<Relation> relations;
  };
  const std::string big = "123456789012345678901234567890";
  const Case cases[] = {
      {__LINE__, "-x + 2y = 3", {"x", "y"}, {{{-1, 2}, "3"}}},
      {__LINE__, "2x = 4", {"x"}, {{{2}, "4"}}},
      {__LINE__, "2*x = 4", {"x"}, {{{2}, "4"}}},
      {__LINE__, "2 x = 4", {"x"}, {{{2}, "4"}}},
      {__LINE__, " 2 * x=4 ", {"x"}, {{{2}, "4"}}},
      {__LINE__, "2\tx\t=\t4", {"x"}, {{{2}, "4"}}},
      {__LINE__, "x1 = 2", {"x1"}, {{{1}, "2"}}},
      {__LINE__, "2x3 = 4", {"x3"}, {{{2}, "4"}}},
      {__LINE__, "-x = 1", {"x"}, {{{-1}, "1"}}},
      {__LINE__, "+x = 1", {"x"}, {{{1}, "1"}}},
      {__LINE__, "--x = 1", {"x"}, {{{1}, "1"}}},
      {__LINE__, "x - -y = 0", {"x", "y"}, {{{1, 1}, "0"}}},
      {__LINE__, "x + -y = 0", {"x", "y"}, {{{1, -1}, "0"}}},
      {__LINE__, "x \xE2\x88\x92 y = 0", {"x", "y"}, {{{1, -1}, "0"}}},  // U+2212
      {__LINE__, "x + x + 2x = 8", {"x"}, {{{4}, "8"}}},
      {__LINE__, "x - x = 0", {"x"}, {{{0}, "0"}}},
      {__LINE__, "0x = 5", {"x"}, {{{0}, "5"}}},
      {__LINE__, "3 = x", {"x"}, {{{-1}, "-3"}}},
      {__LINE__, "x + 1 = 2y - 3", {"x", "y"}, {{{1, -2}, "-4"}}},
      {__LINE__, "2 + 3 = x", {"x"}, {{{-1}, "-5"}}},
      {__LINE__, "x = 1 x", {"x"}, {{{0}, "0"}}},
      {__LINE__, "_a + a_1 + A = 0", {"_a", "a_1", "A"}, {{{1, 1, 1}, "0"}}},
      {__LINE__, "modulo + mod7 = 1", {"modulo", "mod7"}, {{{1, 1}, "1"}}},
      {__LINE__, "007x = 010", {"x"}, {{{7}, "10"}}},
      {__LINE__, "x = " + big, {"x"}, {{{1}, big}}},
      {__LINE__, "x = -" + big + " + 1", {"x"}, {{{1}, "-" + big + " + 1"}}},
      {__LINE__, "y = 2; x + y = 3", {"y", "x"}, {{{1, 0}, "2"}, {{1, 1}, "3"}}},
      {__LINE__, "x = 1;; y = 2;", {"x", "y"}, {{{1, 0}, "1"}, {{0, 1}, "2"}}},
      {__LINE__, "x = 1 # a comment; y = 2", {"x"}, {{{1}, "1"}}},
      // Congruences: four spellings, any sign of the modulus, blanks free.
      {__LINE__, "3x \xE2\x89\xA1 4 (mod 7)", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__, "3x = 4 (mod 7)", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__, "3x = 4 mod 7", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__, "3x \xE2\x89\xA1 4 mod 7", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__,
       "3x\xE2\x89\xA1"
       "4(mod 7)",
       {"x"},
       {{{3}, "4", "7"}}},
      {__LINE__, "3x = 4 ( mod -7 )", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__, "3x = 4 mod +7", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__, "3x = 4mod 7", {"x"}, {{{3}, "4", "7"}}},
      {__LINE__, "2x + 3 \xE2\x89\xA1 x - 1 (mod 5)", {"x"}, {{{1}, "-4", "5"}}},
      {__LINE__, "x \xE2\x89\xA1 1 (mod 1)", {"x"}, {{{1}, "1", "1"}}},
      {__LINE__, "x + y = 1 mod " + big, {"x", "y"}, {{{1, 1}, "1", big}}},
      {__LINE__, "x = 1; x \xE2\x89\xA1 2 (mod 3)", {"x"}, {{{1}, "1"}, {{1}, "2", "3"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line) + ": " + k.text);
    // A c given as a sum of two numbers is summed here, independently.
    std::vector<Relation> relations = k.relations;
    for (Relation& r : relations) {
      const std::size_t plus = r.c.find(" + ");
      if (plus != std::string::npos)
        r.c = mpz_class(mpz_class(r.c.substr(0, plus)) + mpz_class(r.c.substr(plus + 3))).get_str();
    }
    const WrittenParse p = ldesolve::linear::parse_written(k.text);
    expect_system(p, k.variables, relations);
    if (p.ok) expect_round_trip(p.system);
    EXPECT_TRUE(ldesolve::linear::is_written(k.text));
  }
}

TEST(ParseWritten, RefusedSpellings) {
  struct Case {
    int line;
    std::string text;
    std::string reason;
    std::size_t offset;
    std::size_t column;
  };
  const std::string product = "a product of unknowns is not linear";
  const std::string after = "a number after an unknown: write the coefficient first, as in '2*x'";
  const std::string integers = "coefficients and constants must be integers";
  const std::string at_end = "the modulus goes at the end, after the right side";
  const std::string unknown = "the modulus holds an unknown";
  const std::string not_integer = "the modulus must be an integer";
  const std::string missing = "missing the modulus after 'mod'";
  const std::string trailing = "unexpected text after the modulus";
  const std::string none = "no equation or congruence";
  const Case cases[] = {
      // Non-linear.
      {__LINE__, "x*y = 1", product, 2, 3},
      {__LINE__, "x y = 1", product, 2, 3},
      {__LINE__, "2x y = 1", product, 3, 4},
      {__LINE__, "x^2 = 1", "a power is not linear", 1, 2},
      {__LINE__, "x**2 = 1", "a power is not linear", 1, 2},
      {__LINE__, "2(x + y) = 3",
       "a product with a parenthesis: write it expanded, as in '2*x + 2*y'", 1, 2},
      {__LINE__, "(x) = 1", "parentheses are allowed only around 'mod m'", 0, 1},
      {__LINE__, "x = -(y)", "parentheses are allowed only around 'mod m'", 5, 6},
      {__LINE__, "x = 1)", "')' without '('", 5, 6},
      // Sides and relation signs.
      {__LINE__, "= 3", "the left side is empty", 0, 1},
      {__LINE__, "x =", "the right side is empty", 3, 4},
      {__LINE__, "x = mod 7", "the right side is empty", 4, 5},
      {__LINE__, "x = (mod 7)", "the right side is empty", 4, 5},
      {__LINE__, "x + y", "missing '='", 5, 6},
      {__LINE__, "x = 1 = 2", "a second '='", 6, 7},
      {__LINE__, "x = = 2", "a second '='", 4, 5},
      {__LINE__, "x \xE2\x89\xA1 1 \xE2\x89\xA1 2 (mod 3)", "a second '\xE2\x89\xA1'", 8, 7},
      {__LINE__, "x = 1; y", "missing '='", 8, 9},
      {__LINE__, "x = 1; = 2", "the left side is empty", 7, 8},
      // Terms.
      {__LINE__, "x 2 = 1", after, 2, 3},
      {__LINE__, "x*2 = 1", after, 2, 3},
      {__LINE__, "2 3 = 1", "two numbers in a row: join terms with '+' or '-'", 2, 3},
      {__LINE__, "x = 1 2", "two numbers in a row: join terms with '+' or '-'", 6, 7},
      {__LINE__, "2*3 = x", "a product of two numbers: write its value", 2, 3},
      {__LINE__, "*x = 1", "'*' with no number before it", 0, 1},
      {__LINE__, "x + *y = 1", "'*' with no number before it", 4, 5},
      {__LINE__, "2* = 1", "an unknown is missing after '*'", 3, 4},
      {__LINE__, "x* = 1", "a factor is missing after '*'", 3, 4},
      {__LINE__, "x + = 1", "a term is missing after '+'", 4, 5},
      {__LINE__, "- = 1", "a term is missing after '-'", 2, 3},
      {__LINE__, "x = 1 -", "a term is missing after '-'", 7, 8},
      {__LINE__, "x = 1 - mod 7", "a term is missing after '-'", 8, 9},
      {__LINE__, "2.5x = 1", integers, 1, 2},
      {__LINE__, "x/2 = 1", integers, 1, 2},
      {__LINE__, "mod = 3", "'mod' is reserved for the modulus", 0, 1},
      {__LINE__, "2*mod = 3", "'mod' is reserved for the modulus", 2, 3},
      // Characters.
      {__LINE__, "\xCE\xB1 = 1", "unexpected character '\xCE\xB1' (U+03B1)", 0, 1},
      {__LINE__, "x = 1 @", "unexpected character '@'", 6, 7},
      {__LINE__, "x\x01 = 1", "unexpected character U+0001", 1, 2},
      {__LINE__, "x +\ry = 1", "unexpected character U+000D", 3, 4},
      {__LINE__, "x = 1\r", "unexpected character U+000D", 5, 6},
      {__LINE__, "x\xC2\x85 = 1", "unexpected character U+0085", 1, 2},
      {__LINE__, "x = \xC3", "unexpected byte 0xC3 (not UTF-8)", 4, 5},
      {__LINE__, "x = \xE2\x89", "unexpected byte 0xE2 (not UTF-8)", 4, 5},
      {__LINE__, "x \xE2\x88\x92 y z = 1", product, 8, 7},
      // The modulus.
      {__LINE__, "x = 1 mod 0", "the modulus is 0", 10, 11},
      {__LINE__, "x \xE2\x89\xA1 1 (mod -00)", "the modulus is 0", 14, 13},
      {__LINE__, "x = 1 mod", missing, 9, 10},
      {__LINE__, "x = 1 (mod)", missing, 10, 11},
      {__LINE__, "x = 1 mod -", missing, 11, 12},
      {__LINE__, "x = 1 mod 2.5", not_integer, 11, 12},
      {__LINE__, "x = 1 mod 1/2", not_integer, 11, 12},
      {__LINE__, "x = 1 mod \xE2\x89\xA1", not_integer, 10, 11},
      {__LINE__, "x = 1 mod (7)", not_integer, 10, 11},
      {__LINE__, "x = 1 mod y", unknown, 10, 11},
      {__LINE__, "x = 1 mod 7y", unknown, 11, 12},
      {__LINE__, "x = 1 mod 7*y", unknown, 12, 13},
      {__LINE__, "x = 1 (mod 7", "missing ')' after the modulus", 12, 13},
      {__LINE__, "x = 1 mod 7)", "')' without '('", 11, 12},
      {__LINE__, "x = 1 (mod 7) + 1", trailing, 14, 15},
      {__LINE__, "x = 1 mod 7 mod 5", trailing, 12, 13},
      {__LINE__, "x = 1 (mod 7 8)", trailing, 13, 14},
      {__LINE__, "x \xE2\x89\xA1 1", "missing the modulus: end a congruence with '(mod m)'", 7, 6},
      {__LINE__, "x mod 7 = 3", at_end, 2, 3},
      {__LINE__, "x (mod 7) = 3", at_end, 2, 3},
      // Nothing to read.
      {__LINE__, "", none, 0, 1},
      {__LINE__, "  ;  ", none, 0, 1},
      {__LINE__, "# only a comment", none, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line) + ": " + k.text);
    const WrittenParse p = ldesolve::linear::parse_written(k.text);
    ASSERT_FALSE(p.ok);
    EXPECT_EQ(p.error.reason, k.reason);
    EXPECT_EQ(p.error.offset, k.offset);
    EXPECT_EQ(p.error.column, k.column);
    EXPECT_EQ(p.error.index, 0U);
    EXPECT_EQ(p.error.message,
              "'" + k.text + "' at column " + std::to_string(k.column) + ": " + k.reason);
    EXPECT_TRUE(p.system.variables.empty() && p.system.relations.empty());
  }
}

TEST(ParseWritten, TextsShareTheirUnknowns) {
  const WrittenParse p = ldesolve::linear::parse_written_texts(
      {"x + y = 3", "y - z = 1; 2z = x", "z \xE2\x89\xA1 2 (mod 5)"});
  expect_system(p, {"x", "y", "z"},
                {{{1, 1, 0}, "3"}, {{0, 1, -1}, "1"}, {{-1, 0, 2}, "0"}, {{0, 0, 1}, "2", "5"}});
  EXPECT_EQ(ldesolve::linear::render_system(p.system),
            "x + y = 3; y - z = 1; -x + 2*z = 0; z \xE2\x89\xA1 2 (mod 5)");

  const WrittenParse bad = ldesolve::linear::parse_written_texts({"x = 1", "y = 2", "y = 2 = 3"});
  ASSERT_FALSE(bad.ok);
  EXPECT_EQ(bad.error.index, 2U);
  EXPECT_EQ(bad.error.offset, 6U);
  EXPECT_EQ(bad.error.message, "'y = 2 = 3' at column 7: a second '='");

  EXPECT_TRUE(ldesolve::linear::parse_written_texts({}).ok);
  EXPECT_FALSE(ldesolve::linear::is_written("3 4 5"));
  EXPECT_FALSE(ldesolve::linear::is_written("-x"));
}

TEST(ParseWritten, RefusesTooLargeASystem) {
  // One relation in 5001 unknowns, then relations in one of them: the
  // 839th makes more than 2^22 coefficients.
  std::string first = "y";
  for (int i = 0; i < 5000; ++i)
    first += " + x" + std::to_string(i);
  first += " = 0";
  std::vector<std::string> texts{first};
  for (int i = 0; i < 900; ++i)
    texts.emplace_back(" y = " + std::to_string(i));
  const WrittenParse p = ldesolve::linear::parse_written_texts(texts);
  ASSERT_FALSE(p.ok);
  EXPECT_EQ(p.error.index, 838U);
  EXPECT_EQ(p.error.offset, 1U);
  EXPECT_EQ(p.error.reason,
            "too large a system: 839 equations in 5001 unknowns, more than 4194304 coefficients");
}

TEST(ParseWritten, SumsManyTermsAndHugeOnesExactly) {
  // 200,000 terms of one unknown; a 100,000-digit coefficient with many
  // small terms whose carries would run through all of it; many large ones.
  std::string many = "0 = 0";
  long sum = 0;
  for (int i = 0; i < 200000; ++i) {
    many += i % 3 == 0 ? " - x" : " + 2x";
    sum += i % 3 == 0 ? -1 : 2;
  }
  expect_system(ldesolve::linear::parse_written(many), {"x"}, {{{-sum}, "0"}});

  const std::string nines(100000, '9');
  std::string huge = nines + "x";
  for (int i = 0; i < 100000; ++i)
    huge += i % 2 == 0 ? " + x" : " - x";
  huge += " + x = " + nines + "0 + " + nines;
  const WrittenParse h = ldesolve::linear::parse_written(huge);
  ASSERT_TRUE(h.ok);
  EXPECT_EQ(h.system.relations[0].coefficients[0], mpz_class(nines) + 1);
  EXPECT_EQ(h.system.relations[0].c, mpz_class(nines) * 10 + mpz_class(nines));

  std::string large = "x = 0";
  mpz_class large_sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string term = "1" + std::string(20 + i % 7, '0') + std::to_string(i);
    large += (i % 2 == 0 ? " + " : " - ") + term + "y";
    large_sum += i % 2 == 0 ? mpz_class(term) : mpz_class(-mpz_class(term));
  }
  const WrittenParse l = ldesolve::linear::parse_written(large);
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.system.relations[0].coefficients[1], -large_sum);
}

TEST(RenderWritten, CanonicalTexts) {
  const std::vector<std::string> xyz{"x", "y", "z"};
  struct Case {
    int line;
    std::vector<long> coefficients;
    long c;
    long modulus;
    std::string text;
  };
  const Case cases[] = {
      {__LINE__, {1, 2, 0}, 5, 0, "x + 2*y = 5"},
      {__LINE__, {-1, -2, 1}, -5, 0, "-x - 2*y + z = -5"},
      {__LINE__, {0, 0, -3}, 0, 0, "-3*z = 0"},
      {__LINE__, {0, 0, 0}, 1, 0, "0 = 1"},
      {__LINE__, {}, 0, 0, "0 = 0"},
      {__LINE__, {3}, 4, 7, "3*x \xE2\x89\xA1 4 (mod 7)"},
      {__LINE__, {3, -1}, -4, -7, "3*x - y \xE2\x89\xA1 -4 (mod 7)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("line " + std::to_string(k.line));
    WrittenRelation r;
    for (long a : k.coefficients)
      r.coefficients.emplace_back(a);
    r.c = k.c;
    r.modulus = k.modulus;
    EXPECT_EQ(ldesolve::linear::render_relation(r, xyz), k.text);
  }
  EXPECT_EQ(
      ldesolve::linear::render_combination({mpq_class(1), mpq_class(2)}, mpq_class(5, 2), xyz),
      "x + 2*y = 5/2");
  EXPECT_EQ(ldesolve::linear::render_combination({mpq_class(1, 2), mpq_class(-1), mpq_class(-3, 4)},
                                                 mpq_class(3), xyz),
            "(1/2)*x - y - (3/4)*z = 3");
  EXPECT_EQ(ldesolve::linear::render_combination({mpq_class(-2, 4)}, mpq_class(-6, 4), xyz),
            "-(1/2)*x = -3/2");
  EXPECT_EQ(
      ldesolve::linear::render_combination({mpq_class(0), mpq_class(0)}, mpq_class(1, 2), xyz),
      "0 = 1/2");
  EXPECT_EQ(ldesolve::linear::render_combination({mpq_class(2)}, mpq_class(1, 3), xyz, 5),
            "2*x \xE2\x89\xA1 1/3 (mod 5)");
}

}  // namespace
