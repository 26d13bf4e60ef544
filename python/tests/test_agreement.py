"""One answer per question: for every kind of input that the command line
takes, repr() of the module's answer is the command line's text answer
(before its sample solutions), as_dict() is its JSON object (integers as
ints, fractions as Fractions), and the counts and listings are its
--count and --list. Tables of cases by kind, then seeded random ones."""
import random

import pytest

import ldesolve
from conftest import program_answer, program_json, run_program


BIG = 2**64 + 13
HUGE = 3**200


def term(a, name, first):
    """"3*x", " - 3*x", " + x": one term of a written relation."""
    if first:
        return f"{a}*{name}"
    return f" - {-a}*{name}" if a < 0 else f" + {a}*{name}"


def written(coefficients, names, c, modulus=None):
    """The written form of a . x = c, or of a . x ≡ c (mod m), every
    unknown written, even with coefficient 0, so that the unknowns are
    those named, in that order."""
    left = "".join(term(a, name, i == 0) for i, (a, name) in enumerate(zip(coefficients, names)))
    if modulus is None:
        return f"{left} = {c}"
    return f"{left} \u2261 {c} (mod {modulus})"


def unknowns(n):
    return [f"x{i + 1}" for i in range(n)]


def same_answer(answer, *operands):
    assert repr(answer) == str(answer)
    assert repr(answer) == program_answer(*operands)
    assert answer.as_dict() == program_json(*operands)


# ---- One equation in coefficient form: solve(coefficients, c).

EQUATIONS = [
    # one unknown
    ([5], 10), ([5], 11), ([0], 0), ([0], 5), ([-7], 21), ([-7], -22), ([1], -(2**100)),
    ([BIG], BIG * 3), ([HUGE], HUGE + 1),
    # two unknowns
    ([172, 20], 1000), ([2, 3], 40), ([4, 6], 5), ([-4, 6], 2), ([-4, -6], 3), ([0, 0], 0),
    ([0, 0], 5), ([3, 0], 6), ([3, 0], 7), ([0, 7], -14), ([1, 1], 0), ([1, -1], 0),
    ([-1, -1], -1), ([6, 4], 2), ([4, 6], 2), ([-6, 4], 2), ([6, -4], -2),
    ([2**31 - 1, -(2**31)], 2**31 - 1), ([2**63 - 1, 2**62 + 1], -(2**63)),
    ([BIG, 2**64 - 59], 2**64), ([HUGE, 2**300 + 1], 5**100), ([2**70, 2**71], 1),
    # three unknowns
    ([6, 10, 15], 7), ([6, 9, 20], 100), ([6, 9, 20], 43), ([1, 2, 3], 6), ([0, 0, 0], 0),
    ([0, 0, 0], 5), ([0, 0, 5], 3), ([0, 0, 5], 10), ([12, 18, 30], 7), ([12, 18, 30], 6),
    ([-3, 5, -7], 1), ([1, 1, 1], 0), ([2, 4, 6], 7), ([0, 3, 0], 9), ([-1, 0, 1], 4),
    ([2**63 - 1, 2**63, 2**63 + 1], 2**64), ([BIG, -(2**65), 3**41], 7**30),
    ([HUGE, 5**90, 7**70], 11**60),
    # four to six unknowns
    ([6, 10, 15, 0], 7), ([3, 5, 7, 9], 11), ([-9, 15, 21, 35], 100), ([2, 4, 6, 8], 5),
    ([0, 0, 0, 0], 0), ([1, -1, 1, -1], 0), ([2**70 + 1, 3**40, -(5**30), 7**25], 11**20),
    ([1, 2, 3, 4, 5], 15), ([12, 18, 30, 42, 66], 6), ([10, 15, 6, 0, 35], 1),
    ([1, 1, 1, 1, 1, 1], 6), ([2, 3, 5, 7, 11, 13], -100), ([4, 6, 8, 10, 12, 14], 3),
    ([BIG, 2**65, 3**50, -(2**90), 17, 0], 2**100),
    # beyond the 64 unknowns of the reduced lattice: the general solver's
    ([1] * 70, 5), ([2] * 65 + [3], 7), ([2] * 66, 7), ([0] * 65, 0),
]


@pytest.mark.parametrize("coefficients, c", EQUATIONS, ids=str)
def test_equations(program, coefficients, c):
    same_answer(ldesolve.solve(coefficients, c), *coefficients, c)


# ---- Written relations: solve(text) and solve([text, ...]).

