// The command line's option table against everything that lists the
// options: the parser (a table of command lines), --help, the bash
// completion (run in bash) and the manual page (its OPTIONS section).
#include "cli/options.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/mode.h"

namespace {

using ldesolve::cli::Answer;

// Writes a range in the LO:HI form of the command line, an unset end as nothing. An unbounded
// range is thus ":", and one with only the lower end 12 is "12:", which lets a table row state
// both ends in one string.
std::string text_of(const ldesolve::linear::Interval& range) {
  std::string text = range.lo.set ? range.lo.value.get_str() : "";
  text += ':';
  if (range.hi.set) text += range.hi.value.get_str();
  return text;
}

// The outcome of one parse in a form that outlives the argument vector; an empty error means that
// the command line was accepted.
struct Parsed {
  std::string error;
  ldesolve::cli::Options options;
  std::vector<std::string> operands;  // the options' operands point into the words
};

// Runs the parser as main would. The words are taken by value because the parser gets pointers to
// writable characters, and the table's own strings must stay as they are.
Parsed parse(std::vector<std::string> words) {
  // The program's name comes first, as in a real argument vector. It is inserted before any
  // pointer is taken, since an insertion can move the strings.
  words.insert(words.begin(), "ldesolve");
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  // The vector ends with a null pointer that the count leaves out: the count passed below is the
  // number of words.
  argv.push_back(nullptr);
  Parsed parsed;
  parsed.error =
      ldesolve::cli::parse_arguments(static_cast<int>(words.size()), argv.data(), &parsed.options);
  // The operands are copied while the words still exist; the ones inside the options must not be
  // read after this function returns.
  parsed.operands.assign(parsed.options.operands.begin(), parsed.options.operands.end());
  return parsed;
}

// The defaults are the result of an empty command line, so a row spells only the fields up to the
// last one that differs: {false, false, true} expects explain and nothing else. The rows are
// positional, so the order of the fields must not change without them.
struct Expected {
  bool batch = false;
  bool json = false;
  bool explain = false;
  Answer answer = Answer::kSolution;
  std::string x = ":";
  std::string y = ":";
  bool help = false;
  bool version = false;
};

// Repeated ranges intersect: ":5", "2:" and "-9:9" leave "2:5", the largest lower and the smallest
// upper end. An empty range such as "5:1" is still accepted. Of --count and --list the last one
// wins, and a range next to either of them narrows it without replacing the answer. A minus before
// a digit starts an operand, not an option.
TEST(CliOptions, ParsesEachForm) {
  const struct {
    int line;
    std::vector<std::string> words;
    Expected expected;
    std::vector<std::string> operands;
  } cases[] = {
      {__LINE__, {"172", "20", "1000"}, {}, {"172", "20", "1000"}},
      {__LINE__, {"-6", "4", "-10"}, {}, {"-6", "4", "-10"}},
      {__LINE__, {"-0", "-", "", "-5x"}, {}, {"-0", "-", "", "-5x"}},
      {__LINE__, {"2", "--", "-x", "--json"}, {}, {"2", "-x", "--json"}},
      {__LINE__, {"--", "--"}, {}, {"--"}},
      {__LINE__, {"-b"}, {true}, {}},
      {__LINE__, {"-bj", "a.txt"}, {true, true}, {"a.txt"}},
      {__LINE__, {"--batch", "--json", "--explain"}, {true, true, true}, {}},
      {__LINE__, {"-bje", "-"}, {true, true, true}, {"-"}},
      {__LINE__, {"--b", "--j", "--ex"}, {true, true, true}, {}},
      {__LINE__, {"--e", "1", "2", "3"}, {false, false, true}, {"1", "2", "3"}},
      {__LINE__, {"--x=0:10"}, {false, false, false, Answer::kRange, "0:10"}, {}},
      {__LINE__, {"--x", "-3:-1"}, {false, false, false, Answer::kRange, "-3:-1"}, {}},
      {__LINE__, {"-x0:10"}, {false, false, false, Answer::kRange, "0:10"}, {}},
      {__LINE__, {"-x", ":10", "-y", "5:"}, {false, false, false, Answer::kRange, ":10", "5:"}, {}},
      {__LINE__, {"--y=:"}, {false, false, false, Answer::kRange}, {}},
      {__LINE__,
       {"--x=:5", "--x=2:", "--x=-9:9"},
       {false, false, false, Answer::kRange, "2:5"},
       {}},
      {__LINE__, {"--x=5:1"}, {false, false, false, Answer::kRange, "5:1"}, {}},
      {__LINE__, {"--x=+0012:", "--y=:+7"}, {false, false, false, Answer::kRange, "12:", ":7"}, {}},
      {__LINE__,
       {"--x=-99999999999999999999:99999999999999999999"},
       {false, false, false, Answer::kRange, "-99999999999999999999:99999999999999999999"},
       {}},
      {__LINE__,
       {"--nonnegative", "--x=-5:3"},
       {false, false, false, Answer::kRange, "0:3", "0:"},
       {}},
      {__LINE__, {"--positive", "--n"}, {false, false, false, Answer::kRange, "1:", "1:"}, {}},
      {__LINE__, {"--n", "--p"}, {false, false, false, Answer::kRange, "1:", "1:"}, {}},
      {__LINE__, {"-c"}, {false, false, false, Answer::kCount}, {}},
      {__LINE__, {"--count", "--x=1:2"}, {false, false, false, Answer::kCount, "1:2"}, {}},
      {__LINE__, {"-cx", "1:2"}, {false, false, false, Answer::kCount, "1:2"}, {}},
      {__LINE__, {"--count", "--list"}, {false, false, false, Answer::kList}, {}},
      {__LINE__, {"--l", "--c"}, {false, false, false, Answer::kCount}, {}},
      {__LINE__, {"-bjl", "--positive"}, {true, true, false, Answer::kList, "1:", "1:"}, {}},
      {__LINE__, {"-bc"}, {true, false, false, Answer::kCount}, {}},
      {__LINE__, {"--he"}, {false, false, false, Answer::kSolution, ":", ":", true}, {}},
      {__LINE__,
       {"-V", "1"},
       {false, false, false, Answer::kSolution, ":", ":", false, true},
       {"1"}},
      {__LINE__, {"--v", "-h"}, {false, false, false, Answer::kSolution, ":", ":", true, true}, {}},
      // A written relation is an operand whatever it starts with; a long
      // option's "=value" is not one.
      {__LINE__, {"-x + 2y = 3", "x - y = 1"}, {}, {"-x + 2y = 3", "x - y = 1"}},
      {__LINE__, {"-x=3", "-b + y = 1"}, {}, {"-x=3", "-b + y = 1"}},
      {__LINE__, {"--x \xE2\x89\xA1 1 (mod 2)"}, {}, {"--x \xE2\x89\xA1 1 (mod 2)"}},
      {__LINE__,
       {"--x=1:3", "-j", "x + y = 3"},
       {false, true, false, Answer::kRange, "1:3"},
       {"x + y = 3"}},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.words);
    const ldesolve::cli::Options& o = parsed.options;
    const Expected& e = c.expected;
    // This is not an ASSERT, so the remaining rows are still tried after a failure.
    EXPECT_EQ(parsed.error, "") << "line " << c.line;
    EXPECT_EQ(o.mode.batch, e.batch) << "line " << c.line;
    EXPECT_EQ(o.mode.json, e.json) << "line " << c.line;
    EXPECT_EQ(o.mode.explain, e.explain) << "line " << c.line;
    EXPECT_EQ(o.mode.answer, e.answer) << "line " << c.line;
    // Comparing as text checks both ends at once and also whether each is set, so "0:" and ":"
    // differ.
    EXPECT_EQ(text_of(o.x), e.x) << "line " << c.line;
    EXPECT_EQ(text_of(o.y), e.y) << "line " << c.line;
    EXPECT_EQ(o.help, e.help) << "line " << c.line;
    EXPECT_EQ(o.version, e.version) << "line " << c.line;
    EXPECT_EQ(parsed.operands, c.operands) << "line " << c.line;
  }
}

