// The module's docstrings, which help() shows and the tests run as doctests.
// A function's first lines are its signature for inspect.signature().
#ifndef LDESOLVE_PYTHON_DOCSTRINGS_H
#define LDESOLVE_PYTHON_DOCSTRINGS_H

namespace ldesolve::python::doc {

// The example can be checked by hand: 172*500 - 20*4250 = 86000 - 85000 = 1000. The gcd is 4, so a
// step of k adds 20/4 = 5 to x and takes 172/4 = 43 from y, which leaves the sum unchanged.
inline constexpr const char* kModule =
    R"doc(Linear Diophantine equations, solved exactly with Python's own integers.

Every function takes ints of any size, and anything else with __index__
(numpy and SymPy integers), and answers with ints. Each answer is an
immutable object whose repr() is the command line's answer (the lines
before its sample solutions) and whose as_dict() is its JSON object
(`ldesolve --json`), key for key, with ints for its integers: both are
written by the command line's own writers.

solve()              one equation, or equations and congruences written out,
                     together in any mix
solve_system()       a system matrix * x = rhs, or a proof that it has none
solve_congruence()   a*x ≡ c (mod m)
solve_congruences()  several congruences in one unknown, any moduli
count_nonnegative(), count_positive()
                     the number of solutions with every xi >= 0 or >= 1
nonnegative_solutions(), positive_solutions()
                     those solutions, one at a time
frobenius()          the largest integer that is not a sum of the given ones

>>> import ldesolve
>>> ldesolve.solve([172, 20], 1000)
x = 500 + k*(5), y = -4250 - k*(43)  (k integer)
>>> ldesolve.solve([172, 20], 1000).particular
[500, -4250]
)doc";

// CPython recognises the signature only if the text starts with the function's own name and "(",
// and the closing ")" is followed by a line "--" and a blank line. The "/" makes coefficients
// positional-only. The delimiter doc is required here: the text contains a parenthesis followed by
// a double quote, as in "3x ≡ 4 (mod 7)", which would end a plain raw string. In the first example
// 6*2 + 10*1 - 15*1 = 7, and both basis vectors give 0.
inline constexpr const char* kSolve = R"doc(solve(coefficients, /, c=None)
--

Solve one linear equation a1*x1 + ... + an*xn = c in integers, or
equations and congruences in written form.

solve(coefficients, c): coefficients is a sequence of integers a1, ..., an
(at least one) and c an integer, each of any size. The answer is a
Solution, the command line's answer to the operands a1 ... an c: every
integer solution is particular + k1*basis[0] + k2*basis[1] + ... for
integers k1, k2, ... There is a solution exactly when gcd(a1, ..., an)
divides c. For two unknowns, x = x0 + k*(b/g), y = y0 - k*(a/g); for
three to 1024, the reduced lattice (the Gauss-reduced plane of three
unknowns, an LLL-reduced basis up to 64, and beyond, blocks of unknowns
with reduced kernels joined through their gcds); for one or more than
1024, the general solver's echelon basis.

solve(text) or solve([text, ...]): the written forms of the command line,
such as "2x + 3y = 40", "3x ≡ 4 (mod 7)" or "3x = 4 mod 7", several in one
text separated by ';'. One equation gives a Solution over the names
written (with variables set); congruences in one unknown a Congruence, as
solve_congruences() does; any other system (equations, congruences in
several unknowns, or congruences together with equations) a
SystemSolution.

Raises TypeError for a coefficient or c that is not an integer, and
ValueError for an empty list of coefficients, a text that is not a
written equation (the message quotes it and names the column) or one
without an unknown. The GIL
is released while solving, unless the equation is so small that releasing
it would cost more than the solving.

>>> s = ldesolve.solve([6, 10, 15], 7)
>>> s.particular, s.basis
([2, 1, -1], [[0, 3, -2], [5, 0, -2]])
>>> print(s)
x1 = 2 + k2*(5)
x2 = 1 + k1*(3)
x3 = -1 + k1*(-2) + k2*(-2)  (k1, k2 integer)
>>> ldesolve.solve([4, 6], 5).solvable
False
>>> ldesolve.solve("2a + 3b = 40")
a = -40 + k*(3), b = 40 - k*(2)  (k integer)
>>> ldesolve.solve(["-x + 2y = 3", "x - y = 1"])
x = 5, y = 4
>>> ldesolve.solve("3x ≡ 1 (mod 7)")
x ≡ 5 (mod 7)
>>> ldesolve.solve(["x + y = 10", "x ≡ 1 (mod 3)"])
x = 1 + 3*k1
y = 9 - 3*k1  (k1 integer)
)doc";

