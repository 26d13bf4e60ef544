// The standard streams at the end of a run: a failed write or read is
// reported and turns into a failing exit status instead of passing for
// success.
#ifndef LDESOLVE_PLATFORM_STREAMS_H
#define LDESOLVE_PLATFORM_STREAMS_H

namespace ldesolve::platform {

// Flushes and closes standard output. Returns 0, or the errno of the first
// failed write or of closing standard output. Standard output must not be
// used afterwards. A stream that was never written to and whose descriptor
// is closed has lost nothing, so it counts as success.
int close_standard_output();

// 0, or the errno of a read error seen on standard input (not end of input).
int standard_input_error();

// Checks both streams as the program ends and returns its exit status:
// `status` when they are sound, otherwise `status` if it already reports a
// failure and 1 if not. Each failure is written to standard error as
// "<program>: read error: <reason>" or "<program>: write error: <reason>".
// Closes standard output.
int checked_exit_status(const char* program, int status);

}  // namespace ldesolve::platform

#endif  // LDESOLVE_PLATFORM_STREAMS_H