// One relation among the operands is enough: "2" beside a congruence still selects the written
// mode, while bare numbers do not.
TEST(CliOptions, DecidesTheWrittenModeFromTheOperands) {
  EXPECT_TRUE(parse({"x + y = 3"}).options.mode.written);
  EXPECT_TRUE(parse({"2", "3x \xE2\x89\xA1 1 (mod 7)"}).options.mode.written);
  EXPECT_FALSE(parse({"2", "3", "40"}).options.mode.written);
  // With --batch the operands are files, whatever their names.
  EXPECT_FALSE(parse({"--batch", "a=b.txt"}).options.mode.written);
}

// An empty refusal means that the option goes with the form. The box and the bounds need a pair,
// --explain also takes a congruence, --json goes with any other form too, and --frobenius is
// refused even for a pair.
TEST(CliOptions, SaysWhichOptionsGoWithWrittenForms) {
  using ldesolve::cli::WrittenForm;
  const struct {
    int line;
    std::vector<std::string> words;
    // The form is given by hand, because the command lines here hold options only and no relation
    // to classify.
    WrittenForm form;
    std::string refusal;
  } cases[] = {
      {__LINE__, {"--json"}, WrittenForm::kOther, ""},
      {__LINE__, {"--explain"}, WrittenForm::kPair, ""},
      {__LINE__, {"--explain"}, WrittenForm::kCongruence, ""},
      {__LINE__,
       {"--explain"},
       WrittenForm::kOther,
       "--explain needs one equation in two unknowns or one congruence in one unknown"},
      {__LINE__, {"--count", "--x=1:2", "--nonnegative"}, WrittenForm::kPair, ""},
      {__LINE__,
       {"--count"},
       WrittenForm::kCongruence,
       "--count with written equations needs one equation in two unknowns"},
      {__LINE__,
       {"--list"},
       WrittenForm::kOther,
       "--list with written equations needs one equation in two unknowns"},
      {__LINE__,
       {"-y", "1:"},
       WrittenForm::kOther,
       "--x and --y with written equations need one equation in two unknowns"},
      {__LINE__,
       {"--positive"},
       WrittenForm::kOther,
       "--positive with written equations needs one equation in two unknowns"},
      {__LINE__,
       {"--nonnegative"},
       WrittenForm::kCongruence,
       "--nonnegative with written equations needs one equation in two unknowns"},
      {__LINE__,
       {"--frobenius"},
       WrittenForm::kPair,
       "--frobenius takes numbers, not written equations"},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.words);
    // The mode of a refused command line would say nothing about the form, so parsing must succeed
    // first.
    ASSERT_EQ(parsed.error, "") << "line " << c.line;
    EXPECT_EQ(std::string(parsed.options.mode.refuses_written(c.form)), c.refusal)
        << "line " << c.line;
  }
}

