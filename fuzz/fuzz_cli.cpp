// Input: NUL-separated fields; all but the last are the arguments, the last
// is the text of a batch. The arguments are parsed; a two-unknown equation
// among them is solved and its range checked exactly (the count, the first
// and last solution, every listed one, and that the neighbours outside the
// range are outside it). The batch text is run through the batch twice, as
// text and as JSON Lines, and both answers are held to this file's own
// reading of the text: which lines are equations, blank or invalid, the
// message for each invalid one (on standard error, read back from its
// shell quoting, and in JSON), and that every answer solves its equation
// exactly, with the gcd and the number of basis vectors it must have. A
// line of written relations is read by the library's reader; its answer
// must solve every relation, and its certificate prove that there is no
// solution when it says so; its text line, which quick routes may write,
// must hold the JSON answer's numbers byte for byte.
#include <gmpxx.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answer/explain.h"
#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/operand.h"
#include "fuzz/fuzz_input.h"
#include "linear/range.h"
#include "linear/two_unknowns.h"
#include "linear/written.h"
#include "tests/support/system_check.h"

namespace {

constexpr int kMaxArguments = 16;
constexpr int kMaxWalk = 2000;  // solutions walked one by one

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_cli: %s\n", what);
    std::abort();
  }
}

// The explanation's lines, counted and dropped.
struct LineCount final : ldesolve::answer::StepSink {
  void begin_line() override {}
  void text(std::string_view /*piece*/) override {}
  void integer(const mpz_class& /*value*/) override {}
  void end_line() override { ++lines; }
  bool failed() const override { return false; }
  int lines = 0;
};

bool in(const ldesolve::linear::Interval& range, const mpz_class& v) {
  return (!range.lo.set || range.lo.value <= v) && (!range.hi.set || v <= range.hi.value);
}

void check_range(const ldesolve::linear::TwoUnknowns& s, const ldesolve::cli::Options& o) {
  const ldesolve::linear::InRange r = ldesolve::linear::solutions_in_range(s, o.x, o.y);
  if (r.empty || r.infinite) {
    // Then no k near the particular solution may be in the box when it is
    // empty, and none of a finite box's corners decides anything more.
    if (r.empty && !r.every_pair) {
      mpz_class x;
      mpz_class y;
      for (int k = -50; k <= 50; ++k) {
        ldesolve::linear::solution_at(s, k, &x, &y);
        require(!(in(o.x, x) && in(o.y, y)), "a solution in an empty range");
      }
    }
    return;
  }
  require(r.count > 0, "a finite range that is not empty counts nothing");
  require(s.a * r.first_x + s.b * r.first_y == s.c, "first solution");
  require(s.a * r.last_x + s.b * r.last_y == s.c, "last solution");
  require(in(o.x, r.first_x) && in(o.y, r.first_y), "first solution outside the range");
  require(in(o.x, r.last_x) && in(o.y, r.last_y), "last solution outside the range");
  if (!r.every_pair) {
    require(r.count == r.k.hi.value - r.k.lo.value + 1, "count and k");
    mpz_class x;
    mpz_class y;
    ldesolve::linear::solution_at(s, r.k.lo.value - 1, &x, &y);
    require(!(in(o.x, x) && in(o.y, y)), "the solution before the first is in the range");
    ldesolve::linear::solution_at(s, r.k.hi.value + 1, &x, &y);
    require(!(in(o.x, x) && in(o.y, y)), "the solution after the last is in the range");
  }
  if (r.count > kMaxWalk) return;
  ldesolve::linear::SolutionWalk walk(s, r, o.x, o.y);
  mpz_class x;
  mpz_class y;
  int n = 0;
  while (walk.next(&x, &y)) {
    require(s.a * x + s.b * y == s.c, "a listed solution");
    require(in(o.x, x) && in(o.y, y), "a listed solution outside the range");
    ++n;
  }
  require(r.count == n, "the list and the count");
}

void check_equation(const ldesolve::cli::Options& o) {
  std::vector<ldesolve::cli::Number> numbers;
  for (const std::string_view operand : o.operands) {
    ldesolve::cli::Number n{};
    if (!ldesolve::cli::parse_number(operand, &n)) return;
    numbers.push_back(n);
  }
  if (numbers.size() != 3) return;
  mpz_class v[3];
  std::string scratch;
  for (int i = 0; i < 3; ++i)
    ldesolve::cli::number_value(numbers[i], &v[i], &scratch);
  const std::string_view first = numbers[0].text;
  require(v[0] == mpz_class(std::string(first[0] == '+' ? first.substr(1) : first), 10),
          "operand value");
  const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(v[0], v[1], v[2]);
  if (!s.solvable) {
    if (s.g != 0) require(v[2] % s.g != 0, "refused a solvable equation");
    return;
  }
  require(s.a * s.x0 + s.b * s.y0 == s.c, "particular solution");
  require(s.a * s.b_over_g == s.b * s.a_over_g, "the general solution's step");
  LineCount steps;
  ldesolve::answer::explain(s, steps);
  require(steps.lines > 0, "no explanation");
  check_range(s, o);
}

