// Input: type specification, NUL, then the bytes of the value. A number is
// handed over in a heap block of exactly its type's width, so that
// AddressSanitizer reports any read beyond it; a string value is always
// NUL-terminated within its block. The same specification and bytes also go
// through the typed layer as a runtime_spec() for every type it takes, and
// its classifier must agree with cf().
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "valueio/type_spec.h"
#include "valueio/typed.h"
#include "valueio/valueio.h"

namespace {

// Larger than any value type; the last byte stays zero, which ends a string.
constexpr std::size_t kStringBlock = 64;

std::vector<char> value_block(std::string_view bytes, std::size_t width) {
  std::vector<char> block(width, '\0');
  std::memcpy(block.data(), bytes.data(), std::min(bytes.size(), width));
  return block;
}

template <class T>
void show_as(std::string_view bytes, const char* type) {
  T value;
  const std::vector<char> block = value_block(bytes, sizeof value);
  std::memcpy(&value, block.data(), sizeof value);
  ldesolve::valueio::show("name", value, ldesolve::valueio::runtime_spec(type));
}

void show_typed(std::string_view bytes, const char* type) {
  show_as<std::int8_t>(bytes, type);
  show_as<char>(bytes, type);
  show_as<std::int16_t>(bytes, type);
  show_as<std::uint16_t>(bytes, type);
  show_as<std::int32_t>(bytes, type);
  show_as<std::uint32_t>(bytes, type);
  show_as<float>(bytes, type);
  show_as<double>(bytes, type);
  // The typed layer takes a string as a char array, as callers hold one.
  char text[kStringBlock] = {};
  std::memcpy(text, bytes.data(), std::min(bytes.size(), sizeof text - 1));
  ldesolve::valueio::show("name", text, ldesolve::valueio::runtime_spec(type));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::discard_stdout();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string type(fuzz_input::next_field(&input));
  const ldesolve::valueio::TypeCode code = ldesolve::valueio::internal::read_type_spec(type).code;

  std::vector<char> value;
  if (code == ldesolve::valueio::kString) {
    value = value_block(input, kStringBlock);
    value.back() = '\0';
  } else {
    // A type that names no value is never read: one byte stands in.
    value = value_block(input,
                        std::max<std::size_t>(ldesolve::valueio::internal::width_of_code(code), 1));
  }
  ldesolve::valueio::vpr("name", value.data(), type.c_str());
  ldesolve::valueio::vpr("", value.data(), type.c_str());
  // vprec reads a float for the float code and a double for any other.
  const std::vector<char> number =
      value_block(input, code == ldesolve::valueio::kFloat ? sizeof(float) : sizeof(double));
  ldesolve::valueio::vprec(number.data(), type.c_str());
  if (ldesolve::valueio::detail::classify(type.c_str()) != ldesolve::valueio::cf(type.c_str()))
    std::abort();
  show_typed(input, type.c_str());
  std::fflush(stdout);
  return 0;
}
