// Tests of the Euclid steps of --explain (answer/explain.h): every line of the
// explanation of many equations, read back and checked with independent
// arithmetic against the g that the explanation states, its general
// solution against the dialogue's, and the sinks.
#include "answer/explain.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "linear/two_unknowns.h"
#include "solver/solver.h"

namespace {

using Lines = std::vector<std::string>;

// Collects the explanation's lines; fails (as a closed pipe does) once it
// holds `capacity` lines.
class Collect final : public ldesolve::answer::StepSink {
 public:
  explicit Collect(std::size_t capacity = SIZE_MAX) : capacity_(capacity) {}
  void begin_line() override {
    EXPECT_FALSE(failed()) << "a line begun after the sink failed";
    EXPECT_FALSE(open_);
    open_ = true;
    lines.emplace_back();
  }
  void text(std::string_view piece) override {
    EXPECT_TRUE(open_);
    for (const char c : piece)
      EXPECT_TRUE(c >= ' ' && c <= '~' && c != '"' && c != '\\') << "byte " << int{c};
    lines.back() += piece;
  }
  void integer(const mpz_class& value) override {
    EXPECT_TRUE(open_);
    lines.back() += value.get_str();
  }
  void end_line() override {
    EXPECT_TRUE(open_);
    open_ = false;
  }
  bool failed() const override { return lines.size() >= capacity_ && !open_; }

  Lines lines;

 private:
  std::size_t capacity_;
  bool open_ = false;
};

// An integer expression of the explanation: integers, parentheses, unary
// minus, * and binary + and -, evaluated exactly.
class Expression {
 public:
  explicit Expression(std::string_view text) : text_(text) {}

