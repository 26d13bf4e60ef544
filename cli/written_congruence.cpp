// The quick route for a batch line that is one congruence in one unknown:
// a narrow reader that gives up on anything unusual, and the solution by
// one extended gcd, in 64-bit words when the numbers fit, else in limbs up
// to kMaxLimbs, else by GMP.
#include "cli/written_congruence.h"

#include <cstdint>

#include "arith/digit_words.h"
#include "arith/word_bezout.h"
#include "linear/written_chars.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

namespace {

using ldesolve::arith::leading_digits;
using ldesolve::arith::limb_bezout;
using ldesolve::arith::LimbBezout;
using ldesolve::arith::mpz_view;
using ldesolve::arith::multiply_mod;
using ldesolve::arith::read_limbs;
using ldesolve::arith::word_bezout;
using ldesolve::arith::word_of_digits;
using ldesolve::arith::WordBezout;

constexpr std::string_view kCongruent = "\xE2\x89\xA1";

// An integer as written: its sign and its digits, not yet converted.
struct Digits {
  bool negative = false;
  std::string_view text;
};

// The numbers of a*x ≡ c (mod m).
struct Written {
  Digits a, c, m;
};

using linear::written_chars::is_digit;
using linear::written_chars::is_name_part;
using linear::written_chars::is_name_start;
// A subset of the written reader's blanks is enough: any other character
// sends the line to the general route.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void skip_blanks() {
    while (at_ < text_.size() && is_blank(text_[at_]))
      ++at_;
  }
  bool done() const { return at_ == text_.size(); }
  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool next_is_letter() const { return at_ < text_.size() && is_name_start(text_[at_]); }
  bool next_is_digit() const { return at_ < text_.size() && is_digit(text_[at_]); }
  std::string_view digits() {
    const std::size_t n = leading_digits(text_.substr(at_));
    at_ += n;
    return text_.substr(at_ - n, n);
  }
  // A name of letters, digits and '_' after its first letter.
  std::string_view name() { return span_of(is_name_part); }
  // An optional '-', blanks, then digits.
  bool number(Digits* d) {
    d->negative = take("-");
    skip_blanks();
    d->text = digits();
    return !d->text.empty();
  }

 private:
  template <typename Accept>
  std::string_view span_of(Accept accept) {
    const std::size_t begin = at_;
    while (at_ < text_.size() && accept(text_[at_]))
      ++at_;
    return text_.substr(begin, at_ - begin);
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The left side: "[-]a[*]x", "[-]x", "[-]a x".
bool read_term(Reader& r, Digits* a) {
  r.skip_blanks();
  a->negative = r.take("-");
  r.skip_blanks();
  a->text = r.digits();
  if (a->text.empty()) a->text = "1";
  r.skip_blanks();
  if (r.take("*")) r.skip_blanks();
  if (!r.next_is_letter()) return false;
  // "mod" is no unknown; the general route says so.
  return r.name() != "mod";
}

// "(mod m)" or "mod m". "mod" must be followed by a blank or a sign, so
// that "mod7" (a name) is left to the general reader.
bool read_modulus(Reader& r, Digits* m) {
  const bool parenthesis = r.take("(");
  if (parenthesis) r.skip_blanks();
  if (!r.take("mod")) return false;
  if (r.next_is_letter() || r.next_is_digit()) return false;
  r.skip_blanks();
  if (!r.number(m)) return false;
  r.skip_blanks();
  if (parenthesis && !r.take(")")) return false;
  r.skip_blanks();
  return r.done();
}

bool read_congruence(std::string_view line, Written* w) {
  Reader r(line);
  if (!read_term(r, &w->a)) return false;
  r.skip_blanks();
  if (!r.take(kCongruent) && !r.take("=")) return false;
  r.skip_blanks();
  if (!r.number(&w->c)) return false;
  r.skip_blanks();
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
