// vpr's display: the pieces written for one value, and the edge that
// writes them for vpr and for the default that vin shows.
#ifndef LDESOLVE_VALUEIO_DISPLAY_H
#define LDESOLVE_VALUEIO_DISPLAY_H

#include <string_view>

#include "valueio/float_format.h"
#include "valueio/type_spec.h"

namespace ldesolve::valueio::internal {

// What is written for a value, in this order. The number, its exponent and
// the blanks of a field width are held here in bounded buffers; the
// specification's own texts and a string value are views of the caller's
// texts, so that no length of theirs is ever cut. The views may point into
// this object, which is therefore filled in place and never copied.
struct Display {
  std::string_view prefix;
  std::string_view leading_blanks;
  std::string_view text;
  std::string_view trailing_blanks;
  std::string_view exponent;
  std::string_view rest;
  bool newline = false;  // the specification holds a newline that no piece shows

  NumberText number_text;
  ExponentText exponent_text;
  BoundedText<kMaxField + 1> blank_text;

  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
};

// Fills `out` with the display of the variable at `value`, whose type the
// specification names (names_type(spec.code) holds).
void render(const TypeSpec& spec, const void* value, Display* out);

// Writes a text to standard output; the edges' only way out.
void emit(std::string_view text);

// Writes the pieces of a display.
void emit_display(const Display& display);

}  // namespace ldesolve::valueio::internal

#endif  // LDESOLVE_VALUEIO_DISPLAY_H
