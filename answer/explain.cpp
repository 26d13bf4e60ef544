// Writing out the extended Euclidean algorithm as it is done by hand, each
// line as soon as it is known. Between the way down and the way back up
// only the quotients are kept: the remainders are rebuilt from them.
#include "answer/explain.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wide/gmp.h"

namespace ldesolve::answer {
namespace {

// U+2261, as written congruences spell it.
constexpr std::string_view kCongruent = "\xE2\x89\xA1";

// The quotients of the remainder sequence, last in first out. Most are
// small, so each is packed into a byte or two (a header in base 128, read
// from its end), and the stack takes a few bytes per decimal digit of the
// operands. A quotient of more than kSmallBits bits is stored as its
// magnitude's bytes, then a header giving their number.
class QuotientStack {
 public:
  void push(const mpz_class& q) {
    std::uint64_t header = q < 0 ? 2 : 0;
    if (mpz_sizeinbase(q.get_mpz_t(), 2) <= kSmallBits) {
      header |= wide::magnitude<std::uint64_t>(q) << 2;
    } else {
      const std::size_t size = (mpz_sizeinbase(q.get_mpz_t(), 2) + 7) / 8;
      const std::size_t at = bytes_.size();
      bytes_.resize(at + size);
      mpz_export(&bytes_[at], nullptr, -1, 1, 0, 0, q.get_mpz_t());
      header |= (std::uint64_t{size} << 2) | 1;
    }
    // Base-128 digits, the most significant first: read from the end, the
    // last byte is the lowest digit, and a clear top bit marks the highest.
    int shift = 0;
    while (shift + 7 < 64 && header >> (shift + 7) != 0)
      shift += 7;
    bytes_.push_back(static_cast<unsigned char>((header >> shift) & 0x7F));
    for (shift -= 7; shift >= 0; shift -= 7)
      bytes_.push_back(static_cast<unsigned char>(((header >> shift) & 0x7F) | 0x80));
  }

  // The quotient pushed last, taken off the stack.
  void pop(mpz_class* q) {
    std::uint64_t header = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char byte = bytes_.back();
      bytes_.pop_back();
      header |= std::uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) break;
    }
    if ((header & 1) == 0) {
      wide::set(*q, header >> 2);
    } else {
      const auto size = static_cast<std::size_t>(header >> 2);
      mpz_import(q->get_mpz_t(), size, -1, 1, 0, 0, &bytes_[bytes_.size() - size]);
      bytes_.resize(bytes_.size() - size);
    }
    if ((header & 2) != 0) *q = -*q;
  }

 private:
  static constexpr std::size_t kSmallBits = 61;
  std::vector<unsigned char> bytes_;
};

// A number as a factor or a summand: a negative one in parentheses.
struct Term {
  const mpz_class& value;
};

// "u*p + v*q", a negative v written as a subtraction.
struct Combination {
  const mpz_class& u;
  const mpz_class& p;
  const mpz_class& v;
  const mpz_class& q;
};

// Lines of pieces: text, integers, terms and combinations. Once the sink
// has failed, no line is written.
class Lines {
 public:
  explicit Lines(StepSink& sink) : sink_(sink) {}

  template <typename... Pieces>
  void line(const Pieces&... pieces) {
    if (sink_.failed()) return;
    sink_.begin_line();
    (put(pieces), ...);
    sink_.end_line();
  }
  bool failed() const { return sink_.failed(); }

 private:
  void put(const char* text) { sink_.text(text); }
  void put(const mpz_class& value) { sink_.integer(value); }
  void put(Term term) {
    if (term.value < 0) {
      sink_.text("(");
      sink_.integer(term.value);
      sink_.text(")");
    } else {
      sink_.integer(term.value);
    }
  }
  void put(const Combination& c) {
    put(Term{c.u});
    sink_.text("*");
    put(Term{c.p});
    sink_.text(c.v < 0 ? " - " : " + ");
    magnitude_ = abs(c.v);
    sink_.integer(magnitude_);
    sink_.text("*");
    put(Term{c.q});
  }

  StepSink& sink_;
  mpz_class magnitude_;
};

