// The quick route for a batch line that is one congruence in one unknown:
// a narrow reader on the written grammar's scanner that gives up on
// anything unusual, the congruence solver's route from digits, and the
// answer's batch line.
#include "cli/written_congruence.h"

#include "answer/written_text.h"
#include "linear/written_lexer.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

namespace {

using ldesolve::answer::write_congruence_batch_line;

using linear::written_internal::kModulusWord;
using linear::written_internal::Lexeme;
using linear::written_internal::scan_token;
using linear::written_internal::Token;

// An integer as written: its sign and its digits, not yet converted.
struct Digits {
  bool negative = false;
  std::string_view text;
};

// The numbers of a*x ≡ c (mod m).
struct Written {
  Digits a, c, m;
};

// The tokens of a line, through the written grammar's scanner, one at a
// time; a comment is not looked for before it comes, so that a line that is
// no congruence is given up at its first token that does not fit.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { advance(); }

  bool is(Token kind) const { return kind_ == kind; }
  std::string_view text() const { return {text_.data() + begin_, stop_ - begin_}; }
  // The token's fields are kept apart: a whole Lexeme stored and read back
  // at once stalls on every token.
  void advance() {
    const Lexeme t = scan_token(text_, stop_, text_.size());
    kind_ = t.kind;
    begin_ = t.begin;
    stop_ = t.end;
  }
  // Skips a run of signs; whether they negate.
  bool signs() {
    bool negative = false;
    while (is(Token::kPlus) || is(Token::kMinus)) {
      negative = negative != is(Token::kMinus);
      advance();
    }
    return negative;
  }
  bool is_modulus_word() const { return is(Token::kName) && text() == kModulusWord; }
  // The end of the line or its comment.
  bool at_end() const { return is(Token::kEnd) || is(Token::kComment); }

 private:
  std::string_view text_;
  Token kind_ = Token::kEnd;
  std::size_t begin_ = 0;
  std::size_t stop_ = 0;
};

// The left side: signs, then "a*x", "a x", "ax" or "x".
bool read_term(Reader& r, Digits* a) {
  a->negative = r.signs();
  a->text = "1";
  if (r.is(Token::kNumber)) {
    a->text = r.text();
    r.advance();
    if (r.is(Token::kStar)) r.advance();
  }
  // "mod" is no unknown; the general route says so.
  if (!r.is(Token::kName) || r.is_modulus_word()) return false;
  r.advance();
  return true;
}

// "(mod m)" or "mod m", at most one sign before m, then the end.
bool read_modulus(Reader& r, Digits* m) {
  const bool parenthesis = r.is(Token::kOpen);
  if (parenthesis) r.advance();
  if (!r.is_modulus_word()) return false;
  r.advance();
  if (r.is(Token::kPlus) || r.is(Token::kMinus)) r.advance();
  if (!r.is(Token::kNumber)) return false;
  m->text = r.text();
  r.advance();
  if (parenthesis) {
    if (!r.is(Token::kClose)) return false;
    r.advance();
  }
  return r.at_end();
}

bool read_congruence(std::string_view line, Written* w) {
  Reader r(line);
  if (!read_term(r, &w->a)) return false;
  if (!r.is(Token::kCongruent) && !r.is(Token::kEquals)) return false;
  r.advance();
  w->c.negative = r.signs();
  if (!r.is(Token::kNumber)) return false;
  w->c.text = r.text();
  r.advance();
  return read_modulus(r, &w->m);
}

bool is_zero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

bool answer_quick_congruence(std::string_view line, Output& out, QuickCongruence* work,
                             bool* solvable) {
  Written w;
  if (!read_congruence(line, &w) || is_zero(w.a.text) || is_zero(w.m.text)) return false;
  const linear::CongruenceDigits digits{w.a.text, w.c.text, w.m.text, w.a.negative, w.c.negative};
  const linear::DigitsClass x = linear::solve_congruence_digits(digits, &work->solver);
  write_congruence_batch_line(out, x, w.m.text);
  *solvable = x.solvable;
  return true;
}

}  // namespace ldesolve::cli