WRITTEN = [
    # one equation
    "2x + 3y = 40", "2*a + 3 b = 40", "-x + 2y = 3", "40 = 2x + 3y", "x + x + y = 7 + y - y",
    "172 n_1 + 20 n2 - 1000 = 0", "4u + 6v = 5", "0x + 0y = 0", "3k + 5t = 2", "2k + 3t + s = 1",
    "6u + 10v + 15w = 7", "x + 2y + 3z = 6", "6a + 9b + 20c = 100", "2x + 4y + 6z = 7",
    "5t = 10", "5t = 11", "-x = 4", "a + b + c + d = 10", "3p - 5q + 7r - 11s + 13u = 1",
    f"{2**64 + 1}x - {2**63}y = {2**200}", f"{2**70}a + {2**71}b = 1",
    f"{HUGE}x + {5**90}y + {7**70}z = {11**60}",
    # systems of equations
    ["x - y = 1", "x + y = 5"], ["-x + 2y = 3", "x - y = 1"], "-x + 2y = 3; x - y = 1",
    ["x + 2y = 1", "2x + 4y = 3"], ["2x + 4y = 5", "x + 3y = 1"], ["2x + 4y = 1", "x - y = 0"],
    ["x + y = 1", "x + y = 2"], ["x + 2y = 1", "x + 2y = 2"], ("a + b + c = 6", "a - c = 0"),
    ["x = 1", "y = 2", "z = x + y"], ["x + y + z = 6", "x - y = 0", "2x + 2y = 3"],
    ["2x + 3y + 5z = 1", "4x + 6y + 10z = 2"], ["x + y = 2", "x - y = 1"],
    ["3x + 6y = 9", "2x + 4y = 6"], ["3a + 6b + 9c = 1", "a + b + c = 1"],
    [f"{2**100}x + {3**70}y = {2**300}", f"x - y = {2**64}"],
    ["x + y + z + w = 4", "x - w = 0", "y - z = 2"],
    # one congruence in one unknown
    "3x ≡ 4 (mod 7)", "3x = 4 (mod 7)", "3x = 4 mod 7", "6t ≡ 4 (mod 10)", "3x ≡ 1 (mod -7)",
    "6x ≡ 5 (mod 10)", "0x ≡ 1 (mod 7)", "0x ≡ 14 (mod 7)", "x ≡ -3 (mod 7)", "-5x ≡ 3 (mod 12)",
    "x ≡ 0 (mod 1)", f"{2**64 + 1}x ≡ 1 (mod {2**127 - 1})", f"{2**70}x ≡ 2 (mod {2**72})",
    # several congruences in one unknown
    ["x ≡ 2 (mod 3)", "x ≡ 3 (mod 5)", "x ≡ 2 (mod 7)"], "x ≡ 1 (mod 4); x ≡ 3 (mod 6)",
    ["x ≡ 1 (mod 4)", "x ≡ 2 (mod 6)"], ["3x ≡ 3 (mod 12)", "x ≡ 2 (mod 6)"],
    ["x ≡ 1 (mod 3)", "6x ≡ 5 (mod 10)"], ["2n ≡ 1 (mod 5)", "3n ≡ 2 (mod 7)"],
    [f"x ≡ 1 (mod {2**64})", f"x ≡ 2 (mod {2**64 + 1})"],
    # congruences in several unknowns
    "2x + 3y ≡ 1 (mod 5)", "6x + 10y ≡ 3 (mod 4)", "x + y + z ≡ 0 (mod 2)",
    ["x ≡ 1 (mod 3)", "y ≡ 2 (mod 5)"], ["x ≡ 1 (mod 4)", "y ≡ 2 (mod 6)", "y ≡ 1 (mod 4)"],
    ["x + y ≡ 1 (mod 3)", "x - y ≡ 0 (mod 3)"], ["2x + 4y ≡ 1 (mod 6)", "x ≡ 0 (mod 2)"],
    # congruences with equations
    ["x + y = 10", "x ≡ 1 (mod 3)"], ["x ≡ 1 (mod 4)", "y = 2"], ["2x + 3y = 7", "y ≡ 0 (mod 2)"],
    ["x + y + z = 6", "x ≡ 1 (mod 2)", "y ≡ 2 (mod 3)"], ["x + y = 1", "x + y ≡ 0 (mod 2)"],
    ["2x = 4", "x ≡ 1 (mod 3)"], ["x - y = 0", "x ≡ 1 (mod 2)", "y ≡ 0 (mod 2)"],
    [f"x + y = {2**80}", f"x ≡ 5 (mod {2**40 + 1})"],
    # one equation beyond 64 unknowns
    f"{' + '.join(f'{i}*x{i}' for i in range(1, 71))} = 5",
    f"{' + '.join(f'2*y{i}' for i in range(1, 71))} = 5",
]


def operands_of(texts):
    return [texts] if isinstance(texts, str) else list(texts)


@pytest.mark.parametrize("texts", WRITTEN, ids=str)
def test_written(program, texts):
    same_answer(ldesolve.solve(texts), *operands_of(texts))


# ---- Congruences as numbers: solve_congruence(a, c, m) and
# solve_congruences([(c, m) or (a, c, m), ...]) in the unknown x.

