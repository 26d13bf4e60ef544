// Input: type specification, NUL, then the bytes of the value. A number is
// handed over in a heap block of exactly its type's width, so that
// AddressSanitizer reports any read beyond it; a string value is always
// NUL-terminated within its block.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "valueio/type_spec.h"
#include "valueio/valueio.h"

namespace {

// Larger than any value type; the last byte stays zero, which ends a string.
constexpr std::size_t kStringBlock = 64;

std::vector<char> value_block(std::string_view bytes, std::size_t width) {
  std::vector<char> block(width, '\0');
  std::memcpy(block.data(), bytes.data(), std::min(bytes.size(), width));
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::discard_stdout();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string type(fuzz_input::next_field(&input));
  const valueio::TypeCode code = valueio::internal::read_type_spec(type).code;

  std::vector<char> value;
  if (code == valueio::kString) {
    value = value_block(input, kStringBlock);
    value.back() = '\0';
  } else {
    // A type that names no value is never read: one byte stands in.
    value = value_block(input, std::max<std::size_t>(valueio::internal::width_of_code(code), 1));
  }
  valueio::vpr("name", value.data(), type.c_str());
  valueio::vpr("", value.data(), type.c_str());
  // vprec reads a float for the float code and a double for any other.
  const std::vector<char> number =
      value_block(input, code == valueio::kFloat ? sizeof(float) : sizeof(double));
  valueio::vprec(number.data(), type.c_str());
  std::fflush(stdout);
  return 0;
}
