// The module's docstrings, which help() shows and the tests run as doctests.
// A function's first lines are its signature for inspect.signature().
#ifndef LDESOLVE_PYTHON_DOCSTRINGS_H
#define LDESOLVE_PYTHON_DOCSTRINGS_H

namespace ldesolve_python::doc {

inline constexpr const char* kModule =
    R"(Linear Diophantine equations, solved exactly with Python's own integers.

Every function takes ints of any size, and anything else with __index__
(numpy and SymPy integers), and answers with ints. Each answer is an
immutable object whose repr() is the command line's answer and whose
as_dict() has the keys of its JSON object.

>>> import ldesolve
>>> ldesolve.solve([172, 20], 1000)
x = 500 + k*(5), y = -4250 - k*(43)  (k integer)
>>> ldesolve.solve([172, 20], 1000).particular
[500, -4250]
)";

inline constexpr const char* kSolve = R"(solve(coefficients, /, c=None)
--

Solve one linear equation a1*x1 + ... + an*xn = c in integers.

coefficients is a sequence of integers a1, ..., an (at least one) and c an
integer, each of any size. The answer is a Solution: every integer solution
is particular + k1*basis[0] + k2*basis[1] + ... for integers k1, k2, ...

There is a solution exactly when gcd(a1, ..., an) divides c. For two
unknowns the answer is the command line's: x = x0 + k*(b/g),
y = y0 - k*(a/g). For more, the basis is size-reduced, as the library's
solve_linear documents it.

Raises TypeError for a coefficient or c that is not an integer, and
ValueError for an empty list of coefficients. The GIL is released while
the equation is solved, unless it is so small that releasing it would cost
more than the solving.

>>> s = ldesolve.solve([6, 10, 15], 7)
>>> s.particular, s.basis
([-3, 1, 1], [[-5, 3, 0], [-5, 0, 2]])
>>> print(s)
x1 = -3 + k1*(-5) + k2*(-5)
x2 = 1 + k1*(3)
x3 = 1 + k2*(2)  (k1, k2 integer)
>>> ldesolve.solve([4, 6], 5).solvable
False
)";

inline constexpr const char* kSolution =
    R"(All integer solutions of one linear equation, as solve() gives them.

Immutable. repr() and str() give the command line's answer; as_dict() the
keys and values of its JSON object, with ints for the numbers. Solutions
compare equal when their equations are the same.
)";

inline constexpr const char* kCoefficients = "The coefficients a1, ..., an of the equation.";
inline constexpr const char* kC = "The right-hand side c of the equation.";
inline constexpr const char* kSolvable = "Whether the equation has an integer solution.";
inline constexpr const char* kGcd =
    "The gcd of the coefficients, never negative; 0 when they are all 0.";
inline constexpr const char* kParticular =
    "One solution, a value per unknown; empty when there is none.";
inline constexpr const char* kBasis = R"(The solutions of the equation with c = 0, as a basis.

n - 1 vectors of n integers (the n unit vectors when every coefficient is
0); empty when the equation has no solution.)";
inline constexpr const char* kAsDict = R"(as_dict()
--

The answer as a dict with the keys of the command line's JSON object:
coefficients, c, solvable, gcd, particular and basis, with ints.
)";

inline constexpr const char* kInfinitelyMany =
    R"(Raised when a count or a listing of solutions would never end.

A ValueError; its message says which unknowns make the set infinite (a
coefficient of 0, or two of opposite signs).
)";

inline constexpr const char* kCountNonnegative = R"(count_nonnegative(coefficients, c)
--

The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 0.

Exact for integers of any size, and fast for large c: a closed form for
one or two unknowns, floor sums for three, and for more the count's
quasi-polynomial when the lcm of the coefficients is at most a million,
else a dynamic program over 0..c. Ctrl-C stops a long count with
KeyboardInterrupt; the GIL is released while counting.

Raises InfinitelyMany when there are infinitely many (a coefficient of 0,
or coefficients of both signs, with at least one solution).

>>> ldesolve.count_nonnegative([6, 9, 20], 100)   # ways to pay 100
5
>>> ldesolve.count_nonnegative([172, 20], 1000)
2
)";

inline constexpr const char* kCountPositive = R"(count_positive(coefficients, c)
--

The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 1,
as count_nonnegative() counts them.

>>> ldesolve.count_positive([1, 1, 1], 5)
6
)";

inline constexpr const char* kNonnegativeSolutions = R"(nonnegative_solutions(coefficients, c)
--

The solutions of a1*x1 + ... + an*xn = c with every xi >= 0, one tuple
of ints at a time, in increasing lexicographic order: a lazy iterator in
constant memory, however many there are. Ctrl-C stops a listing, also
from list() or sum(), with KeyboardInterrupt.

Raises InfinitelyMany at once when there are infinitely many.

>>> list(ldesolve.nonnegative_solutions([172, 20], 1000))
[(0, 50), (5, 7)]
>>> next(ldesolve.nonnegative_solutions([6, 9, 20], 100))
(0, 0, 5)
)";

inline constexpr const char* kPositiveSolutions = R"(positive_solutions(coefficients, c)
--

The solutions of a1*x1 + ... + an*xn = c with every xi >= 1, as
nonnegative_solutions() lists them.

>>> list(ldesolve.positive_solutions([1, 1, 1], 4))
[(1, 1, 2), (1, 2, 1), (2, 1, 1)]
)";

inline constexpr const char* kSolutionIterator =
    R"(The solutions that nonnegative_solutions() and positive_solutions() list.)";

inline constexpr const char* kFrobenius = R"(frobenius(coefficients)
--

The Frobenius number of positive integers with gcd 1: the largest integer
that is not a sum of them, each taken any number of times (-1 when every
integer >= 0 is, as when one of them is 1).

Exact for any size with two of them (a*b - a - b); with more, shortest
paths over the residues of the smallest one m, in O(n*m) time and O(m)
memory. Ctrl-C stops it with KeyboardInterrupt.

Raises ValueError, saying why, for no coefficient, one that is 0 or
negative, a gcd above 1, or a smallest one too large for its table.

>>> ldesolve.frobenius([6, 9, 20])
43
)";

}  // namespace ldesolve_python::doc

#endif  // LDESOLVE_PYTHON_DOCSTRINGS_H
