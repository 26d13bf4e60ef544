// The command line's options: the one table that the parser and --help
// read, and that the tests hold the bash completion and the manual page
// to.
#ifndef LDESOLVE_CLI_OPTIONS_H
#define LDESOLVE_CLI_OPTIONS_H

#include <array>
#include <string>
#include <string_view>

namespace ldesolve::cli {

enum class OptionId {
  kBatch,
  kThreads,
  kJson,
  kExplain,
  kFrobenius,
  kX,
  kY,
  kNonnegative,
  kPositive,
  kCount,
  kList,
  kFirst,
  kMinimum,
  kMaximum,
  kHelp,
  kVersion
};

// The groups of --help, each after a blank line and its heading, if any.
enum class Section { kMain, kRanges, kInformation };

struct OptionSpec {
  OptionId id;
  char short_name;            // 0 for none
  std::string_view name;      // the long name, without "--"
  std::string_view argument;  // the argument's name, empty when it takes none
  Section section;
  std::string_view help;  // its lines in --help, separated by '\n'
};

inline constexpr std::array<OptionSpec, 16> kOptionTable = {{
    {OptionId::kBatch, 'b', "batch", "", Section::kMain,
     "solve one equation per line of each FILE (standard input\n"
     "when there is none or FILE is -); '#' starts a comment"},
    {OptionId::kThreads, 'T', "threads", "N", Section::kMain,
     "solve a batch in N threads (default: one per\n"
     "processor, at most 8); the answers keep the order of\n"
     "the lines"},
    {OptionId::kJson, 'j', "json", "", Section::kMain,
     "write one JSON object per equation, integers as strings"},
    {OptionId::kExplain, 'e', "explain", "", Section::kMain,
     "show the extended Euclidean algorithm step by step\n"
     "(two unknowns, or a congruence in one; with --batch it\n"
     "needs --json)"},
    {OptionId::kFrobenius, 0, "frobenius", "", Section::kMain,
     "print the Frobenius number of A1 ... An (no C): the\n"
     "largest integer not of the form A1*x1 + ... + An*xn\n"
     "with every xi >= 0; in batch, of each line's numbers"},
    {OptionId::kX, 'x', "x", "LO:HI", Section::kRanges,
     "only solutions with LO <= x <= HI (either end may be\n"
     "left out)"},
    {OptionId::kY, 'y', "y", "LO:HI", Section::kRanges, "only solutions with LO <= y <= HI"},
    {OptionId::kNonnegative, 0, "nonnegative", "", Section::kRanges,
     "only solutions with every unknown >= 0"},
    {OptionId::kPositive, 0, "positive", "", Section::kRanges,
     "only solutions with every unknown >= 1"},
    {OptionId::kCount, 'c', "count", "", Section::kRanges,
     "print only the number of solutions in the range"},
    {OptionId::kList, 'l', "list", "", Section::kRanges,
     "print every solution in the range, one per line\n"
     "(with --batch it needs --json)"},
    {OptionId::kFirst, 0, "first", "", Section::kRanges,
     "print the least solution in lexicographic order of\n"
     "the unknowns (written relations)"},
    {OptionId::kMinimum, 0, "min", "EXPR", Section::kRanges,
     "print the least value of the linear expression EXPR\n"
     "over the solutions, then the least solution with it"},
    {OptionId::kMaximum, 0, "max", "EXPR", Section::kRanges,
     "print the greatest value of EXPR, then the least\n"
     "solution with it"},
    {OptionId::kHelp, 'h', "help", "", Section::kInformation, "display this help and exit"},
    {OptionId::kVersion, 'V', "version", "", Section::kInformation,
     "output version information and exit"},
}};

// How --help names an option: "-b, --batch", "    --positive",
// "-x, --x=LO:HI".
std::string option_synopsis(const OptionSpec& option);

// The text of --help.
std::string help_text();

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_OPTIONS_H
