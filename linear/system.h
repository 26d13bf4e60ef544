// The systems solver: A*x = b over the integers, for any number of
// equations and unknowns and integers of any size, with the whole solution
// lattice reduced and a proof when there is no solution.
#ifndef LDESOLVE_LINEAR_SYSTEM_H
#define LDESOLVE_LINEAR_SYSTEM_H

#include <gmp.h>
#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ldesolve::linear {

// All integer solutions of A*x = b: when solvable, exactly the vectors
// particular + k1*basis[0] + k2*basis[1] + ... with integer k's.
struct SystemSolution {
  bool solvable = false;
  std::size_t rank = 0;                       // of A over the rationals
  std::vector<mpz_class> particular;          // empty when not solvable
  std::vector<std::vector<mpz_class>> basis;  // n - rank vectors spanning {x in Z^n : A x = 0}
  std::vector<mpq_class> certificate;  // when not solvable: y with yᵀA integral, yᵀb not an integer
};

// What solve_system() throws when the lattice backend cannot run (a
// program's own, say one that loads its libraries and could not): what()
// says why.
class LatticeUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Solves rows * x = rhs in integers: rows[i] holds the n coefficients of
// equation i and rhs[i] its right side. Writes nothing anywhere. Throws
// std::invalid_argument when rhs has not one entry per row or the rows
// differ in length (and std::runtime_error should fplll report a failed
// reduction, which its proved method, the fallback, is not known to do;
// LatticeUnavailable when the backend cannot run).
// With no equations there is no row to give n: the answer is that of zero
// unknowns (solvable, rank 0, nothing else).
//
// Whether solvable or not, `rank` is the rank of A over the rationals and
// `basis` holds d = n - rank vectors of n entries, a basis of the integer
// kernel {x in Z^n : A x = 0}. It is LLL-reduced with delta = 0.99 and
// eta = 0.51: with b*_i the Gram-Schmidt vectors of b_1..b_d and
// mu_ij = <b_i, b*_j> / <b*_j, b*_j>, every |mu_ij| <= 0.51 (j < i) and
// 0.99 |b*_(i-1)|^2 <= |b*_i|^2 + mu_i,i-1^2 |b*_(i-1)|^2. So each vector is
// short: |b_i| <= 1.18^(d-1) * lambda_i, lambda_i the i-th successive
// minimum of the kernel (lambda_1: its shortest non-zero vector).
//
// When solvable, `particular` solves A x = b and is reduced against the
// basis by nearest planes: particular = p + c_1 b*_1 + ... + c_d b*_d with
// every |c_i| <= 1/2 (0.51 for kernels of dimension above 64), where p,
// orthogonal to the kernel, is the rational solution of least length (the
// same for every solution). `certificate` is empty.
//
// When not solvable, `particular` is empty and `certificate` holds one
// rational y_i per equation that proves it:
//   - when the equations contradict each other over the rationals, yᵀA = 0
//     and yᵀb = 1/2;
//   - otherwise (solvable over the rationals only) yᵀA is an integer vector
//     and yᵀb is not an integer, with every y_i in [0, 1): an integer x
//     would make yᵀb = yᵀA x an integer.
SystemSolution solve_system(const std::vector<std::vector<mpz_class>>& rows,
                            const std::vector<mpz_class>& rhs);

// The Hermite form and the lattice reduction under solve_system(), for the
// systems that GMP alone would solve more slowly; in GMP's C types, so that
// a program can load them from a module. Each call returns one of the
// statuses below; any but kLatticeDone leaves its outputs unspecified.
struct LatticeBackend {
  // H = U A for the rows x columns matrix A, a[i * columns + j]: H in
  // Hermite form (each non-zero row's leading entry positive and further
  // right than the row's above it, the entries above a leading one reduced
  // into [0, it), the zero rows last) and U unimodular, rows x rows; h and
  // u point to as many initialised integers, in the same order.
  int (*hermite_transform)(std::size_t rows, std::size_t columns, const mpz_srcptr* a,
                           const mpz_ptr* h, const mpz_ptr* u);
  // LLL-reduces in place the basis of `rows` independent vectors of
  // `columns` entries, b[i * columns + j], with the given delta and eta
  // (flags: kLatticeEarlyReduction or 0); the lattice stays the same.
  int (*lll)(std::size_t rows, std::size_t columns, const mpz_ptr* b, double delta, double eta,
             int flags);
  // After kLatticeUnavailable: why, the message of LatticeUnavailable.
  const char* (*why_unavailable)();
};

inline constexpr int kLatticeDone = 0;
inline constexpr int kLatticeOutOfMemory = 1;  // solve_system() throws std::bad_alloc
inline constexpr int kLatticeFailed = 2;       // std::runtime_error
inline constexpr int kLatticeUnavailable = 3;  // LatticeUnavailable
inline constexpr int kLatticeEarlyReduction = 1;

// The backend that solve_system() calls from now on; null: none, and every
// system is solved on GMP alone, with the same answers where GMP alone is
// taken anyway, and more slowly beyond. It starts as
// linked_lattice_backend(). Not to be called while another thread solves
// a system.
void set_lattice_backend(const LatticeBackend* backend);
const LatticeBackend* lattice_backend();

// FLINT's and fplll's, when the library was built with them (the
// default), else null.
const LatticeBackend* linked_lattice_backend();

// The capacities of a small system: solve_system() answers larger ones on
// FLINT and fplll, whose fixed costs machine words would not repay.
// Systems within them go to machine words first, whatever their entries.
inline constexpr std::size_t kSmallEquations = 12;
inline constexpr std::size_t kSmallUnknowns = 12;

using SmallVector = std::array<std::int64_t, kSmallUnknowns>;

// A system A*x = b in 64-bit words: rows[i][j] for i < equations and
// j < unknowns, rhs[i] for i < equations; entries past those are ignored.
struct SmallSystem {
  std::size_t equations = 0;
  std::size_t unknowns = 0;
  std::array<SmallVector, kSmallEquations> rows{};
  std::array<std::int64_t, kSmallEquations> rhs{};
};

// The answer of solve_system() to a SmallSystem, with the same meaning,
// entry for entry, in 64-bit words: the first `unknowns` entries of
// `particular` (when solvable) and of basis[0..basis_size), basis_size
// being unknowns - rank. There is no certificate.
struct SmallSolution {
  bool solvable = false;
  std::size_t rank = 0;
  SmallVector particular{};
  std::size_t basis_size = 0;
  std::array<SmallVector, kSmallUnknowns> basis{};
};

// Solves a few equations in a few unknowns with small entries without
// allocating anything: the answer is exactly solve_system()'s on the same
// system (the same particular solution and basis vector for vector), found
// by the same steps in machine words. Returns false, leaving *solution
// unspecified, when it cannot: no equation or no unknown, more than the
// capacities, or a number on the way that outgrows 64 bits (which happens
// sooner with more unknowns and wider entries: 5 x 10 with one-digit
// entries nearly always fits, with 8-bit ones nearly never). The caller
// then calls solve_system(), as it does for the certificate of a system
// with no solution; solve_system() takes every system that this takes the
// same way, without the lattice backend.
bool solve_small_system(const SmallSystem& system, SmallSolution* solution);

}  // namespace ldesolve::linear

// The former names, for code written against them.
#include "linear/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_LINEAR_SYSTEM_H
