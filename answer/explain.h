// The extended Euclidean algorithm of a*x + b*y = c written out step by
// step: the remainder sequence, the back-substitution to a*s + b*t = g, the
// scaling by c/g, and the identity checked with the numbers.
#ifndef LDESOLVE_ANSWER_EXPLAIN_H
#define LDESOLVE_ANSWER_EXPLAIN_H

#include <gmpxx.h>

#include <string_view>

#include "answer/answer_views.h"
#include "answer/equation_text.h"
#include "answer/output.h"
#include "linear/two_unknowns.h"
#include "linear/written.h"
#include "linear/written_answer.h"

namespace ldesolve::answer {

// Where the explanation goes, one line at a time: begin_line(), its pieces
// in order, end_line(). The pieces are printable ASCII without quotes or
// backslashes.
class StepSink {
 public:
  virtual void begin_line() = 0;
  virtual void text(std::string_view piece) = 0;
  virtual void integer(const mpz_class& value) = 0;
  virtual void end_line() = 0;
  // True once what is written is lost (a failed write): the explanation
  // stops early.
  virtual bool failed() const = 0;

 protected:
  StepSink() = default;
  StepSink(const StepSink&) = default;
  StepSink& operator=(const StepSink&) = default;
  ~StepSink() = default;
};

// The lines on `out`, each ended by a newline.
class TextSteps final : public StepSink {
 public:
  explicit TextSteps(Output& out) : out_(out) {}
  void begin_line() override {}
  void text(std::string_view piece) override { out_.append(piece); }
  void integer(const mpz_class& value) override { out_.append_integer(value); }
  void end_line() override { out_.put('\n'); }
  bool failed() const override { return out_.error() != 0; }

 private:
  Output& out_;
};

// The lines on `out` as the strings of a JSON array, separated by commas;
// the brackets are the caller's. The pieces need no escaping.
class JsonSteps final : public StepSink {
 public:
  explicit JsonSteps(Output& out) : out_(out) {}
  void begin_line() override {
    if (!first_) out_.put(',');
    first_ = false;
    out_.put('"');
  }
  void text(std::string_view piece) override { out_.append(piece); }
  void integer(const mpz_class& value) override { out_.append_integer(value); }
  void end_line() override { out_.put('"'); }
  bool failed() const override { return out_.error() != 0; }

 private:
  Output& out_;
  bool first_ = true;
};

// Writes the explanation of `s` line by line as it is worked out, in memory
// of the order of the operands' size whatever the length of the text. Its
// gcd is the dialogue's signed g (s.g); its x0, y0 and general solution are
// the dialogue's, derived from g and the truncating remainder sequence of
// (a, b).
void explain(const linear::TwoUnknowns& s, StepSink& sink);

// Before the steps of a written equation, whose unknowns bear other names:
// the line that says which the steps call x and y (none for x and y).
void explain_names(StepSink& sink, const PairNames& names);

// a*x ≡ c (mod m), the one congruence of `system`, is a*x + m*y = c for
// some integer y: the extended Euclidean algorithm on a and m, solved into
// *pair, then the class of x from `answer`.
void explain_congruence(const linear::WrittenSystem& system, const linear::WrittenAnswer& answer,
                        linear::TwoUnknowns* pair, StepSink& sink);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_EXPLAIN_H
