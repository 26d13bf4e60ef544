// The program's exit status and standard error when its standard output
// cannot be written or its standard input cannot be read.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

enum class Input { kText, kClosed, kDirectory };
enum class Output { kPipe, kFull, kClosed, kPipeWithoutReader, kPipeWithoutReaderSigpipeIgnored };

struct Outcome {
  std::string output;  // what a pipe read, when standard output was one with a reader
  std::string errors;
  int exit_status = -1;   // -1 when the program did not exit
  int ending_signal = 0;  // the signal that ended it, if one did
};

std::string file_contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string contents_from_start(std::FILE* file) {
  std::string text;
  std::rewind(file);
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
    text.append(buffer.data(), n);
  return text;
}

void set_up_input(Input input, std::FILE* text) {
  switch (input) {
    case Input::kText: dup2(fileno(text), STDIN_FILENO); break;
    case Input::kClosed: close(STDIN_FILENO); break;
    case Input::kDirectory: {
      const int directory = open("/", O_RDONLY | O_DIRECTORY);
      dup2(directory, STDIN_FILENO);
      close(directory);
      break;
    }
  }
}

// `pipe_ends` is the pipe for kPipe and the kinds without a reader; their
// read end is already closed everywhere.
void set_up_output(Output output, const std::array<int, 2>& pipe_ends) {
  std::signal(SIGPIPE, output == Output::kPipeWithoutReaderSigpipeIgnored ? SIG_IGN : SIG_DFL);
  switch (output) {
    case Output::kPipe:
    case Output::kPipeWithoutReader:
    case Output::kPipeWithoutReaderSigpipeIgnored: dup2(pipe_ends[1], STDOUT_FILENO); break;
    case Output::kFull: {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
      close(full);
      break;
    }
    case Output::kClosed: close(STDOUT_FILENO); break;
  }
}

Outcome run_with_streams(Input input, const std::string& text, Output output) {
  std::FILE* in = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  if (in == nullptr || errors == nullptr) std::abort();
  std::fputs(text.c_str(), in);
  std::fflush(in);
  std::rewind(in);
  std::array<int, 2> pipe_ends{-1, -1};
  if (pipe(pipe_ends.data()) != 0) std::abort();
  if (output != Output::kPipe) close(pipe_ends[0]);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    dup2(fileno(errors), STDERR_FILENO);
    set_up_input(input, in);
    set_up_output(output, pipe_ends);
    for (const int end : pipe_ends)
      if (end > STDERR_FILENO) close(end);
    execl(LDESOLVE_PROGRAM, LDESOLVE_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  Outcome run;
  // The dialogue is far smaller than a pipe's buffer: it is all there when
  // the program has exited.
  int status = 0;
  waitpid(pid, &status, 0);
  if (output == Output::kPipe) {
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    while ((n = read(pipe_ends[0], buffer.data(), buffer.size())) > 0)
      run.output.append(buffer.data(), static_cast<std::size_t>(n));
    close(pipe_ends[0]);
  }
  run.errors = contents_from_start(errors);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.ending_signal = WTERMSIG(status);
  std::fclose(in);
  std::fclose(errors);
  return run;
}

TEST(Streams, ExitStatusAndErrorLine) {
  const std::string transcripts = LDESOLVE_TRANSCRIPTS;
  const std::string answered = file_contents(transcripts + "/all_defaults.out");
  const std::string unanswered = file_contents(transcripts + "/no_input.out");
  ASSERT_FALSE(answered.empty());
  ASSERT_FALSE(unanswered.empty());
  struct Case {
    int line;
    Input input;
    Output output;
    const char* errors;
    int exit_status;
    const std::string& output_text;  // checked when Output::kPipe
  };
  const Case cases[] = {
      {__LINE__, Input::kText, Output::kPipe, "", 0, answered},
      {__LINE__, Input::kText, Output::kFull, "ldesolve: write error: No space left on device\n", 1,
       answered},
      {__LINE__, Input::kText, Output::kClosed, "ldesolve: write error: Bad file descriptor\n", 1,
       answered},
      {__LINE__, Input::kText, Output::kPipeWithoutReaderSigpipeIgnored,
       "ldesolve: write error: Broken pipe\n", 1, answered},
      // The dialogue ends as at end of input, and the error is reported.
      {__LINE__, Input::kClosed, Output::kPipe, "ldesolve: read error: Bad file descriptor\n", 1,
       unanswered},
      {__LINE__, Input::kDirectory, Output::kPipe, "ldesolve: read error: Is a directory\n", 1,
       unanswered},
      {__LINE__, Input::kClosed, Output::kFull,
       "ldesolve: read error: Bad file descriptor\n"
       "ldesolve: write error: No space left on device\n",
       1, unanswered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Outcome run = run_with_streams(c.input, "\n\n\n", c.output);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.exit_status, c.exit_status);
    EXPECT_EQ(run.ending_signal, 0);
    if (c.output == Output::kPipe) {
      EXPECT_EQ(run.output, c.output_text);
    }
  }
}

// SIGPIPE keeps its default action: the program ends by it, silently.
TEST(Streams, ClosedPipeEndsTheProgramBySigpipe) {
  const Outcome run = run_with_streams(Input::kText, "\n\n\n", Output::kPipeWithoutReader);
  EXPECT_EQ(run.ending_signal, SIGPIPE);
  EXPECT_EQ(run.errors, "");
}

}  // namespace
