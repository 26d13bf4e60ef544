// Tests of the written-form reader and writer: every accepted spelling with
// its coefficients, every refused one with its message and column, texts
// that share unknowns, inputs too large or pathological, and the canonical
// text read back; and the answers of written congruence systems, with the
// Hermite form that shapes them.
#include "linear/written.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "linear/hermite.h"
#include "linear/system.h"
#include "linear/written_answer.h"
#include "tests/support/system_check.h"

namespace {

using ldesolve::linear::WrittenParse;
using ldesolve::linear::WrittenRelation;
using ldesolve::linear::WrittenSystem;

// One expected relation. Its coefficients follow the order of the expected unknowns, with a 0 for
// an unknown that the relation lacks. A modulus left at "0" marks an equation rather than a
// congruence.
struct Relation {
  std::vector<long> coefficients;
  std::string c;  // as text, to hold any size
  std::string modulus = "0";
};

// The ASSERT macros return from this helper alone, so a caller goes on after a failure here and
// must test p.ok itself before it uses the system.
void expect_system(const WrittenParse& p, const std::vector<std::string>& variables,
                   const std::vector<Relation>& relations) {
  ASSERT_TRUE(p.ok) << p.error.message;
  EXPECT_EQ(p.system.variables, variables);
  // A fatal check, because the loop below indexes p.system.relations by the expected count.
  ASSERT_EQ(p.system.relations.size(), relations.size());
  for (std::size_t i = 0; i < relations.size(); ++i) {
    const WrittenRelation& r = p.system.relations[i];
    // GoogleTest compares the vectors as wholes, so the expected longs become mpz_class first. A
    // missing or extra trailing zero then counts as a difference.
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
    // Coefficients are matched to unknowns by position, then stored by name. A relation such as
    // "0x = 5" gives an empty map with c = 5, so an unknown whose coefficients are all zero leaves
    // no trace.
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
  // Compared by meaning and not by operator== on the systems, since the order of the unknowns may
  // differ. With "0x + y = 1; x + y = 2" the order is x, y; the text "y = 1; x + y = 2" reads back
  // in the order y, x.
  EXPECT_EQ(meaning(again.system), meaning(s)) << text;
  auto reread = [](const std::string& t) {
    return ldesolve::linear::render_system(ldesolve::linear::parse_written(t).system);
  };
  // The second rendering may still differ from the first: in the example above it gives "y = 1; y
  // + x = 2". One more reading and writing must then change nothing, which is what the last check
  // asks.
  const std::string third = reread(ldesolve::linear::render_system(again.system));
  EXPECT_EQ(reread(third), third);
}

// Table-driven: each row is parsed, compared with its expected system and sent through the round
// trip. The expected form has the unknowns gathered on the left and the constants on the right, so
// "x + 1 = 2y - 3" is 1, -2 with c = -3 - 1 = -4.
TEST(ParseWritten, AcceptedSpellings) {
  struct Case {
    int line;
    std::string text;
    std::vector<std::string> variables;
    std::vector<Relation> relations;
  };
  // Thirty digits, more than 64 bits hold, so a constant or modulus that passed through a machine
  // integer would come out wrong.
  const std::string big = "123456789012345678901234567890";
  // Unknowns are listed in order of first appearance, and a negative modulus is expected as its
  // absolute value. One congruence is split into two string literals because a hex escape takes in
  // as many hex digits as follow: "\xA1" directly before "4" would be read as a single escape.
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
    // Must run before expect_system, whose mpz_class constructor takes a single number and would
    // throw on text holding " + ". The 3 skips that separator.
    for (Relation& r : relations) {
      const std::size_t plus = r.c.find(" + ");
      if (plus != std::string::npos)
        r.c = mpz_class(mpz_class(r.c.substr(0, plus)) + mpz_class(r.c.substr(plus + 3))).get_str();
    }
    const WrittenParse p = ldesolve::linear::parse_written(k.text);
    expect_system(p, k.variables, relations);
    // expect_system may have returned early on a refused text, and a round trip of the empty
    // system would only add noise to that failure.
    if (p.ok) expect_round_trip(p.system);
    EXPECT_TRUE(ldesolve::linear::is_written(k.text));
  }
}

// Each refusal must give the exact reason and the place of the first offending character, because
// both end up in the message that is checked below.
TEST(ParseWritten, RefusedSpellings) {
  struct Case {
    int line;
    std::string text;
    std::string reason;
    // Bytes from 0, while the column below counts characters from 1. They part after a multi-byte
    // sign: in "x \xE2\x89\xA1 1 \xE2\x89\xA1 2 (mod 3)" the second sign is at byte 8 but in
    // column 7, as the first one takes three bytes.
    std::size_t offset;
    std::size_t column;
  };
  // Reasons that several rows share are named once, so that a changed wording is changed in one
  // place.
  const std::string product = "a product of unknowns is not linear";
  const std::string after = "a number after an unknown: write the coefficient first, as in '2*x'";
  const std::string integers = "coefficients and constants must be integers";
  const std::string at_end = "the modulus goes at the end, after the right side";
  const std::string unknown = "the modulus holds an unknown";
  const std::string not_integer = "the modulus must be an integer";
  const std::string missing = "missing the modulus after 'mod'";
  const std::string trailing = "unexpected text after the modulus";
  const std::string none = "no equation or congruence";
  // Something missing is reported where it was expected: one past the end for "x =" (offset 3), or
  // at the token found in its place, as at "mod" in "x = mod 7" (offset 4). A doubled item is
  // reported at the second one, and a text with nothing to read at its start.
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
    // Fatal in the test body itself, so the first text that is wrongly accepted ends the test and
    // later rows do not run.
    ASSERT_FALSE(p.ok);
    EXPECT_EQ(p.error.reason, k.reason);
    EXPECT_EQ(p.error.offset, k.offset);
    EXPECT_EQ(p.error.column, k.column);
    // parse_written reads one text, so the index of the failing text is 0.
    EXPECT_EQ(p.error.index, 0U);
    EXPECT_EQ(p.error.message,
              "'" + k.text + "' at column " + std::to_string(k.column) + ": " + k.reason);
    // A refusal leaves no partial system behind, even when the error comes after a complete
    // relation, as in "x = 1; y".
    EXPECT_TRUE(p.system.variables.empty() && p.system.relations.empty());
  }
}

