// The quick route for a batch line that is one congruence in one unknown:
// a narrow reader that gives up on anything unusual, and the solution by
// one extended gcd, in 64-bit words when the numbers fit, else in limbs up
// to kMaxLimbs, else by GMP.
#include "cli/written_congruence.h"

#include <cstdint>

#include "arith/digit_words.h"
#include "arith/word_bezout.h"
#include "linear/written_lexer.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

namespace {

using ldesolve::arith::limb_bezout;
using ldesolve::arith::LimbBezout;
using ldesolve::arith::mpz_view;
using ldesolve::arith::multiply_mod;
using ldesolve::arith::read_limbs;
using ldesolve::arith::word_bezout;
using ldesolve::arith::word_of_digits;
using ldesolve::arith::WordBezout;

using linear::written_internal::content_end;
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

// The tokens of a line up to its comment, through the written grammar's
// scanner, one at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text), end_(content_end(text)) { advance(); }

  const Lexeme& token() const { return token_; }
  bool is(Token kind) const { return token_.kind == kind; }
  std::string_view text() const { return text_.substr(token_.begin, token_.end - token_.begin); }
  void advance() { token_ = scan_token(text_, token_.end, end_); }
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

 private:
  std::string_view text_;
  std::size_t end_;
  Lexeme token_{};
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
  return r.is(Token::kEnd);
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

// The batch line of the class x + nZ: "x | n".
template <typename Integer>
void write_class(Output& out, const Integer& x, const Integer& n) {
  out.append_integer(x);
  out.append(" | ");
  out.append_integer(n);
  out.put('\n');
}

bool is_zero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// g = gcd(a, m) divides c exactly when there is an answer; it is then
// c/g times s modulo m/g, for s with s*a ≡ g (mod m), and its negative
// when a or c (not both) is negative.
bool answer_in_words(const Written& w, std::uint64_t a, std::uint64_t c, std::uint64_t m,
                     Output& out) {
  const WordBezout b = word_bezout(a, m);
  std::uint64_t n = m;
  std::uint64_t s = b.s;
  if (b.g != 1) {
    if (c % b.g != 0) {
      out.append("no solution\n");
      return false;
    }
    n = m / b.g;
    s %= n;
    c /= b.g;
  }
  std::uint64_t x = multiply_mod(c, s, n);
  if (w.a.negative != w.c.negative && x != 0) x = n - x;
  write_class(out, x, n);
  return true;
}

// Digits without their leading zeros, for a number that is not 0.
std::string_view significant(std::string_view digits) {
  return digits.substr(digits.find_first_not_of('0'));
}

// As in words, with the numbers in limbs: GMP multiplies and reduces, and
// when g = 1 the modulus of the answer is m, written as it was read.
bool answer_in_limbs(const Written& w, Output& out, QuickCongruence* k) {
  limb_bezout(k->a, k->m, &k->bezout);
  const LimbBezout& b = k->bezout;
  mpz_t s_view;
  mpz_t c_view;
  mpz_t m_view;
  const mpz_srcptr s = mpz_view(b.s, b.s_negative != w.a.negative, s_view);
  const mpz_srcptr c = mpz_view(k->c, w.c.negative, c_view);
  const mpz_srcptr m = mpz_view(k->m, false, m_view);
  mpz_ptr const x = k->x.get_mpz_t();
  mpz_ptr const product = k->product.get_mpz_t();
  if (b.g.size == 1 && b.g.limbs[0] == 1) {
    mpz_mul(product, c, s);
    mpz_fdiv_r(x, product, m);
    out.append_integer(k->x);
    out.append(" | ");
    out.append(significant(w.m.text));
    out.put('\n');
    return true;
  }
  mpz_t g_view;
  const mpz_srcptr g = mpz_view(b.g, false, g_view);
  if (mpz_divisible_p(c, g) == 0) {
    out.append("no solution\n");
    return false;
  }
  mpz_ptr const n = k->n.get_mpz_t();
  mpz_divexact(n, m, g);
  mpz_divexact(k->quotient.get_mpz_t(), c, g);
  mpz_mul(product, k->quotient.get_mpz_t(), s);
  mpz_fdiv_r(x, product, n);
  write_class(out, k->x, k->n);
  return true;
}

// The value of written digits into v; the scratch string gives GMP the
// terminated text it reads, without allocating once it has grown.
void to_mpz(const Digits& d, std::string* scratch, mpz_class* v) {
  scratch->assign(d.text);
  mpz_set_str(v->get_mpz_t(), scratch->c_str(), 10);
  if (d.negative) mpz_neg(v->get_mpz_t(), v->get_mpz_t());
}

// One extended gcd gives both g = gcd(a, m) and s with s*a ≡ g (mod m),
// so that s*(c/g) is an answer: no second gcd for the inverse.
bool answer_in_mpz(const Written& w, Output& out, QuickCongruence* k) {
  to_mpz(w.a, &k->digits, &k->big_a);
  to_mpz(w.c, &k->digits, &k->big_c);
  to_mpz(w.m, &k->digits, &k->big_m);
  mpz_ptr const a = k->big_a.get_mpz_t();
  mpz_ptr const c = k->big_c.get_mpz_t();
  mpz_ptr const m = k->big_m.get_mpz_t();
  mpz_ptr const g = k->g.get_mpz_t();
  mpz_ptr const n = k->n.get_mpz_t();
  mpz_abs(m, m);
  mpz_gcdext(g, k->inverse.get_mpz_t(), nullptr, a, m);
  if (!mpz_divisible_p(c, g)) {
    out.append("no solution\n");
    return false;
  }
  mpz_divexact(n, m, g);
  mpz_divexact(c, c, g);
  mpz_mul(c, c, k->inverse.get_mpz_t());
  mpz_fdiv_r(c, c, n);
  write_class(out, k->big_c, k->n);
  return true;
}

}  // namespace

bool answer_quick_congruence(std::string_view line, Output& out, QuickCongruence* work,
                             bool* solvable) {
  Written w;
  if (!read_congruence(line, &w) || is_zero(w.a.text) || is_zero(w.m.text)) return false;
  std::uint64_t a = 0;
  std::uint64_t c = 0;
  std::uint64_t m = 0;
  if (word_of_digits(w.a.text, &a) && word_of_digits(w.c.text, &c) &&
      word_of_digits(w.m.text, &m)) {
    *solvable = answer_in_words(w, a, c, m, out);
  } else if (read_limbs(w.a.text, &work->a) && read_limbs(w.c.text, &work->c) &&
             read_limbs(w.m.text, &work->m)) {
    *solvable = answer_in_limbs(w, out, work);
  } else {
    *solvable = answer_in_mpz(w, out, work);
  }
  return true;
}

}  // namespace ldesolve::cli
