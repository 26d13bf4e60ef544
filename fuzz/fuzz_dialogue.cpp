// Input: the whole standard input of the program's dialogue. The transcript
// is captured and checked: either the failure line, or nine rows k = -4 to 4
// whose a*x + b*y, recomputed exactly, is the printed check value, the same
// on every row.
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "solver/dialogue.h"

namespace {

// The dialogue prints about 1.5 KB; anything that does not fit is itself a
// finding (the last row would be missing).
constexpr std::size_t kTranscriptSize = 16384;
constexpr std::size_t kRows = 9;
constexpr std::size_t kNumberTextSize = 48;

[[noreturn]] void fail(const char* what, std::string_view transcript) {
  std::fprintf(stderr, "%s in:\n%.*s\n", what, static_cast<int>(transcript.size()),
               transcript.data());
  std::abort();
}

std::array<char, kNumberTextSize> decimal_text(__int128 value) {
  std::array<char, kNumberTextSize> text{};
  std::array<char, kNumberTextSize> reversed{};
  std::size_t n = 0;
  unsigned __int128 magnitude =
      value < 0 ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
  do {
    reversed[n++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  std::size_t out = 0;
  if (value < 0) text[out++] = '-';
  while (n > 0)
    text[out++] = reversed[--n];
  return text;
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
  std::array<char, kNumberTextSize> first_sum{};
  for (std::size_t start = 0; start < transcript.size();) {
    std::size_t end = transcript.find('\n', start);
    if (end == std::string_view::npos) end = transcript.size();
    const std::string_view line = transcript.substr(start, end - start);
    start = end + 1;
    if (line.rfind("k=", 0) != 0) continue;
    std::array<char, kNumberTextSize * 4> text{};
    std::memcpy(text.data(), line.data(), std::min(line.size(), text.size() - 1));
    long long k = 0;
    long long a = 0;
    long long x = 0;
    long long b = 0;
    long long y = 0;
    RowReader row(text.data());
    const bool readable = row.literal("k=") && row.number(&k) && row.literal(": (") &&
                          row.number(&a) && row.literal(")*(") && row.number(&x) &&
                          row.literal(") + (") && row.number(&b) && row.literal(")*(") &&
                          row.number(&y) && row.literal(") = ");
    if (!readable || std::strlen(row.rest()) >= kNumberTextSize) fail("unreadable row", transcript);
    std::array<char, kNumberTextSize> sum{};
    std::memcpy(sum.data(), row.rest(), std::strlen(row.rest()));
    if (k != static_cast<long long>(rows) + dialogue::kFirstSample) {
      fail("rows out of order", transcript);
    }
    const __int128 exact = static_cast<__int128>(a) * x + static_cast<__int128>(b) * y;
    if (std::strcmp(decimal_text(exact).data(), sum.data()) != 0) {
      fail("a row whose check value is wrong", transcript);
    }
    if (rows == 0) first_sum = sum;
    if (std::strcmp(first_sum.data(), sum.data()) != 0) fail("rows of different c", transcript);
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
  const int status = dialogue::run();
  std::fflush(stdout);
  stdout = terminal;
  const long length = std::ftell(memory);
  std::fclose(memory);
  if (status != 0) std::abort();
  check_rows(std::string_view(transcript.data(), static_cast<std::size_t>(length)));
  return 0;
}
