// Deciding the mode from the options, once.
#include "cli/mode.h"

namespace ldesolve::cli {
namespace {

// The first option given that --frobenius, which asks about its operands
// alone and not about the solutions of an equation, cannot go with; empty
// when there is none.
std::string_view beside_frobenius(const Choices& c) {
  if (c.explain) return "--explain";
  if (c.x) return "--x";
  if (c.y) return "--y";
  if (c.domain == Domain::kNonnegative) return "--nonnegative";
  if (c.domain == Domain::kPositive) return "--positive";
  if (c.listing == Listing::kCount) return "--count";
  if (c.listing == Listing::kList) return "--list";
  return {};
}

// Why --first, --min or --max cannot go with the other choices; empty
// when they can.
std::string question_refusal(const Choices& c) {
  if (c.question == Question::kNone) return {};
  const std::string name(question_name(c.question));
  if (c.frobenius) return "--frobenius cannot be combined with " + name;
  if (c.explain) return name + " cannot be combined with --explain";
  if (c.listing == Listing::kCount) return name + " cannot be combined with --count";
  if (c.listing == Listing::kList) return name + " cannot be combined with --list";
  // In a batch, each line of numbers is refused alone.
  if (!c.written && !c.batch) return name + " needs written relations, such as 'x + y <= 5'";
  return {};
}

}  // namespace

std::string_view question_name(Question q) {
  return q == Question::kFirst ? "--first" : q == Question::kMinimum ? "--min" : "--max";
}

std::string_view Mode::needs_two_unknowns() const {
  if (explain) return "--explain needs exactly two unknowns";
  if (boxed) return "--x and --y need exactly two unknowns";
  return {};
}

std::string_view Mode::refuses_written(WrittenForm form) const {
  if (answer == Answer::kFrobenius) return "--frobenius takes numbers, not written equations";
  if (explain && form == WrittenForm::kOther)
    return "--explain needs one equation in two unknowns or one congruence in one unknown";
  if (!in_range() || form == WrittenForm::kPair) return {};
  if (answer == Answer::kCount)
    return "--count with written equations needs one equation in two unknowns";
  if (answer == Answer::kList)
    return "--list with written equations needs one equation in two unknowns";
  if (boxed) return "--x and --y with written equations need one equation in two unknowns";
  return domain == Domain::kPositive
             ? "--positive with written equations needs one equation in two unknowns"
             : "--nonnegative with written equations needs one equation in two unknowns";
}

std::string decide_mode(const Choices& c, Mode* mode) {
  if (c.frobenius) {
    const std::string_view other = beside_frobenius(c);
    if (!other.empty()) return "--frobenius cannot be combined with " + std::string(other);
  }
  // The batch's text is one line per equation; the steps and a list have
  // room only in JSON.
  if (c.batch && !c.json && c.explain) return "--explain with --batch needs --json";
  if (c.batch && !c.json && c.listing == Listing::kList) return "--list with --batch needs --json";
  std::string refused = question_refusal(c);
  if (!refused.empty()) return refused;
  if (c.inequalities && c.explain) return "--explain cannot answer inequalities";
  if (c.inequalities && c.frobenius) return "--frobenius takes numbers, not written relations";
  mode->question = c.question;
  mode->inequalities = c.inequalities;
  mode->batch = c.batch;
  mode->json = c.json;
  mode->explain = c.explain;
  mode->domain = c.domain;
  mode->boxed = c.x || c.y;
  mode->written = c.written;
  const bool ranged = mode->boxed || c.domain != Domain::kIntegers;
  switch (c.listing) {
    case Listing::kCount: mode->answer = Answer::kCount; break;
    case Listing::kList: mode->answer = Answer::kList; break;
    case Listing::kSummary: mode->answer = ranged ? Answer::kRange : Answer::kSolution; break;
  }
  if (c.frobenius) mode->answer = Answer::kFrobenius;
  return {};
}

}  // namespace ldesolve::cli
