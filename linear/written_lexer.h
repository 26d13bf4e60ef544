// Internals of the written-form reader (not installed): the tokens of a
// written relation, and the names and columns of characters in messages.
#ifndef LDESOLVE_LINEAR_WRITTEN_LEXER_H
#define LDESOLVE_LINEAR_WRITTEN_LEXER_H

#include <cstddef>
#include <string>
#include <string_view>

namespace ldesolve::linear::written_internal {

enum class Token {
  kEnd,        // the end of the relation: of the text, or a ';' or '#'
  kNumber,     // decimal digits
  kName,       // a letter or '_', then letters, digits or '_'
  kPlus,       // '+'
  kMinus,      // '-' or U+2212
  kStar,       // '*'
  kEquals,     // '='
  kCongruent,  // U+2261
  kOpen,       // '('
  kClose,      // ')'
  kPower,      // '^' or "**"
  kFraction,   // '.' or '/'
  kOther,      // any other character, or a byte that is not UTF-8
};

struct Lexeme {
  Token kind = Token::kEnd;
  std::size_t begin = 0;  // byte offsets in the text
  std::size_t end = 0;
};

// Splits text[begin, end) into tokens, blanks between them skipped.
class Lexer {
 public:
  Lexer(std::string_view text, std::size_t begin, std::size_t end)
      : text_(text), position_(begin), end_(end) {}

  // The next token, consumed.
  Lexeme next();
  // The next token, left in place.
  Lexeme peek();

  std::string_view text_of(const Lexeme& lexeme) const {
    return text_.substr(lexeme.begin, lexeme.end - lexeme.begin);
  }

 private:
  Lexeme scan(std::size_t at) const;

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