// Unknowns are numbered across the whole list of texts, and one text may add several relations:
// three texts give four relations here.
TEST(ParseWritten, TextsShareTheirUnknowns) {
  const WrittenParse p = ldesolve::linear::parse_written_texts(
      {"x + y = 3", "y - z = 1; 2z = x", "z \xE2\x89\xA1 2 (mod 5)"});
  // z first appears in the second text, yet the relation of the first one has a 0 for it: rows are
  // as wide as the final number of unknowns. "2z = x" becomes -1, 0, 2 with c = 0.
  expect_system(p, {"x", "y", "z"},
                {{{1, 1, 0}, "3"}, {{0, 1, -1}, "1"}, {{-1, 0, 2}, "0"}, {{0, 0, 1}, "2", "5"}});
  EXPECT_EQ(ldesolve::linear::render_system(p.system),
            "x + y = 3; y - z = 1; -x + 2*z = 0; z \xE2\x89\xA1 2 (mod 5)");

  // The index counts texts from 0, while offset, column and the quoted text refer to the failing
  // text alone and not to the joined input.
  const WrittenParse bad = ldesolve::linear::parse_written_texts({"x = 1", "y = 2", "y = 2 = 3"});
  ASSERT_FALSE(bad.ok);
  EXPECT_EQ(bad.error.index, 2U);
  EXPECT_EQ(bad.error.offset, 6U);
  EXPECT_EQ(bad.error.message, "'y = 2 = 3' at column 7: a second '='");

  // An empty list is accepted as a system without relations, unlike an empty text, which is
  // refused with "no equation or congruence".
  EXPECT_TRUE(ldesolve::linear::parse_written_texts({}).ok);
  // Numbers in a row and a lone term have no relation sign, so they do not count as written form.
  EXPECT_FALSE(ldesolve::linear::is_written("3 4 5"));
  EXPECT_FALSE(ldesolve::linear::is_written("-x"));
}

