// Input: type specification, NUL, then the bytes of the value. A string
// value is always NUL-terminated within its buffer.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "valueio/valueio.h"

namespace {
// Larger than any value type; the last byte stays zero, which ends a string.
constexpr std::size_t kValueSize = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::discard_stdout();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string type(fuzz_input::next_field(&input));
  std::array<char, kValueSize> value{};
  std::memcpy(value.data(), input.data(), std::min(input.size(), value.size() - 1));
  valueio::vpr("name", value.data(), type.c_str());
  valueio::vpr("", value.data(), type.c_str());
  valueio::vprec(value.data(), type.c_str());
  std::fflush(stdout);
  return 0;
}
