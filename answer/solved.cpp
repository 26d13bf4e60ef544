// Solved questions held for their writers: the coefficient form in each
// of its forms, the written pair and other written relations; and the
// values that the JSON views write, read without writing them.
#include "answer/solved.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "answer/answer_views.h"
#include "answer/json.h"
#include "answer/lattice_text.h"
#include "answer/written_json.h"
#include "answer/written_text.h"
#include "linear/equation.h"
#include "linear/reduced_equation.h"
#include "linear/two_unknowns.h"
#include "linear/written_answer.h"
#include "text/decimal.h"
#include "wide/gmp.h"

namespace ldesolve::answer {
namespace {

using linear::WrittenSystem;

// Keeps the one integer that a view writes in place of its digits: the
// views write each value of an answer into a sink (answer/answer_views.h).
class ValueSink {
 public:
  template <typename Int, typename = std::enable_if_t<text::kIsMachineInteger<Int>>>
  void append_integer(Int value) {
    // Goes through wide::to_mpz() because Int may have 128 bits, which mpz_class has no
    // constructor for.
    value_ = wide::to_mpz(value);
  }
  void append_integer(const mpz_class& value) { value_ = value; }
  template <typename Int, typename = std::enable_if_t<text::kIsMachineInteger<Int>>>
  void append_negated(Int value) {
    // Negated after the conversion, so the smallest value of Int does not overflow.
    value_ = -wide::to_mpz(value);
  }
  void append_negated(const mpz_class& value) { value_ = -value; }
  void append_magnitude(const mpz_class& value) { value_ = abs(value); }
  // The unit vectors of every pair are written as the digits 0 and 1.
  void put(char digit) { value_ = digit - '0'; }

  // Handed out writable so that a caller can swap the value out; the next write replaces whatever
  // the swap left here.
  mpz_class& value() { return value_; }

 private:
  mpz_class value_;
};

// The values that json_lattice() writes from the view.
template <typename View>
void read_lattice(const View& view, SolvedValues* values) {
  ValueSink sink;
  values->solvable = view.solvable();
  const std::size_t n = view.unknowns();
  values->particular.clear();
  // Without a solution nothing is asked of the view, and `particular` stays empty.
  for (std::size_t i = 0; view.solvable() && i < n; ++i) {
    view.write_particular(sink, i);
    values->particular.push_back(sink.value());
  }
  values->basis.assign(view.vectors(), std::vector<mpz_class>(n));
  for (std::size_t j = 0; j < view.vectors(); ++j) {
    for (std::size_t i = 0; i < n; ++i) {
      view.write_basis_entry(sink, j, i);
      // The swap moves the digits into the basis and leaves the sink the fresh entry's 0, which
      // the next write replaces.
      values->basis[j][i].swap(sink.value());
    }
  }
}

// The values that json_open() writes from the view.
template <typename View>
void read_values(const View& view, SolvedValues* values) {
  // Fills everything but the gcd, which is read below through a sink of its own.
  read_lattice(view, values);
  ValueSink sink;
  view.write_gcd(sink);
  values->gcd.swap(sink.value());
}

// ---- The coefficient form.

class CoefficientPair final : public Solved {
 public:
  // Solved once here; the writers and read() only take the stored result, so they can be called in
  // any order and more than once.
  CoefficientPair(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
    linear::solve_two(a, b, c, &two_);
  }
  void write_text(Output& out, Samples samples) override {
    write_dialogue_result(out, two_, PairNames{}, samples);
  }
  // The qualifier is needed: inside the class the member of the same name hides the namespace's
  // function.
  void write_batch_line(Output& out) override { answer::write_batch_line(out, answer_of(two_)); }
  void write_json(Output& out) override {
    // Leaves the object open, so json_close() has to follow.
    json_open(out, answer_of(two_));
    json_close(out);
  }
  void read(SolvedValues* values) override { read_values(answer_of(two_), values); }

 private:
  linear::TwoUnknowns two_;
};

// Keeps the equation beside its lattice, because the failure report and the check rows are written
// from the coefficients and c.
class CoefficientReduced final : public Solved {
 public:
  CoefficientReduced(std::vector<mpz_class> coefficients, mpz_class c)
      : coefficients_(std::move(coefficients)), c_(std::move(c)) {
    // Working space for the solve only. It ends with the constructor, and the writers read e_
    // instead.
    linear::LinearSolver scratch;
    // Takes the members: the parameters of the same values have already been moved from.
    linear::solve_reduced(coefficients_, c_, scratch, &e_);
    // The text is written from the lattice held in GMP's integers, and the
    // other views read either form.
    linear::hold_in_gmp(&e_);
  }
  void write_text(Output& out, Samples samples) override {
    write_reduced_result(out, coefficients_, c_, e_, samples);
  }
  void write_batch_line(Output& out) override {
    answer::write_batch_line(out, ReducedAnswer(coefficients_, c_, e_));
  }
  void write_json(Output& out) override {
    json_open(out, ReducedAnswer(coefficients_, c_, e_));
    json_close(out);
  }
  void read(SolvedValues* values) override {
    read_values(ReducedAnswer(coefficients_, c_, e_), values);
  }