// ---- This file's own reading of a batch text.

struct Expected {
  std::size_t line = 0;  // its number, from 1
  bool valid = false;
  std::vector<mpz_class> numbers;  // the coefficients, then c
  std::string message;             // for an invalid line, with the operand as read
  std::string operand;             // the operand that the message quotes
  // A line of written relations: the line, and the library's reading of it
  // (what the reader refuses is fuzz_written's to check).
  bool written = false;
  std::string text;
  ldesolve::linear::WrittenParse parse;
  // Written relations with an inequality, for the bounded solver: only
  // whether they are answered or refused is checked here (fuzz_bounded
  // checks the answers).
  bool bounded = false;
};

// A system small enough for the systems solver to answer at once.
constexpr std::size_t kMaxWrittenSize = 12;
// A bounded problem small enough to answer at once.
constexpr std::size_t kMaxBoundedSize = 4;

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool is_integer(const std::string& word) {
  std::size_t digits = word[0] == '+' || word[0] == '-' ? 1 : 0;
  if (digits == word.size()) return false;
  for (; digits < word.size(); ++digits)
    if (word[digits] < '0' || word[digits] > '9') return false;
  return true;
}

// What the message adds for an integer written with digit separators
// ("1,000": "; digit separators are not read: write 1000").
std::string separators_said(const std::string& word) {
  std::string joined;
  bool separated = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const bool digit = c >= '0' && c <= '9';
    if (digit || (i == 0 && (c == '-' || c == '+'))) {
      joined += c;
      continue;
    }
    if (c != ',' && c != '_' && c != '\'') return "";
    if (i == 0 || i + 1 == word.size()) return "";
    const char before = word[i - 1];
    const char after = word[i + 1];
    if (before < '0' || before > '9' || after < '0' || after > '9') return "";
    separated = true;
  }
  return separated ? "; digit separators are not read: write " + joined : "";
}

// A line of numbers that is a sum of terms lacking only its '=' ("2x+3y"):
// it names a letter and joins terms with '+', '-' or '*' (not counting a
// sign in front, and not "0x..."), and the written reader says "missing
// '='". It is then refused as a written line.
bool lacks_only_its_sign(const std::string& content, Expected* e) {
  std::string text = content;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.pop_back();
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return false;
  if (text[start] == '-' || text[start] == '+') ++start;
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (start + 1 < text.size() && text[start] == '0' && letter(text[start + 1])) return false;
  bool joined = false;
  bool named = false;
  for (std::size_t i = start; i < text.size(); ++i) {
    joined = joined || text[i] == '+' || text[i] == '-' || text[i] == '*';
    named = named || letter(text[i]);
  }
  if (!joined || !named) return false;
  const ldesolve::linear::WrittenParse parse = ldesolve::linear::parse_written(text);
  if (parse.ok || parse.error.reason != "missing '='") return false;
  e->written = true;
  e->text = text;
  e->parse = parse;
  return true;
}