// The limit is on relations times unknowns, not on the length of the text: 838 * 5001 = 4,190,838
// still fits under 4,194,304, and 839 * 5001 = 4,195,839 does not.
TEST(ParseWritten, RefusesTooLargeASystem) {
  // One relation in 5001 unknowns, then relations in one of them: the
  // 839th makes more than 2^22 coefficients.
  std::string first = "y";
  // With the leading y this makes 5001 unknowns in a single relation.
  for (int i = 0; i < 5000; ++i)
    first += " + x" + std::to_string(i);
  first += " = 0";
  std::vector<std::string> texts{first};
  // More relations than the limit admits, so that the refusal has to come at the one that crosses
  // it and not at the end of the input.
  for (int i = 0; i < 900; ++i)
    texts.emplace_back(" y = " + std::to_string(i));
  const WrittenParse p = ldesolve::linear::parse_written_texts(texts);
  ASSERT_FALSE(p.ok);
  // The first text holds relation 1, so relation 839 is in the text with index 838. The offset is
  // 1 because these texts start with a blank.
  EXPECT_EQ(p.error.index, 838U);
  EXPECT_EQ(p.error.offset, 1U);
  EXPECT_EQ(p.error.reason,
            "too large a system: 839 equations in 5001 unknowns, more than 4194304 coefficients");
}

// The expected sums are computed beside the text, so the parser's result is compared with separate
// arithmetic.
TEST(ParseWritten, SumsManyTermsAndHugeOnesExactly) {
  // 200,000 terms of one unknown; a 100,000-digit coefficient with many
  // small terms whose carries would run through all of it; many large ones.
  std::string many = "0 = 0";
  // The terms are appended to "0 = 0" and so stand on its right side; moving them to the left
  // flips the sign, hence -sum below. 66,667 terms of -1 and 133,333 of 2 make 199,999.
  long sum = 0;
  for (int i = 0; i < 200000; ++i) {
    many += i % 3 == 0 ? " - x" : " + 2x";
    sum += i % 3 == 0 ? -1 : 2;
  }
  expect_system(ldesolve::linear::parse_written(many), {"x"}, {{{-sum}, "0"}});

  const std::string nines(100000, '9');
  std::string huge = nines + "x";
  // These terms cancel in pairs, but adding them one by one to the coefficient would carry through
  // all its digits and borrow back each time: 99...9 + 1 is 100...0, and - 1 is 99...9 again.
  for (int i = 0; i < 100000; ++i)
    huge += i % 2 == 0 ? " + x" : " - x";
  // The one x that is left over makes the coefficient nines + 1. Appending "0" multiplies by ten,
  // so c is 10 * nines + nines.
  huge += " + x = " + nines + "0 + " + nines;
  const WrittenParse h = ldesolve::linear::parse_written(huge);
  // Fatal, since a refused text leaves no relations and the next checks index the first.
  ASSERT_TRUE(h.ok);
  EXPECT_EQ(h.system.relations[0].coefficients[0], mpz_class(nines) + 1);
  EXPECT_EQ(h.system.relations[0].c, mpz_class(nines) * 10 + mpz_class(nines));

  std::string large = "x = 0";
  mpz_class large_sum = 0;
  for (int i = 0; i < 20000; ++i) {
    // A 1, then 20 to 26 zeros, then the digits of i: the smallest, for i = 0, is 10^21, already
    // beyond 64 bits. The varying length makes the summands differ in size.
    const std::string term = "1" + std::string(20 + i % 7, '0') + std::to_string(i);
    large += (i % 2 == 0 ? " + " : " - ") + term + "y";
    // Negating an mpz_class yields an expression template, not an mpz_class, so it is converted to
    // give both arms of the conditional one type.
    large_sum += i % 2 == 0 ? mpz_class(term) : mpz_class(-mpz_class(term));
  }
  const WrittenParse l = ldesolve::linear::parse_written(large);
  ASSERT_TRUE(l.ok);
  // y is the second unknown, after x, and its terms stand on the right side, which negates their
  // sum.
  EXPECT_EQ(l.system.relations[0].coefficients[1], -large_sum);
}

