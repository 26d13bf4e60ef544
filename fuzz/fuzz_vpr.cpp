// Input: type specification, NUL, then the bytes of the value. A string
// value is always NUL-terminated within its buffer. The same specification
// and bytes also go through the typed layer as a runtime_spec() for every
// type it takes, and its classifier must agree with cf().
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "valueio/typed.h"
#include "valueio/valueio.h"

namespace {
// Larger than any value type; the last byte stays zero, which ends a string.
constexpr std::size_t kValueSize = 64;

template <class T>
void show_as(const std::array<char, kValueSize>& bytes, const char* type) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  valueio::show("name", value, valueio::runtime_spec(type));
}

void show_typed(const std::array<char, kValueSize>& bytes, const char* type) {
  show_as<std::int8_t>(bytes, type);
  show_as<char>(bytes, type);
  show_as<std::int16_t>(bytes, type);
  show_as<std::uint16_t>(bytes, type);
  show_as<std::int32_t>(bytes, type);
  show_as<std::uint32_t>(bytes, type);
  show_as<float>(bytes, type);
  show_as<double>(bytes, type);
  char text[kValueSize];
  std::memcpy(text, bytes.data(), sizeof text);
  valueio::show("name", text, valueio::runtime_spec(type));
}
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
  if (valueio::detail::classify(type.c_str()) != valueio::cf(type.c_str())) std::abort();
  show_typed(value, type.c_str());
  std::fflush(stdout);
  return 0;
}
