"""solve(coefficients, c): the command line's answers, exact checks, big
integers, other integer types, every refusal, and the result objects."""
import copy
import math
import pickle
import random

import pytest

import ldesolve
from conftest import program_answer, program_json

# The equations on which the module must give the command line's answers:
# (coefficients, c).
SHARED = [
    ([172, 20], 1000),
    ([2, 3], 40),
    ([4, 6], 5),
    ([-4, 6], 2),
    ([-4, -6], 3),
    ([0, 0], 0),
    ([0, 0], 5),
    ([3, 0], 6),
    ([0, 7], -14),
    ([1, 1], 0),
    ([2**31 - 1, -(2**31)], 2**31 - 1),
    ([2**63 - 1, 2**62 + 1], -(2**63)),
    ([2**64 + 13, 2**64 - 59], 2**64),
    ([3**200, 2**300 + 1], 5**100),
    ([5], 10),
    ([5], 11),
    ([0], 0),
    ([0], 5),
    ([6, 10, 15], 7),
    ([6, 10, 15, 0], 7),
    ([0, 0, 0], 0),
    ([0, 0, 5], 3),
    ([12, 18, 30], 7),
    ([-9, 15, 21, 35], 100),
    ([2**70 + 1, 3**40, -(5**30), 7**25], 11**20),
]


# The command line answers three to 64 unknowns with the reduced lattice of
# the systems solver, where solve() keeps its echelon answer.
def reduced_on_the_command_line(coefficients):
    return 3 <= len(coefficients) <= 64


@pytest.mark.parametrize("coefficients, c", SHARED, ids=str)
def test_the_command_lines_json(program, coefficients, c):
    expected = ldesolve.solve(coefficients, c).as_dict()
    if reduced_on_the_command_line(coefficients) and expected["solvable"]:
        lattice = ldesolve.solve_system([coefficients], [c]).as_dict()
        expected["particular"], expected["basis"] = lattice["particular"], lattice["basis"]
    assert expected == program_json(*coefficients, c)


@pytest.mark.parametrize("coefficients, c", SHARED, ids=str)
def test_the_command_lines_text(program, coefficients, c):
    answer = ldesolve.solve(coefficients, c)
    assert repr(answer) == str(answer)
    if reduced_on_the_command_line(coefficients) and answer.solvable:
        return
    assert str(answer) == program_answer(*coefficients, c)


def dot(a, x):
    return sum(ai * xi for ai, xi in zip(a, x))


