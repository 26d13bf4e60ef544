// The former names of the installed libraries, which code outside the
// project still uses: solver:: for both the 32-bit and the general solver,
// valueio:: for the typed console values. Each must name the same entity
// as the new name, so that such code keeps building and answering alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "linear/congruence.h"
#include "linear/system.h"
#include "linear/written.h"
#include "solver/general.h"
#include "solver/solver.h"
#include "valueio/valueio.h"

namespace {

static_assert(std::is_same_v<solver::Solution, ldesolve::solver::Solution>);
static_assert(std::is_same_v<solver::LinearSolution, ldesolve::linear::LinearSolution>);
static_assert(std::is_same_v<solver::SystemSolution, ldesolve::linear::SystemSolution>);
static_assert(std::is_same_v<solver::WrittenParse, ldesolve::linear::WrittenParse>);
static_assert(std::is_same_v<solver::Congruence, ldesolve::linear::Congruence>);

TEST(CompatNames, SolverNamesThe32BitSolver) {
  EXPECT_EQ(&solver::gcd, &ldesolve::solver::gcd);
  EXPECT_EQ(solver::gcd(-6, 4), -2);
  const solver::Solution s = solver::solve(172, 20, 1000);
  EXPECT_TRUE(s.solvable);
  EXPECT_EQ(s.g, 4);
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  EXPECT_EQ(solver::dsolve(172, 20, 1000, &x0, &y0), 1);
  EXPECT_EQ(x0, s.x0);
  EXPECT_EQ(y0, s.y0);
}

TEST(CompatNames, SolverNamesTheGeneralSolver) {
  const solver::LinearSolution old_name = solver::solve_linear({6, 10, 15}, 1);
  const ldesolve::linear::LinearSolution new_name = ldesolve::linear::solve_linear({6, 10, 15}, 1);
  EXPECT_TRUE(old_name.solvable);
  EXPECT_EQ(old_name.particular, new_name.particular);
  EXPECT_EQ(old_name.basis, new_name.basis);
  EXPECT_EQ(solver::lattice_backend(), ldesolve::linear::lattice_backend());
}

TEST(CompatNames, ValueioNamesTheTypedConsoleValues) {
  EXPECT_EQ(&valueio::vpr, &ldesolve::valueio::vpr);
  EXPECT_EQ(valueio::cf("ld"), 6);
  EXPECT_EQ(valueio::cf("lf deg"), ldesolve::valueio::cf("lf deg"));
}

}  // namespace