CONGRUENCES = [
    (3, 4, 7), (3, 1, 7), (6, 4, 10), (6, 5, 10), (6, 5, -10), (0, 1, 7), (0, 7, 7), (1, 0, 1),
    (-5, 3, 12), (7, 0, 7), (2**64 + 1, 1, 2**127 - 1), (2**70, 2, 2**72), (HUGE, 5, 2**300),
]

CONGRUENCE_SYSTEMS = [
    [(2, 3), (3, 5), (2, 7)], [(1, 4), (3, 6)], [(1, 4), (2, 6)], [(1, 3), (6, 5, 10)],
    [(3, 3, 12), (2, 6)], [(2, 1, 5), (3, 2, 7)], [(0, 1), (0, 2)], [(5, 7)],
    [(2**64 - 1, 2**64), (2, 2**64 + 1)], [(1, -4), (3, 6)],
]


def congruence_text(congruence):
    a, c, m = congruence if len(congruence) == 3 else (1, *congruence)
    return written([a], ["x"], c, m)


@pytest.mark.parametrize("a, c, m", CONGRUENCES, ids=str)
def test_congruence(program, a, c, m):
    same_answer(ldesolve.solve_congruence(a, c, m), congruence_text((a, c, m)))


@pytest.mark.parametrize("congruences", CONGRUENCE_SYSTEMS, ids=str)
def test_congruences(program, congruences):
    same_answer(ldesolve.solve_congruences(congruences), *map(congruence_text, congruences))


# ---- Systems as numbers: solve_system(matrix, rhs) over x1, x2, ...

SYSTEMS = [
    ([[1, 1], [1, -1]], [3, 1]), ([[1, 2, 3], [4, 5, 6]], [6, 15]), ([[0, 0]], [0]),
    ([[2, 4], [1, 3]], [5, 1]), ([[1, 2], [1, 2]], [1, 2]), ([[0, 0]], [1]),
    ([[1, 2, 3], [2, 4, 6]], [6, 12]), ([[1, 2, 3], [2, 4, 6]], [6, 13]),
    ([[0, 0, 0], [1, 1, 1]], [0, 3]), ([[1, 0, 2], [3, 0, 4]], [5, 6]), ([[7]], [21]),
    ([[7]], [22]), ([[1, 1], [1, -1], [2, 0]], [4, 2, 6]), ([[1, 1], [1, -1], [2, 1]], [4, 2, 6]),
    ([[6, 10, 15]], [7]), ([[4, 6]], [5]), ([[6, 9, 20]], [100]),
    ([[2**64 + 1, 2**63, -(2**63) + 1], [2**64 - 1, 3, 2**63 + 7]], [2**64, -(2**63)]),
    ([[3, 5, 7, 11], [2, 0, 1, 4], [1, 1, 1, 1]], [10, 3, 4]),
]


@pytest.mark.parametrize("matrix, rhs", SYSTEMS, ids=str)
def test_systems(program, matrix, rhs):
    names = unknowns(len(matrix[0]))
    same_answer(ldesolve.solve_system(matrix, rhs),
                *(written(row, names, c) for row, c in zip(matrix, rhs)))


# ---- Counts and listings with --nonnegative and --positive, in both
# forms.

COUNTED = [
    ([1], 7), ([3], 7), ([3], 9), ([172, 20], 1000), ([2, 3], 40), ([4, 6], 5), ([3, 0], 6),
    ([6, 9, 20], 100), ([6, 9, 20], 43), ([6, 9, 20], 0), ([1, 1, 1], 5), ([2, 3, 5], 30),
    ([5, 7, 11, 13], 60), ([1, 2, 3, 4, 5], 15), ([12, 18, 30], 90), ([7, 7], 14), ([3, 5], -1),
    ([-3, -5], -16), ([0, 1, 1], 5), ([1, -1, 1], 5), ([2, 3, 0, 5], 12), ([1, 1, 1, 1, 1, 1], 6),
]

DOMAINS = {
    "--nonnegative": (ldesolve.count_nonnegative, ldesolve.nonnegative_solutions),
    "--positive": (ldesolve.count_positive, ldesolve.positive_solutions),
}


def check_counting(domain, arguments, operands):
    count, listing = DOMAINS[domain]
    _, counted, why = run_program("--count", domain, "--", *operands)
    _, listed, _ = run_program("--list", domain, "--", *operands)
    if counted == "infinite\n":
        with pytest.raises(ldesolve.InfinitelyMany) as raised:
            count(*arguments)
        if why:
            assert why == f"ldesolve: {raised.value}\n"
        with pytest.raises(ldesolve.InfinitelyMany):
            list(listing(*arguments))
        return
    assert count(*arguments) == int(counted)
    assert list(listing(*arguments)) == [tuple(map(int, line.split()))
                                         for line in listed.splitlines()]