// Pins down the canonical form: '*' after a coefficient, a coefficient of 1 or -1 shown by its
// sign alone, zero terms left out, and "0" for a left side without terms.
TEST(RenderWritten, CanonicalTexts) {
  // More names than most rows have coefficients: names beyond a relation's coefficients are not
  // used.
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
    // Set directly, so a negative modulus reaches the renderer, which must show -7 as 7.
    r.modulus = k.modulus;
    EXPECT_EQ(ldesolve::linear::render_relation(r, xyz), k.text);
  }
  EXPECT_EQ(
      ldesolve::linear::render_combination({mpq_class(1), mpq_class(2)}, mpq_class(5, 2), xyz),
      "x + 2*y = 5/2");
  // A fractional coefficient goes in parentheses with its sign outside, while a fractional
  // constant on the right stands bare.
  EXPECT_EQ(ldesolve::linear::render_combination({mpq_class(1, 2), mpq_class(-1), mpq_class(-3, 4)},
                                                 mpq_class(3), xyz),
            "(1/2)*x - y - (3/4)*z = 3");
  // Given as -2/4 and -6/4, and expected in lowest terms.
  EXPECT_EQ(ldesolve::linear::render_combination({mpq_class(-2, 4)}, mpq_class(-6, 4), xyz),
            "-(1/2)*x = -3/2");
  EXPECT_EQ(
      ldesolve::linear::render_combination({mpq_class(0), mpq_class(0)}, mpq_class(1, 2), xyz),
      "0 = 1/2");
  // The last argument is a modulus: it turns '=' into the congruence sign and adds the "(mod 5)"
  // ending.
  EXPECT_EQ(ldesolve::linear::render_combination({mpq_class(2)}, mpq_class(1, 3), xyz, 5),
            "2*x \xE2\x89\xA1 1/3 (mod 5)");
}

}  // namespace

// ---- The answers of written congruence systems, checked with arithmetic
// of the test's own.

namespace shaping {

using ldesolve::linear::WrittenAnswer;
using ldesolve::linear::WrittenWork;
using system_check::Matrix;
using system_check::Vector;

// Random numbers from a fixed seed, the same on every platform.
class Draw {
 public:
  // The standard fixes the output sequence of std::mt19937, but not that of the distributions, so
  // the methods below derive their numbers from the raw output themselves.
  explicit Draw(std::uint32_t seed) : state_(seed) {}
  long in(long low, long high) {
    // Needs low <= high and a span below 2^32. For in(-3, 3) the remainder is taken by 7, giving 0
    // to 6, then shifted to -3 to 3.
    return low + static_cast<long>(state_() % static_cast<std::uint32_t>(high - low + 1));
  }
  mpz_class bits(unsigned width) {
    mpz_class v = 0;
    for (unsigned b = 0; b < width; b += 16)
      v = v * 65536 + static_cast<unsigned long>(state_() & 0xFFFFU);
    // The loop draws whole blocks of 16 bits, so the excess is shifted out. For width 40 there are
    // three blocks, 48 bits, and the shift is 55 / 16 * 16 - 40 = 8.
    v >>= (width + 15) / 16 * 16 - width;
    // A further draw picks the sign. The result can be 0, which callers that need a modulus must
    // handle.
    return state_() % 2 == 0 ? v : mpz_class(-v);
  }

