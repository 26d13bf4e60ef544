// Input: a header byte (bits 0-1: the spelling of the line; bits 2-4:
// leading zeros on a, c, m; bit 5: a and m times a common factor, bit 6: c
// too), then a, c, m and the factor, each integer two length bytes (bit 15:
// negative; bits 0-14 mod 601: how many magnitude bytes follow, most
// significant first) so that numbers reach past the limbs' largest into
// GMP's route; missing bytes are zero. The batch's quick route must
// answer the line "a x ≡ c (mod m)" exactly as the theorem does, or, when
// a or m is 0, leave it to the general reader and write nothing.
#include <gmpxx.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "answer/output.h"
#include "cli/written_congruence.h"
#include "fuzz/byte_reader.h"
#include "tests/support/batch_congruence.h"

namespace {

constexpr std::size_t kMaxBytes = 600;  // 4800 bits

mpz_class integer(fuzz_input::ByteReader& input) {
  const unsigned high = input.byte();
  const unsigned length = ((high & 0x7FU) << 8 | input.byte()) % (kMaxBytes + 1);
  mpz_class x = 0;
  for (unsigned i = 0; i < length; ++i) {
    x <<= 8;
    x += input.byte();
  }
  return (high & 0x80U) != 0 ? mpz_class(-x) : x;
}

// The route's output for one line, or "refused"; the file is reused.
std::string answer(const std::string& line, bool* solvable) {
  static const int fd = memfd_create("fuzz_quick_congruence", 0);
  static ldesolve::cli::QuickCongruence work;
  if (fd < 0 || ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) std::abort();
  std::string written;
  {
    ldesolve::answer::Output out(fd);
    if (!ldesolve::cli::answer_quick_congruence(line, out, &work, solvable)) written = "refused";
    if (out.flush() != 0) std::abort();
  }
  if (lseek(fd, 0, SEEK_SET) != 0) std::abort();
  std::array<char, 1 << 14> buffer{};
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;)
    written.append(buffer.data(), static_cast<std::size_t>(n));
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::ByteReader input(data, size);
  const std::uint8_t header = input.byte();
  mpz_class a = integer(input);
  mpz_class c = integer(input);
  mpz_class m = integer(input);
  const mpz_class factor = integer(input);
  if ((header & 0x20U) != 0) {
    a *= factor;
    m *= factor;
  }
  if ((header & 0x40U) != 0) c *= factor;
  auto bit = [header](unsigned k) { return static_cast<int>((header >> k) & 1U); };
  const std::string line =
      batch_congruence::line(a, c, m, static_cast<int>(header & 3U), bit(2), bit(3), bit(4));
  bool solvable = false;
  const std::string got = answer(line, &solvable);
  const std::string want =
      a == 0 || m == 0 ? std::string("refused") : batch_congruence::answer(a, c, m);
  if (got != want || (want != "refused" && solvable != (want != "no solution\n"))) {
    std::fprintf(stderr, "%s\n  got: %s  want: %s", line.c_str(), got.c_str(), want.c_str());
    std::abort();
  }
  return 0;
}