// A class docstring, so it starts with prose and has no signature block. The equality it promises
// is that of equals() in equation.cpp, which compares the names of the unknowns along with the
// numbers.
inline constexpr const char* kSolution =
    R"(All integer solutions of one linear equation, as solve() gives them.

Immutable. repr() and str() give the command line's answer; as_dict() its
JSON object, key for key, with ints for the numbers (and Fractions for a
written equation's certificate). The attributes hold the values of that
object. Solutions compare equal when their equations are the same.
)";

// None is how a caller tells the two forms apart, since a written equation has at least one
// unknown and so a list that is not empty.
inline constexpr const char* kEquationVariables =
    "The names of the unknowns of a written equation; None for solve(coefficients, c).";
inline constexpr const char* kCoefficients = "The coefficients a1, ..., an of the equation.";
inline constexpr const char* kC = "The right-hand side c of the equation.";
// With a gcd of 0, when every coefficient is 0, this is true only for c = 0.
inline constexpr const char* kSolvable = "Whether the equation has an integer solution.";
// The gcd is given for unsolvable equations too, where it is the reason: for 4x + 6y = 5 it is 2,
// which does not divide 5.
inline constexpr const char* kGcd =
    "The gcd of the coefficients, never negative; 0 when they are all 0.";
// An equation has at least one unknown, so an empty list can only mean that there is no solution.
inline constexpr const char* kParticular =
    "One solution, a value per unknown; empty when there is none.";
// An empty basis does not by itself mean that there is no solution: one unknown with a nonzero
// coefficient has n - 1 = 0 vectors and may well be solvable, as 3x = 6 is. Callers should look at
// solvable.
inline constexpr const char* kBasis = R"(The solutions of the equation with c = 0, as a basis.

n - 1 vectors of n integers (the n unit vectors when every coefficient is
0); empty when the equation has no solution.)";
inline constexpr const char* kAsDict = R"(as_dict()
--

The command line's JSON object as a dict: coefficients, c, solvable, gcd,
particular and basis, with ints; a written equation adds variables,
equations, rank and, when there is no solution, certificate.
)";

// Both causes are easy to see in small cases. In 0*x + 3*y = 6 the unknown x is free, and x - y =
// 0 is solved by (t, t) for every t >= 0. Without a solution such an equation has the finite count
// 0.
inline constexpr const char* kInfinitelyMany =
    R"(Raised when a count or a listing of solutions would never end.

A ValueError; its message says which unknowns make the set infinite (a
coefficient of 0, or two of opposite signs).
)";

// The 5 can be traced by hand. 100 - 20z must be divisible by 3, so z is 2 or 5. For z = 5 nothing
// is left, which gives (0, 0, 5). For z = 2 the rest is 6x + 9y = 60, or 2x + 3y = 20, with y = 0,
// 2, 4 or 6, which gives four more. The lcm of 6, 9 and 20 is 180, well below the limit named for
// the quasi-polynomial.
inline constexpr const char* kCountNonnegative = R"(count_nonnegative(coefficients, c=None)
--

The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 0:
the command line's --count --nonnegative. The equation is coefficients
and c, or one written equation without c ("6x + 9y + 20z = 100"), its
unknowns in the order written; a text that is not one equation raises
ValueError saying why.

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
>>> ldesolve.count_nonnegative("6x + 9y + 20z = 100")
5
)";

// Putting xi = 1 + yi turns this into a non-negative count with c reduced by the sum of the
// coefficients. The example becomes y1 + y2 + y3 = 2, which has 6 solutions.
inline constexpr const char* kCountPositive = R"(count_positive(coefficients, c=None)
--

The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 1,
as count_nonnegative() counts them (--count --positive), of coefficients
and c or of one written equation.

>>> ldesolve.count_positive([1, 1, 1], 5)
6
)";

// In the first example x can be at most 5, as 172*6 exceeds 1000, and solutions lie 5 apart in x,
// so only x = 0 and x = 5 remain: 20*50 = 1000 and 860 + 140 = 1000. Lexicographic order compares
// the first unknown first, which is why (0, 0, 5) leads the second example.
inline constexpr const char* kNonnegativeSolutions = R"(nonnegative_solutions(coefficients, c=None)
--

