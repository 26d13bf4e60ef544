"""solve_system(matrix, rhs): exact checks of every answer with Python's
own arithmetic (the lattice, the reduction's claims, every certificate),
the special shapes, big integers, the texts and the refusals."""
import itertools
import math
import pickle
import random
from fractions import Fraction

import pytest

import ldesolve


def dot(u, v):
    return sum(a * b for a, b in zip(u, v))


def rank(rows):
    """The rank over the rationals, by Gaussian elimination on Fractions."""
    m = [[Fraction(v) for v in row] for row in rows]
    r = 0
    for col in range(len(m[0]) if m else 0):
        pivot = next((i for i in range(r, len(m)) if m[i][col]), None)
        if pivot is None:
            continue
        m[r], m[pivot] = m[pivot], m[r]
        for i in range(len(m)):
            if i != r and m[i][col]:
                f = m[i][col] / m[r][col]
                m[i] = [a - f * b for a, b in zip(m[i], m[r])]
        r += 1
    return r


def determinant(m):
    """Bareiss' fraction-free determinant of an integer matrix."""
    m = [list(row) for row in m]
    n, sign, previous = len(m), 1, 1
    for k in range(n - 1):
        if m[k][k] == 0:
            swap = next((i for i in range(k + 1, n) if m[i][k]), None)
            if swap is None:
                return 0
            m[k], m[swap] = m[swap], m[k]
            sign = -sign
        for i in range(k + 1, n):
            for j in range(k + 1, n):
                m[i][j] = (m[i][j] * m[k][k] - m[i][k] * m[k][j]) // previous
        previous = m[k][k]
    return sign * m[n - 1][n - 1] if n else 1


def check_exactly(matrix, rhs, s):
    """Every claim of a SystemSolution, by independent arithmetic."""
    n = len(matrix[0]) if matrix else 0
    r = rank(matrix)
    assert s.rank == r and s.matrix == matrix and s.rhs == rhs
    assert s.basis == s.as_dict()["basis"]
    if not s.solvable:
        # No basis without a solution: that of the same equations with right
        # sides 0 is held to the same checks.
        assert s.basis == []
        check_exactly(matrix, [0] * len(matrix), ldesolve.solve_system(matrix, [0] * len(matrix)))
    assert len(s.basis) == (n - r if s.solvable else 0)
    for v in s.basis:
        assert len(v) == n and all(dot(row, v) == 0 for row in matrix)
    # n - r kernel vectors whose maximal minors have gcd 1 span the whole
    # integer kernel.
    if s.basis:
        minors = [determinant([[s.basis[j][i] for j in range(len(s.basis))] for i in chosen])
                  for chosen in itertools.combinations(range(n), len(s.basis))]
        assert math.gcd(*minors) == 1
    if s.solvable:
        assert s.certificate == []
        assert [dot(row, s.particular) for row in matrix] == rhs
        return
    y = s.certificate
    assert s.particular == [] and len(y) == len(matrix)
    assert all(type(v) is Fraction for v in y)
    combined = [sum(yi * row[j] for yi, row in zip(y, matrix)) for j in range(n)]
    right = sum(yi * c for yi, c in zip(y, rhs))
    assert all(v.denominator == 1 for v in combined) and right.denominator != 1
    if all(v == 0 for v in combined):
        assert right == Fraction(1, 2)


def random_system(rng, m, n, bits, solvable):
    matrix = [[rng.randint(-(2**bits), 2**bits) for _ in range(n)] for _ in range(m)]
    if solvable:
        x = [rng.randint(-(2**bits), 2**bits) for _ in range(n)]
        rhs = [dot(row, x) for row in matrix]
    else:
        rhs = [rng.randint(-(2**bits), 2**bits) for _ in range(m)]
    return matrix, rhs


@pytest.mark.parametrize("m, n, bits", [(1, 1, 8), (1, 3, 8), (2, 4, 8), (3, 5, 4), (4, 4, 3),
                                        (5, 3, 8), (3, 6, 64), (2, 5, 200), (5, 8, 16)])
def test_random_systems_exactly(m, n, bits):
    rng = random.Random(m * 1000 + n * 10 + bits)
    for trial in range(12):
        matrix, rhs = random_system(rng, m, n, bits, solvable=trial % 2 == 0)
        check_exactly(matrix, rhs, ldesolve.solve_system(matrix, rhs))


@pytest.mark.parametrize("matrix, rhs", [
    ([[1, 2, 3], [2, 4, 6]], [6, 12]),             # dependent rows
    ([[1, 2, 3], [2, 4, 6]], [6, 13]),             # contradictory over the rationals
    ([[0, 0, 0], [1, 1, 1]], [0, 3]),              # a zero row
    ([[0, 0, 0]], [4]),                            # 0 = 4
    ([[1, 0, 2], [3, 0, 4]], [5, 6]),              # a zero column
    ([[7]], [21]), ([[7]], [22]), ([[0]], [0]),    # one unknown
    ([[1, 1], [1, -1], [2, 0]], [4, 2, 6]),        # more equations than unknowns
    ([[1, 1], [1, -1], [2, 1]], [4, 2, 6]),
    ([[2, 1], [1, 1]], [3, 2]),                    # a unique solution
    ([[2, 4], [1, 3]], [5, 1]),                    # rational only
    ([[6, 10, 15]], [7]), ([[4, 6]], [5]),
    ([[2**64 + 1, 2**63, -(2**63) + 1], [2**64 - 1, 3, 2**63 + 7]], [2**64, -(2**63)]),
    ([[3**1300, 2**2000 + 1, 5], [7, 11, 13]], [2**3000, 1]),
], ids=str)
def test_special_shapes_and_big_integers(matrix, rhs):
    check_exactly(matrix, rhs, ldesolve.solve_system(matrix, rhs))


