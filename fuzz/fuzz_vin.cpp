// Input: type specification, NUL, units, NUL, default as decimal text, NUL,
// then the bytes of standard input. vin runs on a destination much larger
// than any type; no byte beyond the width of the specified type may change.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "valueio/type_spec.h"
#include "valueio/valueio.h"

namespace {

constexpr std::size_t kDestinationSize = 128;
constexpr unsigned char kGuard = 0xA5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::discard_stdout();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string type(fuzz_input::next_field(&input));
  const std::string units(fuzz_input::next_field(&input));
  const std::string default_text(fuzz_input::next_field(&input));
  const double deflt = std::strtod(default_text.c_str(), nullptr);
  fuzz_input::feed_stdin(input);

  std::array<unsigned char, kDestinationSize> dest;
  dest.fill(kGuard);
  // A string destination starts as a text of its own (its default).
  std::memcpy(dest.data(), "old", 4);
  const std::array<unsigned char, kDestinationSize> before = dest;

  const std::size_t width = ldesolve::valueio::internal::width_of_code(
      ldesolve::valueio::internal::read_type_spec(type).code);
  ldesolve::valueio::vin("Value", dest.data(), type.c_str(), deflt, units.c_str());
  std::fflush(stdout);
  for (std::size_t i = width; i < dest.size(); ++i) {
    if (dest[i] != before[i]) {
      std::fprintf(stderr, "vin wrote byte %zu for type \"%s\" (width %zu)\n", i, type.c_str(),
                   width);
      std::abort();
    }
  }
  return 0;
}