The solutions of a1*x1 + ... + an*xn = c with every xi >= 0 (--list
--nonnegative), of coefficients and c or of one written equation, whose
values come in the order of its unknowns as written: one tuple of ints
at a time, in increasing lexicographic order: a lazy iterator in
constant memory, however many there are. Ctrl-C stops a listing, also
from list() or sum(), with KeyboardInterrupt.

Raises InfinitelyMany at once when there are infinitely many.

>>> list(ldesolve.nonnegative_solutions([172, 20], 1000))
[(0, 50), (5, 7)]
>>> next(ldesolve.nonnegative_solutions([6, 9, 20], 100))
(0, 0, 5)
)";

// Taking 1 from each unknown leaves a sum of 1 to place in one of three positions, hence three
// tuples. The largest first unknown comes last.
inline constexpr const char* kPositiveSolutions = R"(positive_solutions(coefficients, c=None)
--

The solutions of a1*x1 + ... + an*xn = c with every xi >= 1 (--list
--positive), as nonnegative_solutions() lists them.

>>> list(ldesolve.positive_solutions([1, 1, 1], 4))
[(1, 1, 2), (1, 2, 1), (2, 1, 1)]
)";

inline constexpr const char* kSolutionIterator =
    R"(The solutions that nonnegative_solutions() and positive_solutions() list.)";

// Why 43 is the answer for 6, 9 and 20: 43, 23 and 3, what is left after zero, one or two 20s, are
// not sums of 6s and 9s. The six numbers 44 to 49 all are sums (20+24, 45, 40+6, 20+27, 48, 40+9),
// and adding 6s then reaches everything above. For two numbers the formula gives 7 for 3 and 5.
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

// In the first example the rank is 2 with 3 unknowns, so the basis has one vector: 1 - 4 + 3 = 0
// and 4 - 10 + 6 = 0. In the last, half of 2*x1 + 4*x2 = 5 reads x1 + 2*x2 = 5/2: integers on the
// left can never give that right side, which is the whole proof.
inline constexpr const char* kSolveSystem = R"(solve_system(matrix, rhs)
--

Solve the system matrix * x = rhs in integers.

matrix is a sequence of rows, each a sequence of n integers (a 2-D numpy
array will do), and rhs one integer per row, all of any size; any number of
equations, dependent or contradictory, and of unknowns. The answer is a
SystemSolution, the command line's answer to the same equations written
over x1, x2, ...: the rank of the matrix over the rationals, a reduced
basis of the n - rank integer solutions of matrix * x = 0, and a particular
solution reduced against it, or, when there is no integer solution, a
certificate that proves it: one Fraction per equation whose combination
of the equations has integer coefficients and a right side that is not an
integer. One equation is answered as solve() answers it written out.

Raises TypeError for an entry that is not an integer, and ValueError when
rhs has not one entry per row or the rows differ in length. The GIL is
released while the system is solved.

>>> s = ldesolve.solve_system([[1, 2, 3], [4, 5, 6]], [6, 15])
>>> s.rank, s.particular, s.basis
(2, [1, 1, 1], [[1, -2, 1]])
>>> print(s)
x1 = 1 + k1
x2 = 1 - 2*k1
x3 = 1 + k1  (k1 integer)
>>> ldesolve.solve_system([[2, 4]], [5]).certificate
[Fraction(1, 2)]
)";

inline constexpr const char* kSystemSolution =
    R"(All integer solutions of a system of linear equations and congruences.

Immutable. repr() and str() give the command line's answer; as_dict() its
JSON object, key for key (ints, and Fractions for the certificate). The
attributes hold its values. Solutions compare equal when their systems are
the same.
)";

inline constexpr const char* kVariables = "The names of the unknowns, in order.";
inline constexpr const char* kMatrix = "The coefficients of the equations, a row each.";
inline constexpr const char* kRhs = "The right-hand sides of the equations.";
// The 0 keeps this list aligned with the relations when equations and congruences are mixed. It
// cannot be confused with a real modulus, as a congruence modulo 0 is just an equation.
inline constexpr const char* kModuli =
    "The moduli of written congruences, one per relation; 0 for an equation.";