// The remainder sequence of (a, b) under truncating division, one line per
// division: r[i-1] = q[i]*r[i] + r[i+1] from r[0] = a, r[1] = b down to
// r[n+1] = 0. Gives the last non-zero remainder r[n] (a when b = 0); false
// when the sink failed on the way.
bool remainder_sequence(const linear::TwoUnknowns& s, Lines& lines, QuotientStack* quotients,
                        std::size_t* n, mpz_class* last) {
  mpz_class r0 = s.a;
  mpz_class r1 = s.b;
  mpz_class q;
  mpz_class r2;
  *n = 0;
  while (r1 != 0) {
    mpz_tdiv_qr(q.get_mpz_t(), r2.get_mpz_t(), r0.get_mpz_t(), r1.get_mpz_t());
    lines.line(Term{r0}, " = ", Term{q}, "*", Term{r1}, " + ", Term{r2});
    if (lines.failed()) return false;
    quotients->push(q);
    ++*n;
    r0.swap(r1);
    r1.swap(r2);
  }
  last->swap(r0);
  return true;
}

// The back-substitution of n >= 2 divisions, from the last one up, as
// r[n] = u*r[j] + v*r[j+1] for j = n-2 down to 0, each r[j] rebuilt as
// q[j+1]*r[j+1] + r[j+2]. Substituting r[j+1] = r[j-1] - q[j]*r[j] moves the
// pair one step up, to r[n] = v*r[j-1] + (u - v*q[j])*r[j]. Ends with
// r[n] = u*a + v*b; stops early when the sink has failed.
void back_substitute(const mpz_class& last, std::size_t n, Lines& lines, QuotientStack* quotients,
                     mpz_class* u, mpz_class* v) {
  lines.line("Back-substitution, from the last division with a remainder up:");
  mpz_class q;
  quotients->pop(&q);
  mpz_class next = q * last;  // r[n-1]
  quotients->pop(&q);
  mpz_class here = q * next + last;  // r[n-2]
  *u = 1;
  *v = -q;
  lines.line(last, " = ", Combination{*u, here, *v, next});
  mpz_class above;
  mpz_class new_v;
  const mpz_class one = 1;
  for (std::size_t j = n - 2; j > 0 && !lines.failed(); --j) {
    quotients->pop(&q);
    above = q * here + next;  // r[j-1]
    const mpz_class minus_q = -q;
    new_v = *u - *v * q;
    lines.line(last, " = ", Term{*u}, "*", Term{here}, " + ", Term{*v}, "*(",
               Combination{one, above, minus_q, here}, ") = ", Combination{*v, above, new_v, here});
    u->swap(*v);
    v->swap(new_v);
    next.swap(here);
    here.swap(above);
  }
}

// s and t with a*s + b*t = g, the last non-zero remainder or, for the
// dialogue's sign, its negative.
void bezout(const linear::TwoUnknowns& s, const mpz_class& last, const mpz_class& g, std::size_t n,
            Lines& lines, QuotientStack* quotients, mpz_class* u, mpz_class* v) {
  const bool negated = g != last;
  if (n == 0) {
    lines.line(negated ? "g = -a = (-1)*a + 0*b." : "g = a = 1*a + 0*b.");
    *u = negated ? -1 : 1;
    *v = 0;
    return;
  }
  if (n == 1) {
    lines.line(s.b, " divides ", s.a,
               negated ? ", so g = -b = 0*a + (-1)*b." : ", so g = b = 0*a + 1*b.");
    *u = 0;
    *v = negated ? -1 : 1;
    return;
  }
  back_substitute(last, n, lines, quotients, u, v);
  if (negated) {
    *u = -*u;
    *v = -*v;
    lines.line(g, " = ", Combination{*u, s.a, *v, s.b});
  }
}

