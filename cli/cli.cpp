// The command line's entry: options, usage errors, --help and --version,
// the one-shot mode, and the exit status after the output is written.
#include "cli/cli.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/bounded_mode.h"
#include "cli/counting_mode.h"
#include "cli/diagnostics.h"
#include "cli/operand.h"
#include "cli/options.h"
#include "cli/solve.h"
#include "cli/written_mode.h"
#include "ldesolve/version.h"
#include "linear/system.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

namespace {

// Parses the arguments, then answers help or version at once, or hands over to the batch or to a
// single equation. All of these write into one buffered output, and finish flushes it and closes
// standard output before the exit status is settled. An error found while parsing returns before
// anything is written and skips finish. A single equation goes to the written, Frobenius or
// numeric route, with its operands checked before any solving starts.
constexpr std::string_view kVersion =
    "ldesolve " LDESOLVE_VERSION
    "\n"
    "Copyright (C) 2026 The ldesolve developers.\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

int run_once(const Options& o, Output& out) {
  if (o.mode.written && takes_bounded(o)) return run_bounded(o, out);
  if (o.mode.written) return run_written(o, out);
  std::vector<Number> numbers;
  for (const std::string_view operand : o.operands) {
    Number number{};
    if (!parse_number(operand, &number)) return usage_error(invalid_operand(operand).escaped());
    numbers.push_back(number);
  }
  if (o.mode.answer == Answer::kFrobenius) return run_frobenius(o.mode, numbers, out);
  const Message too_few = too_few_operands(numbers);
  if (!too_few.empty()) return usage_error(too_few.escaped());
  if (numbers.size() != 3 && !o.mode.needs_two_unknowns().empty())
    return usage_error(o.mode.needs_two_unknowns());
  std::vector<mpz_class> coefficients(numbers.size() - 1);
  mpz_class c;
  std::string scratch;
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
    number_value(numbers[i], &coefficients[i], &scratch);
  number_value(numbers.back(), &c, &scratch);
  std::string error;
  const int status = solve_and_write(o, false, coefficients, c, out, &error);
  if (status == kTrouble) report(error);
  return status;
}

// Every byte written, then standard output closed: a failure of either is
// an I/O error, whatever the equations gave.
int finish(Output& out, int status) {
  int error = out.flush();
  // The close is tried only after a clean flush, so the first error is the one reported. Some file
  // systems report a failed write only at close, which is why its result counts; EINTR is not
  // taken as a failure.
  if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR) error = errno;
  if (error == 0) return status;
  write_error(error);
  return kTrouble;
}

}  // namespace

int run(int argc, char** argv) {
  static Output out(STDOUT_FILENO);
  Options options;
  const std::string error = parse_arguments(argc, argv, &options);
  if (!error.empty()) return usage_error(error);
  if (options.help) {
    out.append(help_text());
    return finish(out, kSolved);
  }
  if (options.version) {
    out.append(kVersion);
    return finish(out, kSolved);
  }
  try {
    const int status = options.mode.batch ? run_batch(options, out) : run_once(options, out);
    return finish(out, status);
  } catch (const linear::LatticeUnavailable& e) {
    // No later system would go better: the answers before this one are
    // written, then why, once.
    out.drop_line();
    finish(out, kTrouble);
    report(e.what());
    return kTrouble;
  }
}

}  // namespace ldesolve::cli