def check_exactly(coefficients, c, s):
    """Every claim of a Solution, by Python's own arithmetic."""
    n = len(coefficients)
    g = math.gcd(*coefficients)
    assert s.gcd == g
    assert s.solvable == (c % g == 0 if g else c == 0)
    assert s.coefficients == list(coefficients) and s.c == c
    if not s.solvable:
        assert s.particular == [] and s.basis == []
        return
    assert len(s.particular) == n and dot(coefficients, s.particular) == c
    expected = n if g == 0 else n - 1
    assert len(s.basis) == expected
    for v in s.basis:
        assert len(v) == n and dot(coefficients, v) == 0
    if n == 2 and g:
        a, b = coefficients
        assert s.basis[0] in ([b // g, -a // g], [-b // g, a // g])


def random_big(rng, bits):
    return rng.choice([-1, 1]) * rng.getrandbits(bits)


@pytest.mark.parametrize("n, bits", [(1, 64), (2, 8), (2, 63), (2, 64), (2, 65), (2, 3000),
                                     (3, 64), (4, 128), (6, 1000)])
def test_random_equations_exactly(n, bits):
    rng = random.Random(n * 10007 + bits)
    for _ in range(40):
        coefficients = [random_big(rng, bits) for _ in range(n)]
        g = math.gcd(*coefficients)
        c = g * random_big(rng, bits) if rng.random() < 0.7 else random_big(rng, bits)
        check_exactly(coefficients, c, ldesolve.solve(coefficients, c))


# Values on both sides of each boundary of the conversions: 64-bit words,
# the fast machine-size path, and many words.
EDGES = [0, 1, -1, 2**31, -(2**31) - 1, 2**62, 2**63 - 1, 2**63, 2**63 + 1, -(2**63) + 1,
         -(2**63), -(2**63) - 1, 2**64 - 1, 2**64, 2**64 + 1, -(2**64) + 1, -(2**64),
         -(2**64) - 1, 2**127, -(2**128) + 1, 2**4096 - 1, 2**4096, -(2**4096),
         3**5000, -(7**3000) - 12345, (2**8191 - 1) * 2**2048, -(2**100000 + 1)]


def bits_id(value):
    return f"{'-' if value < 0 else ''}{value.bit_length()}bits"


@pytest.mark.parametrize("value", EDGES, ids=bits_id)
def test_integers_reach_the_solver_and_come_back_exact(value):
    assert ldesolve.solve([1], value).particular == [value]
    s = ldesolve.solve([value, 1], value)
    assert s.coefficients == [value, 1] and s.c == value
    check_exactly([value, 1], value, s)
    if value:
        assert ldesolve.solve([value], value * 3).particular == [3]
        assert ldesolve.solve([value, 2 * value], 5 * value).gcd == abs(value)


class Index:
    """Anything with __index__ is an integer."""

    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


def test_other_integer_types():
    numpy = pytest.importorskip("numpy")
    sympy = pytest.importorskip("sympy")
    expected = ldesolve.solve([172, 20], 1000)
    for coefficients, c in [
        (numpy.array([172, 20]), numpy.int64(1000)),
        ([numpy.int8(-84) + 256, numpy.uint64(20)], numpy.uint16(1000)),
        ((sympy.Integer(172), sympy.Integer(20)), sympy.Integer(1000)),
        ([Index(172), Index(20)], Index(1000)),
        (range(172, 173), 1000 * 172),
        ((value for value in (172, 20)), 1000),
    ]:
        s = ldesolve.solve(coefficients, c)
        if len(s.coefficients) == 2:
            assert s == expected
        for value in s.particular + s.coefficients + [s.c, s.gcd]:
            assert type(value) is int
    assert ldesolve.solve([True, 2], 3).coefficients == [1, 2]
    assert ldesolve.solve([Index(2**200), Index(-(2**70))], 2**70).gcd == 2**70


class BadIndex:
    def __index__(self):
        raise ArithmeticError("no index today")


@pytest.mark.parametrize("args, error, message", [
    (([1, 2.5], 3), TypeError, "invalid operand '2.5': expected an integer"),
    (([1, "12"], 3), TypeError, "invalid operand '12': expected an integer"),
    (([1, None], 3), TypeError, "invalid operand 'None': expected an integer"),
    (([1, 2], 3.0), TypeError, "invalid operand '3.0': expected an integer"),
    (([1, 2], "abc"), TypeError, "invalid operand 'abc': expected an integer"),
    (([1, 2], [3]), TypeError, "invalid operand '[3]': expected an integer"),
    # A lone surrogate and a NUL, shown as repr() shows them, the message whole.
    (([1, "\udc80"], 3), TypeError, "invalid operand '\\udc80': expected an integer"),
    (([1, "4\x00x"], 3), TypeError, "invalid operand '4\\x00x': expected an integer"),
    (([], 7), ValueError, "missing operand after '7'"),
    (((), -(2**70)), ValueError, f"missing operand after '{-(2**70)}'"),
    ((5, 3), TypeError, "coefficients must be a sequence of integers, not int"),
    ((b"\x01\x02", 3), TypeError, "coefficients must be a sequence of integers, not bytes"),
    (([1, 2],), TypeError, "solve() needs the right-hand side c after the coefficients"),
])
def test_refusals(args, error, message):
    with pytest.raises(error) as raised:
        ldesolve.solve(*args)
    assert str(raised.value) == message


def test_a_failing_index_is_not_reworded():
    with pytest.raises(ArithmeticError, match="no index today"):
        ldesolve.solve([BadIndex(), 1], 1)


def test_keyword_and_positional_use():
    assert ldesolve.solve([2, 3], c=40) == ldesolve.solve([2, 3], 40)
    with pytest.raises(TypeError):
        ldesolve.solve(coefficients=[2, 3], c=40)


def test_results_are_immutable_values():
    s = ldesolve.solve([172, 20], 1000)
    for name in ["coefficients", "c", "solvable", "gcd", "particular", "basis"]:
        with pytest.raises(AttributeError):
            setattr(s, name, 1)
    with pytest.raises(AttributeError):
        s.extra = 1
    s.particular.append(7)
    s.basis[0][0] = 99
    assert s.particular == [500, -4250] and s.basis == [[5, -43]]
    with pytest.raises(TypeError):
        ldesolve.Solution()
    with pytest.raises(TypeError):
        type("Derived", (ldesolve.Solution,), {})
    assert s == ldesolve.solve([172, 20], 1000) and s != ldesolve.solve([172, 20], 1004)
    assert s != "x" and len({s, ldesolve.solve([172, 20], 1000)}) == 1
    for twin in [pickle.loads(pickle.dumps(s)), copy.deepcopy(s), copy.copy(s)]:
        assert twin == s and twin.as_dict() == s.as_dict()
