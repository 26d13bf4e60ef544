#include "fuzz/fuzz_input.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz_input {

std::string_view next_field(std::string_view* input) {
  const std::size_t end = input->find('\0');
  const std::string_view field = input->substr(0, end);
  input->remove_prefix(end == std::string_view::npos ? input->size() : end + 1);
  return field;
}

void feed_stdin(std::string_view bytes) {
  // A pipe holds 64 KiB without a reader; longer inputs are cut there,
  // which the value routines (39 characters a line) never notice.
  constexpr std::size_t kPipeCapacity = 65536;
  if (bytes.size() > kPipeCapacity) bytes = bytes.substr(0, kPipeCapacity);
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fds[1], bytes.data() + written, bytes.size() - written);
    if (n <= 0) std::abort();
    written += static_cast<std::size_t>(n);
  }
  close(fds[1]);
  __fpurge(stdin);
  clearerr(stdin);
  if (dup2(fds[0], STDIN_FILENO) < 0) std::abort();
  close(fds[0]);
}

void discard_stdout() {
  static bool done = false;
  if (done) return;
  done = true;
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
}

}  // namespace fuzz_input
