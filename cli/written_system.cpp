// The quick route for a batch line of small written systems: a reader of
// the written grammar's plain spellings into words, which gives up on
// anything else, and the answer from solve_small_system(), written by
// answer/written_text.h.
#include "cli/written_system.h"

#include <cstddef>
#include <cstdint>

#include "answer/written_text.h"
#include "linear/written_chars.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;
using ldesolve::answer::write_small_batch_line;

namespace {

using Word = std::int64_t;

using linear::written_chars::is_blank;
using linear::written_chars::is_digit;
using linear::written_chars::is_name_part;
using linear::written_chars::is_name_start;

// Names are short: a loop compares them faster than a call of memcmp.
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Reads the relations of one line into the system, each method returning
// false on anything that the general reader would refuse or read as
// something else (a congruence, a fraction, a character beyond ASCII), and
// on a sum that leaves 64 bits.
class Reader {
 public:
  Reader(std::string_view text, QuickSystem* work)
      : text_(text), system_(work->system), names_(work->names) {}

  bool read();

 private:
  enum class Side { kLeft, kRight };

  bool read_relation();
  bool read_side(Side side, linear::SmallVector* row, Word* c);
  bool read_number(Word* value);
  bool slot_of(std::string_view name, std::size_t* slot);
  char next() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void skip_blanks() {
    while (at_ < text_.size() && is_blank(text_[at_]))
      ++at_;
  }

  std::string_view text_;
  linear::SmallSystem& system_;
  std::array<std::string_view, linear::kSmallUnknowns>& names_;
  std::size_t at_ = 0;
};

bool Reader::read() {
  system_.equations = 0;
  system_.unknowns = 0;
  for (;;) {
    skip_blanks();
    if (at_ == text_.size()) break;
    // A blank part between separators is skipped, as the general reader
    // does.
    if (next() == ';') {
      ++at_;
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
  if (!read_side(Side::kLeft, &row, &c) || next() != '=') return false;
  ++at_;
  if (!read_side(Side::kRight, &row, &c)) return false;
  if (at_ < text_.size() && next() != ';') return false;
  system_.rhs[system_.equations++] = c;
  return true;
}

// A sum of terms, each any number of signs, then an integer, an unknown or
// both (with '*' or blanks between them or neither); up to the '=' or the
// ';' or end that closes the side, left unread. Terms of unknowns go to
// the left, constants to the right.
bool Reader::read_side(Side side, linear::SmallVector* row, Word* c) {
  for (;;) {
    skip_blanks();
    bool negative = false;
    while (next() == '+' || next() == '-') {
      negative = negative != (next() == '-');
      ++at_;
      skip_blanks();
    }
    Word value = 1;
    const bool number = is_digit(next());
    if (number) {
      if (!read_number(&value)) return false;
      skip_blanks();
      if (next() == '*') {
        ++at_;
        skip_blanks();
        if (!is_name_start(next())) return false;
      }
    }
    if (is_name_start(next())) {
      const std::size_t begin = at_;
      while (at_ < text_.size() && is_name_part(text_[at_]))
        ++at_;
      std::size_t slot = 0;
      if (!slot_of(text_.substr(begin, at_ - begin), &slot)) return false;
      const bool subtract = negative != (side == Side::kRight);
      if (subtract ? __builtin_sub_overflow((*row)[slot], value, &(*row)[slot])
                   : __builtin_add_overflow((*row)[slot], value, &(*row)[slot]))
        return false;
    } else if (number) {
      const bool subtract = negative != (side == Side::kLeft);
      if (subtract ? __builtin_sub_overflow(*c, value, c) : __builtin_add_overflow(*c, value, c))
        return false;
    } else {
      return false;
    }
    skip_blanks();
    const char after = next();
    if (after == '+' || after == '-') continue;
    if (side == Side::kLeft) return after == '=';
    return after == ';' || at_ == text_.size();
  }
}

bool Reader::read_number(Word* value) {
  Word v = 0;
  while (at_ < text_.size() && is_digit(text_[at_])) {
    if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, text_[at_] - '0', &v))
      return false;
    ++at_;
  }
  *value = v;
  return true;
}

// The unknowns in order of first appearance; "mod" starts a modulus, a
// congruence that the general route reads.
bool Reader::slot_of(std::string_view name, std::size_t* slot) {
  if (same_name(name, "mod")) return false;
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
  const std::size_t comment = line.find('#');
  Reader reader(comment == std::string_view::npos ? line : line.substr(0, comment), work);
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
