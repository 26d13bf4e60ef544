// Input: NUL-separated fields; all but the last are the arguments, the last
// is the text of a batch. The arguments are parsed; a two-unknown equation
// among them is solved and its range checked exactly (the count, the first
// and last solution, every listed one, and that the neighbours outside the
// range are outside it). The batch text is run through the batch reader in
// text mode, and every line of the answer must solve its equation exactly.
#include <gmpxx.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/equation.h"
#include "cli/explain.h"
#include "cli/operand.h"
#include "cli/output.h"
#include "cli/range.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int kMaxArguments = 16;
constexpr long kMaxWalk = 2000;  // solutions walked one by one

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_cli: %s\n", what);
    std::abort();
  }
}

// The explanation's lines, counted and dropped.
struct LineCount final : cli::StepSink {
  void begin_line() override {}
  void text(std::string_view /*piece*/) override {}
  void integer(const mpz_class& /*value*/) override {}
  void end_line() override { ++lines; }
  bool failed() const override { return false; }
  long lines = 0;
};

bool in(const cli::Interval& range, const mpz_class& v) {
  return (!range.lo.set || range.lo.value <= v) && (!range.hi.set || v <= range.hi.value);
}

void check_range(const cli::TwoUnknowns& s, const cli::Options& o) {
  const cli::InRange r = cli::solutions_in_range(s, o.x, o.y);
  if (r.empty || r.infinite) {
    // Then no k near the particular solution may be in the box when it is
    // empty, and none of a finite box's corners decides anything more.
    if (r.empty && !r.every_pair) {
      mpz_class x;
      mpz_class y;
      for (long k = -50; k <= 50; ++k) {
        cli::solution_at(s, k, &x, &y);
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
    cli::solution_at(s, r.k.lo.value - 1, &x, &y);
    require(!(in(o.x, x) && in(o.y, y)), "the solution before the first is in the range");
    cli::solution_at(s, r.k.hi.value + 1, &x, &y);
    require(!(in(o.x, x) && in(o.y, y)), "the solution after the last is in the range");
  }
  if (r.count > kMaxWalk) return;
  cli::SolutionWalk walk(s, r, o.x, o.y);
  mpz_class x;
  mpz_class y;
  long n = 0;
  while (walk.next(&x, &y)) {
    require(s.a * x + s.b * y == s.c, "a listed solution");
    require(in(o.x, x) && in(o.y, y), "a listed solution outside the range");
    ++n;
  }
  require(r.count == n, "the list and the count");
}

void check_equation(const cli::Options& o) {
  std::vector<cli::Number> numbers;
  for (const std::string_view operand : o.operands) {
    cli::Number n{};
    if (!cli::parse_number(operand, &n)) return;
    numbers.push_back(n);
  }
  if (numbers.size() != 3) return;
  mpz_class v[3];
  std::string scratch;
  for (int i = 0; i < 3; ++i)
    cli::number_value(numbers[i], &v[i], &scratch);
  const std::string_view first = numbers[0].text;
  require(v[0] == mpz_class(std::string(first[0] == '+' ? first.substr(1) : first), 10),
          "operand value");
  const cli::TwoUnknowns s = cli::solve_two(v[0], v[1], v[2]);
  if (!s.solvable) {
    if (s.g != 0) require(v[2] % s.g != 0, "refused a solvable equation");
    return;
  }
  require(s.a * s.x0 + s.b * s.y0 == s.c, "particular solution");
  require(s.a * s.b_over_g == s.b * s.a_over_g, "the general solution's step");
  LineCount steps;
  cli::explain(s, steps);
  require(steps.lines > 0, "no explanation");
  check_range(s, o);
}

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

// Each answer line must solve the equation of its input line exactly.
void check_batch(std::string_view text) {
  const int input = memory_file(text);
  const int output = memfd_create("fuzz_cli_out", 0);
  const std::string name = "/proc/self/fd/" + std::to_string(input);
  cli::Options o;
  o.mode.batch = true;
  o.operands.push_back(name);
  {
    // The Output is too large to build per input; it always writes to one
    // descriptor number, which each input points at its own file.
    constexpr int kOutputFd = 200;
    require(dup2(output, kOutputFd) == kOutputFd, "dup2");
    static cli::Output out(kOutputFd);
    cli::run_batch(o, out);
    out.flush();
    close(kOutputFd);
  }
  const std::string answer = contents(output);
  close(input);
  close(output);
  std::vector<std::string_view> answers;
  for (std::size_t start = 0; start < answer.size();) {
    const std::size_t end = answer.find('\n', start);
    require(end != std::string::npos, "an answer without its newline");
    answers.push_back(std::string_view(answer).substr(start, end - start));
    start = end + 1;
  }
  std::size_t next = 0;
  std::vector<cli::Number> numbers;
  cli::Message error;
  std::string scratch;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() && end == text.size()) break;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const cli::LineKind kind = cli::split_line(line, &numbers, &error);
    if (kind == cli::LineKind::kBlank) continue;
    require(next < answers.size(), "an equation without an answer");
    const std::string_view got = answers[next++];
    if (kind == cli::LineKind::kInvalid) {
      require(got == "error", "an invalid line not reported");
      continue;
    }
    std::vector<mpz_class> a(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
      cli::number_value(numbers[i], &a[i], &scratch);
    const std::size_t n = a.size() - 1;
    if (got == "no solution") {
      mpz_class g = 0;
      for (std::size_t i = 0; i < n; ++i)
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), a[i].get_mpz_t());
      require(g == 0 ? a[n] != 0 : a[n] % g != 0, "refused a solvable equation");
      continue;
    }
    // Groups of n numbers separated by " | ": the solution, then the basis.
    std::vector<mpz_class> values;
    std::size_t position = 0;
    const std::string got_text(got);
    while (position < got_text.size()) {
      std::size_t space = got_text.find(' ', position);
      if (space == std::string::npos) space = got_text.size();
      const std::string word = got_text.substr(position, space - position);
      position = space + 1;
      if (word == "|") continue;
      values.emplace_back(word, 10);
    }
    require(values.size() % n == 0 && !values.empty(), "an answer of the wrong length");
    for (std::size_t group = 0; group * n < values.size(); ++group) {
      mpz_class sum = 0;
      for (std::size_t i = 0; i < n; ++i)
        sum += a[i] * values[group * n + i];
      require(sum == (group == 0 ? a[n] : mpz_class(0)), "an answer that does not solve");
    }
  }
  require(next == answers.size(), "more answers than equations");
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
  cli::Options o;
  if (cli::parse_arguments(static_cast<int>(argv.size()) - 1, argv.data(), &o).empty())
    check_equation(o);
  check_batch(batch);
  return 0;
}