// Without the option the count is 0, a value that cannot be asked for, as "--threads=0" is
// refused. Leading zeros are allowed, so "0007" is 7, and of several counts the last one stands.
TEST(CliOptions, ReadsAThreadCount) {
  const struct {
    int line;
    std::vector<std::string> words;
    unsigned threads;
  } cases[] = {
      {__LINE__, {"-b"}, 0},
      {__LINE__, {"-bT1"}, 1},
      {__LINE__, {"--threads=16", "-b"}, 16},
      {__LINE__, {"--thr", "0007", "--batch"}, 7},
      {__LINE__, {"-T", "1024", "-T", "3"}, 3},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.words);
    EXPECT_EQ(parsed.error, "") << "line " << c.line;
    EXPECT_EQ(parsed.options.threads, c.threads) << "line " << c.line;
  }
}

// The exact wording is tested, including how the option is named: an abbreviated long option is
// quoted in full ("--exp=1" gives '--explain'), a short one as a letter. In the ambiguity message
// the possibilities follow a fixed order, so a new option has to be added there. --help does not
// hide a later error, nor a combination that is refused.
TEST(CliOptions, RefusesWithGetoptsMessages) {
  const struct {
    int line;
    std::vector<std::string> words;
    // The whole message without the program's name, which the parser does not add.
    std::string error;
  } cases[] = {
      {__LINE__, {"--bogus", "1", "2"}, "unrecognized option '--bogus'"},
      {__LINE__, {"--5"}, "unrecognized option '--5'"},
      {__LINE__,
       {"--=x"},
       "option '--' is ambiguous; possibilities: '--batch' '--threads' "
       "'--json' '--explain' '--frobenius' '--x' '--y' '--nonnegative' '--positive' "
       "'--count' '--list' '--first' '--min' '--max' '--help' '--version'"},
      {__LINE__, {"--jsonx"}, "unrecognized option '--jsonx'"},
      {__LINE__, {"-z"}, "invalid option -- 'z'"},
      {__LINE__, {"-bz"}, "invalid option -- 'z'"},
      {__LINE__, {"--json=yes"}, "option '--json' doesn't allow an argument"},
      {__LINE__, {"--exp=1"}, "option '--explain' doesn't allow an argument"},
      {__LINE__, {"1", "--x"}, "option '--x' requires an argument"},
      {__LINE__, {"-x"}, "option requires an argument -- 'x'"},
      {__LINE__, {"-bx"}, "option requires an argument -- 'x'"},
      {__LINE__,
       {"--x", "5"},
       "invalid range '5' for --x: expected LO:HI with integers, either of them left out"},
      {__LINE__,
       {"-y", "a:b"},
       "invalid range 'a:b' for -y: expected LO:HI with integers, either of them left out"},
      {__LINE__,
       {"-xc"},
       "invalid range 'c' for -x: expected LO:HI with integers, either of them left out"},
      {__LINE__,
       {"--x=1:2:3"},
       "invalid range '1:2:3' for --x: expected LO:HI with integers, either of them left out"},
      {__LINE__,
       {"--x="},
       "invalid range '' for --x: expected LO:HI with integers, either of them left out"},
      {__LINE__,
       {"--x= 1:2"},
       "invalid range ' 1:2' for --x: expected LO:HI with integers, either of them left out"},
      {__LINE__,
       {"--threads=0"},
       "invalid thread count '0' for --threads: expected an integer from 1 to 1024"},
      {__LINE__,
       {"-bT", "1025"},
       "invalid thread count '1025' for -T: expected an integer from 1 to 1024"},
      {__LINE__,
       {"--thr="},
       "invalid thread count '' for --threads: expected an integer from 1 to 1024"},
      {__LINE__, {"-T+4"}, "invalid thread count '+4' for -T: expected an integer from 1 to 1024"},
      {__LINE__,
       {"--threads", "99999999999"},
       "invalid thread count '99999999999' for --threads: expected an integer from 1 to 1024"},
      {__LINE__, {"-bT"}, "option requires an argument -- 'T'"},
      {__LINE__, {"--batch", "--explain"}, "--explain with --batch needs --json"},
      {__LINE__, {"-bl"}, "--list with --batch needs --json"},
      {__LINE__, {"-be", "--help"}, "--explain with --batch needs --json"},
      {__LINE__, {"--help", "--bogus"}, "unrecognized option '--bogus'"},
      {__LINE__, {"--frobenius", "-e"}, "--frobenius cannot be combined with --explain"},
      {__LINE__, {"-y0:", "--frob"}, "--frobenius cannot be combined with --y"},
      {__LINE__, {"--fr", "-x", "0:", "-y0:"}, "--frobenius cannot be combined with --x"},
      {__LINE__, {"--nonneg", "--frobenius"}, "--frobenius cannot be combined with --nonnegative"},
      {__LINE__, {"--frobenius", "--positive"}, "--frobenius cannot be combined with --positive"},
      {__LINE__, {"--frobenius", "-c"}, "--frobenius cannot be combined with --count"},
      {__LINE__, {"-bjl", "--frobenius"}, "--frobenius cannot be combined with --list"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parse(c.words).error, c.error) << "line " << c.line;
}

// Bounds on every unknown, a count and a list take any number of them;
// the Euclid steps and the box of x and y only two.
TEST(CliOptions, NamesWhatNeedsTwoUnknowns) {
  // Shared by the rows in which only the box is at fault.
  const std::string box = "--x and --y need exactly two unknowns";
  const struct {
    int line;
    bool explain;
    Answer answer;
    // Whether x or y was bounded by name, as opposed to a bound on all unknowns.
    bool boxed;
    // Empty where any number of unknowns will do. If both --explain and a box are set, the message
    // names --explain, as the third row shows.
    std::string message;
    // True only for the row with no explanation, no box and the ordinary solution as its answer.
    bool plain;
    // True for a range, a count and a list, which all look at solutions within bounds, but not for
    // the Frobenius answer.
    bool in_range;
  } cases[] = {
      {__LINE__, false, Answer::kSolution, false, "", true, false},
      {__LINE__, true, Answer::kSolution, false, "--explain needs exactly two unknowns", false,
       false},
      {__LINE__, true, Answer::kCount, true, "--explain needs exactly two unknowns", false, true},
      {__LINE__, false, Answer::kCount, false, "", false, true},
      {__LINE__, false, Answer::kList, false, "", false, true},
      {__LINE__, false, Answer::kRange, false, "", false, true},
      {__LINE__, false, Answer::kRange, true, box, false, true},
      {__LINE__, false, Answer::kCount, true, box, false, true},
      {__LINE__, false, Answer::kFrobenius, false, "", false, false},
  };
  // The mode is filled in directly, not parsed from words, so the three answers depend on these
  // fields alone and not on how the parser sets them.
  for (const auto& c : cases) {
    ldesolve::cli::Mode mode;
    mode.explain = c.explain;
    mode.answer = c.answer;
    mode.boxed = c.boxed;
    EXPECT_EQ(mode.needs_two_unknowns(), c.message) << "line " << c.line;
    EXPECT_EQ(mode.plain(), c.plain) << "line " << c.line;
    EXPECT_EQ(mode.in_range(), c.in_range) << "line " << c.line;
  }
}

// --nonnegative and --positive bound every unknown, the stronger of them
// winning; --x and --y box two; --frobenius is an answer of its own.
TEST(CliOptions, DecidesTheDomainAndTheAnswer) {
  using ldesolve::cli::Domain;
  const struct {
    int line;
    std::vector<std::string> words;
    Domain domain;
    // --nonnegative and --positive leave this false although they do bound x and y; only -x and -y
    // set it, even when combined with a domain, as in "--nonnegative -x 1:".
    bool boxed;
    Answer answer;
  } cases[] = {
      {__LINE__, {"6", "9", "20", "100"}, Domain::kIntegers, false, Answer::kSolution},
      {__LINE__, {"--nonnegative"}, Domain::kNonnegative, false, Answer::kRange},
      {__LINE__, {"--positive", "-c"}, Domain::kPositive, false, Answer::kCount},
      {__LINE__, {"--positive", "--nonnegative"}, Domain::kPositive, false, Answer::kRange},
      {__LINE__, {"--nonnegative", "--positive", "-l"}, Domain::kPositive, false, Answer::kList},
      {__LINE__, {"--nonnegative", "-x", "1:"}, Domain::kNonnegative, true, Answer::kRange},
      {__LINE__, {"-y:3", "-c"}, Domain::kIntegers, true, Answer::kCount},
      {__LINE__, {"-c"}, Domain::kIntegers, false, Answer::kCount},
      {__LINE__, {"--frobenius", "6", "9"}, Domain::kIntegers, false, Answer::kFrobenius},
      {__LINE__, {"-bj", "--frob"}, Domain::kIntegers, false, Answer::kFrobenius},
  };
  // Besides the order of the two domain options, the rows check that a domain alone turns the
  // answer into a range, while -c and -l keep their own answer beside it.
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.words);
    EXPECT_EQ(parsed.error, "") << "line " << c.line;
    EXPECT_EQ(parsed.options.mode.domain, c.domain) << "line " << c.line;
    EXPECT_EQ(parsed.options.mode.boxed, c.boxed) << "line " << c.line;
    EXPECT_EQ(parsed.options.mode.answer, c.answer) << "line " << c.line;
  }
}

