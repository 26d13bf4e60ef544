/*
 * Forks a child whose standard input and output are temporary files, runs the given action in it,
 * waits, then reads the output file back. Files, unlike pipes, cannot fill up and block the child
 * while the parent waits.
 */
#include "tests/support/capture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace testing_support {
namespace {

std::FILE* file_holding(const std::string& text) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) std::abort();
  std::fwrite(text.data(), 1, text.size(), file);
  std::fflush(file);
  // The child inherits this file offset, so without the rewind it would start reading at the end.
  std::rewind(file);
  return file;
}

std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    text.append(buffer, n);
  return text;
}

template <typename Child>
Transcript in_child(const std::string& input, Child child) {
  std::FILE* in = file_holding(input);
  std::FILE* out = std::tmpfile();
  if (out == nullptr) std::abort();
  std::fflush(nullptr);  // nothing buffered in the parent may reach the child's output
  const pid_t pid = fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    dup2(fileno(in), STDIN_FILENO);
    dup2(fileno(out), STDOUT_FILENO);
    child();
    std::fflush(stdout);
    // Skips the parent's exit handlers and stdio cleanup, which is why stdout is flushed by hand
    // first.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Transcript result;
  result.output = contents(out);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::fclose(in);
  std::fclose(out);
  return result;
}

}  // namespace

Transcript capture(const std::string& input, const std::function<void()>& body) {
  return in_child(input, body);
}

Transcript run_program(const std::string& path, const std::string& input) {
  return in_child(input, [&path] {
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails, as it does not return on success.
    _exit(127);
  });
}

}  // namespace testing_support
