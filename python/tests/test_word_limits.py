"""The library's machine-word routes at the limits of their words, through the
module: congruences, Frobenius numbers, counts, small systems and written
terms around 2**31, 2**32, 2**63 and 2**64, against Python's own integers.
A 32-bit build reaches these values through other arithmetic."""
import math

import pytest

import ldesolve

CONGRUENCES = [
    (1, 1, 2**64 - 2),
    (2, 4, 2**64 - 2),
    (3, 1, 2**64 - 2),
    (2**32, 1, 2**32 + 1),
    (2**31, 5, 2**31 - 1),
    (2**32 + 1, 3 * (2**32 + 1), 2**64 - 1),
    (2**32 + 1, 1, 2**64 - 1),
    (0, 0, 2**64 - 1),
    (-1, 1, -(2**64 - 1)),
    (2**64 - 3, 2**64 - 4, 2**64 - 2),
    (2**64 - 1, 2**64 - 2, 2**64 - 59),
    (2**63, -(2**63 - 1), 2**64 - 1),
    (1, 2**64, 2**64 - 1),
    (1, 5, 2**64),
]


@pytest.mark.parametrize("a, c, m", CONGRUENCES, ids=str)
def test_congruences_by_the_theorem(a, c, m):
    g = math.gcd(a, m)
    s = ldesolve.solve_congruence(a, c, m)
    assert s.solvable == (c % g == 0)
    if not s.solvable:
        return
    n = abs(m) // g
    inverse = pow(a // g, -1, n) if n > 1 else 0
    assert (s.residue, s.modulus) == ((c // g) * inverse % n, n)


def test_the_modulus_keeps_its_high_bits():
    s = ldesolve.solve_congruence(1, 1, 18446744073709551614)
    assert (s.residue, s.modulus) == (1, 18446744073709551614)


def roberts(a, d, s):
    """The Frobenius number of a, a + d, ..., a + s*d for gcd(a, d) = 1."""
    return ((a - 2) // s + 1) * a + (d - 1) * (a - 1) - 1


@pytest.mark.parametrize("a, d, s", [
    (4, 3, 2), (6, 199800000064201, 3), (3, 2**32, 2), (65537, 2**32 + 1, 3),
    (7, 329406144173384850, 2), (7, 2**62 + 1, 2), (5, 2**64 + 1, 4),
], ids=str)
def test_frobenius_numbers_of_arithmetic_sequences(a, d, s):
    assert math.gcd(a, d) == 1
    assert ldesolve.frobenius([a + i * d for i in range(s + 1)]) == roberts(a, d, s)


def test_a_frobenius_number_beyond_32_bits():
    d = 199800000064201
    assert ldesolve.frobenius([6, 6 + d, 6 + 2 * d, 6 + 3 * d]) == 999000000321011


def three_ones_and(step, c):
    """The solutions of x1 + x2 + x3 + step*y = c: the sum over y of the
    ways to split c - step*y into three."""
    k, r = divmod(c, step)
    s0, s1, s2 = k + 1, k * (k + 1) // 2, k * (k + 1) * (2 * k + 1) // 6
    return (step * step * s2 + step * (2 * r + 3) * s1 + (r + 1) * (r + 2) * s0) // 2


@pytest.mark.parametrize("step", [1, 2, 3, 1000])
def test_the_counting_formula_by_brute_force(step):
    for c in range(61):
        assert three_ones_and(step, c) == sum(
            1 for y in range(c // step + 1) for x in range(c - step * y + 1)
            for _ in range(c - step * y - x + 1))


@pytest.mark.parametrize("step", [1, 2, 3, 1000])
@pytest.mark.parametrize("c", [2**32 + 1, 2**33 + 1, 2**63 - 1, 2**64 + 1, 10**30 + 1],
                         ids=lambda c: f"{c.bit_length()}bits")
def test_counts_far_beyond_words(step, c):
    assert ldesolve.count_nonnegative([1, 1, 1, step], c) == three_ones_and(step, c)


@pytest.mark.parametrize("n, c", [(5, 65534), (5, 65535), (9, 65534), (9, 65535), (20, 3000)])
def test_counts_at_the_word_tiers(n, c):
    assert ldesolve.count_nonnegative([1] * n, c) == math.comb(c + n - 1, n - 1)


@pytest.mark.parametrize("matrix, rhs, particular, basis", [
    ([[1, -2**30], [0, 1]], [0, 2**30], [2**60, 2**30], []),
    ([[2]], [2**63 - 2], [2**62 - 1], []),
    ([[1]], [-(2**63)], [-(2**63)], []),
    ([[1, 2**31]], [2**62], [2**62, 0], [[2**31, -1]]),
    ([[2**32, 2**32 + 1]], [1], [-1, 1], [[2**32 + 1, -(2**32)]]),
    ([[1, 0, -(2**31)], [0, 1, -(2**31)]], [0, 0], [0, 0, 0], [[2**31, 2**31, 1]]),
    ([[1]], [2**63], [2**63], []),
], ids=str)
def test_small_systems_at_the_limits(matrix, rhs, particular, basis):
    s = ldesolve.solve_system(matrix, rhs)
    assert s.solvable
    assert [sum(a * x for a, x in zip(row, particular)) for row in matrix] == rhs
    assert (s.particular, s.basis) == (particular, basis)


def test_written_terms_beyond_32_bits():
    s = ldesolve.solve("10000000000x + 999999999999999999y - 4294967296 = -2147483649z")
    assert s.variables == ["x", "y", "z"]
    assert s.coefficients == [10**10, 10**18 - 1, 2**31 + 1]
    assert s.c == 2**32