// One entry per line that is not blank: lines end at a newline (a CR just
// before it goes with it), '#' starts a comment, and the words between the
// four separators must be integers, at least two of them.
std::vector<Expected> read_batch(std::string_view text) {
  std::vector<Expected> lines;
  std::size_t start = 0;
  std::size_t number = 0;
  while (start < text.size()) {
    ++number;
    std::size_t end = text.find('\n', start);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    if (ended && !line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = line.substr(0, line.find('#'));
    const bool bounded = ldesolve::linear::has_inequality(content);
    if (content.find('=') != std::string::npos ||
        content.find("\xE2\x89\xA1") != std::string::npos || bounded) {
      Expected e;
      e.line = number;
      e.written = true;
      e.bounded = bounded;
      e.text = line;
      // The bounded solver reads the line without its comment and the
      // blanks before it, as its messages quote it.
      const std::string trimmed = content.substr(0, content.find_last_not_of(" \t\v\f") + 1);
      e.parse = bounded ? ldesolve::linear::parse_written_inequalities({trimmed})
                        : ldesolve::linear::parse_written(line);
      e.valid = e.parse.ok && !e.parse.system.variables.empty();
      if (e.parse.ok && !e.valid) {
        e.operand = content.substr(0, content.find_last_not_of(" \t\v\f") + 1);
        e.message = "no unknown to solve for in '" + e.operand + "'";
      }
      lines.push_back(std::move(e));
      continue;
    }
    line = content;
    std::vector<std::string> words;
    std::string word;
    for (const char c : line + ' ') {
      if (!is_separator(c)) {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
    if (words.empty()) continue;
    Expected e;
    e.line = number;
    for (const std::string& w : words) {
      if (!is_integer(w)) {
        if (lacks_only_its_sign(content, &e)) break;
        e.operand = w;
        e.message = "invalid operand '" + w + "': expected an integer" + separators_said(w);
        break;
      }
      e.numbers.emplace_back(w[0] == '+' ? w.substr(1) : w, 10);
    }
    if (e.written) {
      e.valid = false;
      lines.push_back(std::move(e));
      continue;
    }
    if (e.message.empty() && words.size() == 1) {
      e.operand = words[0];
      e.message = "missing operand after '" + words[0] + "'";
    }
    e.valid = e.message.empty();
    if (!e.valid) e.numbers.clear();
    lines.push_back(std::move(e));
  }
  return lines;
}

// ---- The checks of an answer against the equation.

mpz_class gcd_of(const std::vector<mpz_class>& a, std::size_t n) {
  mpz_class g = 0;
  for (std::size_t i = 0; i < n; ++i)
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), a[i].get_mpz_t());
  return g;
}

// The particular solution and the basis of `e` (coefficients then c).
void check_solution(const Expected& e, const std::vector<std::vector<mpz_class>>& vectors) {
  const std::size_t n = e.numbers.size() - 1;
  const mpz_class g = gcd_of(e.numbers, n);
  require(!vectors.empty(), "a solution without its values");
  for (std::size_t v = 0; v < vectors.size(); ++v) {
    require(vectors[v].size() == n, "a vector of the wrong length");
    mpz_class sum = 0;
    bool zero = true;
    for (std::size_t i = 0; i < n; ++i) {
      sum += e.numbers[i] * vectors[v][i];
      zero = zero && vectors[v][i] == 0;
    }
    require(sum == (v == 0 ? e.numbers[n] : mpz_class(0)), "an answer that does not solve");
    require(v == 0 || !zero, "a zero basis vector");
  }
  // All of Z^n when every coefficient is 0, else a lattice of rank n - 1.
  require(vectors.size() - 1 == (g == 0 ? n : n - 1), "a basis of the wrong size");
  if (n == 2 && g != 0) {
    const mpz_class step = gcd(vectors[1][0], vectors[1][1]);
    require(step == 1, "a two-unknown basis vector that misses solutions");
  }
}

void check_refusal(const Expected& e) {
  const std::size_t n = e.numbers.size() - 1;
  const mpz_class g = gcd_of(e.numbers, n);
  require(g == 0 ? e.numbers[n] != 0 : e.numbers[n] % g != 0, "refused a solvable equation");
}

// ---- Running the batch.

// A temporary file in memory holding `bytes`, positioned at its start.
int memory_file(std::string_view bytes) {
  const int fd = memfd_create("fuzz_cli", 0);
  require(fd >= 0, "memfd_create");
  require(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string contents(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    require(end != std::string::npos, "a line without its newline");
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

struct Run {
  std::string name;  // the file name the batch was given
  std::vector<std::string> out;
  std::vector<std::string> err;
};

Run run_batch(const std::string& text, bool json) {
  const int input = memory_file(text);
  const int output = memfd_create("fuzz_cli_out", 0);
  const int errors = memfd_create("fuzz_cli_err", 0);
  Run run;
  run.name = "/proc/self/fd/" + std::to_string(input);
  ldesolve::cli::Options o;
  o.mode.batch = true;
  o.mode.json = json;
  o.operands.push_back(run.name);
  {
    // The Output is too large to build per input; it always writes to one
    // descriptor number, which each run points at its own file.
    constexpr int kOutputFd = 200;
    require(dup2(output, kOutputFd) == kOutputFd, "dup2");
    static ldesolve::answer::Output out(kOutputFd);
    const int saved_stderr = dup(STDERR_FILENO);
    dup2(errors, STDERR_FILENO);
    ldesolve::cli::run_batch(o, out);
    out.flush();
    dup2(saved_stderr, STDERR_FILENO);
    close(saved_stderr);
    close(kOutputFd);
  }
  run.out = lines_of(contents(output));
  run.err = lines_of(contents(errors));
  for (const int fd : {input, output, errors})
    close(fd);
  return run;
}

// ---- UTF-8, JSON and the shell's quoting, read back independently.

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t well_formed(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = (lead >> 5) == 0x6    ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || text.size() - i < length) return 0;
  std::uint32_t code = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(k) & 0x3F);
  }
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

// `text` with each byte outside a well-formed sequence replaced by U+FFFD.
std::string replaced(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = well_formed(text, i);
    out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(i, length);
    i += length == 0 ? 1 : length;
  }
  return out;
}

void append_utf8(std::uint32_t code, std::string* out) {
  if (code < 0x80) {
    *out += static_cast<char>(code);
  } else if (code < 0x800) {
    *out += static_cast<char>(0xC0 | code >> 6);
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out += static_cast<char>(0xE0 | code >> 12);
    *out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | code >> 18);
    *out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    *out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

struct Json {
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject } type = Type::kNull;
  bool truth = false;
  std::string text;  // a number as written, or a string's value
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  const Json* member(std::string_view key) const {
    for (const auto& m : members)
      if (m.first == key) return &m.second;
    return nullptr;
  }
};

// A strict reader of one JSON text (RFC 8259) without white space, as the
// command line writes it, whose strings must be UTF-8.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Json whole() {
    Json value = next();
    require(at_ == text_.size(), "JSON: something after the value");
    return value;
  }

 private:
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void expect(char c) {
    require(peek() == c, "JSON: unexpected character");
    ++at_;
  }
  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  Json next() {
    Json value;
    const char c = peek();
    if (c == '{') {
      value.type = Json::Type::kObject;
      ++at_;
      while (peek() != '}') {
        if (!value.members.empty()) expect(',');
        std::string key = string();
        expect(':');
        value.members.emplace_back(std::move(key), next());
      }
      ++at_;
      return value;
    }
    if (c == '[') {
      value.type = Json::Type::kArray;
      ++at_;
      while (peek() != ']') {
        if (!value.items.empty()) expect(',');
        value.items.push_back(next());
      }
      ++at_;
      return value;
    }
    if (c == '"') {
      value.type = Json::Type::kString;
      value.text = string();
      return value;
    }
    if (take("true") || take("false")) {
      value.type = Json::Type::kBool;
      value.truth = text_.substr(at_ - 4, 4) == "true";
      return value;
    }
    if (take("null")) return value;
    value.type = Json::Type::kNumber;
    value.text = number();
    return value;
  }

  std::string number() {
    const std::size_t start = at_;
    if (peek() == '-') ++at_;
    require(peek() >= '0' && peek() <= '9', "JSON: not a value");
    if (peek() == '0') {
      ++at_;
    } else {
      while (peek() >= '0' && peek() <= '9')
        ++at_;
    }
    require(peek() != '.' && peek() != 'e' && peek() != 'E', "JSON: a number that is no integer");
    return std::string(text_.substr(start, at_ - start));
  }

  unsigned hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = peek();
      ++at_;
      const unsigned digit = c >= '0' && c <= '9'   ? c - '0'
                             : c >= 'a' && c <= 'f' ? c - 'a' + 10
                             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : 16;
      require(digit < 16, "JSON: a bad \\u escape");
      value = value * 16 + digit;
    }
    return value;
  }

  std::string string() {
    expect('"');
    std::string value;
    for (;;) {
      require(at_ < text_.size(), "JSON: an unterminated string");
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return value;
      }
      require(c >= 0x20, "JSON: a raw control character in a string");
      if (c >= 0x80) {
        const std::size_t length = well_formed(text_, at_);
        require(length > 0, "JSON: a string that is not UTF-8");
        value.append(text_.substr(at_, length));
        at_ += length;
        continue;
      }
      ++at_;
      if (c != '\\') {
        value += static_cast<char>(c);
        continue;
      }
      const char escape = peek();
      ++at_;
      switch (escape) {
        case '"': value += '"'; break;
        case '\\': value += '\\'; break;
        case '/': value += '/'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'u': {
          std::uint32_t code = hex4();
          if (code >= 0xD800 && code <= 0xDBFF) {
            require(take("\\u"), "JSON: a lone high surrogate");
            const unsigned low = hex4();
            require(low >= 0xDC00 && low <= 0xDFFF, "JSON: a bad low surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else {
            require(code < 0xDC00 || code > 0xDFFF, "JSON: a lone low surrogate");
          }
          append_utf8(code, &value);
          break;
        }
        default: require(false, "JSON: a bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// What a word in the shell's quoting stands for: '...', "..." without
// anything a shell would expand in it, $'...' with C escapes, and \c.
bool unquote(std::string_view word, std::string* text) {
  std::size_t i = 0;
  while (i < word.size()) {
    if (word[i] == '\'') {
      const std::size_t close = word.find('\'', i + 1);
      if (close == std::string_view::npos) return false;
      text->append(word.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (word[i] == '"') {
      const std::size_t close = word.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      const std::string_view inside = word.substr(i + 1, close - i - 1);
      if (inside.find_first_of("$`\\!") != std::string_view::npos) return false;
      text->append(inside);
      i = close + 1;
    } else if (word[i] == '\\' && i + 1 < word.size()) {
      *text += word[i + 1];
      i += 2;
    } else if (word.substr(i, 2) == "$'") {
      for (i += 2; i < word.size() && word[i] != '\''; ++i) {
        if (word[i] != '\\') {
          *text += word[i];
          continue;
        }
        if (++i == word.size()) return false;
        const std::string_view named = "a\ab\bf\fn\nr\rt\tv\v\\\\''";
        const std::size_t at = named.find(word[i]);
        if (at != std::string_view::npos && at % 2 == 0) {
          *text += named[at + 1];
          continue;
        }
        if (word[i] < '0' || word[i] > '7') return false;
        unsigned value = 0;
        for (int k = 0; k < 3 && i < word.size() && word[i] >= '0' && word[i] <= '7'; ++k, ++i)
          value = value * 8 + static_cast<unsigned>(word[i] - '0');
        --i;
        *text += static_cast<char>(value);
      }
      if (i == word.size()) return false;
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// A line of standard error shows nothing raw: UTF-8 without control
// characters.
void check_shown(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t length = well_formed(line, i);
    require(length > 0, "standard error holds bytes that are not UTF-8");
    const auto c = static_cast<unsigned char>(line[i]);
    require(c >= 0x20 && c != 0x7F, "standard error holds a control character");
    if (length == 2) require(c != 0xC2 || static_cast<unsigned char>(line[i + 1]) >= 0xA0, "C1");
    i += length;
  }
}

// The relation quoted by the message of a written line that the reader
// refuses, "invalid equation 'x*y = 1' at column 3: REASON": a part of the
// line, whose column is where the reader stopped.
void check_written_refusal(std::string_view message, const Expected& e, bool quoted) {
  const ldesolve::linear::WrittenError& error = e.parse.error;
  const std::string_view kinds[] = {"invalid equation ", "invalid congruence "};
  std::size_t skip = 0;
  for (const std::string_view kind : kinds)
    if (message.substr(0, kind.size()) == kind) skip = kind.size();
  require(skip > 0, "a written line's message of the wrong kind");
  const std::string tail = ": " + error.reason;
  require(
      message.size() > skip + tail.size() && message.substr(message.size() - tail.size()) == tail,
      "a written line's message without the reason");
  message = message.substr(skip, message.size() - skip - tail.size());
  const std::size_t at = message.rfind(" at column ");
  require(at != std::string_view::npos, "a written line's message without its column");
  const std::string column(message.substr(at + 11));
  message = message.substr(0, at);
  std::string relation;
  if (quoted) {
    require(unquote(message, &relation), "a relation not quoted for the shell");
  } else {
    require(message.size() >= 2 && message.front() == '\'' && message.back() == '\'',
            "a relation not in quotes");
    relation = std::string(message.substr(1, message.size() - 2));
  }
  if (!quoted) return;  // JSON shows bytes that are not UTF-8 replaced
  // The relation lies in the line, and the column counts characters to
  // where the reader stopped.
  bool found = false;
  for (std::size_t start = e.text.find(relation); start != std::string::npos && !found;
       start = e.text.find(relation, start + 1)) {
    if (start > error.offset || start + relation.size() < error.offset) continue;
    std::size_t characters = 1;
    for (std::size_t i = start; i < error.offset; ++i)
      characters += (static_cast<unsigned char>(e.text[i]) & 0xC0) != 0x80 ? 1 : 0;
    found = std::to_string(characters) == column ||
            (relation == e.text && std::to_string(error.column) == column);
  }
  require(found, "a written line's message that points elsewhere");
}

// "ldesolve: NAME:LINE: MESSAGE" for an invalid line, its operand quoted.
void check_message(const std::string& line, const std::string& name, const Expected& e) {
  check_shown(line);
  const std::string head = "ldesolve: " + name + ":" + std::to_string(e.line) + ": ";
  require(line.compare(0, head.size(), head) == 0, "a message without its file and line");
  std::string_view message = std::string_view(line).substr(head.size());
  if (e.written && !e.parse.ok) {
    check_written_refusal(message, e, true);
    return;
  }
  if (e.written) {
    const std::string_view before = "no unknown to solve for in ";
    require(message.substr(0, before.size()) == before, "a message of the wrong kind");
    std::string operand;
    require(unquote(message.substr(before.size()), &operand),
            "an operand not quoted for the shell");
    require(operand == e.operand, "a quoted operand that reads back as another");
    return;
  }
  const bool invalid = e.message.rfind("invalid operand '", 0) == 0;
  const std::string_view before = invalid ? "invalid operand " : "missing operand after ";
  const std::string said = invalid ? ": expected an integer" + separators_said(e.operand) : "";
  const std::string_view after = said;
  require(message.substr(0, before.size()) == before, "a message of the wrong kind");
  require(message.size() >= before.size() + after.size() &&
              message.substr(message.size() - after.size()) == after,
          "a message of the wrong kind");
  message = message.substr(before.size(), message.size() - before.size() - after.size());
  std::string operand;
  require(unquote(message, &operand), "an operand not quoted for the shell");
  require(operand == e.operand, "a quoted operand that reads back as another");
}

std::string decimal(const mpz_class& v) {
  return v.get_str();
}

std::vector<mpz_class> integers(const Json& array) {
  require(array.type == Json::Type::kArray, "JSON: not an array");
  std::vector<mpz_class> values;
  for (const Json& item : array.items) {
    require(item.type == Json::Type::kString, "JSON: an integer that is not a string");
    mpz_class v;
    require(mpz_set_str(v.get_mpz_t(), item.text.c_str(), 10) == 0 && decimal(v) == item.text,
            "JSON: an integer not in plain decimal");
    values.push_back(v);
  }
  return values;
}

// x satisfies relation r, or with `homogeneous` its right side of 0.
bool satisfies(const ldesolve::linear::WrittenRelation& r, const std::vector<mpz_class>& x,
               bool homogeneous) {
  mpz_class sum = homogeneous ? mpz_class(0) : mpz_class(-r.c);
  for (std::size_t i = 0; i < x.size(); ++i)
    sum += r.coefficients[i] * x[i];
  return r.modulus == 0 ? sum == 0 : mpz_divisible_p(sum.get_mpz_t(), r.modulus.get_mpz_t()) != 0;
}

// The solution and every basis vector of a written line's answer solve
// its relations.
void check_written_solution(const Expected& e, const std::vector<std::vector<mpz_class>>& vectors) {
  const ldesolve::linear::WrittenSystem& system = e.parse.system;
  require(!vectors.empty(), "a written answer without its values");
  for (std::size_t v = 0; v < vectors.size(); ++v) {
    require(vectors[v].size() == system.variables.size(), "a written vector of the wrong length");
    for (const ldesolve::linear::WrittenRelation& r : system.relations)
      require(satisfies(r, vectors[v], v > 0), "a written answer that does not solve");
  }
}

// y proves that there is no solution: sum y_k*(a_k . x - m_k*t_k) has
// integer coefficients and sum y_k*c_k is not an integer.
void check_certificate(const Expected& e, const std::vector<mpq_class>& y) {
  const ldesolve::linear::WrittenSystem& system = e.parse.system;
  require(y.size() == system.relations.size(), "a certificate of the wrong length");
  const auto integral = [](mpq_class q) {
    q.canonicalize();
    return q.get_den() == 1;
  };
  mpq_class right = 0;
  for (std::size_t k = 0; k < y.size(); ++k) {
    right += y[k] * system.relations[k].c;
    if (system.relations[k].modulus != 0)
      require(integral(y[k] * system.relations[k].modulus), "a certificate's modulus term");
  }
  for (std::size_t i = 0; i < system.variables.size(); ++i) {
    mpq_class sum = 0;
    for (std::size_t k = 0; k < y.size(); ++k)
      sum += y[k] * system.relations[k].coefficients[i];
    require(integral(sum), "a certificate whose combination is not integral");
  }
  require(!integral(right), "a certificate whose right side is an integer");
}

std::vector<mpq_class> fractions(const Json& array) {
  require(array.type == Json::Type::kArray, "JSON: not an array");
  std::vector<mpq_class> values;
  for (const Json& item : array.items) {
    require(item.type == Json::Type::kString, "JSON: a fraction that is not a string");
    mpq_class q;
    require(mpq_set_str(q.get_mpq_t(), item.text.c_str(), 10) == 0, "JSON: not a fraction");
    q.canonicalize();
    require(q.get_str() == item.text, "JSON: a fraction not in lowest terms");
    values.push_back(q);
  }
  return values;
}

// Each written line's answer, by its line number, as the JSON run found
// it and as a text line reads it ("particular | basis ..." or "no
// solution"): the text run, which takes quick routes for the commonest
// lines, must write the same bytes.
std::vector<std::pair<std::size_t, std::string>> written_answers;

std::string batch_text(const std::vector<std::vector<mpz_class>>& vectors) {
  std::string text;
  for (std::size_t v = 0; v < vectors.size(); ++v) {
    if (v > 0) text += " |";
    for (std::size_t i = 0; i < vectors[v].size(); ++i)
      text += (v == 0 && i == 0 ? "" : " ") + decimal(vectors[v][i]);
  }
  return text;
}

void check_written_json(const Json& object, const Expected& e) {
  const ldesolve::linear::WrittenSystem& system = e.parse.system;
  const Json* variables = object.member("variables");
  const Json* equations = object.member("equations");
  const Json* solvable = object.member("solvable");
  const Json* rank = object.member("rank");
  const Json* particular = object.member("particular");
  const Json* basis = object.member("basis");
  require(variables && equations && solvable && rank && particular && basis,
          "JSON: a written answer's key missing");
  require(
      variables->type == Json::Type::kArray && variables->items.size() == system.variables.size(),
      "JSON: other variables");
  for (std::size_t i = 0; i < system.variables.size(); ++i)
    require(variables->items[i].text == system.variables[i], "JSON: another variable");
  require(
      equations->type == Json::Type::kArray && equations->items.size() == system.relations.size(),
      "JSON: other equations");
  for (std::size_t k = 0; k < system.relations.size(); ++k) {
    const Json& equation = equations->items[k];
    const ldesolve::linear::WrittenRelation& r = system.relations[k];
    const Json* coefficients = equation.member("coefficients");
    const Json* c = equation.member("c");
    const Json* modulus = equation.member("modulus");
    require(
        coefficients && c && integers(*coefficients) == r.coefficients && c->text == decimal(r.c),
        "JSON: another equation");
    require(r.modulus == 0 ? modulus == nullptr : modulus && modulus->text == decimal(r.modulus),
            "JSON: another modulus");
  }
  require(solvable->type == Json::Type::kBool && rank->type == Json::Type::kNumber,
          "JSON: a verdict of the wrong type");
  // The rank over the rationals of every relation's coefficients.
  system_check::Matrix coefficients;
  system_check::Matrix equations_alone;
  for (const ldesolve::linear::WrittenRelation& r : system.relations) {
    coefficients.push_back(r.coefficients);
    if (r.modulus == 0) equations_alone.push_back(r.coefficients);
  }
  require(std::to_string(system_check::rank_of(coefficients)) == rank->text, "JSON: another rank");
  if (!solvable->truth) {
    written_answers.emplace_back(e.line, "no solution");
    const Json* certificate = object.member("certificate");
    require(certificate != nullptr, "JSON: no certificate");
    require(integers(*particular).empty() && basis->items.empty(), "JSON: values when unsolvable");
    check_certificate(e, fractions(*certificate));
    return;
  }
  std::vector<std::vector<mpz_class>> vectors = {integers(*particular)};
  for (const Json& vector : basis->items)
    vectors.push_back(integers(vector));
  written_answers.emplace_back(e.line, batch_text(vectors));
  check_written_solution(e, vectors);
  // The unknowns less the rank of the equations alone: congruences keep
  // the lattice's dimension.
  require(vectors.size() - 1 + system_check::rank_of(equations_alone) == system.variables.size(),
          "JSON: a basis of the wrong size");
}

void check_json_answer(const std::string& line, const Expected& e) {
  const Json object = JsonReader(line).whole();
  require(object.type == Json::Type::kObject, "JSON: an answer that is not an object");
  if (e.written && !e.valid) {
    const Json* at = object.member("line");
    const Json* error = object.member("error");
    require(at != nullptr && at->type == Json::Type::kNumber && at->text == std::to_string(e.line),
            "JSON: an error without its line number");
    require(error != nullptr && error->type == Json::Type::kString, "JSON: no error message");
    if (e.parse.ok) {
      require(error->text == replaced(e.message), "JSON: the wrong error message");
    } else {
      check_written_refusal(error->text, e, false);
    }
    return;
  }
  if (e.bounded) {
    require(object.member("error") == nullptr, "JSON: a bounded problem refused");
    return;
  }
  if (e.written) {
    check_written_json(object, e);
    return;
  }
  if (!e.valid) {
    const Json* at = object.member("line");
    const Json* error = object.member("error");
    require(at != nullptr && at->type == Json::Type::kNumber && at->text == std::to_string(e.line),
            "JSON: an error without its line number");
    require(error != nullptr && error->type == Json::Type::kString &&
                error->text == replaced(e.message),
            "JSON: the wrong error message");
    return;
  }
  const std::size_t n = e.numbers.size() - 1;
  const Json* coefficients = object.member("coefficients");
  const Json* c = object.member("c");
  const Json* solvable = object.member("solvable");
  const Json* g = object.member("gcd");
  const Json* particular = object.member("particular");
  const Json* basis = object.member("basis");
  require(coefficients && c && solvable && g && particular && basis, "JSON: a key missing");
  require(integers(*coefficients) == std::vector<mpz_class>(e.numbers.begin(), e.numbers.end() - 1),
          "JSON: other coefficients");
  require(c->type == Json::Type::kString && c->text == decimal(e.numbers[n]), "JSON: another c");
  require(g->type == Json::Type::kString && g->text == decimal(gcd_of(e.numbers, n)),
          "JSON: the wrong gcd");
  require(solvable->type == Json::Type::kBool, "JSON: solvable is no boolean");
  require(basis->type == Json::Type::kArray, "JSON: basis is no array");
  if (!solvable->truth) {
    check_refusal(e);
    require(integers(*particular).empty() && basis->items.empty(), "JSON: values when unsolvable");
    return;
  }
  std::vector<std::vector<mpz_class>> vectors = {integers(*particular)};
  for (const Json& vector : basis->items)
    vectors.push_back(integers(vector));
  check_solution(e, vectors);
}

void check_text_answer(const std::string& got, const Expected& e) {
  if (!e.valid) {
    require(got == "error", "an invalid line not reported");
    return;
  }
  if (e.bounded) return;  // a count, a solution or "no solution"
  if (e.written) {
    const std::string* json = nullptr;
    for (const auto& [line, answer] : written_answers)
      if (line == e.line) json = &answer;
    require(json != nullptr && got == *json, "the text and JSON answers differ");
    if (got == "no solution") return;
  }
  if (got == "no solution") {
    check_refusal(e);
    return;
  }
  // Groups of n numbers separated by " | ": the solution, then the basis.
  const std::size_t n = e.numbers.size() - 1;
  std::vector<std::vector<mpz_class>> vectors(1);
  std::size_t position = 0;
  while (position <= got.size()) {
    std::size_t space = got.find(' ', position);
    if (space == std::string::npos) space = got.size();
    const std::string word = got.substr(position, space - position);
    position = space + 1;
    if (word == "|") {
      require(e.written || vectors.back().size() == n, "a group of the wrong length");
      vectors.emplace_back();
      continue;
    }
    mpz_class v;
    require(mpz_set_str(v.get_mpz_t(), word.c_str(), 10) == 0 && decimal(v) == word,
            "an answer that is not numbers");
    vectors.back().push_back(v);
  }
  if (e.written) {
    check_written_solution(e, vectors);
  } else {
    check_solution(e, vectors);
  }
}

void check_batch(const std::string& text) {
  const std::vector<Expected> expected = read_batch(text);
  for (const Expected& e : expected) {
    const ldesolve::linear::WrittenSystem& system = e.parse.system;
    if (e.written && system.relations.size() > 1 &&
        (system.relations.size() > kMaxWrittenSize || system.variables.size() > kMaxWrittenSize))
      return;
    // The projection of many inequalities may grow beyond a fuzz input's time.
    if (e.bounded &&
        (system.relations.size() > kMaxBoundedSize || system.variables.size() > kMaxBoundedSize))
      return;
  }
  written_answers.clear();
  for (const bool json : {true, false}) {
    const Run run = run_batch(text, json);
    require(run.out.size() == expected.size(), "not one answer per equation");
    std::size_t message = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (json) {
        check_json_answer(run.out[i], expected[i]);
      } else {
        check_text_answer(run.out[i], expected[i]);
      }
      if (expected[i].valid) continue;
      require(message < run.err.size(), "an invalid line without a message");
      check_message(run.err[message++], run.name, expected[i]);
    }
    require(message == run.err.size(), "a message for a valid line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fields;
  while (!input.empty() || fields.empty())
    fields.emplace_back(fuzz_input::next_field(&input));
  const std::string batch = fields.back();
  fields.pop_back();
  if (fields.size() > kMaxArguments) fields.resize(kMaxArguments);
  std::vector<char*> argv;
  static char program[] = "ldesolve";
  argv.push_back(program);
  for (std::string& field : fields)
    argv.push_back(field.data());
  argv.push_back(nullptr);
  ldesolve::cli::Options o;
  if (ldesolve::cli::parse_arguments(static_cast<int>(argv.size()) - 1, argv.data(), &o).empty())
    check_equation(o);
  check_batch(batch);
  return 0;
}
