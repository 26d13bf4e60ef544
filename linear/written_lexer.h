// Internals of the written-form reader (not installed): the one scanner of
// the written grammar's tokens, which the general reader and the batch's
// quick readers share, and the names and columns of characters in messages.
#ifndef LDESOLVE_LINEAR_WRITTEN_LEXER_H
#define LDESOLVE_LINEAR_WRITTEN_LEXER_H

#include <cstddef>
#include <string>
#include <string_view>

#include "arith/digit_words.h"
#include "linear/written_chars.h"

namespace ldesolve::linear::written_internal {

enum class Token {
  kEnd,           // the end of the scanned range (of a relation, or of a line before '#')
  kNumber,        // decimal digits
  kName,          // a letter or '_', then letters, digits or '_'
  kPlus,          // '+'
  kMinus,         // '-' or U+2212
  kStar,          // '*'
  kEquals,        // '='
  kCongruent,     // U+2261
  kOpen,          // '('
  kClose,         // ')'
  kPower,         // '^' or "**"
  kFraction,      // '.' or '/'
  kSeparator,     // ';', between relations
  kLess,          // '<'
  kLessEqual,     // "<=" or U+2264
  kGreater,       // '>'
  kGreaterEqual,  // ">=" or U+2265
  kOther,         // any other character, or a byte that is not UTF-8
};

struct Lexeme {
  Token kind = Token::kEnd;
  std::size_t begin = 0;  // byte offsets in the text
  std::size_t end = 0;
};

// U+2261 IDENTICAL TO and U+2212 MINUS SIGN in UTF-8.
inline constexpr std::string_view kCongruentSign = "\xE2\x89\xA1";
inline constexpr std::string_view kMinusSign = "\xE2\x88\x92";
// U+2264 LESS-THAN OR EQUAL TO and U+2265 GREATER-THAN OR EQUAL TO.
inline constexpr std::string_view kLessEqualSign = "\xE2\x89\xA4";
inline constexpr std::string_view kGreaterEqualSign = "\xE2\x89\xA5";
// The name that starts a modulus, which no unknown may take.
inline constexpr std::string_view kModulusWord = "mod";

// The length of the character at the start of `text` (not empty): of its
// UTF-8 sequence, or 1 for a byte that starts none.
std::size_t character_length(std::string_view text);

// The token that starts at or after `at` in text[0, end), blanks before it
// skipped: the whole scanner of the grammar. Inline, as the batch's quick
// readers call it once per token.
inline Lexeme scan_token(std::string_view text, std::size_t at, std::size_t end) {
  while (at < end && written_chars::is_blank(text[at]))
    ++at;
  if (at >= end) return {Token::kEnd, end, end};
  const char c = text[at];
  std::size_t stop = at + 1;
  auto token = [&](Token kind) { return Lexeme{kind, at, stop}; };
  if (written_chars::is_digit(c)) {
    stop = at + arith::leading_digits(text.substr(at, end - at));
    return token(Token::kNumber);
  }
  if (written_chars::is_name_start(c)) {
    while (stop < end && written_chars::is_name_part(text[stop]))
      ++stop;
    return token(Token::kName);
  }
  switch (c) {
    case '+': return token(Token::kPlus);
    case '-': return token(Token::kMinus);
    case '=': return token(Token::kEquals);
    case '(': return token(Token::kOpen);
    case ')': return token(Token::kClose);
    case '^': return token(Token::kPower);
    case ';': return token(Token::kSeparator);
    case '.':
    case '/': return token(Token::kFraction);
    case '*':
      if (stop < end && text[stop] == '*') {
        ++stop;
        return token(Token::kPower);
      }
      return token(Token::kStar);
    case '<':
    case '>': {
      const bool less = c == '<';
      if (stop < end && text[stop] == '=') {
        ++stop;
        return token(less ? Token::kLessEqual : Token::kGreaterEqual);
      }
      return token(less ? Token::kLess : Token::kGreater);
    }
    default: break;
  }
  const std::string_view rest = text.substr(at, end - at);
  if (rest.substr(0, kCongruentSign.size()) == kCongruentSign) {
    stop = at + kCongruentSign.size();
    return token(Token::kCongruent);
  }
  if (rest.substr(0, kMinusSign.size()) == kMinusSign) {
    stop = at + kMinusSign.size();
    return token(Token::kMinus);
  }
  if (rest.substr(0, kLessEqualSign.size()) == kLessEqualSign) {
    stop = at + kLessEqualSign.size();
    return token(Token::kLessEqual);
  }
  if (rest.substr(0, kGreaterEqualSign.size()) == kGreaterEqualSign) {
    stop = at + kGreaterEqualSign.size();
    return token(Token::kGreaterEqual);
  }
  stop = at + character_length(rest);
  return token(Token::kOther);
}

// Whether a token compares two sides: '<', "<=", '>', ">=" and their signs.
inline bool is_inequality(Token kind) {
  return kind == Token::kLess || kind == Token::kLessEqual || kind == Token::kGreater ||
         kind == Token::kGreaterEqual;
}

// Splits text[begin, end) into tokens.
class Lexer {
 public:
  Lexer(std::string_view text, std::size_t begin, std::size_t end)
      : text_(text), position_(begin), end_(end) {}

  // The next token, consumed.
  Lexeme next() {
    const Lexeme lexeme = scan_token(text_, position_, end_);
    position_ = lexeme.end;
    return lexeme;
  }
  // The next token, left in place.
  Lexeme peek() const { return scan_token(text_, position_, end_); }

  std::string_view text_of(const Lexeme& lexeme) const {
    return text_.substr(lexeme.begin, lexeme.end - lexeme.begin);
  }
  bool is_modulus_word(const Lexeme& lexeme) const {
    return lexeme.kind == Token::kName && text_of(lexeme) == kModulusWord;
  }

 private:
  std::string_view text_;
  std::size_t position_;
  std::size_t end_;
};

// Where the relations of a text end: at a '#', else at its end.
std::size_t content_end(std::string_view text);

// What the first character of `character` (a token of kOther) is called in
// a message: "character '@'", "character U+0001" for a control character (C1 too),
// "character 'é' (U+00E9)", or "byte 0xC3 (not UTF-8)".
std::string describe_other(std::string_view character);

// The number of UTF-8 code points in text[0, offset), plus 1.
std::size_t column_of(std::string_view text, std::size_t offset);

}  // namespace ldesolve::linear::written_internal

#endif  // LDESOLVE_LINEAR_WRITTEN_LEXER_H
