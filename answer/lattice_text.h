// The texts of a solution lattice held whole: the n-unknown layout of the
// coefficient form (x1 = 3 + k1*(4) + k2*(-1)) for the reduced answer of
// one equation, and the layout of written equations and congruences
// (x = 3 + 4*k1 - k2, or x = 3, y = -2, or x ≡ 2 (mod 3)), each followed by
// sample solutions that check every relation.
#ifndef LDESOLVE_ANSWER_LATTICE_TEXT_H
#define LDESOLVE_ANSWER_LATTICE_TEXT_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "answer/equation_text.h"
#include "answer/output.h"
#include "linear/reduced_equation.h"
#include "linear/written.h"

namespace ldesolve::answer {

// The reduced answer of a1*x1 + ... + an*xn = c, held in GMP's integers
// (hold_in_gmp()): one line per unknown and the sample rows, or the
// failure report of the coefficient form.
void write_reduced_result(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, const linear::ReducedEquation& e,
                          Samples samples = Samples::kWritten);

// The basis of a lattice held whole.
struct HeldBasis {
  const std::vector<std::vector<mpz_class>>& vectors;
  std::size_t size() const { return vectors.size(); }
  const mpz_class& entry(std::size_t j, std::size_t i) const { return vectors[j][i]; }
};

// The general solver's basis, each vector worked out as it is read.
struct SolverBasis {
  linear::LinearSolver& solver;
  std::size_t size() const { return solver.basis_size(); }
  const mpz_class& entry(std::size_t j, std::size_t i) const { return solver.basis_entry(j, i); }
};

// The solutions particular + k1*basis[0] + ... of a written system, over
// its unknowns (never the congruences' own): one line per unknown,
// "x = 3 + 4*k1 - k2", the last one ending in "  (k1, k2 integer)";
// "x = 3, y = -2" on one line when the solution is unique. Then the sample
// rows: the particular solution and one step of -1 and +1 along each
// basis vector, each checking every relation.
void write_lattice(Output& out, const linear::WrittenSystem& system,
                   const std::vector<mpz_class>& particular, const HeldBasis& basis,
                   Samples samples = Samples::kWritten);
void write_lattice(Output& out, const linear::WrittenSystem& system,
                   const std::vector<mpz_class>& particular, const SolverBasis& basis,
                   Samples samples = Samples::kWritten);

// One line per unknown of a solution set that is a box of residues:
// "x ≡ 2 (mod 3)" where moduli[i] > 0, "x = 5" where it is 0.
void write_residues(Output& out, const linear::WrittenSystem& system,
                    const std::vector<mpz_class>& residues, const std::vector<mpz_class>& moduli);

// The name of the lattice's parameters, k1, k2, ... unless an unknown is
// named so: then t1, t2, ..., and so on.
std::string parameter_name(const std::vector<std::string>& variables);

}  // namespace ldesolve::answer

#endif  // LDESOLVE_ANSWER_LATTICE_TEXT_H
