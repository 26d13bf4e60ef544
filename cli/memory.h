// What the command line does when memory runs out: every allocation, GMP's
// included, fails by throwing std::bad_alloc, which the batch and the
// one-shot mode turn into "ldesolve: out of memory" and exit status 2.
#ifndef LDESOLVE_CLI_MEMORY_H
#define LDESOLVE_CLI_MEMORY_H

namespace ldesolve::cli {

// Makes GMP's allocations throw std::bad_alloc on failure instead of
// aborting. Called before any GMP integer is made.
void throw_when_memory_runs_out();

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_MEMORY_H
