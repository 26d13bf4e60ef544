#!/usr/bin/env python3
"""The Python module beside SymPy's diophantine and a pure-Python extended
Euclid, per call, on the same random two-unknown equations.

    PYTHONPATH=build/bench/python /usr/bin/python3 bench/python_bench.py

Each figure is the time of one call: the smallest of several runs over a
list of equations for ldesolve and Euclid, a single run over distinct
equations with a cleared cache for SymPy (which remembers what it solved).
Every answer is checked against the other's before anything is timed.
"""
import math
import random
import sys
import timeit

import ldesolve

EQUATIONS = 200
REPEATS = 7


def euclid_solve(a, b, c):
    """a*x + b*y = c by the extended Euclid: (particular, basis), or None."""
    old_r, r = a, b
    old_s, s = 1, 0
    old_t, t = 0, 1
    while r:
        q = old_r // r
        old_r, r = r, old_r - q * r
        old_s, s = s, old_s - q * s
        old_t, t = t, old_t - q * t
    if c % old_r:
        return None
    k = c // old_r
    return [old_s * k, old_t * k], [[b // old_r, -a // old_r]]


def equations(bits, seed):
    """Solvable equations with coefficients of exactly `bits` bits."""
    rng = random.Random(seed)
    top = 1 << (bits - 1)
    result = []
    for _ in range(EQUATIONS):
        a = (rng.getrandbits(bits - 1) | top) * rng.choice([-1, 1])
        b = rng.getrandbits(bits - 1) | top
        result.append((a, b, math.gcd(a, b) * rng.getrandbits(bits)))
    return result


def per_call(function, eqs):
    loops = max(1, 20000 // len(eqs) // max(1, eqs[0][0].bit_length() // 256))
    best = min(timeit.repeat(lambda: [function(a, b, c) for a, b, c in eqs],
                             number=loops, repeat=REPEATS))
    return best / loops / len(eqs)


def ldesolve_call(a, b, c):
    return ldesolve.solve([a, b], c)


def ldesolve_read(a, b, c):
    s = ldesolve.solve([a, b], c)
    return s.particular, s.basis


def check_against_euclid(eqs):
    for a, b, c in eqs:
        s = ldesolve.solve([a, b], c)
        e = euclid_solve(a, b, c)
        assert s.solvable == (e is not None)
        if e:
            x, y = s.particular
            assert a * x + b * y == c and s.basis[0] in (e[1][0], [-v for v in e[1][0]])


def sympy_per_call(eqs):
    """Seconds per diophantine() call, the expressions built beforehand."""
    import sympy
    from sympy.core.cache import clear_cache
    from sympy.solvers.diophantine.diophantine import diophantine
    x, y = sympy.symbols("x y", integer=True)
    expressions = [a * x + b * y - c for a, b, c in eqs]
    for (a, b, c), expression in zip(eqs[:5], expressions[:5]):
        (solution,) = diophantine(expression)
        assert a * solution[0] + b * solution[1] == c
    clear_cache()
    start = timeit.default_timer()
    for expression in expressions:
        diophantine(expression)
    return (timeit.default_timer() - start) / len(expressions)


def show(measure, ours, reference, goal=""):
    print(f"| {measure} | {ours * 1e6:.2f} µs | {reference * 1e6:.2f} µs | "
          f"{ours / reference:.3g} | {goal} |")


def main():
    print(f"ldesolve {ldesolve.__version__} from {ldesolve.__file__}", file=sys.stderr)
    print("| measure | ldesolve | reference | ratio | goal |")
    print("|---|---|---|---|---|")
    eqs64 = equations(64, 64)
    check_against_euclid(eqs64)
    show("`solve`, 2 unknowns, 64-bit, beside SymPy's `diophantine`",
         per_call(ldesolve_read, eqs64), sympy_per_call(eqs64[:EQUATIONS // 4]), "0.05")
    for bits in [8, 16, 32, 64, 256, 512, 1024, 4096]:
        eqs = equations(bits, bits)
        check_against_euclid(eqs)
        goal = "3" if bits <= 32 else "1" if bits > 256 else ""
        euclid = per_call(euclid_solve, eqs)
        show(f"`solve`, 2 unknowns, {bits}-bit, beside a Python extended Euclid",
             per_call(ldesolve_call, eqs), euclid, goal)
        show(f"the same, reading `particular` and `basis`", per_call(ldesolve_read, eqs), euclid,
             goal)


if __name__ == "__main__":
    main()
