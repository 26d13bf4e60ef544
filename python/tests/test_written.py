"""solve() on written equations and congruences: which answer each gives,
the same answers as the coefficient form, the names, and the refusals
with the command line's messages."""
import pickle
from fractions import Fraction

import pytest

import ldesolve
from conftest import program_answer
from test_system import check_exactly


@pytest.mark.parametrize("text, coefficients, c, variables", [
    ("2x + 3y = 40", [2, 3], 40, ["x", "y"]),
    ("2*a + 3 b = 40", [2, 3], 40, ["a", "b"]),
    ("-x + 2y = 3", [-1, 2], 3, ["x", "y"]),
    ("40 = 2x + 3y", [-2, -3], -40, ["x", "y"]),
    ("x + x + y = 7 + y - y", [2, 1], 7, ["x", "y"]),
    ("172 n_1 + 20 n2 - 1000 = 0", [172, 20], 1000, ["n_1", "n2"]),
    ("4u + 6v = 5", [4, 6], 5, ["u", "v"]),
    ("6u + 10v + 15w = 7", [6, 10, 15], 7, ["u", "v", "w"]),
    ("5t = 10", [5], 10, ["t"]),
    (f"{2**64 + 1}x - {2**63}y = {2**200}", [2**64 + 1, -(2**63)], 2**200, ["x", "y"]),
], ids=str)
def test_one_equation_as_its_coefficient_form(program, text, coefficients, c, variables):
    written = ldesolve.solve(text)
    plain = ldesolve.solve(coefficients, c)
    assert written.variables == variables and plain.variables is None
    assert written.coefficients == coefficients and written.c == c
    for key, value in plain.as_dict().items():
        assert written.as_dict()[key] == value
    d = written.as_dict()
    assert d["variables"] == variables and d["equations"] == [{"coefficients": coefficients, "c": c}]
    assert d["rank"] == (1 if any(coefficients) else 0)
    if not written.solvable:
        y = d["certificate"]
        assert len(y) == 1 and all((y[0] * a).denominator == 1 for a in coefficients)
        assert (y[0] * c).denominator != 1
    # The command line's text with the written names for x, y or x1; three
    # unknowns or more have the written form's own layout.
    if len(variables) > 2:
        assert str(written) == program_answer(text)
        return
    text_of_plain = str(plain)
    if len(variables) == 2:
        text_of_plain = text_of_plain.replace("x = ", f"{variables[0]} = ", 1)
        text_of_plain = text_of_plain.replace(", y = ", f", {variables[1]} = ", 1)
    else:
        for i, name in enumerate(variables):
            text_of_plain = text_of_plain.replace(f"x{i + 1} = ", f"{name} = ")
    assert str(written) == text_of_plain


@pytest.mark.parametrize("texts, variables, matrix, rhs", [
    (["-x + 2y = 3", "x - y = 1"], ["x", "y"], [[-1, 2], [1, -1]], [3, 1]),
    ("-x + 2y = 3; x - y = 1", ["x", "y"], [[-1, 2], [1, -1]], [3, 1]),
    (["x + 2y = 1", "2x + 4y = 3"], ["x", "y"], [[1, 2], [2, 4]], [1, 3]),
    (["2x + 4y = 5", "x + 3y = 1"], ["x", "y"], [[2, 4], [1, 3]], [5, 1]),
    (("a + b + c = 6", "a - c = 0"), ["a", "b", "c"], [[1, 1, 1], [1, 0, -1]], [6, 0]),
    (["x = 1", "y = 2", "z = x + y"], ["x", "y", "z"], [[1, 0, 0], [0, 1, 0], [-1, -1, 1]],
     [1, 2, 0]),
], ids=str)
def test_several_equations_are_a_system(texts, variables, matrix, rhs):
    s = ldesolve.solve(texts)
    assert isinstance(s, ldesolve.SystemSolution)
    assert s.variables == variables and s.matrix == matrix and s.rhs == rhs
    assert s == pickle.loads(pickle.dumps(s))
    check_exactly(matrix, rhs, s)
    assert s.as_dict()["equations"] == [{"coefficients": row, "c": c}
                                        for row, c in zip(matrix, rhs)]


@pytest.mark.parametrize("texts, text", [
    (["-x + 2y = 3", "x - y = 1"], "x = 5, y = 4"),
    (["2x + 4y = 5", "x + 3y = 1"],
     "(1) 2*x + 4*y = 5\nno integer solution: (1/2)*(1) gives x + 2*y = 5/2"),
    (["x + 2y = 1", "x + 2y = 2"],
     "(1) x + 2*y = 1\n(2) x + 2*y = 2\n"
     "no solution: the equations contradict each other: -(1/2)*(1) + (1/2)*(2) gives 0 = 1/2"),
])
def test_system_texts_use_the_names(texts, text):
    assert str(ldesolve.solve(texts)) == text


