// Where the batch's progress line may go: a terminal on standard error
// that is not the terminal of the answers, tried with pseudo-terminals.
#include "cli/progress.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace {

// The terminal end of a new pseudo-terminal; its master stays open in
// `master`.
int open_terminal(int* master) {
  *master = posix_openpt(O_RDWR | O_NOCTTY);
  // The terminal end can be opened only after grantpt and unlockpt have succeeded on the master;
  // any failure gives -1, which the caller asserts against.
  if (*master < 0 || grantpt(*master) != 0 || unlockpt(*master) != 0) return -1;
  return open(ptsname(*master), O_RDWR | O_NOCTTY);
}

TEST(CliProgress, GoesOnlyToATerminalThatTheAnswersDoNot) {
  int master = -1;
  int other_master = -1;
  const int terminal = open_terminal(&master);
  const int other = open_terminal(&other_master);
  ASSERT_GE(terminal, 0);
  ASSERT_GE(other, 0);
  // Two more ways to reach the same terminal, a duplicate and a second opening by name. Their
  // descriptor numbers differ, so comparing numbers would not reveal that the answers go there
  // too.
  const int same = dup(terminal);
  const int again = open(ttyname(terminal), O_RDWR | O_NOCTTY);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const int null = open("/dev/null", O_WRONLY);
  const struct {
    int line;
    int out;
    int err;
    bool shown;
  } cases[] = {
      {__LINE__, ends[1], terminal, true},  {__LINE__, null, terminal, true},
      {__LINE__, other, terminal, true},    {__LINE__, terminal, terminal, false},
      {__LINE__, same, terminal, false},    {__LINE__, again, terminal, false},
      {__LINE__, terminal, ends[1], false}, {__LINE__, terminal, null, false},
      {__LINE__, ends[1], ends[1], false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ldesolve::cli::may_show_progress(c.out, c.err), c.shown) << "line " << c.line;
  // The masters are closed only now, since closing one earlier would hang up its terminal during
  // the checks.
  for (const int fd : {terminal, other, master, other_master, same, again, ends[0], ends[1], null})
    close(fd);
}

}  // namespace

namespace {

TEST(CliProgress, DurationsInTheLargestUnitFromOneAndAHalf) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "1 second"},           {0.4, "1 second"},
      {1, "1 second"},           {12.4, "12 seconds"},
      {89, "89 seconds"},        {90, "2 minutes"},
      {3599, "60 minutes"},      {5400, "2 hours"},
      {86400, "24 hours"},       {16 * 86400, "16 days"},
      {400 * 86400, "400 days"}, {3.2e14, "a very long time"},
      {600 * 86400, "2 years"},  {std::numeric_limits<double>::infinity(), "a very long time"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ldesolve::cli::duration_text(k.seconds), k.text) << k.seconds;
}

}  // namespace
