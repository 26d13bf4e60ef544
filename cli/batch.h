// The batch mode: one equation per line of each file, at the speed of
// machine integers whenever the numbers fit, in constant memory.
#ifndef LDESOLVE_CLI_BATCH_H
#define LDESOLVE_CLI_BATCH_H

#include "answer/output.h"
#include "cli/arguments.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

// Solves every line of the files of `options` (standard input for none or
// "-") into `out`; returns the exit status. Diagnostics go to standard
// error.
int run_batch(const Options& options, Output& out);

// Solves every line read from `fd` into `out`, as run_batch() does a file
// called `name` in its diagnostics; returns the exit status. Each call has
// its own state, so that callers on several threads (the Python module's
// batches) may run at once.
int run_batch_stream(const Options& options, int fd, const char* name, Output& out);

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_BATCH_H