// Rank over the rationals says nothing about divisibility: 2*x1 + 4*x2 = 5 has rank 1 and rational
// solutions, but no integer one.
inline constexpr const char* kRank = "The rank of the matrix over the rationals.";
inline constexpr const char* kSystemParticular =
    "One solution, a value per unknown, reduced against the basis; empty when there is none.";
// Congruences make the vectors longer rather than fewer. For x + y = 10 alone a basis is (1, -1);
// adding x ≡ 1 (mod 3) leaves only multiples of (3, -3). As with one equation, an empty basis may
// also mean a unique solution, so solvable decides.
inline constexpr const char* kSystemBasis =
    R"(A reduced basis of the integer solutions of matrix * x = 0; empty when there is none.

n - rank vectors of n integers when the system is solvable, none when it
is not (as in as_dict() and the command line's JSON, and as a Solution's);
with congruences, of the solutions of every relation with its right side 0.)";
// For the second case take x + y = 1 and x + y = 2 with y = (-1/2, 1/2): the left sides cancel to
// 0 and the right sides leave 1/2. A caller can check either kind with exact arithmetic, which is
// why the entries are Fractions and not floats.
inline constexpr const char* kCertificate =
    R"(Why there is no integer solution: a Fraction per equation.

Their combination y of the equations has y * matrix integral and y * rhs
not an integer (or y * matrix = 0 and y * rhs = 1/2 when the equations
contradict each other even over the rationals). Empty when solvable.)";
inline constexpr const char* kSystemAsDict = R"(as_dict()
--

The command line's JSON object as a dict: variables, equations (each a
dict of coefficients, c and, for a congruence, modulus), solvable, rank,
particular, basis and, when there is no solution, certificate; one
equation adds its coefficients, c and gcd.
)";

// The range of the residue makes the answer unique, so two equal solution sets show the same
// residue and modulus.
inline constexpr const char* kCongruence =
    R"(The solutions of congruences a*x ≡ c (mod m) in one unknown.

Immutable: when solvable, exactly the integers x ≡ residue (mod modulus),
with 0 <= residue < modulus. repr() and str() give the command line's
answer to the congruences written over the unknown, or why there is none;
as_dict() its JSON object, key for key.
)";
inline constexpr const char* kVariable = "The name of the unknown.";
inline constexpr const char* kCongruences = "The congruences, as (a, c, m) for a*x ≡ c (mod m).";
inline constexpr const char* kCongruenceSolvable =
    "Whether some integer satisfies every congruence.";
// The value 0 is also a real residue, as for x ≡ 0 (mod 5), so it cannot serve as a test for
// failure. Use solvable or the modulus.
inline constexpr const char* kResidue = "The least non-negative solution; 0 when there is none.";
// Unlike the residue, this does tell the cases apart, since the modulus of a solvable system is at
// least 1.
inline constexpr const char* kModulus =
    "The modulus of the solutions (1: every integer); 0 when there is none.";
// The modulus is positive here even where the congruences attribute keeps the sign it was given:
// for m = -7 the attribute holds -7 and the dict 7.
inline constexpr const char* kCongruenceAsDict = R"(as_dict()
--

The command line's JSON object as a dict: variables, equations (each with
coefficients, c and modulus, which is positive), solvable, rank,
particular, basis, and residue and modulus when there is a solution, or
certificate when there is none.
)";

// Second example: gcd(6, 10) = 2 divides 4, so the congruence reduces to 3x ≡ 2 (mod 5), solved by
// x = 4 because 12 = 2*5 + 2. In the third the same 2 does not divide 5, so nothing can solve it.
inline constexpr const char* kSolveCongruence = R"(solve_congruence(a, c, m)
--

Solve a*x ≡ c (mod m) for integers of any size: the residue class of the
solutions, modulo |m| / gcd(a, m). The sign of m does not matter.

Raises ValueError for m = 0 (that is the equation a*x = c) and TypeError
for what is not an integer.

>>> ldesolve.solve_congruence(3, 1, 7)      # the inverse of 3 modulo 7
x ≡ 5 (mod 7)
>>> ldesolve.solve_congruence(6, 4, 10)
x ≡ 4 (mod 5)
>>> ldesolve.solve_congruence(6, 5, 10)
no solution: gcd(6, 10) = 2 does not divide 5
)";

