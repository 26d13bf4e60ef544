// The WebAssembly module's one entry: runs the program (the dialogue
// without arguments, the command line with them) as its native entry would,
// on the standard streams of one call, which the page gives as files.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/diagnostics.h"
#include "cli/memory.h"
#include "cli/status.h"
#include "dialogue/dialogue.h"

namespace {

// The files of one call, in the module's memory file system: the arguments
// (each ended by a NUL, the program's name first) and standard input are
// written by the caller before, standard output and error read after.
constexpr const char* kArgumentsFile = "/run/arguments";
constexpr const char* kInputFile = "/run/stdin";
constexpr const char* kOutputFile = "/run/stdout";
constexpr const char* kErrorFile = "/run/stderr";

// The native program's status for a dialogue whose output cannot be
// written, as platform's checks give it.
constexpr int kDialogueFailed = 1;

std::string read_file(const char* name) {
  std::string bytes;
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char block[4096];
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
    bytes.append(block, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// Puts `name` at descriptor `target`, keeping what was there in `*saved`.
bool redirect(const char* name, int flags, int target, int* saved) {
  const int fd = ::open(name, flags | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  *saved = ::dup(target);
  ::dup2(fd, target);
  ::close(fd);
  return true;
}

void restore(int target, int saved) {
  if (saved < 0) return;
  ::dup2(saved, target);
  ::close(saved);
}

// The dialogue as the program's entry runs it: its output written out at
// the end, where a failure to write shows.
int run_dialogue() {
  ldesolve::dialogue::run();
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : kDialogueFailed;
}

// `argv` ends with a null pointer behind its arguments.
int run_program(std::vector<char*>& argv) {
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);
  if (argc <= 1) return run_dialogue();
  try {
    return ldesolve::cli::run(argc, argv.data());
  } catch (const std::bad_alloc&) {
    ldesolve::cli::report("out of memory");
    return ldesolve::cli::kTrouble;
  }
}

}  // namespace

extern "C" int ldesolve_web_run() {
  static const bool memory_set = (ldesolve::cli::throw_when_memory_runs_out(), true);
  static_cast<void>(memory_set);
  std::string arguments = read_file(kArgumentsFile);
  std::vector<char*> argv;
  for (std::size_t at = 0; at < arguments.size(); at = arguments.find('\0', at) + 1) {
    argv.push_back(&arguments[at]);
    if (arguments.find('\0', at) == std::string::npos) break;
  }

  int in = -1;
  int out = -1;
  int err = -1;
  if (!redirect(kInputFile, O_RDONLY, STDIN_FILENO, &in) ||
      !redirect(kOutputFile, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO, &out) ||
      !redirect(kErrorFile, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO, &err)) {
    restore(STDIN_FILENO, in);
    restore(STDOUT_FILENO, out);
    restore(STDERR_FILENO, err);
    return ldesolve::cli::kTrouble;
  }
  const int status = run_program(argv);
  // The next call starts from fresh streams: nothing left buffered, no end
  // of input remembered.
  std::fflush(stdout);
  std::fflush(stderr);
  std::fflush(stdin);
  std::clearerr(stdin);
  std::clearerr(stdout);
  restore(STDIN_FILENO, in);
  restore(STDOUT_FILENO, out);
  restore(STDERR_FILENO, err);
  return status;
}
