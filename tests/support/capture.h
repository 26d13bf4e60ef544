// Runs code or a program in a child process with a given standard input and
// collects its standard output, so that each case starts from fresh stdio
// state and an exact transcript can be compared.
#ifndef LDESOLVE_TESTS_CAPTURE_H
#define LDESOLVE_TESTS_CAPTURE_H

#include <functional>
#include <string>

namespace testing_support {

struct Transcript {
  std::string output;
  int exit_status = -1;  // -1 when the child did not exit normally
};

// Runs `body` in a child whose standard input reads `input` (end of input
// after it) and whose standard output is captured.
Transcript capture(const std::string& input, const std::function<void()>& body);

// Runs the program at `path` the same way.
Transcript run_program(const std::string& path, const std::string& input);

}  // namespace testing_support

#endif  // LDESOLVE_TESTS_CAPTURE_H
