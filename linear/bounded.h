// Integer solutions of equations and congruences under bounds and linear
// inequalities, with integers of any size: whether there are any, how many,
// each of them in lexicographic order, the least, and the best for a linear
// objective, with a proof when there is none.
#ifndef LDESOLVE_LINEAR_BOUNDED_H
#define LDESOLVE_LINEAR_BOUNDED_H

#include <gmpxx.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "linear/counting.h"

namespace ldesolve::linear {

// One bound of an unknown; `finite` false: none on that side.
struct UnknownBound {
  bool finite = false;
  mpz_class value;
};

// A problem over the integers in `unknowns` unknowns x; every row holds one
// coefficient per unknown:
//   equations[i] . x = rhs[i],
//   congruences[i] . x ≡ residues[i] (mod moduli[i]), moduli non-zero,
//   inequalities[i] . x <= limits[i] (a strict one, over the integers, is
//   the non-strict one with its limit less 1),
//   lower[j] <= x[j] <= upper[j], where lower and upper are empty or hold
//   one UnknownBound per unknown.
struct BoundedSystem {
  std::size_t unknowns = 0;
  std::vector<std::vector<mpz_class>> equations;
  std::vector<mpz_class> rhs;
  std::vector<std::vector<mpz_class>> congruences;
  std::vector<mpz_class> residues;
  std::vector<mpz_class> moduli;
  std::vector<std::vector<mpz_class>> inequalities;
  std::vector<mpz_class> limits;
  std::vector<UnknownBound> lower;
  std::vector<UnknownBound> upper;
};

// The proof that the inequalities and bounds contradict each other and the
// equations over the rationals: non-negative integer multipliers of the
// inequalities and the bounds, and integer multipliers of the equations,
// whose combination has no unknown left and a negative right side:
//   sum inequalities[i] * (G_i x <= h_i) + sum upper[j] * (x_j <= u_j)
//   + sum lower[j] * (-x_j <= -l_j) + sum equations[k] * (A_k x = b_k)
// is 0 <= total, with total < 0. A multiplier of a bound that is not there
// is 0.
struct FarkasCertificate {
  std::vector<mpz_class> inequalities;
  std::vector<mpz_class> lower;
  std::vector<mpz_class> upper;
  std::vector<mpz_class> equations;
  mpz_class total;
};

// Why a problem has no solution.
struct Emptiness {
  enum Kind {
    kNotEmpty,
    // The equations and congruences have no common integer solution:
    // `system_certificate`, one rational per equation and then per
    // congruence, as solve_system() proves it for the equations with one
    // hidden unknown per congruence (a . x - m * t = c).
    kEquations,
    // The inequalities contradict each other over the rationals:
    // `farkas`.
    kRationals,
    // There are rational solutions and no integer one: found so by the
    // search over every integer value within the exact rational bounds of
    // each free parameter of the equations' solutions (an unbounded one
    // only as far as an integer point of such a set would have to lie).
    kIntegers,
  };
  Kind kind = kNotEmpty;
  std::vector<mpq_class> system_certificate;
  FarkasCertificate farkas;
};

// The number of solutions, or that they are infinitely many and why:
// `point` is a solution and `direction` a non-zero integer vector with
// point + t * direction a solution for every integer t >= 0.
struct BoundedCount {
  bool infinite = false;
  mpz_class count;
  std::vector<mpz_class> point;
  std::vector<mpz_class> direction;
};

// The lexicographically least solution, or why there is none.
struct FirstSolution {
  enum Kind {
    kFound,
    kNone,     // no solution at all
    kNoLeast,  // solutions, but x[unknown] decreases without bound among those
               // that agree before it with a lesser one
  };
  Kind kind = kNone;
  std::vector<mpz_class> solution;
  std::size_t unknown = 0;
};

// The optimum of a linear objective over the solutions.
struct Optimum {
  enum Kind {
    kFound,      // `value`, and `solution` the lexicographically least attaining it
    kNone,       // no solution at all
    kUnbounded,  // the objective grows (for a maximum) without bound
    kNoLeast,    // `value` is attained, by no lexicographically least solution
  };
  Kind kind = kNone;
  mpz_class value;
  std::vector<mpz_class> solution;
  std::size_t unknown = 0;  // kNoLeast: as FirstSolution's
};

// Called with each solution; returning false stops the listing.
using SolutionSink = std::function<bool(const std::vector<mpz_class>& x)>;

// A problem solved once into its parameters, then asked any question. The
// equations and congruences are solved first (solve_system(), a hidden
// unknown per congruence), x = p + B k with B brought to column echelon
// form so that the lexicographic order of k is that of x; the bounds and
// inequalities, written in k, are projected exactly by Fourier-Motzkin
// elimination in rational arithmetic, which gives each parameter exact
// bounds given the ones before it. Writes nothing anywhere.
class BoundedProblem {
 public:
  // Throws std::invalid_argument for rows of another length than
  // `unknowns`, a right side, residue or limit missing, a modulus 0, or
  // bounds neither empty nor one per unknown.
  explicit BoundedProblem(const BoundedSystem& system);
  ~BoundedProblem();
  BoundedProblem(BoundedProblem&&) noexcept;
  BoundedProblem& operator=(BoundedProblem&&) noexcept;
  BoundedProblem(const BoundedProblem&) = delete;
  BoundedProblem& operator=(const BoundedProblem&) = delete;

  std::size_t unknowns() const;
  // The number of free parameters of the equations' integer solutions (0
  // when there are none).
  std::size_t parameters() const;
  // The rank over the rationals of the matrix of the equations' and the
  // congruences' coefficients, one row each as given.
  std::size_t rank() const;
  // Whether the equations and congruences have integer solutions, and
  // then all of them: particular() + k_1 basis()[0] + ..., the basis in
  // column echelon form (each vector's first non-zero entry positive and
  // further on than the vector's before it), so that the order of the k
  // is the lexicographic order of the solutions.
  bool equations_solvable() const;
  const std::vector<mpz_class>& particular() const;
  const std::vector<std::vector<mpz_class>>& basis() const;

  // Why there is no solution, or kNotEmpty.
  const Emptiness& emptiness();
  bool feasible() { return emptiness().kind == Emptiness::kNotEmpty; }

  // The exact number of solutions, or infinitely many with a witness. The
  // last parameter's interval is counted in closed form, and the last two
  // as floor sums over the pieces of their bounds, so that a box of any
  // size with up to two parameters is counted in O(rows^2) steps.
  // `progress` may stop a long count (Cancelled).
  BoundedCount count(const Progress& progress = nullptr);

  // Every solution in increasing lexicographic order into `sink`, until it
  // returns false, in memory independent of their number. An infinite set
  // is listed for as long as the sink takes it, when it has a least
  // solution; returns first()'s answer for the start (kFound when any was
  // listed).
  FirstSolution list(const SolutionSink& sink);

  // The lexicographically least solution.
  FirstSolution first();

  // The maximum (or minimum) of objective . x + constant.
  Optimum optimize(const std::vector<mpz_class>& objective, const mpz_class& constant,
                   bool maximize);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ldesolve::linear

#endif  // LDESOLVE_LINEAR_BOUNDED_H
