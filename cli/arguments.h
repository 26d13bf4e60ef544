// The command line's options and operands, parsed in the manner of GNU
// getopt_long, except that a negative number is an operand.
#ifndef LDESOLVE_CLI_ARGUMENTS_H
#define LDESOLVE_CLI_ARGUMENTS_H

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/mode.h"
#include "linear/range.h"

namespace ldesolve::cli {

struct Options {
  Mode mode;  // decided once the options are parsed
  bool help = false;
  bool version = false;
  linear::Interval x;
  linear::Interval y;
  // The expression of --min or --max.
  std::string_view objective;
  // --threads, 0 when not given.
  unsigned threads = 0;
  // Numbers, or with --batch the files to read.
  std::vector<std::string_view> operands;
};

// Parses argv[1..argc-1] with the option table and decides the mode.
// Returns an empty string, or the usage error's message (without the
// program name).
std::string parse_arguments(int argc, char** argv, Options* options);

// Parses LO:HI, either end optional; false when it is not of that form.
bool parse_interval(std::string_view text, linear::Interval* interval);

// Narrows an interval to values of at least `lo`.
void raise_lower_bound(linear::Interval* interval, int lo);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_ARGUMENTS_H
