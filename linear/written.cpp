// parse_written(): the grammar of written relations, the sums of their terms
// and the system that they form.
#include "linear/written.h"

#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "arith/decimal_mpz.h"
#include "linear/written_lexer.h"
#include "wide/gmp.h"

namespace ldesolve::linear {
namespace {

using written_internal::Lexeme;
using written_internal::Lexer;
using written_internal::Token;

// The slot of a term without an unknown.
constexpr std::size_t kConstant = SIZE_MAX;
// Up to 18 digits always fit 63 bits.
constexpr std::size_t kSmallDigits = 18;

// *sum += value, or -= when negative, for 0 <= value < 10^18: in one call
// where a long holds it (always, where long has 64 bits), else through
// *scratch.
void add_small(std::int64_t value, bool negative, mpz_class* sum, mpz_class* scratch) {
  if (value <= std::numeric_limits<long>::max()) {
    const auto small = static_cast<unsigned long>(value);
    if (negative) {
      mpz_sub_ui(sum->get_mpz_t(), sum->get_mpz_t(), small);
    } else {
      mpz_add_ui(sum->get_mpz_t(), sum->get_mpz_t(), small);
    }
    return;
  }
  wide::set(*scratch, value);
  if (negative) {
    *sum -= *scratch;
  } else {
    *sum += *scratch;
  }
}

// The side decides with which sign a term is counted, since unknowns are gathered on the left and
// constants on the right, and whether a modulus may follow, which holds for the right side alone.
enum class Side { kLeft, kRight };

bool is_sign(const Lexeme& t) {
  return t.kind == Token::kPlus || t.kind == Token::kMinus;
}
bool is_relation_sign(const Lexeme& t) {
  return t.kind == Token::kEquals || t.kind == Token::kCongruent;
}
using written_internal::is_inequality;
bool points_down(Token kind) {
  return kind == Token::kLess || kind == Token::kLessEqual;
}

// Reads texts into one system. Every method that reads returns false once
// it has recorded a failure, which ends the reading.
class Reader {
 public:
  Reader(WrittenSystem* system, bool inequalities) : system_(system), inequalities_(inequalities) {}

  bool read_text(std::string_view text);
  // Gives every relation one coefficient per unknown of the system.
  void pad();

  std::size_t failure_offset() const { return failure_offset_; }
  const std::string& failure_reason() const { return failure_reason_; }

 private:
  bool read_relation(std::size_t begin, std::size_t end);
  bool read_side(Side side);
  bool read_term(Side side, bool negative);
  bool refuse_after_term(Side side, bool named);
  bool refuse_at_term(Side side, const Lexeme& t, const Lexeme* sign);
  bool read_modulus(bool parenthesised, mpz_class* modulus);
  bool is_modulus_start(const Lexeme& t);

  void add(std::size_t slot, bool negative, const Lexeme* number);
  void sum_large_terms();
  std::size_t slot_of(std::string_view name);
  mpz_class& target(std::size_t slot);
  void read_integer(const Lexeme& number, mpz_class* value);

  bool fail(std::size_t offset, std::string reason) {
    failure_offset_ = offset;
    failure_reason_ = std::move(reason);
    return false;
  }
  std::string quote(const Lexeme& t) const { return "'" + std::string(lexer_.text_of(t)) + "'"; }
  bool is_reserved(const Lexeme& t) const { return lexer_.is_modulus_word(t); }
  // A relation's sign: '=' and '≡', and the comparisons where they are read.
  bool separates_sides(const Lexeme& t) const {
    return is_relation_sign(t) || (inequalities_ && is_inequality(t.kind));
  }
  void end_inequality(Token sign);

