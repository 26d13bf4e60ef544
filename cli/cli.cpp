// The command line's entry: options, usage errors, --help and --version,
// the one-shot mode, and the exit status after the output is written.
#include "cli/cli.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/operand.h"
#include "cli/output.h"
#include "cli/solve.h"

namespace cli {
namespace {

constexpr std::string_view kHelp =
    "Usage: ldesolve [OPTION]... A1 [A2 ...] C\n"
    "  or:  ldesolve --batch [OPTION]... [FILE]...\n"
    "Solve the linear Diophantine equation A1*x1 + ... + An*xn = C in integers.\n"
    "Without arguments, ask for a, b and c of a*x + b*y = c interactively.\n"
    "\n"
    "Operands are integers of any size: an optional sign, then decimal digits.\n"
    "A negative number is an operand, not an option.\n"
    "\n"
    "  -b, --batch        solve one equation per line of each FILE (standard input\n"
    "                       when there is none or FILE is -); '#' starts a comment\n"
    "  -j, --json         write one JSON object per equation, integers as strings\n"
    "  -e, --explain      show the extended Euclidean algorithm step by step\n"
    "                       (two unknowns)\n"
    "\n"
    "Ranges, for two unknowns x and y:\n"
    "  -x, --x=LO:HI      only solutions with LO <= x <= HI (either end may be\n"
    "                       left out)\n"
    "  -y, --y=LO:HI      only solutions with LO <= y <= HI\n"
    "      --nonnegative  only solutions with x >= 0 and y >= 0\n"
    "      --positive     only solutions with x >= 1 and y >= 1\n"
    "  -c, --count        print only the number of solutions in the range\n"
    "  -l, --list         print every solution in the range, one per line\n"
    "\n"
    "  -h, --help         display this help and exit\n"
    "  -V, --version      output version information and exit\n"
    "\n"
    "Exit status: 0 if every equation is solvable (in the range, if one is\n"
    "given), 1 if one is not, 2 for a usage error, an invalid operand or batch\n"
    "line, or an I/O error.\n"
    "\n"
    "Examples:\n"
    "  ldesolve 172 20 1000            general solution and nine samples\n"
    "  ldesolve --nonnegative 172 20 1000   the solutions with x, y >= 0\n"
    "  ldesolve --explain 172 20 1000  the Euclidean algorithm, step by step\n"
    "  ldesolve 6 10 15 7              three unknowns\n"
    "  ldesolve --batch --json < equations.txt\n";

constexpr std::string_view kVersion =
    "ldesolve " LDESOLVE_VERSION
    "\n"
    "Copyright (C) 2026 The ldesolve developers.\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

int usage_error(const std::string& message) {
  std::fprintf(stderr, "ldesolve: %s\nTry 'ldesolve --help' for more information.\n",
               message.c_str());
  return kTrouble;
}

std::string combination_error(const Options& o) {
  if (o.batch && !o.json && o.explain) return "--explain with --batch needs --json";
  if (o.batch && !o.json && o.listing == Listing::kList) return "--list with --batch needs --json";
  return {};
}

int run_once(const Options& o, Output& out) {
  std::vector<Number> numbers;
  for (const std::string_view operand : o.operands) {
    Number number{};
    if (!parse_number(operand, &number))
      return usage_error("invalid operand '" + std::string(operand) + "': expected an integer");
    numbers.push_back(number);
  }
  const std::string too_few = too_few_operands(numbers);
  if (!too_few.empty()) return usage_error(too_few);
  if (numbers.size() != 3) {
    const std::string two_only = needs_two_unknowns(o);
    if (!two_only.empty()) return usage_error(two_only);
  }
  std::vector<mpz_class> coefficients(numbers.size() - 1);
  mpz_class c;
  std::string scratch;
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
    number_value(numbers[i], &coefficients[i], &scratch);
  number_value(numbers.back(), &c, &scratch);
  std::string error;
  const int status = solve_and_write(o, false, coefficients, c, out, &error);
  if (status == kTrouble) std::fprintf(stderr, "ldesolve: %s\n", error.c_str());
  return status;
}

// Every byte written, then standard output closed: a failure of either is
// an I/O error, whatever the equations gave.
int finish(Output& out, int status) {
  int error = out.flush();
  if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR) error = errno;
  if (error == 0) return status;
  std::fprintf(stderr, "ldesolve: write error: %s\n", std::strerror(error));
  return kTrouble;
}

}  // namespace

int run(int argc, char** argv) {
  static Output out(STDOUT_FILENO);
  Options options;
  std::string error = parse_arguments(argc, argv, &options);
  if (error.empty()) error = combination_error(options);
  if (!error.empty()) return usage_error(error);
  if (options.help) {
    out.append(kHelp);
    return finish(out, kSolved);
  }
  if (options.version) {
    out.append(kVersion);
    return finish(out, kSolved);
  }
  const int status = options.batch ? run_batch(options, out) : run_once(options, out);
  return finish(out, status);
}

}  // namespace cli