// The position of c depends on the length of the tuple: it comes first in a pair and second in a
// triple. Moduli that share a factor are compatible when the residues agree modulo the gcd. For
// (1, 4) and (3, 6) the gcd is 2 and 3 - 1 is even, so the result has modulus lcm(4, 6) = 12; for
// (1, 4) and (2, 6) the difference is 1, so they clash.
inline constexpr const char* kSolveCongruences = R"(solve_congruences(congruences)
--

Solve a system of congruences in one unknown, with any moduli, coprime or
not (the Chinese remainder theorem): each congruence is (c, m) for
x ≡ c (mod m) or (a, c, m) for a*x ≡ c (mod m). No congruence at all is
solved by every integer (x ≡ 0 (mod 1)).

When there is no solution, repr() says which congruence (numbered from
1) has none of its own, or which two contradict each other. The GIL is
released while solving.

>>> ldesolve.solve_congruences([(2, 3), (3, 5), (2, 7)])
x ≡ 23 (mod 105)
>>> ldesolve.solve_congruences([(1, 4), (3, 6)])
x ≡ 9 (mod 12)
>>> ldesolve.solve_congruences([(1, 4), (2, 6)])
no solution: (1) x ≡ 1 (mod 4) and (2) x ≡ 2 (mod 6) contradict each other: 4 and 6 share 2 while 1 and 2 differ mod 2
)";

// With json=True the numbers stay strings, as the last example shows with '5', whereas as_dict()
// of the other answers gives ints. The results are lazy, so a caller that stops early gets only
// the answers it asked for.
inline constexpr const char* kSolveBatch =
    R"(solve_batch(lines, *, json=False, threads=None, options=())
--

The answers of `ldesolve --batch` to lines, one at a time, as it writes them.

lines is an iterable of str or bytes (a file object will do), each one
batch line or several separated by newlines; a missing final newline is
added. The answers are the command line's lines, byte for byte and in
order: a str each (no newline), or with json=True the JSON object of each
line as a dict of the command line's strings. A line that is not valid
gives the command line's error answer ("error", or its JSON object with
"error"), not an exception, so that one bad line does not stop a job; its
message goes to standard error as the command line's does.

The lines are solved without the GIL by the command line's batch engine,
with threads worker threads (by default one per processor, up to 8);
memory does not grow with the number of lines. options are more of the
command line's batch options, such as ["--count", "--nonnegative"].
Ctrl-C stops it with KeyboardInterrupt.

Raises ValueError for options the command line refuses.

>>> list(ldesolve.solve_batch(["172 20 1000", "4 6 5", "x + y = 5; x - y = 1"]))
['500 -4250 | 5 -43', 'no solution', '3 2']
>>> next(ldesolve.solve_batch(["6 9 20 100"], json=True, options=["--count", "--nonnegative"]))["count"]
'5'
)";

inline constexpr const char* kBatchAnswers =
    R"(The answers that solve_batch() yields, one line at a time.)";
// The value covers only what has been read, so it can still change while the answers are being
// consumed. It describes the whole input only once the iterator is exhausted.
inline constexpr const char* kBatchStatus =
    R"(The command line's exit status for the lines read so far: 0, 1 (a line without solution) or 2 (an invalid line).)";

// In the first example subtracting the equations leaves 19x + 4y = 100. With positive=True only x
// = 4, y = 6 fits, so z = 90 and the count is 1; x = 0, y = 25 would also solve it if zero were
// allowed.
inline constexpr const char* kSolveBounded =
    R"(solve_bounded(relations, *, question='summary', objective=None, nonnegative=False, positive=False, limit=None)
--

Integer solutions of written relations under bounds and inequalities.

relations is a str or a sequence of str, as the command line's operands:
equations, congruences and inequalities ('<=', '>=', '<', '>', '≤', '≥',
chained as '0 <= x <= 10'). nonnegative and positive bound every unknown.
question is 'summary' (whether, how many, the first few), 'count', 'list'
(every solution in lexicographic order; limit keeps the first limit of
them, and an infinite set needs one), 'first' (the least), 'min' or 'max'
(of the linear expression objective, such as '2x - y', with the least
solution that attains it). The answer is the command line's: repr() its
text, as_dict() its JSON object.

Raises ValueError, saying where, for a relation or an objective that is
not linear or not well formed.