  // The value, or false when the text is not exactly one expression.
  bool evaluate(mpz_class* value) {
    if (!sum(value)) return false;
    skip_blanks();
    return at_ == text_.size();
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && text_[at_] == ' ')
      ++at_;
  }
  bool next_is(char c) {
    skip_blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool sum(mpz_class* value) {
    if (!product(value)) return false;
    for (;;) {
      mpz_class term;
      if (next_is('+')) {
        if (!product(&term)) return false;
        *value += term;
      } else if (next_is('-')) {
        if (!product(&term)) return false;
        *value -= term;
      } else {
        return true;
      }
    }
  }
  bool product(mpz_class* value) {
    if (!factor(value)) return false;
    while (next_is('*')) {
      mpz_class f;
      if (!factor(&f)) return false;
      *value *= f;
    }
    return true;
  }
  bool factor(mpz_class* value) {
    if (next_is('-')) {
      if (!factor(value)) return false;
      *value = -*value;
      return true;
    }
    if (next_is('(')) return sum(value) && next_is(')');
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
      ++at_;
    if (at_ == start) return false;
    return value->set_str(std::string(text_.substr(start, at_ - start)), 10) == 0;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The text between `before` and `after` in `line`, which must start with
// `before`.
std::string_view between(std::string_view line, std::string_view before, std::string_view after) {
  EXPECT_EQ(line.substr(0, before.size()), before) << line;
  line.remove_prefix(std::min(before.size(), line.size()));
  return line.substr(0, line.find(after));
}

bool starts_with(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// The dialogue's signed gcd, written here from its rule: the last non-zero
// remainder of the truncating sequence of (larger, smaller).
mpz_class dialogue_gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class large = a < b ? b : a;
  mpz_class small = a < b ? a : b;
  while (small != 0) {
    mpz_class r;
    mpz_tdiv_r(r.get_mpz_t(), large.get_mpz_t(), small.get_mpz_t());
    large = small;
    small = r;
  }
  return large;
}

// Reads the explanation of a*x + b*y = c back line by line and checks each
// against what it follows from. Returns the first fault, or "".
class Reader {
 public:
  Reader(const ldesolve::linear::TwoUnknowns& s, const Lines& lines) : s_(s), lines_(lines) {}

  std::string check() {
    if (s_.a == 0 && s_.b == 0) return both_zero();
    if (take() != "Euclid's algorithm on " + s_.a.get_str() + " and " + s_.b.get_str() +
                      ", dividing with truncation:")
      return fault("the heading");
    std::string problem = divisions();
    if (problem.empty()) problem = stated_gcd();
    if (problem.empty()) problem = bezout();
    if (problem.empty()) problem = solution();
    if (problem.empty() && next_ < lines_.size()) problem = fault("a line after the end");
    if (problem.empty() && !malformed_.empty()) problem = "not an expression: " + malformed_;
    return problem;
  }

 private:
  // The value of an expression; 0, remembered as a fault, when the text is
  // not one.
  mpz_class value_of(std::string_view text) {
    mpz_class v;
    if (!Expression(text).evaluate(&v) && malformed_.empty()) malformed_ = text;
    return v;
  }

  // The sides of "E1 = E2 = ...", each evaluated.
  std::vector<mpz_class> sides(std::string_view line) {
    std::vector<mpz_class> values;
    for (;;) {
      const std::size_t equals = line.find(" = ");
      values.push_back(value_of(line.substr(0, equals)));
      if (equals == std::string_view::npos) return values;
      line.remove_prefix(equals + 3);
    }
  }

  std::string_view take() { return next_ < lines_.size() ? lines_[next_++] : std::string_view(); }
  std::string fault(const std::string& what) const {
    return what + " (line " + std::to_string(next_) + ": " +
           (next_ > 0 && next_ <= lines_.size() ? lines_[next_ - 1] : "none") + ")";
  }

  std::string both_zero() {
    if (take() != "Both coefficients are 0, so a*x + b*y is 0 for every x and y.")
      return fault("the heading");
    const std::string last = s_.c == 0
                                 ? "c = 0: every pair (x, y) is a solution."
                                 : "c = " + s_.c.get_str() + " is not 0: there is no solution.";
    if (take() != last) return fault("the outcome");
    return next_ == lines_.size() ? "" : fault("a line after the end");
  }

  // r0 = q*r1 + r2 by truncating division, from (a, b) until r2 = 0.
  std::string divisions() {
    if (s_.b == 0) {
      last_ = s_.a;
      return take() == "b = 0, so there is no division to do." ? "" : fault("b = 0");
    }
    mpz_class r0 = s_.a;
    mpz_class r1 = s_.b;
    while (r1 != 0) {
      const std::vector<mpz_class> v = sides(take());
      if (v.size() != 2 || v[0] != r0 || v[1] != r0) return fault("a division");
      const std::string_view line = lines_[next_ - 1];
      const std::size_t plus = line.rfind(" + ");
      const mpz_class r2 = value_of(line.substr(plus + 3));
      mpz_class q;
      mpz_class r;
      mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), r0.get_mpz_t(), r1.get_mpz_t());
      const std::string expected_divisor = r1 < 0 ? "(" + r1.get_str() + ")" : r1.get_str();
      const std::string_view product = line.substr(0, plus);
      if (r2 != r || value_of(product.substr(product.find(" = ") + 3)) != q * r1 ||
          product.substr(product.size() - expected_divisor.size()) != expected_divisor)
        return fault("not the truncating division");
      ++divisions_;
      r0 = r1;
      r1 = r2;
    }
    last_ = r0;
    return "";
  }

  // g: the last remainder, or for b = -a > 0 its negative a; the
  // dialogue's in either case.
  std::string stated_gcd() {
    const std::string_view line = take();
    if (starts_with(line, "The last non-zero remainder is the gcd: g = ")) {
      g_ = value_of(between(line, "The last non-zero remainder is the gcd: g = ", "."));
      if (g_ != last_) return fault("g is not the last remainder");
    } else {
      const mpz_class r = value_of(between(line, "The last non-zero remainder is ", ";"));
      g_ = value_of(line.substr(line.rfind("g = ") + 4, line.size() - line.rfind("g = ") - 5));
      if (line != "The last non-zero remainder is " + r.get_str() +
                      "; with b = -a > 0 the gcd is taken as a: g = " + g_.get_str() + ".")
        return fault("the sign of g");
      if (r != last_ || !(s_.b > 0 && s_.a == -s_.b) || g_ != s_.a) return fault("g taken as a");
    }
    if (g_ != dialogue_gcd(s_.a, s_.b)) return fault("not the dialogue's g");
    if (g_ != s_.g) return fault("not the solver's g");
    return "";
  }

  // Every line up to "So a*s + b*t = g" is an identity whose sides are g or
  // the last remainder; that line states s and t with a*s + b*t = g.
  std::string bezout() {
    for (;;) {
      const std::string_view line = take();
      if (line.empty()) return fault("no s and t");
      if (starts_with(line, "So a*s + b*t = g with s = ")) {
        s_value_ = value_of(between(line, "So a*s + b*t = g with s = ", ","));
        t_value_ = value_of(between(line.substr(line.find(", t = ")), ", t = ", ":"));
        const std::vector<mpz_class> v = sides(line.substr(line.find(": ") + 2));
        if (s_.a * s_value_ + s_.b * t_value_ != g_ || v.size() != 2 || v[0] != g_ || v[1] != g_)
          return fault("a*s + b*t is not g");
        const std::string expected_terms = factor(s_.a) + "*" + factor(s_value_) + " + " +
                                           factor(s_.b) + "*" + factor(t_value_) + " = " +
                                           factor(g_);
        if (line.substr(line.find(": ") + 2) != expected_terms) return fault("the terms of s, t");
        return "";
      }
      if (line == "Back-substitution, from the last division with a remainder up:") continue;
      std::string_view identity = line;
      const std::size_t so = identity.find(", so ");
      if (so != std::string_view::npos) {
        // "B divides A, so g = b = ..." or "g = -b = ...".
        if (divisions_ != 1 || line.substr(0, so) != s_.b.get_str() + " divides " + s_.a.get_str())
          return fault("divides");
        identity = identity.substr(so + 5);
      }
      if (identity.back() == '.') identity.remove_suffix(1);
      const std::size_t equals = identity.find(" = ");
      const std::string_view left = identity.substr(0, equals);
      const std::string_view rest = identity.substr(equals + 3);
      const mpz_class left_value = left == "g" ? g_ : value_of(left);
      std::string named(rest);
      // "g = b = 0*a + 1*b": the names stand for their values.
      for (std::size_t at; (at = named.find_first_of("ab")) != std::string::npos;)
        named.replace(at, 1, factor(named[at] == 'a' ? s_.a : s_.b));
      std::string_view unnamed = named;
      if (left == "g") {
        const std::size_t second = unnamed.find(" = ");
        if (second != std::string_view::npos) {
          const mpz_class named_value = value_of(unnamed.substr(0, second));
          if (named_value != g_) return fault("g named wrongly");
          unnamed.remove_prefix(second + 3);
        }
      }
      if (left_value != g_ && left_value != last_) return fault("neither g nor the remainder");
      for (const mpz_class& v : sides(unnamed))
        if (v != left_value) return fault("a side that differs");
    }
  }

  // c/g, x0 = s*(c/g), y0 = t*(c/g), the general solution and the check; or
  // that c is not a multiple of g.
  std::string solution() {
    const std::string_view line = take();
    mpz_class c_over_g;
    mpz_class rest;
    mpz_tdiv_qr(c_over_g.get_mpz_t(), rest.get_mpz_t(), s_.c.get_mpz_t(), g_.get_mpz_t());
    if (rest != 0) {
      if (s_.solvable) return fault("unsolvable, but the solver solved it");
      return line == "c = " + s_.c.get_str() + " is not a multiple of g = " + g_.get_str() +
                         ": there is no solution."
                 ? ""
                 : fault("not a multiple");
    }
    if (!s_.solvable) return fault("solvable, but the solver found no solution");
    const mpz_class x0 = s_value_ * c_over_g;
    const mpz_class y0 = t_value_ * c_over_g;
    if (line != "c/g = " + s_.c.get_str() + "/" + factor(g_) + " = " + c_over_g.get_str() +
                    ", so x0 = s*(c/g) = " + x0.get_str() + " and y0 = t*(c/g) = " + y0.get_str() +
                    ".")
      return fault("c/g, x0 and y0");
    const mpz_class b_over_g = s_.b / g_;
    const mpz_class a_over_g = s_.a / g_;
    if (b_over_g * g_ != s_.b || a_over_g * g_ != s_.a) return fault("g does not divide a and b");
    const std::string general = "x = " + x0.get_str() + " + k*(" + b_over_g.get_str() +
                                "), y = " + y0.get_str() + " - k*(" + a_over_g.get_str() +
                                ")  (k integer)";
    if (take() != general) return fault("the general solution");
    // The dialogue's line, from the command line's own two-unknown answer.
    if (s_.x0 != x0 || s_.y0 != y0 || s_.b_over_g != b_over_g || s_.a_over_g != a_over_g)
      return fault("not the dialogue's general solution");
    const std::string_view check = take();
    if (!starts_with(check, "Check: " + factor(s_.a) + "*" + factor(x0) + " + " + factor(s_.b) +
                                "*" + factor(y0) + " = "))
      return fault("the check's terms");
    for (const mpz_class& v : sides(check.substr(7)))
      if (v != s_.c) return fault("the check");
    return "";
  }

  static std::string factor(const mpz_class& v) {
    return v < 0 ? "(" + v.get_str() + ")" : v.get_str();
  }

  const ldesolve::linear::TwoUnknowns& s_;
  const Lines& lines_;
  std::size_t next_ = 0;
  std::size_t divisions_ = 0;
  mpz_class last_;
  mpz_class g_;
  mpz_class s_value_;
  mpz_class t_value_;
  std::string malformed_;
};

Lines explained(const ldesolve::linear::TwoUnknowns& s) {
  Collect collect;
  ldesolve::answer::explain(s, collect);
  return collect.lines;
}

std::string check_explanation(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(a, b, c);
  const Lines lines = explained(s);
  std::string problem = Reader(s, lines).check();
  if (!problem.empty()) {
    problem = a.get_str() + " " + b.get_str() + " " + c.get_str() + ": " + problem;
    for (const std::string& line : lines)
      problem += "\n  " + line;
  }
  return problem;
}

mpz_class power(long base, unsigned long exponent) {
  mpz_class v;
  mpz_ui_pow_ui(v.get_mpz_t(), static_cast<unsigned long>(base), exponent);
  return v;
}

TEST(Explain, Cases) {
  const mpz_class q61 = power(2, 61);
  const mpz_class big = power(10, 40) + 7;
  struct Case {
    int line;
    mpz_class a;
    mpz_class b;
    mpz_class c;
  };
  const Case cases[] = {
      {__LINE__, 172, 20, 1000},
      {__LINE__, -6, 6, 12},  // b = -a > 0: g is a
      {__LINE__, -5, 5, 3},
      {__LINE__, 6, -6, 12},  // b = -a < 0: g is b, the last remainder
      {__LINE__, -6, 4, 10},
      {__LINE__, 4, 6, 5},
      {__LINE__, 0, -3, 6},
      {__LINE__, -3, 0, 6},
      {__LINE__, 5, 0, 7},
      {__LINE__, 0, 0, 0},
      {__LINE__, 0, 0, 4},
      {__LINE__, 1, 1, 1},
      {__LINE__, -1, 1, 1},
      {__LINE__, INT32_MIN, -1, INT32_MIN},
      {__LINE__, INT32_MIN, INT32_MAX, 1},
      {__LINE__, 1134903170, 1836311903, 7},
      // Quotients either side of 32 and 64 bits, of the packed form's
      // limit, and larger.
      {__LINE__, power(2, 31) * 7 + 3, 7, 1},
      {__LINE__, (power(2, 32) - 1) * 5 + 2, 5, 3},
      {__LINE__, power(2, 32) * 5 + 2, 5, 3},
      {__LINE__, -((power(2, 32) + 1) * 9 + 4), 9, 2},
      {__LINE__, power(2, 63) * 3 + 1, 3, 1},
      {__LINE__, power(2, 64) * 3 + 2, -3, 1},
      {__LINE__, (q61 - 1) * 5 + 2, 5, 3},
      {__LINE__, q61 * 5 + 2, 5, 3},
      {__LINE__, -(q61 * 5 + 2), 5, 3},
      {__LINE__, big * big * 3 + 1, big * 3 + 2, 1},
      {__LINE__, -big, big, big * 4},  // b = -a > 0 beyond 64 bits
      {__LINE__, big, -big, big},
      {__LINE__, power(3, 200), power(2, 300), 5},
  };
  for (const Case& k : cases)
    EXPECT_EQ(check_explanation(k.a, k.b, k.c), "") << "line " << k.line;
}

// The explanation of a known equation, word for word: the reader above is
// itself held to a text that is right.
TEST(Explain, KnownText) {
  const Lines expected = {
      "Euclid's algorithm on -6 and 6, dividing with truncation:",
      "(-6) = (-1)*6 + 0",
      "The last non-zero remainder is 6; with b = -a > 0 the gcd is taken as a: g = -6.",
      "6 divides -6, so g = -b = 0*a + (-1)*b.",
      "So a*s + b*t = g with s = 0, t = -1: (-6)*0 + 6*(-1) = (-6)",
      "c/g = 12/(-6) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 2.",
      "x = 0 + k*(-1), y = 2 - k*(1)  (k integer)",
      "Check: (-6)*0 + 6*2 = 0 + 12 = 12",
  };
  EXPECT_EQ(explained(ldesolve::linear::solve_two(-6, 6, 12)), expected);
  // A line that does not follow is caught.
  const ldesolve::linear::TwoUnknowns s = ldesolve::linear::solve_two(-6, 6, 12);
  for (std::size_t i = 1; i < expected.size(); ++i) {
    Lines wrong = expected;
    wrong[i].back() = wrong[i].back() == '2' ? '3' : '2';
    EXPECT_NE(Reader(s, wrong).check(), "") << "line " << i;
  }
}

// Random equations of every size, with b = -a, zeros and negatives
// among them; every second one solvable.
TEST(Explain, RandomEquations) {
  std::mt19937_64 random(17);
  gmp_randclass bits(gmp_randinit_default);
  bits.seed(17);
  const auto any = [&](unsigned long size) {
    mpz_class v = bits.get_z_bits(1 + random() % size);
    return random() % 2 == 0 ? v : mpz_class(-v);
  };
  int b_minus_a = 0;
  for (int i = 0; i < 3000; ++i) {
    const unsigned long size = i % 3 == 0 ? 8 : i % 3 == 1 ? 31 : 200;
    mpz_class a = any(size);
    mpz_class b = any(size);
    switch (random() % 10) {
      case 0:
      case 1: b = -a; break;
      case 2: a = 0; break;
      case 3: b = 0; break;
      case 4:
        a = 0;
        b = 0;
        break;
      default: break;
    }
    if (b > 0 && a == -b) ++b_minus_a;
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    mpz_class c = any(size);
    if (i % 2 == 0) c = g * any(size);
    const std::string problem = check_explanation(a, b, c);
    ASSERT_EQ(problem, "") << "equation " << i;
  }
  EXPECT_GT(b_minus_a, 100);
}

// 32-bit equations: the general solution stated is the one of the dialogue's
// own solver.
TEST(Explain, DialogueSolution) {
  std::mt19937 random(3);
  for (int i = 0; i < 2000; ++i) {
    const auto a = static_cast<std::int32_t>(random() % 41) - 20;
    const std::int32_t b = i % 4 == 0 ? -a : static_cast<std::int32_t>(random() % 41) - 20;
    const auto c = static_cast<std::int32_t>(random() % 81) - 40;
    const ldesolve::solver::Solution d = ldesolve::solver::solve(a, b, c);
    if (!d.solvable || (a == 0 && b == 0)) continue;
    const Lines lines =
        explained(ldesolve::linear::solve_two(mpz_class(a), mpz_class(b), mpz_class(c)));
    const std::string general = "x = " + std::to_string(d.x0) + " + k*(" + std::to_string(b / d.g) +
                                "), y = " + std::to_string(d.y0) + " - k*(" +
                                std::to_string(a / d.g) + ")  (k integer)";
    ASSERT_EQ(lines.size() >= 2 ? lines[lines.size() - 2] : "", general)
        << a << " " << b << " " << c;
  }
}

// A failed sink ends the explanation: no line is begun after it fails,
// wherever that is.
TEST(Explain, StopsWhenTheSinkFails) {
  const ldesolve::linear::TwoUnknowns s =
      ldesolve::linear::solve_two(mpz_class(1134903170), mpz_class(1836311903), 7);
  const std::size_t total = explained(s).size();
  for (std::size_t capacity = 1; capacity < total; ++capacity) {
    Collect collect(capacity);
    ldesolve::answer::explain(s, collect);
    EXPECT_EQ(collect.lines.size(), capacity);
  }
}

}  // namespace