// Splits at newlines and drops them. Blank lines in the middle are kept, but a final newline does
// not add an empty line, and an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Walks the option table and looks up each entry in the help text, so an option that is missing
// there or stands in other columns fails under its own name.
TEST(CliOptions, HelpListsEveryOptionInItsColumns) {
  const std::vector<std::string> help = lines_of(ldesolve::cli::help_text());
  // The length is counted in bytes, so a character outside ASCII would weigh more than the one
  // column it fills.
  for (const std::string& line : help)
    EXPECT_LE(line.size(), 80u) << line;
  for (const ldesolve::cli::OptionSpec& option : ldesolve::cli::kOptionTable) {
    const std::string names = "  " + ldesolve::cli::option_synopsis(option);
    std::size_t at = 0;
    // The match must be at the start of the line, and the blank after the name keeps an entry from
    // matching a longer one that merely begins with it.
    while (at < help.size() && help[at].rfind(names + " ", 0) != 0)
      ++at;
    // Reaching the end of the help means that no line starts with this entry; the loop below would
    // then index past the end.
    ASSERT_LT(at, help.size()) << names;
    // The description from column 21, its later lines two further in.
    std::istringstream description{std::string(option.help)};
    std::string expected;
    // The table's description may have several lines; each is matched with the help line at the
    // same distance from the entry's first one.
    for (std::size_t i = at; std::getline(description, expected); ++i) {
      ASSERT_LT(i, help.size());
      // Counted from zero: 21 characters come before the description on the entry's own line and
      // 23 on each later one.
      const std::size_t column = i == at ? 21 : 23;
      // Between the end of the name and the description's column there may be blanks only; finding
      // no other character there gives npos.
      EXPECT_EQ(help[i].substr(0, column).find_first_not_of(' ', names.size()), std::string::npos)
          << help[i];
      EXPECT_EQ(help[i].substr(column), expected) << names;
    }
  }
}

