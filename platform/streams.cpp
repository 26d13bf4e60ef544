// Closing and checking standard output and standard input at exit.
#include "platform/streams.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ldesolve::platform {
namespace {

// stdio keeps only an error flag, not the errno of the call that failed,
// and after a failed write it drops the buffered text. Writing nothing still
// reports why the descriptor refuses data for a closed descriptor or a full
// device, and changes nothing.
int error_of_empty_write() {
  errno = 0;
  if (write(STDOUT_FILENO, "", 0) < 0) return errno;
  return 0;
}

// A pipe refuses writes only once its reader has gone, which poll shows as
// an error condition without writing anything.
int error_of_pipe_without_reader() {
  struct stat status {};
  if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISFIFO(status.st_mode)) return 0;
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  if (poll(&output, 1, 0) == 1 && (output.revents & POLLERR) != 0) return EPIPE;
  return 0;
}

void put_error_text(const char* text) {
  std::fwrite(text, 1, std::strlen(text), stderr);
}

// "<program>: <what>: <reason>", as the C library's own tools write it.
void report(const char* program, const char* what, int error) {
  put_error_text(program);
  put_error_text(": ");
  put_error_text(what);
  put_error_text(": ");
  put_error_text(std::strerror(error));
  put_error_text("\n");
}

}  // namespace

// The final fflush normally finds text still buffered and writes it again:
// a file, a device or a pipe that failed before fails again with the same
// errno. Only when nothing was left to write (the caller flushed last) does
// the reason come from an empty write or from the state of a pipe, and is
// given as EIO when neither shows one.
int close_standard_output() {
  const bool failed_before = std::ferror(stdout) != 0;
  int error = 0;
  errno = 0;
  if (std::fflush(stdout) != 0) error = errno;
  if (error == 0 && failed_before) error = error_of_empty_write();
  if (error == 0 && failed_before) error = error_of_pipe_without_reader();
  errno = 0;
  const bool close_failed = std::fclose(stdout) != 0;
  const int close_error = errno;
  // EBADF from close alone means nothing was ever written: every write
  // would have failed with it first.
  if (error == 0 && close_failed && (failed_before || close_error != EBADF))
    error = close_error != 0 ? close_error : EIO;
  if (error == 0 && failed_before) error = EIO;
  return error;
}

// The failed read is not retried through stdio, which could wait for the
// user; a read of nothing on the descriptor reports its error again without
// taking any input.
int standard_input_error() {
  if (std::ferror(stdin) == 0) return 0;
  std::array<char, 1> none{};
  errno = 0;
  if (read(STDIN_FILENO, none.data(), 0) < 0 && errno != 0) return errno;
  return EIO;
}

int checked_exit_status(const char* program, int status) {
  const int read_error = standard_input_error();
  const int write_error = close_standard_output();
  if (read_error != 0) report(program, "read error", read_error);
  if (write_error != 0) report(program, "write error", write_error);
  if (read_error == 0 && write_error == 0) return status;
  return status != 0 ? status : 1;
}

}  // namespace ldesolve::platform
