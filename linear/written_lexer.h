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

enum class Token : unsigned char {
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
  kComment,       // '#', which ends the relations of a text (the general reader stops before it)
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

// The token at text[at] (at < end) that is no digit, name or ASCII
// operator: U+2261, U+2212, U+2264, U+2265, or any other character. Out of
// line, as it is rare.
[[gnu::noinline]] Lexeme scan_other(std::string_view text, std::size_t at, std::size_t end);

// The token of each ASCII character that starts one: kNumber for a digit,
// kName for a letter or '_', an operator's own, kOther for any other (a
// blank is skipped before). A table rather than a switch, whose indirect
// jump the varied tokens of a line would mispredict.
struct AsciiTokens {
  constexpr AsciiTokens() : kinds() {
    for (unsigned c = 0; c < 128; ++c) {
      const char ch = static_cast<char>(c);
      kinds[c] = written_chars::is_digit(ch)        ? Token::kNumber
                 : written_chars::is_name_start(ch) ? Token::kName
                                                    : Token::kOther;
    }
    set('+', Token::kPlus);
    set('-', Token::kMinus);
    set('*', Token::kStar);  // or "**", kPower
    set('=', Token::kEquals);
    set('(', Token::kOpen);
    set(')', Token::kClose);
    set('^', Token::kPower);
    set('.', Token::kFraction);
    set('/', Token::kFraction);
    set(';', Token::kSeparator);
    set('<', Token::kLess);     // or "<=", kLessEqual
    set('>', Token::kGreater);  // or ">=", kGreaterEqual
    set('#', Token::kComment);
  }
  Token kinds[128];

 private:
  constexpr void set(char c, Token kind) { kinds[static_cast<unsigned char>(c)] = kind; }
};
inline constexpr AsciiTokens kAsciiTokens{};

// The token that starts at or after `at` in text[0, end), blanks before it
// skipped: the whole scanner of the grammar. Always inlined, so that the
// batch's quick readers, which call it once per token, keep the token in
// registers.
[[gnu::always_inline]] inline Lexeme scan_token(std::string_view text, std::size_t at,
                                                std::size_t end) {
  const char* const p = text.data();
  while (at < end && written_chars::is_blank(p[at]))
    ++at;
  if (at >= end) return {Token::kEnd, end, end};
  const auto byte = static_cast<unsigned char>(p[at]);
  if (byte >= 0x80) {
    // '≡', the batch's commonest sign beyond ASCII, saves the call.
    if (end - at >= 3 && byte == 0xE2 && p[at + 1] == '\x89' && p[at + 2] == '\xA1')
      return {Token::kCongruent, at, at + 3};
    return scan_other(text, at, end);
  }
  const Token kind = kAsciiTokens.kinds[byte];
  std::size_t stop = at + 1;
  if (kind == Token::kNumber) {
    // Numbers of one or two digits, the commonest, end at once; a longer
    // one is read eight digits at a time.
    for (int short_digits = 0; short_digits < 2; ++short_digits, ++stop)
      if (stop == end || !written_chars::is_digit(p[stop])) return {kind, at, stop};
    return {kind, at, stop + arith::leading_digits(std::string_view(p + stop, end - stop))};
  }
  if (kind == Token::kName) {
    while (stop < end && written_chars::is_name_part(p[stop]))
      ++stop;
    return {kind, at, stop};
  }
  if (kind == Token::kOther) return scan_other(text, at, end);
  const bool doubled = stop < end && p[stop] == (kind == Token::kStar ? '*' : '=');
  if (!doubled) return {kind, at, stop};
  if (kind == Token::kStar) return {Token::kPower, at, stop + 1};
  if (kind == Token::kLess) return {Token::kLessEqual, at, stop + 1};
  if (kind == Token::kGreater) return {Token::kGreaterEqual, at, stop + 1};
  return {kind, at, stop};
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

  // The next token, consumed; and left in place. Out of line: the general
  // reader calls them from many places, and one copy of the scanner
  // serves them all.
  Lexeme next();
  Lexeme peek() const;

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
