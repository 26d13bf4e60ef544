// Deciding the mode from the options, once.
#include "cli/mode.h"

namespace cli {

std::string_view Mode::needs_two_unknowns() const {
  if (explain) return "--explain needs exactly two unknowns";
  switch (answer) {
    case Answer::kSolution: return {};
    case Answer::kCount: return "--count needs exactly two unknowns";
    case Answer::kList: return "--list needs exactly two unknowns";
    case Answer::kRange: break;
  }
  return "a range (--x, --y, --nonnegative, --positive) needs exactly two unknowns";
}

std::string decide_mode(const Choices& c, Mode* mode) {
  // The batch's text is one line per equation; the steps and a list have
  // room only in JSON.
  if (c.batch && !c.json && c.explain) return "--explain with --batch needs --json";
  if (c.batch && !c.json && c.listing == Listing::kList) return "--list with --batch needs --json";
  mode->batch = c.batch;
  mode->json = c.json;
  mode->explain = c.explain;
  switch (c.listing) {
    case Listing::kCount: mode->answer = Answer::kCount; break;
    case Listing::kList: mode->answer = Answer::kList; break;
    case Listing::kSummary: mode->answer = c.ranged ? Answer::kRange : Answer::kSolution; break;
  }
  return {};
}

}  // namespace cli
