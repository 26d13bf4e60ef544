// Helpers shared by the fuzz targets: splitting an input into fields, and
// handing bytes to the code under test as its standard input.
#ifndef LDESOLVE_FUZZ_FUZZ_INPUT_H
#define LDESOLVE_FUZZ_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz_input {

// Splits off the text before the next NUL (all of it when there is none)
// and advances `input` past that NUL.
std::string_view next_field(std::string_view* input);

// Makes standard input read exactly `bytes`, then end of input. Whatever an
// earlier run left buffered in stdin is discarded.
void feed_stdin(std::string_view bytes);

// Sends standard output to /dev/null, once.
void discard_stdout();

}  // namespace fuzz_input

#endif  // LDESOLVE_FUZZ_FUZZ_INPUT_H
