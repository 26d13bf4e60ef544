// Option parsing from the option table: long options with unique
// abbreviations and "=" or a separate argument, bundled short options,
// "--", and negative numbers as operands.
#include "cli/arguments.h"

#include "cli/diagnostics.h"
#include "cli/operand.h"
#include "cli/options.h"
#include "linear/written.h"

namespace ldesolve::cli {
namespace {

std::string long_name(std::string_view name) {
  return "--" + std::string(name);
}

// The option named exactly, or else the only one that the name abbreviates.
const OptionSpec* find_long(std::string_view name, std::string* error) {
  // A prefix match is only remembered, because an exact match may still follow in the table and
  // wins over any number of prefixes. An empty name, as in "--=x", is a prefix of every option.
  // *error is set only when the result is null.
  const OptionSpec* found = nullptr;
  int matches = 0;
  for (const OptionSpec& option : kOptionTable) {
    if (option.name == name) return &option;
    if (option.name.substr(0, name.size()) == name) {
      found = &option;
      ++matches;
    }
  }
  if (matches == 1) return found;
  if (matches == 0) {
    *error = "unrecognized option " + quoted(long_name(name));
    return nullptr;
  }
  *error = "option " + quoted(long_name(name)) + " is ambiguous; possibilities:";
  // A second pass, because the first kept only the last match and the message names them all.
  for (const OptionSpec& option : kOptionTable)
    if (option.name.substr(0, name.size()) == name) *error += " " + quoted(long_name(option.name));
  return nullptr;
}

const OptionSpec* find_short(char letter) {
  for (const OptionSpec& option : kOptionTable)
    if (option.short_name == letter) return &option;
  return nullptr;
}

// Given twice, or with --nonnegative: the ranges intersect.
void intersect(const linear::Interval& given, linear::Interval* target) {
  // An end that isn't set is unbounded, so any given bound replaces it. 1:5 and then 3:9 leave
  // 3:5. Ranges that don't meet are no error here: 1:2 and then 5:9 leave 5:2, which holds no
  // value.
  if (given.lo.set && (!target->lo.set || given.lo.value > target->lo.value)) target->lo = given.lo;
  if (given.hi.set && (!target->hi.set || given.hi.value < target->hi.value)) target->hi = given.hi;
}

// The most threads a batch may be given: far more than pay, few enough
// that asking for them cannot exhaust the system.
constexpr unsigned kMostThreads = 1024;

// A decimal count of threads within the bounds.
bool parse_thread_count(std::string_view text, unsigned* count) {
  // Four digits are enough for the largest count and keep n at 9999 or less, so the sum below
  // can't overflow. Leading zeros count as digits: "0004" is 4, but "00004" is refused.
  if (text.empty() || text.size() > 4) return false;
  unsigned n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  // Refusing 0 leaves it free to mean in Options that no count was given. *count is written only
  // on success.
  if (n < 1 || n > kMostThreads) return false;
  *count = n;
  return true;
}

// Carries out one option whose argument has already been split off. What decides the mode goes
// into choices, and values used as they are go into options. Returns the error message, or an
// empty string when all is well; spelled is the option's name for that message.
std::string apply(const OptionSpec& option, std::string_view argument, std::string_view spelled,
                  Choices* choices, Options* options) {
  switch (option.id) {
    case OptionId::kBatch: choices->batch = true; break;
    case OptionId::kJson: choices->json = true; break;
    case OptionId::kExplain: choices->explain = true; break;
    case OptionId::kHelp: options->help = true; break;
    case OptionId::kVersion: options->version = true; break;
    case OptionId::kCount: choices->listing = Listing::kCount; break;
    case OptionId::kList: choices->listing = Listing::kList; break;
    case OptionId::kFrobenius: choices->frobenius = true; break;
    case OptionId::kFirst:
    case OptionId::kMinimum:
    case OptionId::kMaximum:
      // Giving the same one twice is refused as well, since any earlier question counts.
      if (choices->question != Question::kNone)
        return "only one of --first, --min and --max may be given";
      choices->question = option.id == OptionId::kFirst     ? Question::kFirst
                          : option.id == OptionId::kMinimum ? Question::kMinimum
                                                            : Question::kMaximum;
      // A view into argv and not a copy, like the operands, so argv has to outlive the options.
      options->objective = argument;
      break;
    case OptionId::kNonnegative:
    case OptionId::kPositive: {
      // Given together, the stronger bound holds, as ranges intersect.
      const bool positive = option.id == OptionId::kPositive;
      // Raising never lowers, so the order of the two options doesn't matter: 1 stays 1 when 0
      // follows. The domain keeps to the same rule, as kNonnegative replaces only kIntegers.
      raise_lower_bound(&options->x, positive ? 1 : 0);
      raise_lower_bound(&options->y, positive ? 1 : 0);
      if (positive || choices->domain == Domain::kIntegers)
        choices->domain = positive ? Domain::kPositive : Domain::kNonnegative;
      break;
    }
    case OptionId::kThreads:
      if (!parse_thread_count(argument, &options->threads))
        return "invalid thread count " + quoted(argument) + " for " + std::string(spelled) +
               ": expected an integer from 1 to " + std::to_string(kMostThreads);
      break;
    case OptionId::kX:
    case OptionId::kY: {
      linear::Interval given;
      if (!parse_interval(argument, &given))
        return "invalid range " + quoted(argument) + " for " + std::string(spelled) +
               ": expected LO:HI with integers, either of them left out";
      // Intersecting makes the order of options irrelevant: a range of 0:9 with --positive gives
      // 1:9 whichever comes first.
      intersect(given, option.id == OptionId::kX ? &options->x : &options->y);
      (option.id == OptionId::kX ? choices->x : choices->y) = true;
      break;
    }
  }
  return {};
}

// Only the character after the minus is looked at, so "-5" and "-5x" both count, while "-" and
// "-x" don't. A digit therefore can't begin a word of short options.
bool is_negative_number(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// "--name=value": a long option with its argument, though it holds '='
// ("--=x" too, which getopt_long calls ambiguous).
bool is_long_option_with_value(std::string_view argument) {
  // "--x=1:5" passes, but "--x + 2y = 3" doesn't, because of the blanks before its '='. With "--"
  // in front the '=' is at position 2 or later, so equals - 2 can't wrap around.
  if (argument.substr(0, 2) != "--") return false;
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return false;
  for (const char c : argument.substr(2, equals - 2))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
      return false;
  return true;
}

// A written equation or congruence, such as "-x + 2y = 3", is an operand
// whatever it starts with.
bool is_written_operand(std::string_view argument) {
  return (linear::is_written(argument) || linear::has_inequality(argument)) &&
         !is_long_option_with_value(argument);
}

// One "--name", "--name=value" or "--name value"; *i moves past a value
// taken from the next argument.
std::string parse_long(std::string_view body, int argc, char** argv, int* i, Choices* choices,
                       Options* options) {
  // Splits at the first '=', so any later one belongs to the value. Without one, equals is npos
  // and substr() takes the whole body as the name.
  const std::size_t equals = body.find('=');
  std::string error;
  const OptionSpec* const option = find_long(body.substr(0, equals), &error);
  if (option == nullptr) return error;
  // The full name from the table, so that messages show it even when an abbreviation was typed.
  const std::string spelled = long_name(option->name);
  std::string_view value;
  if (equals != std::string_view::npos) {
    if (option->argument.empty()) return "option " + quoted(spelled) + " doesn't allow an argument";
    value = body.substr(equals + 1);
  } else if (!option->argument.empty()) {
    if (*i + 1 == argc) return "option " + quoted(spelled) + " requires an argument";
    // The next argument is taken whatever it looks like, even if it begins with '-'. Moving *i
    // keeps the caller's loop from reading it again.
    value = argv[++*i];
  }
  return apply(*option, value, spelled, choices, options);
}

// Bundled short options; one that takes an argument takes the rest of the
// word or else the next argument.
std::string parse_short(std::string_view word, int argc, char** argv, int* i, Choices* choices,
                        Options* options) {
  for (std::size_t j = 1; j < word.size(); ++j) {
    const OptionSpec* const option = find_short(word[j]);
    if (option == nullptr) return "invalid option -- " + quoted(word.substr(j, 1));
    const std::string spelled = "-" + std::string(1, word[j]);
    std::string_view value;
    if (!option->argument.empty()) {
      // If a takes no argument and b does, "-ab5" applies a and then b with the value "5"; "-ab 5"
      // means the same.
      if (j + 1 < word.size()) {
        value = word.substr(j + 1);
      } else if (*i + 1 < argc) {
        value = argv[++*i];
      } else {
        return "option requires an argument -- " + quoted(word.substr(j, 1));
      }
      // The rest of the word is used up as the value, so no more letters are read from it.
      j = word.size();
    }
    std::string error = apply(*option, value, spelled, choices, options);
    if (!error.empty()) return error;
  }
  return {};
}

}  // namespace

// Either side of the first colon may be empty and leaves that end unset, so ":" alone is valid and
// unbounded. The order of the ends isn't checked. After a failure *interval has lost its old value
// and may hold just the lower end.
bool parse_interval(std::string_view text, linear::Interval* interval) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view lo = text.substr(0, colon);
  const std::string_view hi = text.substr(colon + 1);
  std::string scratch;
  Number number{};
  *interval = linear::Interval{};
  if (!lo.empty()) {
    if (!parse_number(lo, &number)) return false;
    number_value(number, &interval->lo.value, &scratch);
    interval->lo.set = true;
  }
  if (!hi.empty()) {
    if (!parse_number(hi, &number)) return false;
    number_value(number, &interval->hi.value, &scratch);
    interval->hi.set = true;
  }
  return true;
}

// An unset lower end counts as unbounded. The upper end is not looked at, so the interval may
// become empty: :0 raised to 1 is 1:0.
void raise_lower_bound(linear::Interval* interval, int lo) {
  if (!interval->lo.set || interval->lo.value < lo) {
    interval->lo.set = true;
    interval->lo.value = lo;
  }
}

// Options and operands may be mixed in any order. The first error ends the parsing, with options
// partly filled in and the mode undecided.
std::string parse_arguments(int argc, char** argv, Options* options) {
  Choices choices;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string error;
    // The length test comes first and guards the indexing after it; it also makes "" and "-"
    // operands. Negative numbers and written equations must be tested before the option branches,
    // which would take them for options because of their minus.
    if (options_ended || argument.size() < 2 || argument[0] != '-' ||
        is_negative_number(argument) || is_written_operand(argument)) {
      options->operands.push_back(argument);
    } else if (argument == "--") {
      // Only the first "--" is dropped. A later one is an operand, as options_ended is tested
      // before it.
      options_ended = true;
    } else if (argument[1] == '-') {
      error = parse_long(argument.substr(2), argc, argv, &i, &choices, options);
    } else {
      error = parse_short(argument, argc, argv, &i, &choices, options);
    }
    if (!error.empty()) return error;
  }
  // Waits until all arguments are read, since --batch may come after the operands. With it they
  // are file names, and a name holding '=' must not count as an equation.
  for (const std::string_view operand : options->operands) {
    const bool inequality = !choices.batch && linear::has_inequality(operand);
    choices.inequalities = choices.inequalities || inequality;
    choices.written =
        choices.written || inequality || (!choices.batch && linear::is_written(operand));
  }
  // Decided last, because it depends on the whole set of choices. Its message, if any, becomes the
  // result.
  return decide_mode(choices, &options->mode);
}

}  // namespace ldesolve::cli
