// vpr's display: rendering a value between the specification's own texts,
// and writing it.
#include "valueio/display.h"

#include <cstdio>

#include "valueio/integer_format.h"

namespace ldesolve::valueio::internal {
namespace {

// A string is padded here rather than by printf, so that no string is ever
// cut by a buffer.
void render_string(const Conversion& conversion, const char* text, Display* out) {
  std::string_view value = text_or_empty(text);
  // A negative precision means no limit; otherwise it caps the characters shown, so precision 3
  // turns "abcdef" into "abc". The cut comes before the padding is counted, so with width 5 two
  // blanks are added.
  if (conversion.precision >= 0) {
    value = head(value, static_cast<std::size_t>(conversion.precision));
  }
  const auto width = static_cast<std::size_t>(conversion.width);
  for (std::size_t i = value.size(); i < width; ++i)
    out->blank_text.put(' ');
  // This is a view of the caller's string, not a copy, so that string must stay unchanged until
  // the display has been emitted.
  out->text = value;
  (conversion.left ? out->trailing_blanks : out->leading_blanks) = out->blank_text.view();
}

void render_number(const TypeSpec& spec, const void* value, Display* out) {
  switch (spec.code) {
    case kFloat:
      format_floating(&out->number_text, &out->exponent_text, spec.conversion, load<float>(value));
      break;
    case kDouble:
      format_floating(&out->number_text, &out->exponent_text, spec.conversion, load<double>(value));
      break;
    default:
      format_integer(&out->number_text, spec.conversion, spec.code, load_integer(value, spec.code));
      break;
  }
  // Grouping has to finish before the views below are taken: a view fixes its length when it is
  // made, and each inserted comma lengthens the buffer.
  if (groups_digits(spec.code, spec.conversion)) group_digits(&out->number_text);
  out->text = out->number_text.view();
  out->exponent = out->exponent_text.view();
}

}  // namespace

void render(const TypeSpec& spec, const void* value, Display* out) {
  out->prefix = spec.conversion.prefix;
  out->rest = spec.conversion.rest;
  if (spec.code == kString) {
    render_string(spec.conversion, static_cast<const char*>(value), out);
  } else {
    render_number(spec, value, out);
  }
  // The newline is added only if none of these three pieces already contains one; a string value
  // that holds its own newline therefore suppresses the extra one.
  const bool shows_newline =
      contains(out->prefix, '\n') || contains(out->text, '\n') || contains(out->rest, '\n');
  out->newline = spec.has_newline && !shows_newline;
}

void emit(std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

// For numbers both blank pieces stay empty, since any padding is already inside the text. The
// exponent therefore follows the padded mantissa directly.
void emit_display(const Display& display) {
  emit(display.prefix);
  emit(display.leading_blanks);
  emit(display.text);
  emit(display.trailing_blanks);
  emit(display.exponent);
  emit(display.rest);
  if (display.newline) emit("\n");
}

}  // namespace ldesolve::valueio::internal

namespace ldesolve::valueio {

void vpr(const char* name, const void* value, const char* type) {
  const internal::TypeSpec spec = internal::classify(type);
  if (!internal::names_type(spec.code)) {
    std::fputs("vpr ERROR\n", stdout);
    return;
  }
  internal::Display display;
  // The display is filled in this frame and emitted before returning, because its views may point
  // into its own buffers.
  internal::render(spec, value, &display);
  const std::string_view name_text = internal::text_or_empty(name);
  if (!name_text.empty()) {
    internal::emit(name_text);
    internal::emit(" = ");
  }
  internal::emit_display(display);
}

}  // namespace ldesolve::valueio
