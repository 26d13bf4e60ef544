// The scanner's rare tokens (the signs beyond ASCII, and a character
// that fits no token), what such a character is called, its length, and
// the columns of messages.
#include "linear/written_lexer.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "arith/utf8.h"

namespace ldesolve::linear::written_internal {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits identify one without
// decoding its sequence.
bool is_continuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// The code point at the start of `text` (not empty) and its length, or a
// length of 0 when it is not well formed UTF-8.
std::size_t decode(std::string_view text, char32_t* code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80U) {
    *code = lead;
    return 1;
  }
  return arith::decode_utf8(text, code);
}

}  // namespace

std::size_t character_length(std::string_view text) {
  char32_t code = 0;
  const std::size_t length = decode(text, &code);
  return length == 0 ? 1 : length;
}

Lexeme scan_other(std::string_view text, std::size_t at, std::size_t end) {
  const std::string_view rest(text.data() + at, end - at);
  // The signs are three bytes each from U+2200 on, E2 88 92 to E2 89 A5.
  if (rest.size() >= 3 && rest[0] == '\xE2') {
    const std::string_view sign = rest.substr(0, 3);
    if (sign == kCongruentSign) return {Token::kCongruent, at, at + 3};
    if (sign == kMinusSign) return {Token::kMinus, at, at + 3};
    if (sign == kLessEqualSign) return {Token::kLessEqual, at, at + 3};
    if (sign == kGreaterEqualSign) return {Token::kGreaterEqual, at, at + 3};
  }
  return {Token::kOther, at, at + character_length(rest)};
}

Lexeme Lexer::next() {
  const Lexeme lexeme = scan_token(text_, position_, end_);
  position_ = lexeme.end;
  return lexeme;
}

Lexeme Lexer::peek() const {
  return scan_token(text_, position_, end_);
}

std::size_t content_end(std::string_view text) {
  const std::size_t hash = text.find('#');
  return hash == std::string_view::npos ? text.size() : hash;
}

std::string describe_other(std::string_view character) {
  constexpr std::size_t kCapacity = 32;
  std::array<char, kCapacity> buffer{};
  char32_t code = 0;
  const std::size_t length = decode(character, &code);
  const auto lead = static_cast<unsigned char>(character[0]);
  const auto value = static_cast<unsigned>(code);
  if (length == 0) {
    std::snprintf(buffer.data(), buffer.size(), "byte 0x%02X (not UTF-8)", lead);
  } else if (value < 0x20U || (value >= 0x7FU && value <= 0x9FU)) {
    // Controls, C1 among them, are named by their code point alone: a
    // message never holds one raw.
    std::snprintf(buffer.data(), buffer.size(), "character U+%04X", value);
  } else if (value < 0x80U) {
    return "character '" + std::string(character.substr(0, 1)) + "'";
  } else {
    std::snprintf(buffer.data(), buffer.size(), "' (U+%04X)", value);
    return "character '" + std::string(character.substr(0, length)) + buffer.data();
  }
  return buffer.data();
}

// Counts the bytes that start a character. In "é=" the '=' is at offset 2, but the second byte of
// 'é' adds nothing, so its column is 2. An offset past the end counts the whole text.
std::size_t column_of(std::string_view text, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    column += is_continuation(static_cast<unsigned char>(text[i])) ? 0 : 1;
  return column;
}

}  // namespace ldesolve::linear::written_internal