def test_no_equations():
    s = ldesolve.solve_system([], [])
    assert (s.solvable, s.rank, s.particular, s.basis, s.variables) == (True, 0, [], [], [])


@pytest.mark.parametrize("matrix, rhs, text", [
    ([[1, 1], [1, -1]], [3, 1], "x1 = 2, x2 = 1"),
    ([[1, 2, 3], [4, 5, 6]], [6, 15], "x1 = 1 + k1\nx2 = 1 - 2*k1\nx3 = 1 + k1  (k1 integer)"),
    ([[0, 0]], [0], "Every pair (x1, x2) is a solution: 0*x1 + 0*x2 = 0 for all integers x1 and x2."),
    ([[2, 4], [1, 3]], [5, 1],
     "(1) 2*x1 + 4*x2 = 5\nno integer solution: (1/2)*(1) gives x1 + 2*x2 = 5/2"),
    ([[1, 2], [1, 2]], [1, 2],
     "(1) x1 + 2*x2 = 1\n(2) x1 + 2*x2 = 2\n"
     "no solution: the equations contradict each other: -(1/2)*(1) + (1/2)*(2) gives 0 = 1/2"),
    ([[0, 0]], [1], "gcd(0,0) = 0\nc = 1 not evenly divisible by gcd\n"
     "EQUATION NOT SOLVABLE IN INTEGERS\nNO SOLUTION WAS FOUND"),
], ids=str)
def test_texts(matrix, rhs, text):
    s = ldesolve.solve_system(matrix, rhs)
    assert str(s) == text and repr(s) == text


def test_dict_and_other_integer_types():
    numpy = pytest.importorskip("numpy")
    s = ldesolve.solve_system(numpy.array([[2, 4], [1, 3]]), numpy.array([5, 1]))
    assert s.as_dict() == {
        "variables": ["x1", "x2"],
        "equations": [{"coefficients": [2, 4], "c": 5}, {"coefficients": [1, 3], "c": 1}],
        "solvable": False, "rank": 2, "particular": [], "basis": [],
        "certificate": [Fraction(1, 2), Fraction(0)],
    }
    assert "certificate" not in ldesolve.solve_system([[1, 1]], [1]).as_dict()
    assert ldesolve.solve_system(((1, 1),), range(1, 2)) == ldesolve.solve_system([[1, 1]], [1])


@pytest.mark.parametrize("args, error, message", [
    (([[1, 2], [3]], [1, 2]), ValueError,
     "solve_system: the equations differ in their number of unknowns"),
    (([[1, 2]], [1, 2]), ValueError, "solve_system: the right side needs one entry per equation"),
    (([[1, 2.5]], [1]), TypeError, "invalid operand '2.5': expected an integer"),
    (([[1, 2]], ["1"]), TypeError, "invalid operand '1': expected an integer"),
    ((5, [1]), TypeError, "matrix must be a sequence of rows, not int"),
    (("12", [1]), TypeError, "matrix must be a sequence of rows, not str"),
    (([1, 2], [1]), TypeError, "each row of the matrix must be a sequence of integers, not int"),
    (([[1, 2]], 3), TypeError, "rhs must be a sequence of integers, not int"),
])
def test_refusals(args, error, message):
    with pytest.raises(error) as raised:
        ldesolve.solve_system(*args)
    assert str(raised.value) == message


def test_results_are_immutable_values():
    s = ldesolve.solve_system([[2, 4], [1, 3]], [5, 1])
    for name in ["variables", "matrix", "rhs", "solvable", "rank", "particular", "basis",
                 "certificate"]:
        with pytest.raises(AttributeError):
            setattr(s, name, 1)
    s.certificate.append(1)
    s.matrix[0][0] = 7
    assert s.certificate == [Fraction(1, 2), 0] and s.matrix == [[2, 4], [1, 3]]
    twin = pickle.loads(pickle.dumps(s))
    assert twin == s and hash(twin) == hash(s) and twin.as_dict() == s.as_dict()
    assert s != ldesolve.solve_system([[2, 4], [1, 3]], [5, 2])


@pytest.mark.parametrize("matrix, rhs", [
    ([[-903144, -738640, -895492], [-856520, 12532, -930771]], [791909, 494680]),
    ([[2, 4], [1, 3]], [5, 1]),
])
def test_no_basis_without_a_solution(matrix, rhs):
    s = ldesolve.solve_system(matrix, rhs)
    assert (s.solvable, s.particular, s.basis) == (False, [], [])
    assert s.basis == s.as_dict()["basis"]