>>> answer = ldesolve.solve_bounded(['x + y + z = 100', '20x + 5y + z = 200'], positive=True)
>>> answer.count, answer.first
(1, [4, 6, 90])
>>> ldesolve.solve_bounded('0 <= x <= 10', question='list', limit=3).solutions
[[0], [1], [2]]
)";

// The size of the result can be checked roughly. Each pair (x, y) fixes z, and one pair in seven
// makes it an integer. The bound z <= 1000000 cuts a corner of 1/30 off the square of pairs, which
// leaves about 29/210 of 10^12, or 1.38 * 10^11.
inline constexpr const char* kCountBounded =
    R"(count_bounded(relations, *, nonnegative=False, positive=False)
--

The number of integer solutions of the relations (see solve_bounded()).
Raises ValueError, saying why, when they are infinitely many.

>>> ldesolve.count_bounded(['3x + 5y - 7z = 1', '0 <= x <= 1000000', '0 <= y <= 1000000', '0 <= z <= 1000000'])
138095528572
)";

// The example tries x upwards: 1000, 993 and 986 are not divisible by 11, but 979 = 11*89 is, so x
// = 3. No least solution exists when, say, the first unknown can fall without end.
inline constexpr const char* kFirstBounded =
    R"(first_bounded(relations, *, nonnegative=False, positive=False)
--

The least integer solution of the relations in lexicographic order of the
unknowns (see solve_bounded()), or None when there is none or no least.

>>> ldesolve.first_bounded('7x + 11y = 1000', nonnegative=True)
[3, 89]
)";

// The solutions here are x = 3 + 11k, y = 89 - 7k, so x + y = 92 + 4k, and k = 0 is the smallest k
// that keeps x non-negative.
inline constexpr const char* kMinimize =
    R"(minimize(objective, relations, *, nonnegative=False, positive=False)
--

The least value of the linear expression objective over the integer
solutions of the relations, and the least solution that attains it, as a
BoundedAnswer (optimum, solution; unbounded when there is no least value).

>>> best = ldesolve.minimize('x + y', '7x + 11y = 1000', nonnegative=True)
>>> best.optimum, best.solution
(92, [3, 89])
)";

// A sum of 6 would need 12 + y <= 12, so y = 0 and x = 6, which breaks x - y <= 2. A sum of 5
// leaves only y = 2, hence [3, 2].
inline constexpr const char* kMaximize =
    R"(maximize(objective, relations, *, nonnegative=False, positive=False)
--

The greatest value of objective, as minimize() gives the least.

>>> ldesolve.maximize('x + y', ['2x + 3y <= 12', 'x - y <= 2'], nonnegative=True).solution
[3, 2]
)";

inline constexpr const char* kBoundedAnswer =
    R"(The answer to a question about relations under bounds and inequalities.

Immutable. repr() and str() give the command line's answer; as_dict() its
JSON object, key for key. The attributes hold its values; those that the
question does not ask for are None.
)";
inline constexpr const char* kBoundedSolvable = "Whether there is an integer solution.";
// None has two meanings here, so read it together with the infinite attribute and the question
// that was asked. A count of 0 is an int, not None: test with "is None" rather than for truth.
inline constexpr const char* kBoundedCount =
    "The number of solutions, or None when they are infinitely many or not asked for.";
inline constexpr const char* kBoundedInfinite = "Whether the solutions are infinitely many.";
inline constexpr const char* kBoundedFirst = "The least solution in lexicographic order, or None.";
inline constexpr const char* kBoundedSolutions =
    "The solutions listed, in lexicographic order (the first few for a summary).";
// An optimum of 0 is a valid value, so compare with None. When it is None, unbounded and solvable
// tell which of the two reasons applies.
inline constexpr const char* kBoundedOptimum =
    "The least or greatest value of the objective, or None (unbounded, or no solution).";
inline constexpr const char* kBoundedUnbounded =
    "Whether the objective has no least (or greatest) value over the solutions.";
// Several solutions may attain the same optimum; the lexicographic rule picks one, so that the
// answer is deterministic.
inline constexpr const char* kBoundedSolution =
    "The least solution in lexicographic order that attains the optimum, or None.";
inline constexpr const char* kBoundedReason =
    "Why there is no solution, or why there are infinitely many; None otherwise.";
inline constexpr const char* kBoundedAsDict =
    "The command line's JSON object of the answer, integers as int.";

}  // namespace ldesolve::python::doc

#endif  // LDESOLVE_PYTHON_DOCSTRINGS_H