// From a*s + b*t = g on: c/g, x0 and y0, the general solution and the check.
void scale(const linear::TwoUnknowns& s, const mpz_class& g, const mpz_class& u, const mpz_class& v,
           Lines& lines) {
  mpz_class c_over_g;
  mpz_class rest;
  mpz_tdiv_qr(c_over_g.get_mpz_t(), rest.get_mpz_t(), s.c.get_mpz_t(), g.get_mpz_t());
  if (rest != 0) {
    lines.line("c = ", s.c, " is not a multiple of g = ", g, ": there is no solution.");
    return;
  }
  const mpz_class x0 = u * c_over_g;
  const mpz_class y0 = v * c_over_g;
  lines.line("c/g = ", s.c, "/", Term{g}, " = ", c_over_g, ", so x0 = s*(c/g) = ", x0,
             " and y0 = t*(c/g) = ", y0, ".");
  mpz_class b_over_g;
  mpz_class a_over_g;
  mpz_divexact(b_over_g.get_mpz_t(), s.b.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(a_over_g.get_mpz_t(), s.a.get_mpz_t(), g.get_mpz_t());
  lines.line("x = ", x0, " + k*(", b_over_g, "), y = ", y0, " - k*(", a_over_g, ")  (k integer)");
  const mpz_class ax = s.a * x0;
  const mpz_class by = s.b * y0;
  const mpz_class sum = ax + by;
  lines.line("Check: ", Term{s.a}, "*", Term{x0}, " + ", Term{s.b}, "*", Term{y0}, " = ", ax, " + ",
             Term{by}, " = ", sum);
}

}  // namespace

void explain(const linear::TwoUnknowns& s, StepSink& sink) {
  Lines lines(sink);
  if (s.a == 0 && s.b == 0) {
    lines.line("Both coefficients are 0, so a*x + b*y is 0 for every x and y.");
    if (s.c == 0) {
      lines.line("c = 0: every pair (x, y) is a solution.");
    } else {
      lines.line("c = ", s.c, " is not 0: there is no solution.");
    }
    return;
  }
  lines.line("Euclid's algorithm on ", s.a, " and ", s.b, ", dividing with truncation:");
  QuotientStack quotients;
  std::size_t n = 0;
  mpz_class last;
  if (!remainder_sequence(s, lines, &quotients, &n, &last)) return;
  if (n == 0) lines.line("b = 0, so there is no division to do.");
  // The dialogue's g is the last remainder of the sequence of (larger,
  // smaller), which for b = -a > 0 is a where this sequence leaves b.
  const mpz_class& g = s.g;
  if (g == last) {
    lines.line("The last non-zero remainder is the gcd: g = ", g, ".");
  } else {
    lines.line("The last non-zero remainder is ", last,
               "; with b = -a > 0 the gcd is taken as a: g = ", g, ".");
  }
  mpz_class u;
  mpz_class v;
  bezout(s, last, g, n, lines, &quotients, &u, &v);
  lines.line("So a*s + b*t = g with s = ", u, ", t = ", v, ": ", Term{s.a}, "*", Term{u}, " + ",
             Term{s.b}, "*", Term{v}, " = ", Term{g});
  scale(s, g, u, v, lines);
}

void explain_names(StepSink& sink, const PairNames& names) {
  if (names.x == "x" && names.y == "y") return;
  sink.begin_line();
  sink.text("Below, x stands for ");
  sink.text(names.x);
  sink.text(" and y for ");
  sink.text(names.y);
  sink.text(".");
  sink.end_line();
}

void explain_congruence(const linear::WrittenSystem& system, const linear::WrittenAnswer& answer,
                        linear::TwoUnknowns* pair, StepSink& sink) {
  const linear::WrittenRelation& r = system.relations[0];
  const std::string& name = system.variables[0];
  linear::solve_two(r.coefficients[0], r.modulus, r.c, pair);
  linear::WrittenRelation equation;
  equation.coefficients = {r.coefficients[0], r.modulus};
  equation.c = r.c;
  sink.begin_line();
  sink.text(linear::render_relation(r, system.variables));
  sink.text(" holds exactly when ");
  sink.text(linear::render_relation(equation, {"x", "y"}));
  sink.text(" for some integer y");
  if (name != "x") {
    sink.text(", x standing for ");
    sink.text(name);
  }
  sink.text(".");
  sink.end_line();
  explain(*pair, sink);
  if (!answer.solvable || sink.failed()) return;
  sink.begin_line();
  sink.text("So ");
  sink.text(name);
  sink.text(" ");
  sink.text(kCongruent);
  sink.text(" ");
  sink.integer(answer.particular[0]);
  sink.text(" (mod ");
  sink.integer(answer.moduli[0]);
  sink.text(").");
  sink.end_line();
}

}  // namespace ldesolve::answer