 private:
  std::mt19937 state_;
};

// Tests a * x = c, or a * x = 0 when homogeneous, as a difference of two solutions must satisfy. x
// may not be longer than the coefficients.
bool holds(const WrittenRelation& r, const Vector& x, bool homogeneous) {
  mpz_class sum = homogeneous ? mpz_class(0) : mpz_class(-r.c);
  for (std::size_t i = 0; i < x.size(); ++i)
    sum += r.coefficients[i] * x[i];
  // A congruence asks that the modulus divide a * x - c. For 3x = 4 mod 7 and x = 6 that is 18 - 4
  // = 14, which 7 divides.
  return r.modulus == 0 ? sum == 0 : mpz_divisible_p(sum.get_mpz_t(), r.modulus.get_mpz_t()) != 0;
}

bool holds_all(const WrittenSystem& s, const Vector& x, bool homogeneous) {
  for (const WrittenRelation& r : s.relations)
    if (!holds(r, x, homogeneous)) return false;
  return true;
}

// With congruences false this gives the equations alone, whose rank sets the dimension of the
// solutions; congruences thin them out but do not lower it.
Matrix rows_of(const WrittenSystem& s, bool congruences) {
  Matrix rows;
  for (const WrittenRelation& r : s.relations)
    if (congruences || r.modulus == 0) rows.push_back(r.coefficients);
  return rows;
}

// The points of [low, high]^n, one after the other.
bool next_point(Vector& x, long low, long high) {
  // Counts like an odometer with the first coordinate fastest: on [0, 1]^2 it goes (0,0), (1,0),
  // (0,1), (1,1). After the last point it returns false with x back at the start, so callers begin
  // at low and use do-while.
  for (mpz_class& v : x) {
    if (v < high) {
      ++v;
      return true;
    }
    v = low;
  }
  return false;
}

// Small random systems with congruences (moduli dividing 12, equations
// sometimes 0 or repeated), each answer held to the brute force on a box:
// the particular solution and every basis vector hold, every solution in
// the box is the particular one plus a point of the lattice, and with no
// equation the lattice's index is the count of solutions in a period.
// The particular solution is the least non-negative residues of the
// Hermite form that the pairwise route gives, and the residues' form is
// taken exactly when that form has one entry per row.
TEST(SolveWritten, CongruenceSystemsHoldTheirLatticeAndItsLeastResidues) {
  Draw draw(2027);
  const long moduli[] = {1, 2, 3, 4, 6, 12};
  // One workspace serves all rounds, so an answer that depended on what an earlier system left in
  // it would show up here.
  WrittenWork work;
  std::size_t solvable = 0;
  std::size_t separate = 0;
  for (int round = 0; round < 1000; ++round) {
    WrittenSystem s;
    const std::size_t n = static_cast<std::size_t>(draw.in(1, 3));
    for (std::size_t i = 0; i < n; ++i)
      s.variables.push_back(std::string(1, static_cast<char>('a' + i)));
    const long equations = draw.in(0, 2);
    const long congruences = draw.in(1, 3);
    // Mostly right sides that a point of [-3, 3]^n solves.
    const bool planted = draw.in(0, 3) != 0;
    Vector point(n);
    for (mpz_class& v : point)
      v = draw.in(-3, 3);
    for (long k = 0; k < equations + congruences; ++k) {
      WrittenRelation r;
      const bool zero = draw.in(0, 9) == 0;
      for (std::size_t i = 0; i < n; ++i)
        r.coefficients.emplace_back(zero ? 0 : draw.in(-6, 6));
      r.modulus = k < equations ? 0 : moduli[draw.in(0, 5)];
      r.c = draw.in(-8, 8);
      if (planted) {
        // For a congruence this shifts c by a multiple of the modulus, so the point still solves
        // it; for an equation the modulus is 0 and c is exact. With modulus 6 and a * x = 5, a
        // shift of -1 gives c = -1, and 5 + 1 = 6 is divisible.
        r.c = r.modulus * draw.in(-1, 1);
        for (std::size_t i = 0; i < n; ++i)
          r.c += r.coefficients[i] * point[i];
      }
      // Repeats the first equation's left side but keeps the c computed for the replaced one, so
      // the two may contradict each other even in a planted round. That also yields unsolvable
      // systems.
      if (k == 1 && k < equations && draw.in(0, 3) == 0)
        r.coefficients = s.relations[0].coefficients;
      s.relations.push_back(std::move(r));
    }
    WrittenAnswer a;
    ldesolve::linear::solve_written(s, work, &a);
    const std::string text = ldesolve::linear::render_system(s);
    EXPECT_EQ(a.rank, system_check::rank_of(rows_of(s, true))) << text;
    // 12, 6 or 4 for one, two or three unknowns, which keeps the search to at most 729 points and
    // still contains every planted point.
    const long box = 12 / static_cast<long>(n);
    Vector x(n, mpz_class(-box));
    std::vector<Vector> found;
    do {
      if (holds_all(s, x, false)) found.push_back(x);
    } while (next_point(x, -box, box));
    // The box can only refute this answer: one solution found in it proves the system solvable. In
    // the other direction, a solvable system may have its solutions outside the box, so an empty
    // search is no failure there.
    if (!a.solvable) {
      EXPECT_TRUE(found.empty()) << text;
      continue;
    }
    ++solvable;
    ASSERT_EQ(a.particular.size(), n) << text;
    EXPECT_TRUE(holds_all(s, a.particular, false)) << text;
    // For x = 1 (mod 3) the rank is 1, yet the basis has one vector, 3: only equations take away
    // dimensions.
    ASSERT_EQ(a.basis.size(), n - system_check::rank_of(rows_of(s, false))) << text;
    EXPECT_EQ(system_check::rank_of(a.basis), a.basis.size()) << text;
    for (const Vector& v : a.basis)
      EXPECT_TRUE(holds_all(s, v, true)) << text;
    Matrix hermite = a.basis;
    std::vector<std::size_t> pivots;
    ldesolve::linear::hermite_form(&hermite, &pivots);
    // Two solutions differ by a lattice point, and reducing a lattice point by the Hermite rows
    // leaves zero. A remainder means that the basis is too coarse.
    for (const Vector& point : found) {
      Vector offset(n);
      for (std::size_t i = 0; i < n; ++i)
        offset[i] = point[i] - a.particular[i];
      ldesolve::linear::reduce_to_residues(hermite, pivots, &offset);
      EXPECT_EQ(offset, Vector(n, 0)) << text << ": a solution outside the lattice";
    }
    // Reducing the particular solution by the same rows must leave it as it is, which makes it the
    // least representative of its class.
    Vector reduced = a.particular;
    ldesolve::linear::reduce_to_residues(hermite, pivots, &reduced);
    EXPECT_EQ(reduced, a.particular) << text;
    // A row has one entry when its zeros number one less than its length. An empty basis, a single
    // solution, is not counted as residues.
    bool one_entry_each = !hermite.empty();
    for (const Vector& row : hermite)
      one_entry_each = one_entry_each && std::count(row.begin(), row.end(), 0) + 1 ==
                                             static_cast<std::ptrdiff_t>(row.size());
    EXPECT_EQ(a.residues, one_entry_each) << text;
    if (a.residues) {
      ++separate;
      EXPECT_EQ(a.basis, hermite) << text;
      // The answer's moduli are indexed by unknown, so the pivot column is used and not the row
      // number.
      for (std::size_t r = 0; r < pivots.size(); ++r)
        EXPECT_EQ(a.moduli[pivots[r]], hermite[r][pivots[r]]) << text;
    }
    // Equations that are all zero have rank 0 and constrain nothing, so the lattice still has full
    // dimension and its index is the product of the pivots.
    if (rows_of(s, false).empty() || system_check::rank_of(rows_of(s, false)) == 0) {
      // A period of 12 in each unknown holds 12^n / index solutions.
      mpz_class index = 1;
      for (std::size_t r = 0; r < pivots.size(); ++r)
        index *= hermite[r][pivots[r]];
      std::size_t count = 0;
      Vector y(n, mpz_class(0));
      // Each modulus divides 12, so solutions repeat with period 12 in each unknown. For x = 1
      // (mod 3) these are 1, 4, 7 and 10, and 4 * 3 = 12.
      do {
        count += holds_all(s, y, false) ? 1 : 0;
      } while (next_point(y, 0, 11));
      mpz_class period = 1;
      for (std::size_t i = 0; i < n; ++i)
        period *= 12;
      EXPECT_EQ(mpz_class(count) * index, period) << text;
    }
  }
  // Keep the test from passing emptily if the random systems were mostly unsolvable or seldom gave
  // separate residues.
  EXPECT_GT(solvable, 500U);
  EXPECT_GT(separate, 100U);
}

// The Hermite form modulo the determinant against the pairwise one, on
// lattices of congruences inside kernels of equations of up to 40 bits,
// with zero, repeated and dependent equations and congruences of every
// size: the same rows and pivots.
TEST(KernelHermiteForm, IsThePairwiseForm) {
  Draw draw(1215);
  for (int round = 0; round < 300; ++round) {
    const std::size_t n = static_cast<std::size_t>(draw.in(1, 9));
    const std::size_t e = static_cast<std::size_t>(draw.in(0, 3));
    const std::size_t h = static_cast<std::size_t>(draw.in(0, 3));
    const unsigned width = static_cast<unsigned>(draw.in(1, 40));
    Matrix equations;
    for (std::size_t k = 0; k < e; ++k) {
      Vector row(n);
      const long kind = draw.in(0, 5);
      for (std::size_t i = 0; i < n; ++i)
        row[i] = kind == 0 ? mpz_class(0) : draw.bits(width);
      // A third equation made from the first two, so the rank falls below the number of rows
      // without any row being zero or repeated.
      if (kind == 1 && k >= 2) {
        for (std::size_t i = 0; i < n; ++i)
          row[i] = 3 * equations[0][i] - 2 * equations[1][i];
      }
      equations.push_back(std::move(row));
    }
    // The augmented rows [A 0; C -M]: the lattice is the kernel's first n
    // entries, as the congruences' answer takes it.
    Matrix augmented;
    // The product of the moduli, which may exceed the lattice's true index but is a multiple of
    // it: 2x = 0 (mod 4) has index 2 against a product of 4.
    mpz_class index = 1;
    for (const Vector& row : equations) {
      augmented.push_back(row);
      augmented.back().resize(n + h);
    }
    for (std::size_t k = 0; k < h; ++k) {
      Vector row(n + h);
      const mpz_class m = draw.in(0, 3) == 0 ? draw.bits(width) : mpz_class(draw.in(1, 30));
      for (std::size_t i = 0; i < n; ++i)
        row[i] = draw.in(0, 4) == 0 ? mpz_class(0) : mpz_class(draw.in(-40, 40));
      // The congruence C * x = 0 (mod m) becomes C * x - |m| * z = 0 with its own extra unknown z.
      // A drawn 0 is replaced by 1, since otherwise the row would be an equation and the index 0.
      row[n + k] = m == 0 ? mpz_class(-1) : mpz_class(-abs(m));
      index *= abs(row[n + k]);
      augmented.push_back(std::move(row));
    }
    ldesolve::linear::SystemSolution s =
        ldesolve::linear::solve_system(augmented, Vector(augmented.size(), 0));
    Matrix basis;
    // Drops the extra unknowns. Their coefficients are not 0, so x determines them and the
    // shortened vectors stay independent.
    for (Vector v : s.basis) {
      v.resize(n);
      basis.push_back(std::move(v));
    }
    // hermite_form works in place, so it gets a copy and the same basis can go to both routes.
    Matrix pairwise = basis;
    std::vector<std::size_t> pairwise_pivots;
    ldesolve::linear::hermite_form(&pairwise, &pairwise_pivots);
    Matrix modular;
    std::vector<std::size_t> modular_pivots;
    ldesolve::linear::kernel_hermite_form(basis, equations, index, &modular, &modular_pivots);
    EXPECT_EQ(modular, pairwise) << "round " << round;
    EXPECT_EQ(modular_pivots, pairwise_pivots) << "round " << round;
  }
  // A basis of another dimension than the kernel's is refused, and so is
  // an index of 0.
  Matrix rows;
  std::vector<std::size_t> pivots;
  // Without equations the kernel in two unknowns has dimension 2, but the basis given has one
  // vector.
  EXPECT_THROW(ldesolve::linear::kernel_hermite_form({{1, 0}}, {}, 1, &rows, &pivots),
               std::invalid_argument);
  EXPECT_THROW(ldesolve::linear::kernel_hermite_form({{2, 0}, {0, 1}}, {}, 0, &rows, &pivots),
               std::invalid_argument);
  // A negative index is accepted for its absolute value; the basis is in Hermite form already and
  // must come back unchanged.
  ldesolve::linear::kernel_hermite_form({{2, 0}, {0, 1}}, {}, -2, &rows, &pivots);
  EXPECT_EQ(rows, (Matrix{{2, 0}, {0, 1}}));
}

}  // namespace shaping