TEST(CliOptions, HelpSaysWhatTheOptionsCannotShow) {
  const std::string help = ldesolve::cli::help_text();
  // The newlines and the indentation are part of the searched text, so wrapping this description
  // differently fails the test even if its words stay the same.
  EXPECT_NE(
      help.find("--explain      show the extended Euclidean algorithm step by step\n"
                "                       (two unknowns, or a congruence in one; with --batch it\n"
                "                       needs --json)\n"),
      std::string::npos);
  EXPECT_NE(help.find("--list         print every solution in the range, one per line\n"
                      "                       (with --batch it needs --json)\n"),
            std::string::npos);
  EXPECT_NE(help.find("'--' ends the options."), std::string::npos);
  EXPECT_NE(help.find("Long options may be abbreviated to any unique prefix"), std::string::npos);
}

// Runs bash with `arguments` after "bash -c SCRIPT bash" in `directory`;
// returns its standard output.
std::string run_bash(const std::string& script, const std::vector<std::string>& arguments,
                     const std::string& directory) {
  int pipe_ends[2];
  // The text is returned as if bash had printed it, so the caller's comparison fails and shows the
  // reason.
  if (pipe(pipe_ends) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    // The child's standard output becomes the pipe. Both original ends can then be closed, as the
    // duplicate keeps the pipe open across exec.
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    // _exit is used instead of exit so that the child does not flush output buffers copied from
    // the test program or run its exit handlers.
    if (chdir(directory.c_str()) != 0) _exit(126);
    // The two flags keep the user's startup files from changing the result. The word after the
    // script becomes $0, so the caller's arguments start at $1.
    std::vector<std::string> words = {"bash", "--norc", "--noprofile", "-c", script, "bash"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
      argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp("bash", argv.data());
    // Reached only if bash could not be started, since a successful execvp does not return.
    _exit(127);
  }
  // The parent must give up its own writing end, or the read below would never see the end of the
  // output.
  close(pipe_ends[1]);
  std::string output;
  char buffer[4096];
  // One read may return only a part of the output, so the loop goes on until the end of the pipe
  // or an error.
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  // Waiting comes after reading: a child with more output than the pipe holds would otherwise
  // block while the parent waits for it. The status is not evaluated, so a failed run shows up
  // only through its output.
  waitpid(pid, &status, 0);
  return output;
}

// Gives each test a fresh directory holding a single file, so that the file names bash can
// complete are known in advance.
class Completion : public testing::Test {
 protected:
  void SetUp() override {
    // This has to be a writable array, because mkdtemp replaces the X characters in place with the
    // name it chose.
    char pattern[] = "/tmp/ldesolve-completion-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before any bash runs.
    std::ofstream(directory_ + "/equations.txt") << "2 3 40\n";
  }
  void TearDown() override {
    // The file goes first, as rmdir removes only an empty directory.
    std::remove((directory_ + "/equations.txt").c_str());
    rmdir(directory_.c_str());
  }

  // What bash offers for the last of `words` (the first is "ldesolve").
  std::set<std::string> offered(const std::vector<std::string>& words) const {
    // Imitates what bash sets up on a Tab. $1 is the completion script; after the shift the rest
    // are the words typed, and the last of them is the one to complete: for "ldesolve" and "--",
    // $# is 2 and COMP_CWORD is 1. compopt is replaced by a function that does nothing, because
    // the real one fails outside a running completion.
    const std::string script =
        "source \"$1\"; shift; compopt() { :; }; COMP_WORDS=(\"$@\"); "
        "COMP_CWORD=$(($# - 1)); _ldesolve; printf '%s\\n' \"${COMPREPLY[@]}\"";
    std::vector<std::string> arguments = {LDESOLVE_SOURCE_DIR "/cli/ldesolve.bash"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    std::set<std::string> words_offered;
    // With no offers printf still prints one empty line, which is skipped here. Collecting into a
    // set means that neither the order nor a repeated offer is noticed.
    for (const std::string& line : lines_of(run_bash(script, arguments, directory_)))
      if (!line.empty()) words_offered.insert(line);
    return words_offered;
  }

  // Where bash is run, so that "equ" can complete to the fixture's file.
  std::string directory_;
};

// The expected sets are built from the table and compared for equality, so an option missing in
// the script fails as much as one that the table no longer has. "-6" starts a negative number and
// must offer nothing.
TEST_F(Completion, OffersExactlyTheTablesOptions) {
  std::set<std::string> long_names;
  std::set<std::string> short_names;
  for (const ldesolve::cli::OptionSpec& option : ldesolve::cli::kOptionTable) {
    // A long option that takes an argument is offered with its "=", for example "--x=", the others
    // bare.
    long_names.insert("--" + std::string(option.name) + (option.argument.empty() ? "" : "="));
    // A zero marks an option that has no short name.
    if (option.short_name != 0) short_names.insert(std::string("-") + option.short_name);
  }
  EXPECT_EQ(offered({"ldesolve", "--"}), long_names);
  EXPECT_EQ(offered({"ldesolve", "-"}), short_names);
  EXPECT_EQ(offered({"ldesolve", "--js"}), std::set<std::string>{"--json"});
  EXPECT_EQ(offered({"ldesolve", "-6"}), std::set<std::string>{});
}

// Covers the options that take an argument, each followed by an empty word: that word is the
// argument, so neither options nor files may be offered.
TEST_F(Completion, OffersNothingForAnOptionsArgument) {
  for (const ldesolve::cli::OptionSpec& option : ldesolve::cli::kOptionTable) {
    if (option.argument.empty()) continue;
    const std::string long_name = "--" + std::string(option.name);
    EXPECT_EQ(offered({"ldesolve", long_name, ""}), std::set<std::string>{}) << long_name;
    if (option.short_name == 0) continue;
    const std::string short_name = std::string("-") + option.short_name;
    // The letter is tried alone and at the end of a cluster. For x the words are "-x" and "-bcx":
    // b and c take no argument, so x still claims the next word, and the b must not bring up file
    // names.
    for (const std::string& spelled : {short_name, "-bc" + short_name.substr(1)})
      EXPECT_EQ(offered({"ldesolve", spelled, ""}), std::set<std::string>{}) << spelled;
  }
  // Its argument is the rest of the word.
  EXPECT_EQ(offered({"ldesolve", "-x0:", "--"}).count("--json"), 1u);
}

// Files are offered once the batch option has been given in any spelling: in full, abbreviated, or
// as a letter within a cluster.
TEST_F(Completion, OffersFilesOnlyToTheBatch) {
  const std::set<std::string> file = {"equations.txt"};
  for (const char* batch : {"--batch", "--ba", "--b", "-b", "-jb", "-bj"})
    EXPECT_EQ(offered({"ldesolve", batch, "equ"}), file) << batch;
  EXPECT_EQ(offered({"ldesolve", "--json", "equ"}), std::set<std::string>{});
  // Here the b is the argument of -x and not an option.
  EXPECT_EQ(offered({"ldesolve", "-xb", "equ"}), std::set<std::string>{});
  EXPECT_EQ(offered({"ldesolve", "-6", "equ"}), std::set<std::string>{});
  // After "--" the word "--batch" is an operand, so it does not switch to files.
  EXPECT_EQ(offered({"ldesolve", "--", "--batch", "equ"}), std::set<std::string>{});
}

TEST_F(Completion, TakesAWrittenRelationForAnOperand) {
  // Within one, nothing is offered; after one that starts like -x or -b,
  // the options are.
  EXPECT_EQ(offered({"ldesolve", "-x + 2"}), std::set<std::string>{});
  EXPECT_EQ(offered({"ldesolve", "3x \xE2\x89\xA1"}), std::set<std::string>{});
  // The equals sign makes "-x=3" a relation and not -x with the argument "=3", so completion goes
  // on as after any operand.
  EXPECT_EQ(offered({"ldesolve", "-x=3", "--"}).count("--json"), 1u);
  EXPECT_EQ(offered({"ldesolve", "-x + 2y = 3", "--js"}), std::set<std::string>{"--json"});
  // If this were read as -b, the file would be offered.
  EXPECT_EQ(offered({"ldesolve", "-b + x = 3", "equ"}), std::set<std::string>{});
  // The counterpart: a long option with "=value" also contains an equals sign but remains an
  // option.
  EXPECT_EQ(offered({"ldesolve", "--x=1:5", "--js"}), std::set<std::string>{"--json"});
}

// The roff text of a .B or .BR line, as the manual shows it.
std::string roff_text(const std::string& line) {
  // Example: the line .BR \-x ", " \-\-x = gives "-x, --x=". The blanks between the arguments
  // vanish, the quoted one stays, and each \- becomes a plain hyphen.
  std::string text;
  bool in_quotes = false;
  // Starts behind the first blank and so skips the macro's name. In a line without a blank, find
  // gives npos, which wraps to 0 when 1 is added, and the whole line is read.
  for (std::size_t i = line.find(' ') + 1; i < line.size(); ++i) {
    const char c = line[i];
    // The quotes only group and are not shown, so they switch the state and add nothing.
    if (c == '"') {
      in_quotes = !in_quotes;
    } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == '-') {
      text += '-';
      ++i;
    } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == 'f') {
      // Moves to the letter of the font, and the loop's own step then passes it; this fits fonts
      // named by one letter, as in \fI.
      i += 2;  // a font change
    } else if (c != ' ' || in_quotes) {
      text += c;
    }
  }
  return text;
}

