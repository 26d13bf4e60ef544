// The batch reader: lines cut from regular files and from pipes that
// deliver them a few bytes at a time, across the read blocks and beyond
// the buffer; the line ends; read errors; and the output flushed before a
// read that would wait, and only then.
#include "cli/input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "answer/output.h"

namespace {

using ldesolve::cli::kInputCapacity;
using ldesolve::cli::kReadBlock;

std::string repeated(std::size_t n, char c) {
  return std::string(n, c);
}

// The lines of `input` and whether the reader kept to the end, read from
// `fd` (its other end fed by the caller).
struct Read {
  std::vector<std::string> lines;
  std::vector<bool> too_long;
  std::uint64_t consumed = 0;
  int error = 0;
};

Read read_all(int fd) {
  auto reader = std::make_unique<ldesolve::cli::LineReader>();
  reader->reset(fd);
  Read read;
  ldesolve::cli::Line line{};
  while (reader->next(&line)) {
    read.lines.emplace_back(line.text);
    read.too_long.push_back(line.too_long);
  }
  read.consumed = reader->consumed();
  read.error = reader->error();
  return read;
}

Read read_file(const std::string& input) {
  const int fd = memfd_create("cli_input_test", 0);
  EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  lseek(fd, 0, SEEK_SET);
  Read read = read_all(fd);
  close(fd);
  return read;
}

// Through a pipe written in pieces of `piece` bytes, so that reads return
// less than they ask for and lines end anywhere in a block.
Read read_pipe(const std::string& input, std::size_t piece) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    for (std::size_t at = 0; at < input.size(); at += piece) {
      const std::size_t n = std::min(piece, input.size() - at);
      if (write(ends[1], input.data() + at, n) != static_cast<ssize_t>(n)) break;
    }
    close(ends[1]);
  });
  Read read = read_all(ends[0]);
  writer.join();
  close(ends[0]);
  return read;
}

TEST(CliInput, CutsLinesAnywhereInTheInput) {
  const std::string block = repeated(kReadBlock - 1, 'b');
  const std::string full = repeated(kInputCapacity - 1, 'f');
  const struct {
    int line;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {__LINE__, "", {}},
      {__LINE__, "a", {"a"}},
      {__LINE__, "a\n", {"a"}},
      {__LINE__, "a\nbc", {"a", "bc"}},
      {__LINE__, "\n\n", {"", ""}},
      {__LINE__, "a\r\nb\r\n", {"a", "b"}},
      {__LINE__, "\r\n", {""}},
      {__LINE__, "a\r\r\n", {"a\r"}},
      {__LINE__, "a\rb\n", {"a\rb"}},
      // A CR without the newline after it is a lone one, even at the end.
      {__LINE__, "a\r", {"a\r"}},
      {__LINE__, "a\n\r", {"a", "\r"}},
      // Lines that end at a block's end, one byte before and after it.
      {__LINE__, block + "\n" + block + "\n", {block, block}},
      {__LINE__, block + "x\n" + block + "\n", {block + "x", block}},
      {__LINE__, block + "\r\n" + "y", {block, "y"}},
      {__LINE__, "y\n" + block + "\r\n", {"y", block}},
      // The longest line that the buffer holds with its newline.
      {__LINE__, full + "\nz\n", {full, "z"}},
      {__LINE__, "z\n" + full + "\n", {"z", full}},
      {__LINE__, full, {full}},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{4093}}) {
      if (piece == 1 && c.input.size() > 3 * kReadBlock) continue;  // slow, and said by 4093
      const Read read = piece == 0 ? read_file(c.input) : read_pipe(c.input, piece);
      EXPECT_EQ(read.lines, c.lines) << "line " << c.line << ", pieces of " << piece;
      EXPECT_EQ(read.consumed, c.input.size()) << "line " << c.line;
      EXPECT_EQ(read.error, 0) << "line " << c.line;
    }
  }
}

