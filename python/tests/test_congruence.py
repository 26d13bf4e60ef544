"""solve_congruence and solve_congruences: every answer checked by brute
force on small moduli and by independent arithmetic on large ones, the
reasons for no solution, and the refusals."""
import itertools
import math
import pickle
import random

import pytest

import ldesolve


def satisfies(x, congruences):
    return all((a * x - c) % m == 0 for a, c, m in congruences)


def check_small(congruences, answer):
    """Against brute force over a full period of the moduli."""
    period = math.lcm(*(abs(m) for _, _, m in congruences)) if congruences else 1
    solutions = [x for x in range(period) if satisfies(x, congruences)]
    assert answer.solvable == bool(solutions)
    if not solutions:
        assert (answer.residue, answer.modulus) == (0, 0)
        return
    r, n = answer.residue, answer.modulus
    assert 0 <= r < n and period % n == 0
    assert solutions == list(range(r, period, n))


@pytest.mark.parametrize("m", [1, 2, 6, -10, 12, 35])
def test_one_congruence_by_brute_force(m):
    for a, c in itertools.product(range(-13, 14), range(-3, 40)):
        check_small([(a, c, m)], ldesolve.solve_congruence(a, c, m))


def test_systems_by_brute_force():
    rng = random.Random(19)
    for _ in range(400):
        system = [(rng.randint(-9, 9), rng.randint(-20, 20), rng.choice([1, 2, 3, 4, 6, 8, 9, 10,
                                                                        12, 15, -7]))
                  for _ in range(rng.randint(0, 4))]
        check_small(system, ldesolve.solve_congruences(system))


@pytest.mark.parametrize("bits", [63, 64, 65, 1000, 3000])
def test_large_moduli(bits):
    rng = random.Random(bits)
    moduli = [rng.getrandbits(bits) | 1 for _ in range(6)]
    x = rng.getrandbits(bits * 6)
    answer = ldesolve.solve_congruences([(x % m, m) for m in moduli])
    lcm = math.lcm(*moduli)
    assert answer.solvable and answer.modulus == lcm and answer.residue == x % lcm
    a = rng.getrandbits(bits) | 1
    m = moduli[0] * 2
    inverse = ldesolve.solve_congruence(a, 1, m)
    g = math.gcd(a, m)
    if g == 1:
        assert inverse.residue == pow(a, -1, m) and inverse.modulus == m
    else:
        assert not inverse.solvable


@pytest.mark.parametrize("call, text", [
    (lambda: ldesolve.solve_congruence(3, 1, 7), "x ≡ 5 (mod 7)"),
    (lambda: ldesolve.solve_congruence(6, 4, 10), "x ≡ 4 (mod 5)"),
    (lambda: ldesolve.solve_congruence(6, 5, 10), "no solution: gcd(6, 10) = 2 does not divide 5"),
    (lambda: ldesolve.solve_congruence(6, 5, -10), "no solution: gcd(6, 10) = 2 does not divide 5"),
    (lambda: ldesolve.solve_congruences([(2, 3), (3, 5), (2, 7)]), "x ≡ 23 (mod 105)"),
    (lambda: ldesolve.solve_congruences([(1, 4), (3, 6)]), "x ≡ 9 (mod 12)"),
    (lambda: ldesolve.solve_congruences([(1, 4), (2, 6)]),
     "no solution: (1) x ≡ 1 (mod 4) and (2) x ≡ 2 (mod 6) contradict each other: "
     "4 and 6 share 2 while 1 and 2 differ mod 2"),
    (lambda: ldesolve.solve_congruences([(1, 3), (6, 5, 10)]),
     "no solution: (2) 6*x ≡ 5 (mod 10) has none: gcd(6, 10) = 2 does not divide 5"),
    (lambda: ldesolve.solve_congruences([]), "x ≡ 0 (mod 1)"),
])
def test_texts(call, text):
    answer = call()
    assert repr(answer) == text and str(answer) == text


@pytest.mark.parametrize("call, error, message", [
    (lambda: ldesolve.solve_congruence(3, 1, 0), ValueError, None),
    (lambda: ldesolve.solve_congruences([(1, 0)]), ValueError, None),
    (lambda: ldesolve.solve_congruence(3, 1.5, 7), TypeError,
     "invalid operand '1.5': expected an integer"),
    (lambda: ldesolve.solve_congruences([(1, 2, 3, 4)]), ValueError,
     "a congruence is (c, m) for x ≡ c (mod m) or (a, c, m) for a*x ≡ c (mod m), not 4 integers"),
    (lambda: ldesolve.solve_congruences([5]), TypeError,
     "each congruence must be a sequence of integers, not int"),
    (lambda: ldesolve.solve_congruences(5), TypeError,
     "congruences must be a sequence of (c, m) or (a, c, m), not int"),
])
def test_refusals(call, error, message):
    with pytest.raises(error) as raised:
        call()
    if message is not None:
        assert str(raised.value) == message


def test_results_are_immutable_values():
    answer = ldesolve.solve_congruences([(2, 3), (3, 5)])
    assert answer.congruences == [(1, 2, 3), (1, 3, 5)]
    assert answer.as_dict() == {
        "variables": ["x"],
        "equations": [{"coefficients": [1], "c": 2, "modulus": 3},
                      {"coefficients": [1], "c": 3, "modulus": 5}],
        "solvable": True, "rank": 1, "particular": [8], "basis": [[15]], "residue": 8,
        "modulus": 15}
    for name in ["variable", "congruences", "solvable", "residue", "modulus"]:
        with pytest.raises(AttributeError):
            setattr(answer, name, 1)
    twin = pickle.loads(pickle.dumps(answer))
    assert twin == answer and hash(twin) == hash(answer)
    assert answer != ldesolve.solve_congruences([(2, 3), (3, 7)])
