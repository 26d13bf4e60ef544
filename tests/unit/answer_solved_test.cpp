// The answer library's entry point: the form chosen for each number of
// unknowns, and each solved question's writers against each other — the
// text without its samples is the text up to them, and the batch line and
// the JSON hold the values that read() gives.
#include "answer/solved.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "answer/output.h"
#include "linear/reduced_equation.h"
#include "linear/written.h"

namespace {

using ldesolve::answer::EquationForm;
using ldesolve::answer::Output;
using ldesolve::answer::Samples;
using ldesolve::answer::Solved;
using ldesolve::answer::SolvedValues;

// Runs one writer against an Output that collects into a local string. The Output is flushed and
// destroyed inside the block, before the string is returned, so nothing can still be pending in
// it.
template <typename Write>
std::string gathered(Write write) {
  std::string text;
  {
    const auto out = std::make_unique<Output>(&text);
    write(*out);
    out->flush();
  }
  return text;
}

// The batch line that the values make: "p1 p2 | v1 v2 | ...", or "no
// solution".
std::string batch_line_of(const SolvedValues& v) {
  if (!v.solvable) return "no solution\n";
  std::string line;
  for (std::size_t i = 0; i < v.particular.size(); ++i)
    line += (i == 0 ? "" : " ") + v.particular[i].get_str();
  // The bar goes before each basis vector, so a particular solution (2, 12) with the one vector
  // (3, -2) gives "2 12 | 3 -2", and an empty basis gives the particular solution with no bar at
  // all.
  for (const std::vector<mpz_class>& vector : v.basis) {
    line += " |";
    for (const mpz_class& x : vector)
      line += " " + x.get_str();
  }
  return line + "\n";
}

// Takes the solved question by non-const reference and calls its writers one after another on the
// same object, so they must also agree when run in this order.
void expect_writers_agree(Solved& solved) {
  const std::string whole =
      gathered([&](Output& out) { solved.write_text(out, Samples::kWritten); });
  const std::string head =
      gathered([&](Output& out) { solved.write_text(out, Samples::kLeftOut); });
  const std::string heading = "\nSome sample solutions:\n";
  const std::size_t at = whole.find(heading);
  // Where the heading is absent, find gives npos and substr keeps the whole text, so both forms
  // must then be identical. The heading's leading newline belongs to the part cut off.
  EXPECT_EQ(head, whole.substr(0, at));
  SolvedValues values;
  solved.read(&values);
  EXPECT_EQ(gathered([&](Output& out) { solved.write_batch_line(out); }), batch_line_of(values));
  const std::string json = gathered([&](Output& out) { solved.write_json(out); });
  EXPECT_NE(json.find(values.solvable ? "\"solvable\":true" : "\"solvable\":false"),
            std::string::npos);
}

TEST(EquationForm, ByTheNumberOfUnknowns) {
  const struct {
    std::size_t unknowns;
    EquationForm form;
  } cases[] = {{1, EquationForm::kGeneral},
               {2, EquationForm::kPair},
               {3, EquationForm::kReduced},
               {ldesolve::linear::kMaxReducedUnknowns, EquationForm::kReduced},
               {ldesolve::linear::kMaxReducedUnknowns + 1, EquationForm::kGeneral}};
  for (const auto& k : cases)
    EXPECT_EQ(ldesolve::answer::equation_form(k.unknowns), k.form) << k.unknowns;
}

TEST(Solved, CoefficientFormsWriteOneAnswer) {
  // The last number of each row is the right side: {2, 3, 40} is 2x + 3y = 40. Some rows have no
  // solution, as {4, 6, 5}, where the gcd 2 does not divide 5; {0, 0, 0} is solved by every pair.
  const std::vector<std::vector<long>> equations = {
      {6, 3},       {2, 3, 40},   {4, 6, 5},       {0, 0, 0},         {6, 10, 15, 7},
      {2, 4, 6, 3}, {1, 1, 1, 1}, {0, 0, 0, 0, 1}, {3, 0, 5, 1, 7, 9}};
  for (const std::vector<long>& e : equations) {
    std::vector<mpz_class> coefficients(e.begin(), e.end() - 1);
    SCOPED_TRACE(std::to_string(coefficients.size()) + " unknowns");
    const std::unique_ptr<Solved> solved =
        ldesolve::answer::solve_coefficients(coefficients, mpz_class(e.back()));
    expect_writers_agree(*solved);
  }
  // Many unknowns, in the reduced lattice.
  std::vector<mpz_class> many(70);
  // The coefficients are 3, 5, 7, ... up to 141; 3 and 5 are already coprime, so the right side 1
  // has a solution.
  for (std::size_t i = 0; i < many.size(); ++i)
    many[i] = static_cast<long>(2 * i + 3);
  expect_writers_agree(*ldesolve::answer::solve_coefficients(many, 1));
}

TEST(Solved, WrittenFormsWriteOneAnswer) {
  const char* const texts[] = {"2x + 3y = 40",
                               "4x + 6y = 5",
                               "3x \xE2\x89\xA1 4 (mod 7)",
                               "x + y + z = 1; x - y = 3",
                               "x = 1; x = 2",
                               "6x \xE2\x89\xA1 5 (mod 10)",
                               "2x + 3y \xE2\x89\xA1 1 (mod 5)",
                               "x + 2y + 3z = 6"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ldesolve::linear::WrittenParse parse = ldesolve::linear::parse_written(text);
    ASSERT_TRUE(parse.ok);
    // Asked before the system is moved from below. Of these texts only the first two are pairs:
    // "2x + 3y ≡ 1 (mod 5)" has two unknowns but a nonzero modulus.
    EXPECT_EQ(ldesolve::answer::is_written_pair(parse.system),
              parse.system.relations.size() == 1 && parse.system.variables.size() == 2 &&
                  parse.system.relations[0].modulus == 0);
    expect_writers_agree(*ldesolve::answer::solve_relations(std::move(parse.system)));
  }
}

}  // namespace
