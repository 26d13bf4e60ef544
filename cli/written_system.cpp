// The quick route for a batch line of small written systems: a reader of
// the written grammar's plain tokens into words, which gives up on
// anything else, and the answer from solve_small_system(), written by
// answer/written_text.h.
#include "cli/written_system.h"

#include <cstddef>
#include <cstdint>

#include "answer/written_text.h"
#include "arith/digit_words.h"
#include "linear/written_lexer.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;
using ldesolve::answer::write_small_batch_line;

namespace {

using Word = std::int64_t;

using linear::written_internal::kModulusWord;
using linear::written_internal::Lexeme;
using linear::written_internal::scan_token;
using linear::written_internal::Token;

// Names are short: a loop compares them faster than a call of memcmp.
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Reads the relations of one line, up to its comment, into the system
// through the written grammar's scanner, each method returning false on
// anything that the general reader would refuse or read as something else
// (a congruence, a fraction, a parenthesis, a character it does not take),
// and on a sum that leaves 64 bits.
class Reader {
 public:
  Reader(std::string_view text, QuickSystem* work)
      : text_(text), system_(work->system), names_(work->names) {}

  bool read();

 private:
  enum class Side { kLeft, kRight };

  bool read_relation();
  bool read_side(Side side, linear::SmallVector* row, Word* c);
  bool read_number(Word* value) const;
  bool slot_of(std::string_view name, std::size_t* slot);
  bool is(Token kind) const { return kind_ == kind; }
  bool is_sign() const { return is(Token::kPlus) || is(Token::kMinus); }
  // The end of the line or its comment.
  bool at_end() const { return is(Token::kEnd) || is(Token::kComment); }
  std::string_view text() const { return {text_.data() + begin_, stop_ - begin_}; }
  // The token's fields are kept apart: a whole Lexeme stored and read back
  // at once stalls on every token.
  void advance() {
    const Lexeme t = scan_token(text_, stop_, text_.size());
    kind_ = t.kind;
    begin_ = t.begin;
    stop_ = t.end;
  }

  std::string_view text_;
  linear::SmallSystem& system_;
  std::array<std::string_view, linear::kSmallUnknowns>& names_;
  Token kind_ = Token::kEnd;
  std::size_t begin_ = 0;
  std::size_t stop_ = 0;
};

bool Reader::read() {
  system_.equations = 0;
  system_.unknowns = 0;
  advance();
  while (!at_end()) {
    // A blank part between separators is skipped, as the general reader
    // does.
    if (is(Token::kSeparator)) {
      advance();
      continue;
    }
    if (!read_relation()) return false;
  }
  return system_.equations >= 2 && system_.unknowns >= 1;
}

bool Reader::read_relation() {
  if (system_.equations == linear::kSmallEquations) return false;
  linear::SmallVector& row = system_.rows[system_.equations];
  row.fill(0);
  Word c = 0;
  if (!read_side(Side::kLeft, &row, &c) || !is(Token::kEquals)) return false;
  advance();
  if (!read_side(Side::kRight, &row, &c)) return false;
  if (!is(Token::kSeparator) && !at_end()) return false;
  system_.rhs[system_.equations++] = c;
  return true;
}

// A sum of terms, each any number of signs, then an integer, an unknown or
// both (with '*' or blanks between them or neither); up to the '=' or the
// ';' or end that closes the side, left as the current token. Terms of
// unknowns go to the left, constants to the right.
bool Reader::read_side(Side side, linear::SmallVector* row, Word* c) {
  for (;;) {
    bool negative = false;
    while (is_sign()) {
      negative = negative != is(Token::kMinus);
      advance();
    }
    Word value = 1;
    const bool number = is(Token::kNumber);
    if (number) {
      if (!read_number(&value)) return false;
      advance();
      if (is(Token::kStar)) {
        advance();
        if (!is(Token::kName)) return false;
      }
    }
    if (is(Token::kName)) {
      std::size_t slot = 0;
      if (!slot_of(text(), &slot)) return false;
      const bool subtract = negative != (side == Side::kRight);
      if (subtract ? __builtin_sub_overflow((*row)[slot], value, &(*row)[slot])
                   : __builtin_add_overflow((*row)[slot], value, &(*row)[slot]))
        return false;
      advance();
    } else if (number) {
      const bool subtract = negative != (side == Side::kLeft);
      if (subtract ? __builtin_sub_overflow(*c, value, c) : __builtin_add_overflow(*c, value, c))
        return false;
    } else {
      return false;
    }
    if (is_sign()) continue;
    return side == Side::kLeft ? is(Token::kEquals) : is(Token::kSeparator) || at_end();
  }
}

// The current token's digits, when their value fits a word.
bool Reader::read_number(Word* value) const {
  // Up to 18 digits always fit, which saves the checks of longer ones.
  constexpr std::size_t kAlwaysFits = 18;
  const std::string_view digits = text();
  std::uint64_t v = 0;
  if (digits.size() <= kAlwaysFits) {
    v = arith::value_of_digits(digits.data(), digits.size());
  } else if (!arith::word_of_digits(digits, &v) || v > static_cast<std::uint64_t>(INT64_MAX)) {
    return false;
  }
  *value = static_cast<Word>(v);
  return true;
}

// The unknowns in order of first appearance; "mod" starts a modulus, a
// congruence that the general route reads.
bool Reader::slot_of(std::string_view name, std::size_t* slot) {
  if (same_name(name, kModulusWord)) return false;
  const std::size_t n = system_.unknowns;
  for (std::size_t i = 0; i < n; ++i) {
    if (same_name(names_[i], name)) {
      *slot = i;
      return true;
    }
  }
  if (n == linear::kSmallUnknowns) return false;
  names_[n] = name;
  *slot = n;
  system_.unknowns = n + 1;
  return true;
}

}  // namespace

bool answer_quick_system(std::string_view line, Output& out, QuickSystem* work, bool* solvable) {
  Reader reader(line, work);
  if (!reader.read() || !linear::solve_small_system(work->system, &work->solution)) return false;
  *solvable = work->solution.solvable;
  if (*solvable) {
    write_small_batch_line(out, work->solution, work->system.unknowns);
  } else {
    out.append("no solution\n");
  }
  return true;
}

}  // namespace ldesolve::cli
