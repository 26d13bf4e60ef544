// Reading one UTF-8 sequence: what the JSON writer and the quoting of
// messages both need to tell a character from bytes that must be escaped.
#ifndef LDESOLVE_ARITH_UTF8_H
#define LDESOLVE_ARITH_UTF8_H

#include <cstddef>
#include <string_view>

namespace ldesolve::arith {

// The code point of the well-formed UTF-8 sequence at the start of `text`
// and its length, or a length of 0 (overlong forms, surrogates and values
// beyond U+10FFFF are not well formed).
inline std::size_t decode_utf8(std::string_view text, char32_t* code) {
  const auto byte_at = [&](std::size_t i) -> unsigned {
    return static_cast<unsigned char>(text[i]);
  };
  if (text.empty()) return 0;
  const unsigned lead = byte_at(0);
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte_at(1) < low || byte_at(1) > high) return 0;
  char32_t value = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte_at(i);
    if (next < 0x80 || next > 0xBF) return 0;
    value = value << 6 | (next & 0x3F);
  }
  *code = value;
  return length;
}

}  // namespace ldesolve::arith

#endif  // LDESOLVE_ARITH_UTF8_H