  WrittenSystem* system_;
  bool inequalities_;
  std::unordered_map<std::string_view, std::size_t> slots_;
  std::string_view text_;
  Lexer lexer_{{}, 0, 0};
  WrittenRelation relation_;
  // Terms of more than kSmallDigits digits, with their slots: summed at the
  // end of the relation as a balanced tree, so that adding many of them, or
  // many small ones to a huge one, costs no more than reading them.
  std::vector<std::pair<std::size_t, mpz_class>> large_;
  std::string digits_;
  mpz_class scratch_;
  std::size_t failure_offset_ = 0;
  std::string failure_reason_;
};

bool Reader::read_text(std::string_view text) {
  text_ = text;
  const std::size_t end = written_internal::content_end(text);
  bool any = false;
  std::size_t begin = 0;
  // With begin == end the loop still runs, on an empty part, which is skipped like the one in 'x =
  // 1;;y = 2'. The last part has stop == end, so begin becomes end + 1 and the loop stops.
  while (begin <= end) {
    std::size_t stop = text.substr(0, end).find(';', begin);
    if (stop == std::string_view::npos) stop = end;
    lexer_ = Lexer(text, begin, stop);
    if (lexer_.peek().kind != Token::kEnd) {
      if (!read_relation(begin, stop)) return false;
      any = true;
    }
    begin = stop + 1;
  }
  // Empty parts are no error by themselves, but a text made of nothing else is, and it is reported
  // at its start.
  return any || fail(0, "no equation or congruence");
}

bool Reader::read_relation(std::size_t begin, std::size_t end) {
  lexer_ = Lexer(text_, begin, end);
  for (;;) {
    const std::size_t start = lexer_.peek().begin;
    relation_ = WrittenRelation{};
    large_.clear();
    if (!read_side(Side::kLeft)) return false;
    Lexeme t = lexer_.next();
    if (t.kind == Token::kEnd) return fail(t.begin, "missing '='");
    const Token sign = t.kind;
    const bool congruent = sign == Token::kCongruent;
    // A chain's middle side is also the left side of the next relation.
    const Lexer right = lexer_;
    if (!read_side(Side::kRight)) return false;
    t = lexer_.peek();
    bool chained = false;
    if (is_inequality(sign)) {
      if (is_inequality(t.kind)) {
        if (points_down(t.kind) != points_down(sign))
          return fail(t.begin, "a chain of inequalities goes one way, as in '0 <= x <= 10'");
        chained = true;
      } else if (is_modulus_start(t)) {
        return fail(t.begin, "an inequality takes no modulus");
      } else if (separates_sides(t)) {
        return fail(t.begin, "a second " + quote(t));
      }
    } else if (is_modulus_start(t)) {
      if (!read_modulus(t.kind == Token::kOpen, &relation_.modulus)) return false;
    } else if (separates_sides(t)) {
      return fail(t.begin, "a second " + quote(t));
    } else if (congruent) {
      return fail(t.begin, "missing the modulus: end a congruence with '(mod m)'");
    }
    sum_large_terms();
    if (is_inequality(sign)) end_inequality(sign);

    const std::size_t unknowns = system_->variables.size();
    const std::size_t relations = system_->relations.size() + 1;
    if (unknowns > 0 && relations > kMaxWrittenCoefficients / unknowns) {
      return fail(start, "too large a system: " + std::to_string(relations) + " equations in " +
                             std::to_string(unknowns) + " unknowns, more than " +
                             std::to_string(kMaxWrittenCoefficients) + " coefficients");
    }
    system_->relations.push_back(std::move(relation_));
    if (!chained) return true;
    lexer_ = right;
  }
}

// The relation read as left - right = c, brought to left - right <= c
// over the integers: a strict one has c - 1, '>' and '>=' are negated.
void Reader::end_inequality(Token sign) {
  relation_.inequality = true;
  if (!points_down(sign)) {
    for (mpz_class& a : relation_.coefficients)
      a = -a;
    relation_.c = -relation_.c;
  }
  if (sign == Token::kLess || sign == Token::kGreater) relation_.c -= 1;
}

// Reads the terms of one side, up to the token that ends it, left unread.
bool Reader::read_side(Side side) {
  while (true) {
    bool negative = false;
    Lexeme sign{};
    bool signed_term = false;
    Lexeme t = lexer_.peek();
    // A run of signs is folded into one: in 'x - - 3' negative goes to true and back to false,
    // which gives +3. The last sign is kept for the message when no term follows.
    while (is_sign(t)) {
      negative = negative != (t.kind == Token::kMinus);
      sign = t;
      signed_term = true;
      lexer_.next();
      t = lexer_.peek();
    }
    const bool term = t.kind == Token::kNumber || (t.kind == Token::kName && !is_reserved(t));
    if (!term) return refuse_at_term(side, t, signed_term ? &sign : nullptr);
    if (!read_term(side, negative)) return false;
    if (!is_sign(lexer_.peek())) return true;
  }
}

// A term: an integer, an integer and an unknown (with or without '*'), or
// an unknown; then what may follow it.
bool Reader::read_term(Side side, bool negative) {
  Lexeme t = lexer_.next();
  const Lexeme* number = nullptr;
  // A copy, because t moves on to the next token while the number is still needed for add().
  Lexeme digits{};
  if (t.kind == Token::kNumber) {
    digits = t;
    number = &digits;
    t = lexer_.peek();
    if (t.kind == Token::kStar) {
      lexer_.next();
      t = lexer_.peek();
      if (t.kind == Token::kNumber)
        return fail(t.begin, "a product of two numbers: write its value");
      if (is_reserved(t)) return fail(t.begin, "'mod' is reserved for the modulus");
      if (t.kind != Token::kName) return fail(t.begin, "an unknown is missing after '*'");
    }
    // A number followed by 'mod' is a constant, as the 3 in 'x = 3 mod 5'. After a '*' this branch
    // is not reached, since an unreserved name was required there.
    if (t.kind != Token::kName || is_reserved(t)) {
      add(kConstant, negative != (side == Side::kLeft), number);
      return refuse_after_term(side, false);
    }
    // The name was only peeked at after a number; a term that starts with its unknown has consumed
    // it already.
    lexer_.next();
  }
  // Unknowns change sign on the right and constants on the left. '3x + 4 = 2x + 9' adds 3 and -2
  // to the coefficient of x, and -4 and 9 to c, which leaves x = 5.
  add(slot_of(lexer_.text_of(t)), negative != (side == Side::kRight), number);
  return refuse_after_term(side, true);
}

// Fails on what cannot follow a term (one that ends with an unknown when
// `named`); true for what may: a sign, the end of the side or of the
// relation.
bool Reader::refuse_after_term(Side side, bool named) {
  const Lexeme t = lexer_.peek();
  switch (t.kind) {
    case Token::kPlus:
    case Token::kMinus:
    case Token::kEnd:
    case Token::kEquals:
    case Token::kCongruent: return true;
    case Token::kLess:
    case Token::kLessEqual:
    case Token::kGreater:
    case Token::kGreaterEqual:
      if (inequalities_) return true;
      return refuse_at_term(side, t, nullptr);
    case Token::kNumber:
      return fail(t.begin, named ? "a number after an unknown: write the coefficient first, "
                                   "as in '2*x'"
                                 : "two numbers in a row: join terms with '+' or '-'");
    case Token::kName:
      if (!is_reserved(t)) return fail(t.begin, "a product of unknowns is not linear");
      if (side == Side::kRight) return true;
      return fail(t.begin, "the modulus goes at the end, after the right side");
    case Token::kStar: {
      lexer_.next();
      const Lexeme factor = lexer_.peek();
      if (factor.kind == Token::kName)
        return fail(factor.begin, "a product of unknowns is not linear");
      if (factor.kind == Token::kNumber)
        return fail(factor.begin,
                    "a number after an unknown: write the coefficient first, "
                    "as in '2*x'");
      return fail(factor.begin, "a factor is missing after '*'");
    }
    case Token::kOpen:
      if (is_modulus_start(t)) {
        if (side == Side::kRight) return true;
        return fail(t.begin, "the modulus goes at the end, after the right side");
      }
      return fail(t.begin, "a product with a parenthesis: write it expanded, as in '2*x + 2*y'");
    default: return refuse_at_term(side, t, nullptr);
  }
}

// Fails on token t where a term must start (after `sign` when there is
// one): always, since it cannot.
bool Reader::refuse_at_term(Side side, const Lexeme& t, const Lexeme* sign) {
  switch (t.kind) {
    case Token::kStar: return fail(t.begin, "'*' with no number before it");
    case Token::kPower: return fail(t.begin, "a power is not linear");
    case Token::kOpen:
      if (is_modulus_start(t) && sign == nullptr && side == Side::kRight) break;
      return fail(t.begin, "parentheses are allowed only around 'mod m'");
    case Token::kClose: return fail(t.begin, "')' without '('");
    case Token::kFraction: return fail(t.begin, "coefficients and constants must be integers");
    case Token::kOther:
      return fail(t.begin, "unexpected " + written_internal::describe_other(lexer_.text_of(t)));
    case Token::kLess:
    case Token::kLessEqual:
    case Token::kGreater:
    case Token::kGreaterEqual:
      // Where inequalities are not read, their signs are characters like
      // any other.
      if (!inequalities_)
        return fail(t.begin, "unexpected " + written_internal::describe_other(lexer_.text_of(t)));
      break;
    default: break;
  }
  if (sign != nullptr) return fail(t.begin, "a term is missing after " + quote(*sign));
  if (side == Side::kLeft) {
    if (is_reserved(t)) return fail(t.begin, "'mod' is reserved for the modulus");
    return fail(t.begin, "the left side is empty");
  }
  if (separates_sides(t)) return fail(t.begin, "a second " + quote(t));
  return fail(t.begin, "the right side is empty");
}

// "mod m" or "(mod m)", its start being the current token.
bool Reader::is_modulus_start(const Lexeme& t) {
  if (is_reserved(t)) return true;
  if (t.kind != Token::kOpen) return false;
  // Looks past the parenthesis on a copy, so that the reader's own position does not change. The
  // copy starts at the current token, hence t must be that token.
  Lexer after = lexer_;
  after.next();
  return is_reserved(after.next());
}

bool Reader::read_modulus(bool parenthesised, mpz_class* modulus) {
  if (parenthesised) lexer_.next();
  lexer_.next();  // "mod"
  Lexeme t = lexer_.peek();
  // One sign is read and dropped, since congruence modulo -5 is the same as modulo 5. A second
  // sign fails as not an integer.
  if (is_sign(t)) {
    lexer_.next();
    t = lexer_.peek();
  }
  if (t.kind != Token::kNumber) {
    if (t.kind == Token::kName) return fail(t.begin, "the modulus holds an unknown");
    if (t.kind == Token::kEnd || t.kind == Token::kClose)
      return fail(t.begin, "missing the modulus after 'mod'");
    return fail(t.begin, "the modulus must be an integer");
  }
  const Lexeme number = lexer_.next();
  t = lexer_.next();
  // In 'mod 5*x' this steps over the star, so that the unknown is reported rather than unexpected
  // text.
  if (t.kind == Token::kStar && lexer_.peek().kind == Token::kName) t = lexer_.next();
  if (t.kind == Token::kName && !is_reserved(t))
    return fail(t.begin, "the modulus holds an unknown");
  if (t.kind == Token::kFraction) return fail(t.begin, "the modulus must be an integer");
  if (parenthesised) {
    if (t.kind == Token::kEnd) return fail(t.begin, "missing ')' after the modulus");
    // Moves past ')', so that the test for the end below serves both forms and also refuses text
    // after the parenthesis.
    if (t.kind == Token::kClose) t = lexer_.next();
  } else if (t.kind == Token::kClose) {
    return fail(t.begin, "')' without '('");
  }
  if (t.kind != Token::kEnd) return fail(t.begin, "unexpected text after the modulus");
  // The value is converted only once the syntax has been accepted. The test for 0 is made on the
  // value, so '000' is refused too.
  read_integer(number, modulus);
  if (sgn(*modulus) == 0) return fail(number.begin, "the modulus is 0");
  return true;
}

void Reader::read_integer(const Lexeme& number, mpz_class* value) {
  arith::set_decimal(value->get_mpz_t(), lexer_.text_of(number), false, &digits_);
}

// Adds the term (the integer `number`, 1 when null, times the unknown of
// `slot`, or a constant) to the relation, negated when `negative`.
void Reader::add(std::size_t slot, bool negative, const Lexeme* number) {
  if (number == nullptr || number->end - number->begin <= kSmallDigits) {
    std::int64_t value = 1;
    if (number != nullptr) {
      value = 0;
      for (const char digit : lexer_.text_of(*number))
        value = value * 10 + (digit - '0');
    }
    add_small(value, negative, &target(slot), &scratch_);
    return;
  }
  if (slot != kConstant) target(slot);  // the coefficient exists from its first term
  mpz_class value;
  read_integer(*number, &value);
  if (negative) value = -value;
  large_.emplace_back(slot, std::move(value));
}

void Reader::sum_large_terms() {
  // Brings the terms of one slot together, the constants last because kConstant is the largest
  // value. Their order within a slot does not matter for a sum.
  std::sort(large_.begin(), large_.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  for (std::size_t i = 0; i < large_.size();) {
    std::size_t j = i;
    while (j < large_.size() && large_[j].first == large_[i].first)
      ++j;
    // Adds neighbours, then sums of neighbours, into the first term of the group. With five terms,
    // step 1 adds 1 to 0 and 3 to 2, step 2 adds 2 to 0, and step 4 adds 4 to 0, so that numbers
    // of similar size meet.
    for (std::size_t step = 1; step < j - i; step *= 2)
      for (std::size_t k = i; k + step < j; k += 2 * step)
        large_[k].second += large_[k + step].second;
    target(large_[i].first) += large_[i].second;
    i = j;
  }
  large_.clear();
}

std::size_t Reader::slot_of(std::string_view name) {
  // A new name gets the current number of variables as its slot, which is the index where it is
  // then appended. Slots thus follow the order of first appearance and agree with the positions in
  // variables.
  const auto [it, added] = slots_.try_emplace(name, system_->variables.size());
  if (added) system_->variables.emplace_back(name);
  return it->second;
}

// Grows the coefficients up to the slot, with zeros for unknowns not yet met in this relation. The
// reference is valid only until a later call grows them again, so it must be used at once.
mpz_class& Reader::target(std::size_t slot) {
  if (slot == kConstant) return relation_.c;
  if (slot >= relation_.coefficients.size()) relation_.coefficients.resize(slot + 1);
  return relation_.coefficients[slot];
}

// Runs after the last text, when the number of unknowns is final. In 'x = 1; x + y = 3' the first
// relation was stored with one coefficient and gets a zero for y here.
void Reader::pad() {
  for (WrittenRelation& r : system_->relations)
    r.coefficients.resize(system_->variables.size());
}

// The offset and the column refer to the one text that failed, and index tells which of the texts
// it was.
WrittenError error_in(std::string_view text, std::size_t index, const Reader& reader) {
  WrittenError e;
  e.index = index;
  e.offset = reader.failure_offset();
  e.column = written_internal::column_of(text, e.offset);
  e.reason = reader.failure_reason();
  e.message = "'" + std::string(text) + "' at column " + std::to_string(e.column) + ": " + e.reason;
  return e;
}

template <class Texts>
WrittenParse parse_all(const Texts& texts, bool inequalities) {
  WrittenParse result;
  Reader reader(&result.system, inequalities);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string_view text = texts[i];
    if (!reader.read_text(text)) {
      result.system = WrittenSystem{};
      result.error = error_in(text, i, reader);
      return result;
    }
  }
  reader.pad();
  result.ok = true;
  return result;
}

}  // namespace

WrittenParse parse_written(std::string_view text) {
  const std::vector<std::string_view> texts{text};
  return parse_all(texts, false);
}

WrittenParse parse_written_texts(const std::vector<std::string>& texts) {
  return parse_all(texts, false);
}

WrittenParse parse_written_inequalities(const std::vector<std::string>& texts) {
  return parse_all(texts, true);
}

bool has_inequality(std::string_view text) {
  return text.find('<') != std::string_view::npos || text.find('>') != std::string_view::npos ||
         text.find(written_internal::kLessEqualSign) != std::string_view::npos ||
         text.find(written_internal::kGreaterEqualSign) != std::string_view::npos;
}

// A quick search that parses nothing: 'x =' counts as written, though parse_written() refuses it
// for its empty right side.
bool is_written(std::string_view text) {
  return text.find('=') != std::string_view::npos ||
         text.find("\xE2\x89\xA1") != std::string_view::npos;
}

}  // namespace ldesolve::linear