TEST(CliInput, GathersALineLongerThanTheBuffer) {
  const std::size_t n = kInputCapacity + kReadBlock / 2;
  const std::string digits = repeated(n, '7');
  const std::string blanks = repeated(n, ' ');
  const std::string tabs = repeated(kInputCapacity, '\t');
  const std::string comment = "#" + repeated(3 * kInputCapacity, 'c');
  const struct {
    int line;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {__LINE__, digits + "\n1\n", {digits, "1"}},
      {__LINE__, digits + "\r\n" + digits + "\r\n", {digits, digits}},
      {__LINE__, "1\n" + digits, {"1", digits}},
      {__LINE__, digits + digits + digits + "\n", {digits + digits + digits}},
      // What a batch line ignores is not kept: blanks run together, the
      // comment goes.
      {__LINE__, "1" + blanks + "2\t" + tabs + "3\n4 5\n", {"1 2 3", "4 5"}},
      {__LINE__, blanks + "\n", {" "}},
      {__LINE__, "2 3 40 " + comment + "\n", {"2 3 40 "}},
      {__LINE__, comment + "\n" + comment, {"", ""}},
      {__LINE__, digits + comment + "\r\n", {digits}},
      // A CR before the comment is a lone one; one before the newline but
      // inside the comment goes with it.
      {__LINE__, digits + "\r" + comment + "\n", {digits + "\r"}},
      {__LINE__, digits + "\r " + blanks + "1\r\n", {digits + "\r 1"}},
      {__LINE__, blanks + "\r", {" \r"}},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{0}, std::size_t{4093}}) {
      const Read read = piece == 0 ? read_file(c.input) : read_pipe(c.input, piece);
      EXPECT_EQ(read.lines, c.lines) << "line " << c.line << ", pieces of " << piece;
      EXPECT_EQ(read.too_long, std::vector<bool>(c.lines.size(), false)) << "line " << c.line;
      EXPECT_EQ(read.consumed, c.input.size()) << "line " << c.line;
    }
  }
}

TEST(CliInput, ReportsAReadError) {
  const int fd = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  const Read read = read_all(fd);
  close(fd);
  EXPECT_TRUE(read.lines.empty());
  EXPECT_EQ(read.error, EISDIR);
}

// Whether `fd` has bytes to read within `seconds` (a bound against a hang,
// not a measure).
bool has_data(int fd, int seconds) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, seconds * 1000) == 1;
}

std::string take(int fd) {
  char buffer[256];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

TEST(CliInput, FlushesTheAnswersBeforeAReadThatWouldWait) {
  int in[2];
  int answers[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(answers), 0);
  auto out = std::make_unique<ldesolve::answer::Output>(answers[1]);
  auto reader = std::make_unique<ldesolve::cli::LineReader>();
  reader->reset(in[0], out.get());
  ldesolve::cli::Line line{};
  ASSERT_EQ(write(in[1], "1\n", 2), 2);
  ASSERT_TRUE(reader->next(&line));
  EXPECT_EQ(line.text, "1");
  out->append("one\n");
  // More input waiting: the answer stays buffered.
  ASSERT_EQ(write(in[1], "2\n", 2), 2);
  ASSERT_TRUE(reader->next(&line));
  EXPECT_EQ(line.text, "2");
  EXPECT_FALSE(has_data(answers[0], 0));
  out->append("two\n");
  // Nothing more yet: both answers go out before the reader waits.
  std::thread next([&] { EXPECT_TRUE(reader->next(&line)); });
  ASSERT_TRUE(has_data(answers[0], 60));
  EXPECT_EQ(take(answers[0]), "one\ntwo\n");
  ASSERT_EQ(write(in[1], "3\n", 2), 2);
  next.join();
  EXPECT_EQ(line.text, "3");
  close(in[1]);
  EXPECT_FALSE(reader->next(&line));
  for (const int fd : {in[0], answers[0], answers[1]})
    close(fd);
}

TEST(CliInput, NeverFlushesForARegularFile) {
  int answers[2];
  ASSERT_EQ(pipe(answers), 0);
  const int fd = memfd_create("cli_input_test", 0);
  const std::string input = repeated(3 * kReadBlock, '\n');
  ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  lseek(fd, 0, SEEK_SET);
  auto out = std::make_unique<ldesolve::answer::Output>(answers[1]);
  auto reader = std::make_unique<ldesolve::cli::LineReader>();
  reader->reset(fd, out.get());
  ldesolve::cli::Line line{};
  std::size_t lines = 0;
  while (reader->next(&line)) {
    if (lines < 1000) out->put('.');  // far from filling the output's buffer
    ++lines;
  }
  EXPECT_EQ(lines, input.size());
  EXPECT_FALSE(has_data(answers[0], 0));
  for (const int each : {fd, answers[0], answers[1]})
    close(each);
}

}  // namespace
