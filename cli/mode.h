// What the command line is asked to do, decided once from its options: the
// form of the output and the answer for each equation.
#ifndef LDESOLVE_CLI_MODE_H
#define LDESOLVE_CLI_MODE_H

#include <string>
#include <string_view>

namespace ldesolve::cli {

enum class Answer {
  kSolution,   // the general solution
  kRange,      // the general solution and the solutions in a range
  kCount,      // the number of solutions in the range
  kList,       // every solution in the range
  kFrobenius,  // the Frobenius number of the operands, all coefficients
};

// The bound that --nonnegative and --positive put on every unknown.
enum class Domain { kIntegers, kNonnegative, kPositive };

// The forms of written relations that decide which options apply: the
// steps and the ranges of two unknowns serve an equation in two unknowns,
// the steps also a congruence in one.
enum class WrittenForm {
  kPair,        // one equation in two unknowns
  kCongruence,  // one congruence in one unknown
  kOther,       // any other relation, or a system of them
};

// What --first, --min and --max ask of written relations under bounds and
// inequalities (cli/bounded_mode.h).
enum class Question { kNone, kFirst, kMinimum, kMaximum };

// "--first", "--min" or "--max".
std::string_view question_name(Question question);

struct Mode {
  bool batch = false;
  bool json = false;
  bool explain = false;
  Answer answer = Answer::kSolution;
  Domain domain = Domain::kIntegers;
  bool boxed = false;    // --x or --y bounds the two unknowns
  bool written = false;  // the operands are written equations and congruences
  Question question = Question::kNone;
  bool inequalities = false;  // an operand holds an inequality

  // Whether the answer is about the solutions in a range (for --count and
  // --list without one, all of them).
  bool in_range() const { return answer != Answer::kSolution && answer != Answer::kFrobenius; }
  // Why the equations must have exactly two unknowns; empty when any
  // number will do.
  std::string_view needs_two_unknowns() const;
  // Whether a batch answer is the general solution alone, which 32-bit
  // numbers may take from the dialogue's solver.
  bool plain() const { return !explain && answer == Answer::kSolution; }
  // Why the options cannot answer written relations of this form; empty
  // when they can.
  std::string_view refuses_written(WrittenForm form) const;
};

enum class Listing { kSummary, kCount, kList };

// The options as given, from which the mode is decided.
struct Choices {
  bool batch = false;
  bool json = false;
  bool explain = false;
  bool x = false;  // --x given
  bool y = false;  // --y given
  Domain domain = Domain::kIntegers;
  Listing listing = Listing::kSummary;
  bool frobenius = false;
  bool written = false;  // an operand holds '=' or '≡' (not with --batch)
  Question question = Question::kNone;
  bool inequalities = false;  // an operand holds '<', '>', '≤' or '≥' (not with --batch)
};

// Decides the mode; returns the usage error's message when the choices do
// not go together, else an empty string.
std::string decide_mode(const Choices& choices, Mode* mode);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_MODE_H
