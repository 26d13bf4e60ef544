"""solve_bounded() and its shortcuts: every question against brute force
over random small boxes in Python's integers, and each answer's repr() and
as_dict() against the command line's text and JSON."""
import itertools
import json
import random

import pytest

import ldesolve
from conftest import ints, run_program

NAMES = "xyz"


def term(a, name):
    return f"{a}*{name}" if a else "0"


def random_relation(rng, n):
    """A relation's text and its test: an equation, a congruence or an inequality."""
    a = [rng.randint(-4, 4) for _ in range(n)]
    c = rng.randint(-6, 6)
    left = " + ".join(term(ai, NAMES[i]) for i, ai in enumerate(a))
    kind = rng.choice(["=", "<=", "<", ">=", ">", "mod"])
    dot = lambda x: sum(ai * xi for ai, xi in zip(a, x))
    if kind == "mod":
        m = rng.randint(2, 5)
        return f"{left} ≡ {c} (mod {m})", lambda x: (dot(x) - c) % m == 0
    test = {"=": lambda v: v == c, "<=": lambda v: v <= c, "<": lambda v: v < c,
            ">=": lambda v: v >= c, ">": lambda v: v > c}[kind]
    return f"{left} {kind} {c}", lambda x: test(dot(x))


def random_problem(rng):
    n = rng.randint(1, 3)
    lo, hi = rng.randint(-3, 0), rng.randint(0, 3)
    texts = [f"{lo} <= {NAMES[i]} <= {hi}" for i in range(n)]
    tests = []
    for _ in range(rng.randint(0, 3)):
        text, test = random_relation(rng, n)
        texts.append(text)
        tests.append(test)
    box = itertools.product(range(lo, hi + 1), repeat=n)
    return texts, [list(x) for x in box if all(t(x) for t in tests)]


def test_every_question_agrees_with_brute_force():
    rng = random.Random(2027)
    for _ in range(150):
        texts, solutions = random_problem(rng)
        assert ldesolve.count_bounded(texts) == len(solutions), texts
        listed = ldesolve.solve_bounded(texts, question="list").solutions
        assert listed == solutions, texts
        assert ldesolve.first_bounded(texts) == (solutions[0] if solutions else None), texts
        objective = "x - 2*" + NAMES[len(solutions[0]) - 1 if solutions else 0]
        for best, pick in ((ldesolve.minimize, min), (ldesolve.maximize, max)):
            answer = best(objective, texts)
            if not solutions:
                assert answer.optimum is None and not answer.solvable
                continue
            value = lambda x: x[0] - 2 * x[-1]
            optimum = pick(value(x) for x in solutions)
            assert answer.optimum == optimum, texts
            assert answer.solution == min(x for x in solutions if value(x) == optimum), texts


@pytest.mark.parametrize("texts, options", [
    (["x + y + z = 100", "20x + 5y + z = 200"], {"positive": True}),
    (["x - 2y = 1", "x >= 0", "y >= 0"], {}),
    (["x + y = 10", "x <= 3", "y <= 4"], {}),
    (["2x + 4y = 3", "x >= 0"], {}),
    (["3x - 3y >= 1", "3x - 3y <= 2"], {}),
])
def test_the_answers_are_the_command_lines(texts, options):
    flags = ["--positive"] if options.get("positive") else []
    answer = ldesolve.solve_bounded(texts, **options)
    status, out, _ = run_program(*flags, *texts)
    assert repr(answer) == out.rstrip("\n")
    assert status == (0 if answer.solvable else 1)
    _, out, _ = run_program("--json", *flags, *texts)
    assert answer.as_dict() == ints(json.loads(out))


def test_the_optimum_and_the_listing_are_the_command_lines():
    relations = ["2x + 3y <= 12", "x - y <= 2"]
    answer = ldesolve.maximize("3x + 2y", relations, nonnegative=True)
    _, out, _ = run_program("--json", "--nonnegative", "--max", "3x + 2y", *relations)
    assert answer.as_dict() == ints(json.loads(out))
    assert (answer.optimum, answer.solution) == (13, [3, 2])
    listing = ldesolve.solve_bounded("215a + 275b + 335c + 355d + 420e + 580f = 1505",
                                     question="list", nonnegative=True)
    assert listing.solutions == [[1, 0, 0, 2, 0, 1], [7, 0, 0, 0, 0, 0]]


def test_refusals_say_why():
    with pytest.raises(ValueError, match="column 3: a product of unknowns is not linear"):
        ldesolve.solve_bounded("x*y <= 1")
    with pytest.raises(ValueError, match="give a limit"):
        ldesolve.solve_bounded("x >= 0", question="list")
    with pytest.raises(ValueError, match="infinitely many solutions"):
        ldesolve.count_bounded("x >= 0")
    with pytest.raises(ValueError, match="no relation has the unknown w"):
        ldesolve.minimize("x + w", "x >= 0")
    with pytest.raises(TypeError):
        ldesolve.solve_bounded("x >= 0", question="min")
    with pytest.raises(ValueError, match="question must be one of"):
        ldesolve.solve_bounded("x >= 0", question="all")
    assert ldesolve.maximize("x", ["x - y = 0", "y >= 3"]).unbounded
    assert ldesolve.first_bounded(["x + y = 0", "x <= 5"]) is None
