// The quick route for a batch line that is one congruence in one unknown:
// a narrow reader that gives up on anything unusual, and the solution by
// one extended gcd, in 64-bit words when the numbers fit.
#include "cli/written_congruence.h"

#include <cstdint>

namespace cli {
namespace {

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

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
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
  bool next_is_letter() const { return at_ < text_.size() && is_letter(text_[at_]); }
  bool next_is_digit() const { return at_ < text_.size() && is_digit(text_[at_]); }
  std::string_view digits() { return span_of(is_digit); }
  // A name of letters, digits and '_' after its first letter.
  std::string_view name() {
    return span_of([](char c) { return is_letter(c) || is_digit(c); });
  }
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

bool is_zero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// The digits' value when it fits 64 bits.
bool to_word(std::string_view digits, std::uint64_t* value) {
  std::uint64_t v = 0;
  for (const char d : digits) {
    const unsigned digit = static_cast<unsigned>(d - '0');
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

// The least non-negative residue of ±magnitude modulo m.
std::uint64_t residue_of(bool negative, std::uint64_t magnitude, std::uint64_t m) {
  const std::uint64_t r = magnitude % m;
  return negative && r != 0 ? m - r : r;
}

// g = gcd(a, m) and s with s*a ≡ g (mod m), by one extended Euclidean
// algorithm: s stays within m in magnitude, which 128 bits hold with room
// to spare, and one pass instead of a gcd and then an inverse halves the
// divisions, the cost of a line.
struct Bezout {
  std::uint64_t g;
  __int128 s;
};

Bezout bezout(std::uint64_t a, std::uint64_t m) {
  __int128 s = 1;
  __int128 s_next = 0;
  std::uint64_t r = a;
  std::uint64_t r_next = m;
  while (r_next != 0) {
    const std::uint64_t q = r / r_next;
    const std::uint64_t rest = r - q * r_next;
    const __int128 s_rest = s - static_cast<__int128>(q) * s_next;
    r = r_next;
    r_next = rest;
    s = s_next;
    s_next = s_rest;
  }
  return {r, s};
}

// g = gcd(a, m) divides c exactly when there is an answer; it is then
// c/g times s modulo m/g.
bool answer_in_words(const Written& w, std::uint64_t a, std::uint64_t c, std::uint64_t m,
                     Output& out) {
  const std::uint64_t ar = residue_of(w.a.negative, a, m);
  const std::uint64_t cr = residue_of(w.c.negative, c, m);
  const Bezout b = bezout(ar, m);
  if (cr % b.g != 0) {
    out.append("no solution\n");
    return false;
  }
  const std::uint64_t n = m / b.g;
  const __int128 s_mod_n = b.s % static_cast<__int128>(n);
  const std::uint64_t s = static_cast<std::uint64_t>(s_mod_n < 0 ? s_mod_n + n : s_mod_n);
  const unsigned __int128 product = static_cast<unsigned __int128>(cr / b.g) * s;
  const std::uint64_t x = static_cast<std::uint64_t>(product % n);
  out.append_integer(x);
  out.append(" | ");
  out.append_integer(n);
  out.put('\n');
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
  to_mpz(w.a, &k->digits, &k->a);
  to_mpz(w.c, &k->digits, &k->c);
  to_mpz(w.m, &k->digits, &k->m);
  mpz_abs(k->m.get_mpz_t(), k->m.get_mpz_t());
  mpz_gcdext(k->g.get_mpz_t(), k->inverse.get_mpz_t(), nullptr, k->a.get_mpz_t(), k->m.get_mpz_t());
  if (!mpz_divisible_p(k->c.get_mpz_t(), k->g.get_mpz_t())) {
    out.append("no solution\n");
    return false;
  }
  mpz_divexact(k->n.get_mpz_t(), k->m.get_mpz_t(), k->g.get_mpz_t());
  mpz_divexact(k->c.get_mpz_t(), k->c.get_mpz_t(), k->g.get_mpz_t());
  mpz_mul(k->c.get_mpz_t(), k->c.get_mpz_t(), k->inverse.get_mpz_t());
  mpz_fdiv_r(k->c.get_mpz_t(), k->c.get_mpz_t(), k->n.get_mpz_t());
  out.append_integer(k->c);
  out.append(" | ");
  out.append_integer(k->n);
  out.put('\n');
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
  if (to_word(w.a.text, &a) && to_word(w.c.text, &c) && to_word(w.m.text, &m)) {
    *solvable = answer_in_words(w, a, c, m, out);
  } else {
    *solvable = answer_in_mpz(w, out, work);
  }
  return true;
}

}  // namespace cli
