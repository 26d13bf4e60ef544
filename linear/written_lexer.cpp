// The tokens of written relations: numbers, names, operators, the two
// relation signs, and what a character that fits none of them is called.
#include "linear/written_lexer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "linear/written_chars.h"

namespace ldesolve::linear::written_internal {
namespace {

// U+2261 IDENTICAL TO and U+2212 MINUS SIGN in UTF-8.
constexpr std::string_view kCongruentSign = "\xE2\x89\xA1";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

using written_chars::is_blank;
using written_chars::is_digit;
using written_chars::is_name_part;
using written_chars::is_name_start;
bool is_continuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// One UTF-8 sequence at the start of `text`: its length and code point, or
// length 0 when it is not well formed (a stray or missing continuation
// byte, an overlong form, a surrogate, beyond U+10FFFF).
struct CodePoint {
  std::size_t length = 0;
  std::uint32_t value = 0;
};

CodePoint decode(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80U) return {1, lead};
  std::size_t length = 0;
  std::uint32_t value = 0;
  std::uint32_t least = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    value = lead & 0x1FU;
    least = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    value = lead & 0x0FU;
    least = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    value = lead & 0x07U;
    least = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!is_continuation(byte)) return {};
    value = (value << 6U) | (byte & 0x3FU);
  }
  if (value < least || value > 0x10FFFFU || (value >= 0xD800U && value <= 0xDFFFU)) return {};
  return {length, value};
}

}  // namespace

Lexeme Lexer::next() {
  const Lexeme lexeme = scan(position_);
  position_ = lexeme.end;
  return lexeme;
}

Lexeme Lexer::peek() {
  return scan(position_);
}

Lexeme Lexer::scan(std::size_t at) const {
  while (at < end_ && is_blank(text_[at]))
    ++at;
  if (at >= end_) return {Token::kEnd, end_, end_};
  const char c = text_[at];
  std::size_t end = at + 1;
  auto token = [&](Token kind) { return Lexeme{kind, at, end}; };
  if (is_digit(c)) {
    while (end < end_ && is_digit(text_[end]))
      ++end;
    return token(Token::kNumber);
  }
  if (is_name_start(c)) {
    while (end < end_ && is_name_part(text_[end]))
      ++end;
    return token(Token::kName);
  }
  switch (c) {
    case '+': return token(Token::kPlus);
    case '-': return token(Token::kMinus);
    case '=': return token(Token::kEquals);
    case '(': return token(Token::kOpen);
    case ')': return token(Token::kClose);
    case '^': return token(Token::kPower);
    case '.':
    case '/': return token(Token::kFraction);
    case '*':
      if (end < end_ && text_[end] == '*') {
        ++end;
        return token(Token::kPower);
      }
      return token(Token::kStar);
    default: break;
  }
  const std::string_view rest = text_.substr(at, end_ - at);
  const CodePoint point = decode(rest);
  end = at + (point.length == 0 ? 1 : point.length);
  if (rest.substr(0, kCongruentSign.size()) == kCongruentSign) return token(Token::kCongruent);
  if (rest.substr(0, kMinusSign.size()) == kMinusSign) return token(Token::kMinus);
  return token(Token::kOther);
}

std::size_t content_end(std::string_view text) {
  const std::size_t hash = text.find('#');
  return hash == std::string_view::npos ? text.size() : hash;
}

std::string describe_other(std::string_view character) {
  constexpr std::size_t kCapacity = 32;
  std::array<char, kCapacity> buffer{};
  const CodePoint point = decode(character);
  const auto lead = static_cast<unsigned char>(character[0]);
  if (point.length == 0) {
    std::snprintf(buffer.data(), buffer.size(), "byte 0x%02X (not UTF-8)", lead);
  } else if (point.value < 0x20U || (point.value >= 0x7FU && point.value <= 0x9FU)) {
    // Controls, C1 among them, are named by their code point alone: a
    // message never holds one raw.
    std::snprintf(buffer.data(), buffer.size(), "character U+%04X", point.value);
  } else if (point.value < 0x80U) {
    return "character '" + std::string(character.substr(0, 1)) + "'";
  } else {
    std::snprintf(buffer.data(), buffer.size(), "' (U+%04X)", point.value);
    return "character '" + std::string(character.substr(0, point.length)) + buffer.data();
  }
  return buffer.data();
}

std::size_t column_of(std::string_view text, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    column += is_continuation(static_cast<unsigned char>(text[i])) ? 0 : 1;
  return column;
}

}  // namespace ldesolve::linear::written_internal
