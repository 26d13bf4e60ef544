// Input: the whole standard input of the program's dialogue. The transcript
// is captured and checked: either the failure line, or nine rows k = -4 to 4
// whose a*x + b*y, recomputed exactly, is the printed check value, the same
// on every row. A right check value is c, so 64 bits read any of them.
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dialogue/dialogue.h"
#include "fuzz/fuzz_input.h"
#include "wide/int128.h"

namespace {

// The dialogue prints about 1.5 KB; anything that does not fit is itself a
// finding (the last row would be missing).
constexpr std::size_t kTranscriptSize = 16384;
constexpr std::size_t kRows = 9;
constexpr std::size_t kLineSize = 192;

[[noreturn]] void fail(const char* what, std::string_view transcript) {
  std::fprintf(stderr, "%s in:\n%.*s\n", what, static_cast<int>(transcript.size()),
               transcript.data());
  std::abort();
}

// A reader of one row "k=%+2d: (a)*(x) + (b)*(y) = sum".
class RowReader {
 public:
  explicit RowReader(const char* text) : at_(text) {}
  bool literal(const char* expected) {
    const std::size_t n = std::strlen(expected);
    if (std::strncmp(at_, expected, n) != 0) return false;
    at_ += n;
    return true;
  }
  bool number(long long* value) {
    constexpr int kBase = 10;
    char* end = nullptr;
    errno = 0;
    *value = std::strtoll(at_, &end, kBase);
    if (end == at_ || errno != 0) return false;
    at_ = end;
    return true;
  }
  const char* rest() const { return at_; }

 private:
  const char* at_;
};

void check_rows(std::string_view transcript) {
  std::size_t rows = 0;
  long long first_sum = 0;
  for (std::size_t start = 0; start < transcript.size();) {
    std::size_t end = transcript.find('\n', start);
    if (end == std::string_view::npos) end = transcript.size();
    const std::string_view line = transcript.substr(start, end - start);
    start = end + 1;
    if (line.rfind("k=", 0) != 0) continue;
    std::array<char, kLineSize> text{};
    std::memcpy(text.data(), line.data(), std::min(line.size(), text.size() - 1));
    long long k = 0;
    long long a = 0;
    long long x = 0;
    long long b = 0;
    long long y = 0;
    long long sum = 0;
    RowReader row(text.data());
    const bool readable = row.literal("k=") && row.number(&k) && row.literal(": (") &&
                          row.number(&a) && row.literal(")*(") && row.number(&x) &&
                          row.literal(") + (") && row.number(&b) && row.literal(")*(") &&
                          row.number(&y) && row.literal(") = ") && row.number(&sum) &&
                          *row.rest() == '\0';
    if (!readable) fail("unreadable row", transcript);
    if (k != static_cast<long long>(rows) + ldesolve::dialogue::kFirstSample) {
      fail("rows out of order", transcript);
    }
    if (ldesolve::wide::Int128{a} * x + ldesolve::wide::Int128{b} * y != sum) {
      fail("a row whose check value is wrong", transcript);
    }
    if (rows == 0) first_sum = sum;
    if (sum != first_sum) fail("rows of different c", transcript);
    ++rows;
  }
  const bool refused = transcript.find("NO SOLUTION WAS FOUND\n") != std::string_view::npos;
  if (refused ? rows != 0 : rows != kRows) fail("neither nine rows nor the failure", transcript);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::feed_stdin(std::string_view(reinterpret_cast<const char*>(data), size));
  static std::array<char, kTranscriptSize> transcript;
  std::FILE* memory = fmemopen(transcript.data(), transcript.size(), "w");
  if (memory == nullptr) std::abort();
  std::FILE* const terminal = stdout;
  stdout = memory;
  const int status = ldesolve::dialogue::run();
  std::fflush(stdout);
  stdout = terminal;
  const long length = std::ftell(memory);
  std::fclose(memory);
  if (status != 0) std::abort();
  check_rows(std::string_view(transcript.data(), static_cast<std::size_t>(length)));
  return 0;
}
