"""count_nonnegative, count_positive, the listings and frobenius: against
brute force and independent formulas, the command line for two unknowns,
the refusals, and Ctrl-C during a long count or listing."""
import collections
import itertools
import math
import signal

import pytest

import ldesolve
from conftest import run_program


def brute_force(coefficients, c, low=0):
    """Every solution with every xi >= low, for positive coefficients."""
    ranges = [range(low, c // a + 1) for a in coefficients]
    return [x for x in itertools.product(*ranges)
            if sum(a * v for a, v in zip(coefficients, x)) == c]


SMALL = [
    ([1], 0), ([1], 7), ([3], 7), ([3], 9), ([172, 20], 1000), ([2, 3], 40), ([4, 6], 5),
    ([6, 9, 20], 100), ([6, 9, 20], 43), ([6, 9, 20], 0), ([1, 1, 1], 5), ([2, 3, 5], 30),
    ([5, 7, 11, 13], 60), ([1, 2, 3, 4, 5], 15), ([12, 18, 30], 90), ([7, 7], 14), ([3, 5], -1),
    ([-3, -5], -16), ([1, 1, 1, 1, 1, 1], 6),
]


@pytest.mark.parametrize("coefficients, c", SMALL, ids=str)
def test_counts_and_listings_against_brute_force(coefficients, c):
    sign = -1 if coefficients[0] < 0 else 1
    positive = [sign * a for a in coefficients]
    nonnegative = brute_force(positive, sign * c) if sign * c >= 0 else []
    at_least_one = brute_force(positive, sign * c, low=1) if sign * c > 0 else []
    assert ldesolve.count_nonnegative(coefficients, c) == len(nonnegative)
    assert list(ldesolve.nonnegative_solutions(coefficients, c)) == sorted(nonnegative)
    assert ldesolve.count_positive(coefficients, c) == len(at_least_one)
    assert list(ldesolve.positive_solutions(coefficients, c)) == sorted(at_least_one)


@pytest.mark.parametrize("coefficients, c", SMALL + [([0, 1, 1], 5), ([1, -1, 1], 5)], ids=str)
def test_as_the_command_line(program, coefficients, c):
    for domain, count, listing in [
        ("--nonnegative", ldesolve.count_nonnegative, ldesolve.nonnegative_solutions),
        ("--positive", ldesolve.count_positive, ldesolve.positive_solutions),
    ]:
        _, counted, why = run_program("--count", domain, "--", *coefficients, c)
        _, listed, _ = run_program("--list", domain, "--", *coefficients, c)
        if counted == "infinite\n":
            with pytest.raises(ldesolve.InfinitelyMany) as raised:
                count(coefficients, c)
            assert why == f"ldesolve: {raised.value}\n"
            with pytest.raises(ldesolve.InfinitelyMany):
                listing(coefficients, c)
            continue
        assert count(coefficients, c) == int(counted)
        assert [tuple(map(int, line.split())) for line in listed.splitlines()] == \
            list(listing(coefficients, c))


@pytest.mark.parametrize("coefficients", [[6, 9, 20], [2, 3], [1, 7], [4, 7, 9], [6, 9], [0, 3],
                                          [5], [1], [2**64 + 1, 2**63 - 1]], ids=str)
def test_frobenius_as_the_command_line(program, coefficients):
    status, out, err = run_program("--frobenius", "--", *coefficients)
    if status == 0:
        assert ldesolve.frobenius(coefficients) == int(out)
        return
    with pytest.raises(ValueError) as raised:
        ldesolve.frobenius(coefficients)
    assert err.splitlines()[0] == f"ldesolve: {raised.value}"


def two_unknown_count(a, b, c):
    """Non-negative solutions of a*x + b*y = c for positive a, b, by the
    range of k in x = x0 + k*b/g, y = y0 - k*a/g."""
    g = math.gcd(a, b)
    if c % g:
        return 0
    s = ldesolve.solve([a, b], c)
    (x0, y0), ((dx, dy),) = s.particular, s.basis
    assert dx > 0 > dy
    low = -(x0 // dx)          # ceil(-x0 / dx)
    high = y0 // -dy           # floor(y0 / -dy)
    return max(0, high - low + 1)


@pytest.mark.parametrize("a, b, c", [
    (2**63 - 25, 2**63 + 1, 2**200 + 12345),
    (2**64 - 59, 2**64 + 13, 2**129 * 7 + 3),
    (3**300, 2**500 - 1, 2**2000 + 1),
    (172, 20, 10**100),
], ids=["2^63", "2^64", "thousand-bit", "10^100"])
def test_large_two_unknown_counts(a, b, c):
    assert ldesolve.count_nonnegative([a, b], c) == two_unknown_count(a, b, c)


@pytest.mark.parametrize("coefficients, c", [
    ([1000003, 999983, 2**40 + 15], 2**50 + 7),
    ([2**31 - 1, 2**32 + 15, 2**47 - 115], 2**53 + 123),
    ([6, 9, 20], 10**7 + 1),
], ids=str)
def test_three_unknowns_as_sums_of_two(coefficients, c):
    a, b, big = coefficients
    expected = sum(two_unknown_count(a, b, c - big * z) for z in range(c // big + 1))
    assert ldesolve.count_nonnegative(coefficients, c) == expected
    assert ldesolve.count_positive(coefficients, c + a + b + big) == expected


def test_counts_of_many_unknowns_for_large_c():
    # The number of ways to pay n with coins of 1 and 2 is n//2 + 1; with
    # 1, 2 and 3 it is the integer nearest (n + 3)^2 / 12.
    n = 10**30 + 7
    assert ldesolve.count_nonnegative([1, 2], n) == n // 2 + 1
    assert ldesolve.count_nonnegative([1, 2, 3], n) == ((n + 3) ** 2 + 6) // 12
    # Compositions of n into k positive parts: C(n - 1, k - 1).
    assert ldesolve.count_positive([1] * 5, n) == math.comb(n - 1, 4)
    assert ldesolve.count_nonnegative([1] * 7, 2**70) == math.comb(2**70 + 6, 6)


def frobenius_brute_force(coefficients):
    limit = min(coefficients) * max(coefficients)
    representable = [True] + [False] * limit
    for v in range(1, limit + 1):
        representable[v] = any(v >= a and representable[v - a] for a in coefficients)
    return max((v for v in range(limit + 1) if not representable[v]), default=-1)


@pytest.mark.parametrize("coefficients", [
    [6, 9, 20], [2, 3], [3, 5], [1, 7], [4, 7, 9], [11, 13, 17, 19], [12, 18, 25], [50, 49, 48],
    [7], [1],
], ids=str)
def test_frobenius_against_brute_force(coefficients):
    if len(coefficients) == 1 and coefficients[0] != 1:
        with pytest.raises(ValueError):
            ldesolve.frobenius(coefficients)
        return
    assert ldesolve.frobenius(coefficients) == frobenius_brute_force(coefficients)


@pytest.mark.parametrize("a, b", [(2**63 - 25, 2**63 + 1), (2**64 + 13, 2**64 - 59),
                                  (3**1000, 2**3000 + 1)], ids=["2^63", "2^64", "thousands"])
def test_frobenius_of_two_large(a, b):
    assert ldesolve.frobenius([a, b]) == a * b - a - b


@pytest.mark.parametrize("call, error, message", [
    (lambda: ldesolve.count_nonnegative([0, 1], 5), ldesolve.InfinitelyMany,
     "infinitely many solutions: the coefficient of x1 is 0"),
    (lambda: ldesolve.count_positive([2, 1, -1], 5), ldesolve.InfinitelyMany,
     "infinitely many solutions: the coefficients of x1 and x3 have opposite signs"),
    (lambda: ldesolve.nonnegative_solutions([3, 0, 5], 8), ldesolve.InfinitelyMany,
     "infinitely many solutions: the coefficient of x2 is 0"),
    (lambda: ldesolve.count_nonnegative([], 5), ValueError, "missing operand after '5'"),
    (lambda: ldesolve.positive_solutions([1, 2.0], 5), TypeError,
     "invalid operand '2.0': expected an integer"),
    (lambda: ldesolve.count_positive("12", 5), TypeError,
     "coefficients must be a sequence of integers, not str"),
    (lambda: ldesolve.frobenius([]), ValueError, "no coefficients"),
    (lambda: ldesolve.frobenius([4, 0]), ValueError, "coefficient 2 is 0: each must be positive"),
    (lambda: ldesolve.frobenius([6, 9]), ValueError, "the coefficients' gcd is 3, above 1: no "
     "number outside the multiples of 3 is a combination of them, so there is no largest"),
    (lambda: ldesolve.frobenius([2**40 + 1, 2**40 + 3, 2**41 + 1]), ValueError,
     "the smallest coefficient, 1099511627777, is above 67108864: its table of residues would "
     "not fit in memory"),
    (lambda: ldesolve.frobenius([3, None]), TypeError,
     "invalid operand 'None': expected an integer"),
])
def test_refusals(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value) == message


def test_infinitely_many_is_a_value_error_and_finite_sets_stay_countable():
    assert issubclass(ldesolve.InfinitelyMany, ValueError)
    # No solution at all is a count of 0, whatever the signs and zeros.
    assert ldesolve.count_nonnegative([2, -4], 3) == 0
    assert ldesolve.count_nonnegative([0, 5], 3) == 0
    assert list(ldesolve.nonnegative_solutions([0, 5], 3)) == []


def test_the_listing_is_lazy_and_ends():
    solutions = ldesolve.nonnegative_solutions([1, 1, 1], 10**40)
    assert iter(solutions) is solutions
    assert next(solutions) == (0, 0, 10**40)
    assert next(solutions) == (0, 1, 10**40 - 1)
    assert list(itertools.islice(solutions, 2)) == [(0, 2, 10**40 - 2), (0, 3, 10**40 - 3)]
    done = ldesolve.nonnegative_solutions([2], 4)
    assert list(done) == [(2,)] and list(done) == [] and next(done, None) is None


def dynamic_program(coefficients, c):
    """The count of x >= 0 with a . x = c, one pass over 0..c a coefficient."""
    ways = [1] + [0] * c
    for a in coefficients:
        for v in range(a, c + 1):
            ways[v] += ways[v - a]
    return ways[c]


def count_two(a, b, c):
    """The count of a x + b y = c with x, y >= 0: after dividing by the gcd,
    the y = y0 + k a with y0 = c / b mod a, up to c / b."""
    g = math.gcd(a, b)
    if c < 0 or c % g:
        return 0
    a, b, c = a // g, b // g, c // g
    y0 = c * pow(b, -1, a) % a
    return 0 if y0 * b > c else (c - y0 * b) // (a * b) + 1


LONG_PERIODS = [
    [97, 101, 103, 107], [101, 103, 107, 109, 113], [31, 37, 41, 43, 47, 53],
    [1009, 1013, 1019, 1021], [12, 18, 35, 77, 143],
]


@pytest.mark.parametrize("coefficients", LONG_PERIODS, ids=str)
def test_counts_of_long_periods(coefficients):
    # Against the dynamic program where Python's lists reach; at 10^12 and
    # 10^30, the alternating sum over the coefficients after the first two
    # (f(c) - f(c - a_n) counts the solutions with x_n = 0) is their count
    # alone, in closed form.
    for c in (0, 1, 4000, 4001, 12345):
        assert ldesolve.count_nonnegative(coefficients, c) == dynamic_program(coefficients, c)
    first, second, rest = coefficients[0], coefficients[1], coefficients[2:]
    for c in (10**12, 10**30 + 1):
        alternating = 0
        for chosen in itertools.product((0, 1), repeat=len(rest)):
            shift = sum(a for a, take in zip(rest, chosen) if take)
            alternating += (-1) ** sum(chosen) * ldesolve.count_nonnegative(coefficients, c - shift)
        assert alternating == count_two(first, second, c)


def interrupted(call):
    """Whether call() ends with KeyboardInterrupt when Ctrl-C comes while it
    runs. A timer sends it: a thread could not, as a loop in C that holds
    the GIL never lets one run."""
    def ctrl_c(*_):
        signal.raise_signal(signal.SIGINT)

    previous = signal.signal(signal.SIGALRM, ctrl_c)
    signal.setitimer(signal.ITIMER_REAL, 0.2)
    try:
        call()
    except KeyboardInterrupt:
        return True
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)
    return False


def test_ctrl_c_stops_a_long_count():
    # A coefficient beyond the reach of the waves of the quasi-polynomial
    # and a huge c: the count is split into some 10^9 counts of four
    # unknowns, far longer than any test may run.
    assert interrupted(lambda: ldesolve.count_nonnegative(
        [6, 9, 20, 25, 2147483659], 10**18))


def test_ctrl_c_stops_a_listing_consumed_in_c():
    listing = ldesolve.nonnegative_solutions([1, 1, 1], 10**40)
    assert interrupted(lambda: collections.deque(listing, maxlen=0))

