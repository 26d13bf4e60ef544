// Input: the whole standard input of the program's dialogue.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "solver/dialogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input::discard_stdout();
  fuzz_input::feed_stdin(std::string_view(reinterpret_cast<const char*>(data), size));
  dialogue::run();
  std::fflush(stdout);
  return 0;
}
