// The answer of any equation as the batch line and the JSON object are
// written from it: views of two unknowns, of the general solver and of the
// reduced lattice.
#ifndef LDESOLVE_ANSWER_ANSWER_VIEWS_H
#define LDESOLVE_ANSWER_ANSWER_VIEWS_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "linear/equation.h"
#include "linear/reduced_equation.h"
#include "linear/two_unknowns.h"

namespace ldesolve::answer {

// An equation and its answer as a particular solution plus the integer
// combinations of basis vectors, which is how the batch line and the JSON
// object show every equation. Each kind writes its own integers into an
// Output (Out): the coefficients, c, the gcd (never negative), the
// particular solution and the basis entries.

// Two unknowns from the dialogue's answer, over any integer type: the
// batch's 32-bit path holds machine integers, every other path GMP's. The
// basis is the step (b/g, -a/g), or the two unit vectors for a = b = 0.
template <typename Int>
class PairAnswer {
 public:
  PairAnswer(const Int& a, const Int& b, const Int& c, bool solvable, const Int& g, const Int& x0,
             const Int& y0, const Int& b_over_g, const Int& a_over_g)
      : a_(a),
        b_(b),
        c_(c),
        solvable_(solvable),
        g_(g),
        x0_(x0),
        y0_(y0),
        b_over_g_(b_over_g),
        a_over_g_(a_over_g) {}

  std::size_t unknowns() const { return 2; }
  bool solvable() const { return solvable_; }
  std::size_t vectors() const { return !solvable_ ? 0 : every_pair() ? 2 : 1; }

  template <typename Out>
  void write_coefficient(Out& out, std::size_t i) const {
    out.append_integer(i == 0 ? a_ : b_);
  }
  template <typename Out>
  void write_c(Out& out) const {
    out.append_integer(c_);
  }
  template <typename Out>
  void write_gcd(Out& out) const {
    out.append_magnitude(g_);
  }
  template <typename Out>
  void write_particular(Out& out, std::size_t i) const {
    out.append_integer(i == 0 ? x0_ : y0_);
  }
  template <typename Out>
  void write_basis_entry(Out& out, std::size_t j, std::size_t i) const {
    if (every_pair()) {
      out.put(i == j ? '1' : '0');
    } else if (i == 0) {
      out.append_integer(b_over_g_);
    } else {
      out.append_negated(a_over_g_);
    }
  }

 private:
  bool every_pair() const { return a_ == 0 && b_ == 0; }

  const Int& a_;
  const Int& b_;
  const Int& c_;
  bool solvable_;
  const Int& g_;
  const Int& x0_;
  const Int& y0_;
  const Int& b_over_g_;
  const Int& a_over_g_;
};

inline PairAnswer<mpz_class> answer_of(const linear::TwoUnknowns& s) {
  return {s.a, s.b, s.c, s.solvable, s.g, s.x0, s.y0, s.b_over_g, s.a_over_g};
}

// Any number of unknowns from a LinearSolver, whose basis vectors are
// worked out as they are written.
class GeneralAnswer {
 public:
  GeneralAnswer(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                linear::LinearSolver& solver)
      : coefficients_(coefficients), c_(c), solver_(solver) {}

  std::size_t unknowns() const { return coefficients_.size(); }
  bool solvable() const { return solver_.solvable(); }
  std::size_t vectors() const { return solver_.basis_size(); }

  template <typename Out>
  void write_coefficient(Out& out, std::size_t i) const {
    out.append_integer(coefficients_[i]);
  }
  template <typename Out>
  void write_c(Out& out) const {
    out.append_integer(c_);
  }
  template <typename Out>
  void write_gcd(Out& out) const {
    out.append_integer(solver_.gcd());
  }
  template <typename Out>
  void write_particular(Out& out, std::size_t i) const {
    out.append_integer(solver_.particular()[i]);
  }
  template <typename Out>
  void write_basis_entry(Out& out, std::size_t j, std::size_t i) const {
    out.append_integer(solver_.basis_entry(j, i));
  }

 private:
  const std::vector<mpz_class>& coefficients_;
  const mpz_class& c_;
  linear::LinearSolver& solver_;
};

// The view of the answer that the batch line and the JSON object are
// written from, as PairAnswer and GeneralAnswer are.
class ReducedAnswer {
 public:
  ReducedAnswer(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                const linear::ReducedEquation& e)
      : coefficients_(coefficients), c_(c), e_(e) {}

  std::size_t unknowns() const { return coefficients_.size(); }
  bool solvable() const { return e_.solvable; }
  std::size_t vectors() const { return !e_.solvable ? 0 : e_.machine ? 2 : e_.basis.size(); }

  template <typename Out>
  void write_coefficient(Out& out, std::size_t i) const {
    out.append_integer(coefficients_[i]);
  }
  template <typename Out>
  void write_c(Out& out) const {
    out.append_integer(c_);
  }
  template <typename Out>
  void write_gcd(Out& out) const {
    out.append_integer(e_.gcd);
  }
  template <typename Out>
  void write_particular(Out& out, std::size_t i) const {
    if (e_.machine) {
      out.append_integer(e_.plane.particular[i]);
    } else {
      out.append_integer(e_.particular[i]);
    }
  }
  template <typename Out>
  void write_basis_entry(Out& out, std::size_t j, std::size_t i) const {
    if (e_.machine) {
      out.append_integer(e_.plane.basis[j][i]);
    } else {
      out.append_integer(e_.basis[j][i]);
    }
  }

 private:
  const std::vector<mpz_class>& coefficients_;
  const mpz_class& c_;
  const linear::ReducedEquation& e_;
};

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_ANSWER_VIEWS_H