 private:
  std::vector<mpz_class> coefficients_;
  mpz_class c_;
  linear::ReducedEquation e_;
};

// Unlike the reduced form, this keeps the solver itself as the answer. The writers and read() take
// the solution from solver_, so it must live as long as the object and must not be given another
// equation.
class CoefficientGeneral final : public Solved {
 public:
  CoefficientGeneral(std::vector<mpz_class> coefficients, mpz_class c)
      : coefficients_(std::move(coefficients)), c_(std::move(c)) {
    solver_.solve(coefficients_, c_);
  }
  void write_text(Output& out, Samples samples) override {
    write_general_result(out, coefficients_, c_, solver_, samples);
  }
  void write_batch_line(Output& out) override {
    answer::write_batch_line(out, GeneralAnswer(coefficients_, c_, solver_));
  }
  void write_json(Output& out) override {
    json_open(out, GeneralAnswer(coefficients_, c_, solver_));
    json_close(out);
  }
  void read(SolvedValues* values) override {
    read_values(GeneralAnswer(coefficients_, c_, solver_), values);
  }

 private:
  std::vector<mpz_class> coefficients_;
  mpz_class c_;
  linear::LinearSolver solver_;
};

// ---- Written relations.

// The basis of a lattice as the texts read it (answer/lattice_text.h).
template <typename Basis>
void read_basis(const Basis& basis, SolvedValues* values) {
  // The number of unknowns comes from values->particular, so that has to be filled before this
  // call; when it is empty the rows have no entries.
  const std::size_t n = values->particular.size();
  values->basis.assign(basis.size(), std::vector<mpz_class>(n));
  for (std::size_t j = 0; j < basis.size(); ++j)
    for (std::size_t i = 0; i < n; ++i)
      values->basis[j][i] = basis.entry(j, i);
}

// For systems that pass is_written_pair() only: the constructor takes relation 0 and its two
// coefficients, and write_text() two names, without checking that they are there.
class WrittenPair final : public Solved {
 public:
  explicit WrittenPair(WrittenSystem system)
      : system_(std::move(system)), parameter_(pair_parameter(system_)) {
    const linear::WrittenRelation& r = system_.relations[0];
    linear::solve_two(r.coefficients[0], r.coefficients[1], r.c, &two_);
  }
  void write_text(Output& out, Samples samples) override {
    write_dialogue_result(
        out, two_, PairNames{system_.variables[0], system_.variables[1], parameter_}, samples);
  }
  void write_batch_line(Output& out) override { answer::write_batch_line(out, answer_of(two_)); }
  void write_json(Output& out) override {
    json_written_pair(out, system_, two_);
    json_close(out);
  }
  void read(SolvedValues* values) override { read_values(answer_of(two_), values); }

 private:
  // Must stay declared before parameter_: members are initialized in this order, and parameter_ is
  // worked out from system_ after the argument has been moved into it.
  WrittenSystem system_;
  std::string parameter_;
  linear::TwoUnknowns two_;
};

class WrittenRelations final : public Solved {
 public:
  explicit WrittenRelations(WrittenSystem system) : system_(std::move(system)) {
    // Fills work_ and answer_ together; when answer_.streamed is set, the basis is read from
    // work_.general and not from answer_.basis.
    linear::solve_written(system_, work_, &answer_);
  }
  void write_text(Output& out, Samples samples) override {
    write_written_answer(out, system_, answer_, work_.general, samples);
  }
  void write_batch_line(Output& out) override {
    write_written_batch_line(out, answer_, work_.general);
  }
  void write_json(Output& out) override {
    json_written_answer(out, system_, answer_, work_.general);
    json_close(out);
  }
  // Copies the fields directly rather than through a view and a ValueSink, and takes nothing out
  // of answer_, so the object can still be written afterwards. `particular` is set before
  // read_basis(), which sizes its rows by it.
  void read(SolvedValues* values) override {
    values->solvable = answer_.solvable;
    values->gcd = answer_.gcd;
    values->particular = answer_.particular;
    if (answer_.streamed) {
      read_basis(SolverBasis{work_.general}, values);
    } else {
      read_basis(HeldBasis{answer_.basis}, values);
    }
  }

 private:
  WrittenSystem system_;
  // Belongs to answer_ and must outlive the solve, since every writer here is handed
  // work_.general.
  linear::WrittenWork work_;
  linear::WrittenAnswer answer_;
};

}  // namespace

EquationForm equation_form(std::size_t unknowns) {
  // Tested first, so two unknowns take the pair form whatever is_reduced() says of them.
  if (unknowns == 2) return EquationForm::kPair;
  if (linear::is_reduced(unknowns)) return EquationForm::kReduced;
  return EquationForm::kGeneral;
}

bool is_written_pair(const WrittenSystem& system) {
  // Modulus 0 marks an equation. One congruence in two unknowns, such as x + y = 1 taken mod 3, is
  // therefore no pair, and neither are two equations in two unknowns.
  return system.relations.size() == 1 && system.relations[0].modulus == 0 &&
         system.variables.size() == 2;
}

std::unique_ptr<Solved> solve_coefficients(std::vector<mpz_class> coefficients, mpz_class c) {
  switch (equation_form(coefficients.size())) {
    case EquationForm::kPair:
      // The pair takes its numbers by const reference, so nothing is moved here; the larger forms
      // take over the whole vector.
      return std::make_unique<CoefficientPair>(coefficients[0], coefficients[1], c);
    case EquationForm::kReduced:
      return std::make_unique<CoefficientReduced>(std::move(coefficients), std::move(c));
    // Leaves the switch for the return below, so the function returns an answer on every path.
    case EquationForm::kGeneral: break;
  }
  return std::make_unique<CoefficientGeneral>(std::move(coefficients), std::move(c));
}

std::unique_ptr<Solved> solve_relations(WrittenSystem system) {
  // The test reads the system before either branch moves it away.
  if (is_written_pair(system)) return std::make_unique<WrittenPair>(std::move(system));
  return std::make_unique<WrittenRelations>(std::move(system));
}

}  // namespace ldesolve::answer