@pytest.mark.parametrize("texts, residue, modulus, text", [
    ("3x ≡ 4 (mod 7)", 6, 7, "x ≡ 6 (mod 7)"),
    ("3x = 4 (mod 7)", 6, 7, "x ≡ 6 (mod 7)"),
    ("3x = 4 mod 7", 6, 7, "x ≡ 6 (mod 7)"),
    ("6t ≡ 4 (mod 10)", 4, 5, "t ≡ 4 (mod 5)"),
    ("3x ≡ 1 (mod -7)", 5, 7, "x ≡ 5 (mod 7)"),
    (["x ≡ 2 (mod 3)", "x ≡ 3 (mod 5)", "x ≡ 2 (mod 7)"], 23, 105, "x ≡ 23 (mod 105)"),
    ("x ≡ 1 (mod 4); x ≡ 3 (mod 6)", 9, 12, "x ≡ 9 (mod 12)"),
    (["x ≡ 1 (mod 4)", "x ≡ 2 (mod 6)"], 0, 0,
     "no solution: (1) x ≡ 1 (mod 4) and (2) x ≡ 2 (mod 6) contradict each other: "
     "4 and 6 share 2 while 1 and 2 differ mod 2"),
    ("6x ≡ 5 (mod 10)", 0, 0, "no solution: gcd(6, 10) = 2 does not divide 5"),
], ids=str)
def test_congruences_in_one_unknown(texts, residue, modulus, text):
    answer = ldesolve.solve(texts)
    assert isinstance(answer, ldesolve.Congruence)
    assert (answer.residue, answer.modulus, str(answer)) == (residue, modulus, text)


@pytest.mark.parametrize("args, error, message", [
    (("x*y = 1",), ValueError, "'x*y = 1' at column 3: a product of unknowns is not linear"),
    (("2x + 3y",), ValueError, None),
    (("x = 1 = 2",), ValueError, None),
    ((["x = 1", "y^2 = 4"],), ValueError, None),
    (("x ≡ 1 (mod 0)",), ValueError, "'x ≡ 1 (mod 0)' at column 12: the modulus is 0"),
    ((["x = 1", 5],), TypeError, "written equations must all be str, not int"),
    (("2x = 4", 3), TypeError, "solve() takes no c after written equations"),
    (("0 = 0",), ValueError, "no unknown to solve for in '0 = 0'"),
    # The whole message past a NUL, and a lone surrogate named, as the
    # command line names a byte that is not UTF-8; both quoted as repr()
    # shows them.
    (("x = 1\x00; y = 2",), ValueError,
     "'x = 1\\x00; y = 2' at column 6: unexpected character U+0000"),
    (("x = \udc80",), ValueError,
     "'x = \\udc80' at column 5: unexpected character U+DC80 (a lone surrogate)"),
    ((["x = 1", "2\udfff = y"],), ValueError,
     "'2\\udfff = y' at column 2: unexpected character U+DFFF (a lone surrogate)"),
    (("x +\ry = 1",), ValueError, "'x +\\ry = 1' at column 4: unexpected character U+000D"),
])
def test_refusals(args, error, message):
    with pytest.raises(error) as raised:
        ldesolve.solve(*args)
    if message is not None:
        assert str(raised.value) == message
    if error is ValueError and (message is None or message.startswith("'")):
        # A reading error quotes the text it is about.
        assert repr(args[0] if isinstance(args[0], str) else args[0][-1])[1:-1] in str(raised.value)


@pytest.mark.parametrize("texts, moduli, particular, basis, text", [
    (["x ≡ 1 (mod 4)", "y = 2"], [4, 0], [1, 2], [[4, 0]], "x ≡ 1 (mod 4)\ny = 2"),
    (["x + y = 10", "x ≡ 1 (mod 3)"], [0, 3], [1, 9], [[3, -3]],
     "x = 1 + 3*k1\ny = 9 - 3*k1  (k1 integer)"),
    ("2x + 3y ≡ 1 (mod 5)", [5], [0, 2], [[1, 1], [2, -3]],
     "x = k1 + 2*k2\ny = 2 + k1 - 3*k2  (k1, k2 integer)"),
], ids=str)
def test_congruences_with_equations_or_in_several_unknowns_are_a_system(texts, moduli, particular,
                                                                       basis, text):
    s = ldesolve.solve(texts)
    assert isinstance(s, ldesolve.SystemSolution)
    assert (s.moduli, s.particular, s.basis, str(s)) == (moduli, particular, basis, text)
    twin = pickle.loads(pickle.dumps(s))
    assert twin == s and hash(twin) == hash(s) and str(twin) == text
    assert s != ldesolve.solve_system(s.matrix, s.rhs)


def test_big_written_integers_and_certificates():
    s = ldesolve.solve([f"{2**100}x + {3**70}y = {2**300}", f"x - y = {2**64}"])
    check_exactly([[2**100, 3**70], [1, -1]], [2**300, 2**64], s)
    unsolvable = ldesolve.solve(f"{2**70}a + {2**71}b = 1")
    assert unsolvable.as_dict()["certificate"] == [Fraction(1, 2**70)]
