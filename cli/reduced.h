// One equation in three or more unknowns answered with its reduced solution
// lattice: for three unknowns the canonical plane of cli/plane.h, in
// machine integers whenever they settle it; for more, the systems solver's
// LLL-reduced basis. Above kMaxReducedUnknowns the basis, n - 1 vectors of
// n entries, would be held whole: the general solver's echelon answer,
// written one vector at a time, stands in for it there.
#ifndef LDESOLVE_CLI_REDUCED_H
#define LDESOLVE_CLI_REDUCED_H

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "cli/plane.h"
#include "linear/equation.h"
#include "wide/int128.h"

namespace cli {

// The most unknowns whose reduced lattice is held (64 unknowns of 64 bits
// reduce in about 12 ms; 256 take 0.8 s).
inline constexpr std::size_t kMaxReducedUnknowns = 64;

// Whether an equation in n unknowns is answered with its reduced lattice.
inline bool is_reduced(std::size_t n) {
  return n >= 3 && n <= kMaxReducedUnknowns;
}

// The answer, in storage reused from one equation to the next.
struct ReducedEquation {
  bool solvable = false;
  mpz_class gcd;         // of the coefficients, never negative
  bool machine = false;  // the answer is in `plane`, not in particular and basis
  Plane<wide::Int128> plane;
  std::vector<mpz_class> particular;
  std::vector<std::vector<mpz_class>> basis;
};

// Solves coefficients . x = c into *out (is_reduced(n) for its n
// coefficients); `scratch` serves the exact path of three unknowns.
void solve_reduced(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                   solver::LinearSolver& scratch, ReducedEquation* out);

// Moves a machine answer into particular and basis.
void hold_in_gmp(ReducedEquation* e);

// The view of the answer that the batch line and the JSON object are
// written from, as PairAnswer and GeneralAnswer (cli/equation.h).
class ReducedAnswer {
 public:
  ReducedAnswer(const std::vector<mpz_class>& coefficients, const mpz_class& c,
                const ReducedEquation& e)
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
  const ReducedEquation& e_;
};

}  // namespace cli

#endif  // LDESOLVE_CLI_REDUCED_H
