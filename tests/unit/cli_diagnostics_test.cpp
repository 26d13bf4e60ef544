// What the command line writes on standard error: operands and file names
// quoted as the shell's $'...' reads them back (the forms of GNU's
// shell-escape quoting), the two renderings of a message, and each line
// written whole after the status line is cleared.
#include "cli/diagnostics.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

using std::string_literals::operator""s;

// Quoting starts inside an opened single quote and switches to $'...' for bytes that must be
// escaped, so text beginning with such a byte first closes an empty pair: "\x7f" gives ''$'\177'.
// Ordinary text after an escape opens a new single-quoted piece, while neighbouring escapes share
// one $'...', as the row with seven control characters shows.
TEST(CliDiagnostics, QuotesAsTheShellReadsItBack) {
  const struct {
    // Holds the row's own source line, since a failure inside the loop would otherwise point only
    // at the shared check.
    int line;
    // Rows with a NUL need the s suffix, because conversion from a plain literal stops at the
    // first NUL. Some literals are split so that an escape does not swallow the next character:
    // "\x01b" would be the single byte 0x1b.
    std::string text;
    std::string quoted;
  } cases[] = {
      {__LINE__, "", "''"},
      {__LINE__, "4x", "'4x'"},
      {__LINE__, "x y", "'x y'"},
      {__LINE__, "\"x\\y\"", "'\"x\\y\"'"},
      {__LINE__, "$HOME*", "'$HOME*'"},
      {__LINE__, "it's", "\"it's\""},
      {__LINE__, "'", "\"'\""},
      {__LINE__, "a'b@c", "\"a'b@c\""},
      // A single quote with what double quotes would expand or a shell
      // character: closed, escaped, reopened.
      {__LINE__, "a'b$c", "'a'\\''b$c'"},
      {__LINE__, "a'b*c", "'a'\\''b*c'"},
      {__LINE__, "a'\\b", "'a'\\''\\b'"},
      {__LINE__, "'#", "''\\''#'"},
      {__LINE__, "#'", "\"#'\""},
      // Control characters, by name where C has one, else in octal.
      {__LINE__, "6\0"s, "'6'$'\\0'"},
      {__LINE__,
       "\0"s
       "1",
       "''$'\\0''1'"},
      {__LINE__,
       "a\x01"
       "b",
       "'a'$'\\001''b'"},
      {__LINE__, "\x1b]2;x\a", "''$'\\033'']2;x'$'\\a'"},
      {__LINE__, "\a\b\f\n\r\t\v", "''$'\\a\\b\\f\\n\\r\\t\\v'"},
      {__LINE__, "\t'", "''$'\\t'\\'''"},
      {__LINE__, "\x7f", "''$'\\177'"},
      // UTF-8 as it is, unless it is not UTF-8 or shows as nothing.
      {__LINE__, "caf\xc3\xa9", "'caf\xc3\xa9'"},
      {__LINE__, "\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80'"},
      {__LINE__, "\xff", "''$'\\377'"},
      {__LINE__, "x\xe2\x82", "'x'$'\\342\\202'"},
      {__LINE__, "\xe9t\xe9", "''$'\\351''t'$'\\351'"},
      {__LINE__, "\xc0\x80", "''$'\\300\\200'"},
      {__LINE__, "\xed\xa0\x80", "''$'\\355\\240\\200'"},
      {__LINE__, "\xc2\x85x", "''$'\\302\\205''x'"},
      {__LINE__, "\xe2\x80\xa8", "''$'\\342\\200\\250'"},
      {__LINE__, "\xef\xbf\xbe", "''$'\\357\\277\\276'"},
      {__LINE__, "\xf4\x8f\xbf\xbf", "''$'\\364\\217\\277\\277'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ldesolve::cli::quoted(c.text), c.quoted) << "line " << c.line;
}

// A plain name stays bare, and position matters: # and ~ force quotes at the start but not later,
// so x#y~ is bare and '#x' is not. An empty name still shows as ''. A colon forces quotes too,
// which keeps the name apart from the colons that report_line puts around the line number.
TEST(CliDiagnostics, QuotesFileNamesOnlyWhenNeeded) {
  const struct {
    int line;
    std::string name;
    std::string shown;
  } cases[] = {
      {__LINE__, "-", "-"},
      {__LINE__, "equations.txt", "equations.txt"},
      {__LINE__, "/tmp/a-b_c,d+e%f@g{h}]", "/tmp/a-b_c,d+e%f@g{h}]"},
      {__LINE__, "x#y~", "x#y~"},
      {__LINE__, "caf\xc3\xa9", "caf\xc3\xa9"},
      {__LINE__, "", "''"},
      {__LINE__, "a:b", "'a:b'"},
      {__LINE__, "my file", "'my file'"},
      {__LINE__, "#x", "'#x'"},
      {__LINE__, "~x", "'~x'"},
      {__LINE__, "x=y", "'x=y'"},
      {__LINE__, "it's", "\"it's\""},
      {__LINE__, "a\nb", "'a'$'\\n''b'"},
      {__LINE__, "\xff", "''$'\\377'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ldesolve::cli::quoted_name(c.name), c.shown) << "line " << c.line;
}

TEST(CliDiagnostics, RendersAMessageForTheTerminalAndForJson) {
  const ldesolve::cli::Message operand = ldesolve::cli::invalid_operand("6\0\x1b"s);
  // The plain form keeps the operand's raw bytes, NUL and ESC included, between simple quotes;
  // only the escaped form goes through the shell quoting.
  EXPECT_EQ(operand.plain(), "invalid operand '6\0\x1b': expected an integer"s);
  EXPECT_EQ(operand.escaped(), "invalid operand '6'$'\\0\\033': expected an integer");
  const ldesolve::cli::Message after = ldesolve::cli::missing_operand_after("+7");
  EXPECT_EQ(after.plain(), "missing operand after '+7'");
  EXPECT_EQ(after.escaped(), "missing operand after '+7'");
  // A message built from text alone has no operand to quote, so both renderings agree.
  const ldesolve::cli::Message text("--list: the range holds infinitely many solutions");
  EXPECT_EQ(text.plain(), text.escaped());
  EXPECT_FALSE(text.empty());
  EXPECT_TRUE(ldesolve::cli::Message().empty());
  EXPECT_EQ(ldesolve::cli::missing_operand().escaped(), "missing operand");
}

// Standard error, captured while `write` runs.
template <typename Write>
std::string standard_error(Write write) {
  // Anything stdio still holds must reach the real standard error before the descriptor is
  // swapped, or it would land in the capture.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  // A memory file takes output of any length with no reader running, where a full pipe would block
  // the writer.
  const int fd = memfd_create("cli_diagnostics_test", 0);
  // Replacing descriptor 2 itself captures direct writes as well as those made through stdio.
  dup2(fd, STDERR_FILENO);
  write();
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  // The duplicated descriptor shared this file offset, so it now stands after the captured text
  // and must be rewound before reading.
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

TEST(CliDiagnostics, WritesEachLineWithTheProgramsName) {
  EXPECT_EQ(standard_error([] { ldesolve::cli::report("--list: no"); }), "ldesolve: --list: no\n");
  EXPECT_EQ(standard_error([] {
              EXPECT_EQ(ldesolve::cli::usage_error("missing operand"), ldesolve::cli::kTrouble);
            }),
            "ldesolve: missing operand\nTry 'ldesolve --help' for more information.\n");
  // Both parts are quoted independently: the name because of its colon, the operand because the
  // message is written in its escaped form.
  EXPECT_EQ(standard_error([] {
              ldesolve::cli::report_line("a:b", 12, ldesolve::cli::invalid_operand("\x01"));
            }),
            "ldesolve: 'a:b':12: invalid operand ''$'\\001': expected an integer\n");
  EXPECT_EQ(standard_error([] { ldesolve::cli::read_error("-", EISDIR); }),
            "ldesolve: read error: -: Is a directory\n");
  EXPECT_EQ(standard_error([] { ldesolve::cli::read_error("no such", ENOENT); }),
            "ldesolve: read error: 'no such': No such file or directory\n");
  EXPECT_EQ(standard_error([] { ldesolve::cli::write_error(ENOSPC); }),
            "ldesolve: write error: No space left on device\n");
}

// A status line starts with a carriage return and ends with the erase sequence, so a shorter one
// leaves no remains of a longer one. Whether one is showing is remembered between calls:
// report_line erases it first, the report after that finds nothing to erase, and the second
// clear_status writes nothing. Ending cleared also keeps an erase sequence out of whatever is
// captured next in the same process.
TEST(CliDiagnostics, ClearsTheStatusLineBeforeAnyOther) {
  EXPECT_EQ(standard_error([] {
              ldesolve::cli::show_status("ldesolve: a.txt:  14% read");
              ldesolve::cli::show_status("ldesolve: a.txt:  15% read");
              ldesolve::cli::report_line("a.txt", 3, ldesolve::cli::missing_operand());
              ldesolve::cli::report("after");
              ldesolve::cli::show_status("ldesolve: a.txt:  99% read");
              ldesolve::cli::clear_status();
              ldesolve::cli::clear_status();
            }),
            "\rldesolve: a.txt:  14% read\033[K\rldesolve: a.txt:  15% read\033[K"
            "\r\033[Kldesolve: a.txt:3: missing operand\nldesolve: after\n"
            "\rldesolve: a.txt:  99% read\033[K\r\033[K");
}

}  // namespace
