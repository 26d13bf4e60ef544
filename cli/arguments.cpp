// Option parsing: long options with unique abbreviations and "=" or a
// separate argument, bundled short options, "--", and negative numbers as
// operands.
#include "cli/arguments.h"

#include <array>

#include "cli/operand.h"

namespace cli {
namespace {

enum class Id {
  kBatch,
  kJson,
  kExplain,
  kX,
  kY,
  kNonnegative,
  kPositive,
  kCount,
  kList,
  kHelp,
  kVersion
};

struct OptionName {
  std::string_view name;
  char short_name;  // 0 for none
  bool takes_argument;
  Id id;
};

constexpr std::array<OptionName, 11> kOptions = {{
    {"batch", 'b', false, Id::kBatch},
    {"json", 'j', false, Id::kJson},
    {"explain", 'e', false, Id::kExplain},
    {"x", 'x', true, Id::kX},
    {"y", 'y', true, Id::kY},
    {"nonnegative", 0, false, Id::kNonnegative},
    {"positive", 0, false, Id::kPositive},
    {"count", 'c', false, Id::kCount},
    {"list", 'l', false, Id::kList},
    {"help", 'h', false, Id::kHelp},
    {"version", 'V', false, Id::kVersion},
}};

std::string quoted(std::string_view text) {
  std::string out = "'";
  out.append(text);
  out += '\'';
  return out;
}

// The option named exactly, or else the only one that the name abbreviates.
const OptionName* find_long(std::string_view name, std::string* error) {
  const OptionName* found = nullptr;
  int matches = 0;
  for (const OptionName& option : kOptions) {
    if (option.name == name) return &option;
    if (option.name.substr(0, name.size()) == name) {
      found = &option;
      ++matches;
    }
  }
  if (matches == 1) return found;
  if (matches == 0) {
    *error = "unrecognized option " + quoted("--" + std::string(name));
    return nullptr;
  }
  *error = "option " + quoted("--" + std::string(name)) + " is ambiguous; possibilities:";
  for (const OptionName& option : kOptions)
    if (option.name.substr(0, name.size()) == name)
      *error += " " + quoted("--" + std::string(option.name));
  return nullptr;
}

const OptionName* find_short(char letter) {
  for (const OptionName& option : kOptions)
    if (option.short_name == letter) return &option;
  return nullptr;
}

std::string apply(const OptionName& option, std::string_view argument, std::string_view spelled,
                  Options* options) {
  switch (option.id) {
    case Id::kBatch: options->batch = true; break;
    case Id::kJson: options->json = true; break;
    case Id::kExplain: options->explain = true; break;
    case Id::kHelp: options->help = true; break;
    case Id::kVersion: options->version = true; break;
    case Id::kCount: options->listing = Listing::kCount; break;
    case Id::kList: options->listing = Listing::kList; break;
    case Id::kNonnegative:
      raise_lower_bound(&options->x, 0);
      raise_lower_bound(&options->y, 0);
      options->ranged = true;
      break;
    case Id::kPositive:
      raise_lower_bound(&options->x, 1);
      raise_lower_bound(&options->y, 1);
      options->ranged = true;
      break;
    case Id::kX:
    case Id::kY: {
      Interval given;
      if (!parse_interval(argument, &given))
        return "invalid range " + quoted(argument) + " for " + std::string(spelled) +
               ": expected LO:HI with integers, either of them left out";
      Interval* const target = option.id == Id::kX ? &options->x : &options->y;
      // Given twice, or with --nonnegative: the ranges intersect.
      if (given.lo.set && (!target->lo.set || given.lo.value > target->lo.value))
        target->lo = given.lo;
      if (given.hi.set && (!target->hi.set || given.hi.value < target->hi.value))
        target->hi = given.hi;
      options->ranged = true;
      break;
    }
  }
  return {};
}

bool is_negative_number(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

}  // namespace

bool parse_interval(std::string_view text, Interval* interval) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view lo = text.substr(0, colon);
  const std::string_view hi = text.substr(colon + 1);
  std::string scratch;
  Number number{};
  *interval = Interval{};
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

void raise_lower_bound(Interval* interval, long lo) {
  if (!interval->lo.set || interval->lo.value < lo) {
    interval->lo.set = true;
    interval->lo.value = lo;
  }
}

std::string parse_arguments(int argc, char** argv, Options* options) {
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (options_ended || argument.size() < 2 || argument[0] != '-' ||
        is_negative_number(argument)) {
      options->operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (argument[1] == '-') {
      const std::string_view body = argument.substr(2);
      const std::size_t equals = body.find('=');
      const std::string_view name = body.substr(0, equals);
      std::string error;
      const OptionName* const option = find_long(name, &error);
      if (option == nullptr) return error;
      const std::string spelled = "--" + std::string(option->name);
      std::string_view value;
      if (equals != std::string_view::npos) {
        if (!option->takes_argument)
          return "option " + quoted(spelled) + " doesn't allow an argument";
        value = body.substr(equals + 1);
      } else if (option->takes_argument) {
        if (i + 1 == argc) return "option " + quoted(spelled) + " requires an argument";
        value = argv[++i];
      }
      error = apply(*option, value, spelled, options);
      if (!error.empty()) return error;
      continue;
    }
    // Bundled short options; one that takes an argument takes the rest of
    // the word or else the next argument.
    for (std::size_t j = 1; j < argument.size(); ++j) {
      const OptionName* const option = find_short(argument[j]);
      if (option == nullptr) return "invalid option -- " + quoted(argument.substr(j, 1));
      const std::string spelled = "-" + std::string(1, argument[j]);
      std::string_view value;
      if (option->takes_argument) {
        if (j + 1 < argument.size()) {
          value = argument.substr(j + 1);
        } else if (i + 1 < argc) {
          value = argv[++i];
        } else {
          return "option requires an argument -- " + quoted(argument.substr(j, 1));
        }
        j = argument.size();
      }
      std::string error = apply(*option, value, spelled, options);
      if (!error.empty()) return error;
    }
  }
  return {};
}

}  // namespace cli