// Compares the entries of the manual's OPTIONS section with the table in both directions, whatever
// their order.
TEST(ManPage, DescribesExactlyTheTablesOptions) {
  std::ifstream page(LDESOLVE_SOURCE_DIR "/cli/ldesolve.1");
  ASSERT_TRUE(page.good());
  // A multiset, so that an option described twice is noticed, which a set would hide.
  std::multiset<std::string> described;
  bool in_options = false;
  bool after_tp = false;
  for (std::string line; std::getline(page, line);) {
    // Every section heading sets the state anew, so the next one after OPTIONS ends the
    // collection.
    if (line.rfind(".SH", 0) == 0) in_options = line == ".SH OPTIONS";
    if (!in_options) continue;
    // The line after .TP holds the entry's names. The flag is tested before it is updated, so it
    // still tells about the previous line.
    if (after_tp) described.insert(roff_text(line));
    after_tp = line == ".TP";
  }
  // The manual also describes the "--" that ends the options, which has no entry in the table.
  std::multiset<std::string> expected = {"--"};
  for (const ldesolve::cli::OptionSpec& option : ldesolve::cli::kOptionTable) {
    const std::string synopsis = ldesolve::cli::option_synopsis(option);
    // The synopsis may be indented to line up in the help; those leading blanks are not part of
    // the manual's entry.
    expected.insert(synopsis.substr(synopsis.find_first_not_of(' ')));
  }
  EXPECT_EQ(described, expected);
}

}  // namespace