@pytest.mark.parametrize("domain", DOMAINS)
@pytest.mark.parametrize("coefficients, c", COUNTED, ids=str)
def test_counts(program, domain, coefficients, c):
    check_counting(domain, (coefficients, c), [*coefficients, c])


@pytest.mark.parametrize("domain", DOMAINS)
@pytest.mark.parametrize("coefficients, c", COUNTED, ids=str)
def test_written_counts(program, domain, coefficients, c):
    text = written(coefficients, unknowns(len(coefficients)), c)
    check_counting(domain, (text,), [text])


@pytest.mark.parametrize("text", ["6x + 9y + 20z = 100", "2a + 3b = 12", "3y + 2x = 12",
                                  "x + y + z = 4 + z", "2u + 3v + 5w + 7s = 30"])
@pytest.mark.parametrize("domain", DOMAINS)
def test_written_counts_keep_the_names_order(program, domain, text):
    check_counting(domain, (text,), [text])


@pytest.mark.parametrize("call", [
    ldesolve.count_nonnegative, ldesolve.count_positive, ldesolve.nonnegative_solutions,
    ldesolve.positive_solutions])
@pytest.mark.parametrize("text, message", [
    ("6x + 9y + 20z", "'6x + 9y + 20z' at column 14: missing '='"),
    ("x*y = 1", "'x*y = 1' at column 3: a product of unknowns is not linear"),
    ("3x ≡ 1 (mod 7)", None), ("x + y = 1; x - y = 3", None), ("0 = 0", None),
])
def test_written_counts_refused(call, text, message):
    with pytest.raises(ValueError) as raised:
        call(text)
    if message is not None:
        assert str(raised.value) == message


# ---- Seeded random inputs of every kind.

def random_integer(rng):
    bits = rng.choice([2, 3, 4, 6, 8, 16, 31, 32, 63, 64, 65, 100, 200])
    return rng.choice([-1, 1]) * rng.getrandbits(bits)


def random_coefficients(rng, n):
    values = [random_integer(rng) for _ in range(n)]
    for i in range(n):
        if rng.random() < 0.1:
            values[i] = 0
    if rng.random() < 0.3:
        factor = rng.choice([2, 3, 6, 12, 2**40])
        values = [v * factor for v in values]
    return values


def random_equation(rng):
    n = rng.randint(1, 6)
    a = random_coefficients(rng, n)
    solution = [random_integer(rng) for _ in range(n)]
    c = sum(x * y for x, y in zip(a, solution)) if rng.random() < 0.7 else random_integer(rng)
    return a, c


NAMES = ["x", "y", "z", "w", "a", "b", "k", "t", "n_1"]


def random_written(rng):
    kind = rng.choice(["equation", "system", "congruence", "congruences", "mixed"])
    n = rng.randint(1, 4) if kind != "congruence" else rng.randint(1, 3)
    names = rng.sample(NAMES, n)
    if kind == "equation":
        a, c = random_equation(rng)
        return written(a[:n] + [1] * (n - len(a)), names, c)
    count = 1 if kind == "congruence" else rng.randint(2, 3)
    texts = []
    for k in range(count):
        a = [rng.randint(-12, 12) for _ in range(n)]
        if not any(a):
            a[0] = 1
        c = rng.randint(-30, 30)
        congruence = kind in ("congruence", "congruences") or (kind == "mixed" and k > 0)
        modulus = rng.choice([2, 3, 4, 5, 6, 7, 9, 10, 12, 2**64 + 1]) if congruence else None
        texts.append(written(a, names, c, modulus))
    return texts


RANDOM_EQUATIONS = [random_equation(random.Random(seed)) for seed in range(150)]
RANDOM_WRITTEN = [random_written(random.Random(1000 + seed)) for seed in range(150)]


@pytest.mark.parametrize("coefficients, c", RANDOM_EQUATIONS, ids=str)
def test_random_equations(program, coefficients, c):
    same_answer(ldesolve.solve(coefficients, c), *coefficients, c)


@pytest.mark.parametrize("texts", RANDOM_WRITTEN, ids=str)
def test_random_written(program, texts):
    same_answer(ldesolve.solve(texts), *operands_of(texts))


def random_counted(seed):
    rng = random.Random(2000 + seed)
    n = rng.randint(1, 4)
    a = [rng.randint(-2 if rng.random() < 0.2 else 0, 9) for _ in range(n)]
    return a, rng.randint(-5, 40), rng.choice(list(DOMAINS))


@pytest.mark.parametrize("coefficients, c, domain", [random_counted(s) for s in range(60)], ids=str)
def test_random_counts(program, coefficients, c, domain):
    check_counting(domain, (coefficients, c), [*coefficients, c])
    text = written(coefficients, unknowns(len(coefficients)), c)
    check_counting(domain, (text,), [text])
