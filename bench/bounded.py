"""The bounded solver beside Normaliz (NumberLatticePoints of the same
polytope) and a brute force in Python, on the problems below, in one run:
the time of a process of each (the least of three when one takes under a
second, less the time of starting /bin/true), the count each gives,
checked against ldesolve's, and the ratios of the references' times to
ldesolve's. A reference that runs out of time (the first argument, in
seconds, 10 by default) is shown so.

    python3 bench/bounded.py PROGRAM [SECONDS]
"""
import itertools
import os
import subprocess
import sys
import tempfile
import time

# name, unknowns, equations [(a, c)], inequalities [(g, h)] with g . x <= h,
# the box of each unknown (lo, hi), the question, and whether the brute
# force can take it.
PROBLEMS = [
    ("coins 1505", 6, [((215, 275, 335, 355, 420, 580), 1505)], [],
     [(0, 1505 // a) for a in (215, 275, 335, 355, 420, 580)], "--list", True),
    ("birds", 3, [((1, 1, 1), 100), ((20, 5, 1), 200)], [], [(1, 100)] * 3, "--count", True),
    ("cube 100", 3, [((3, 5, -7), 1)], [], [(0, 100)] * 3, "--count", True),
    ("cube 10^6", 3, [((3, 5, -7), 1)], [], [(0, 10**6)] * 3, "--count", False),
    ("eight in 0..4", 8, [((1,) * 8, 16)],
     [((-1, -2, -3, 0, 0, 0, 0, 0), -10), ((0,) * 6 + (-1, 1), 0)], [(0, 4)] * 8, "--count",
     True),
    ("knapsack", 4, [], [((12, 7, 9, 5), 200), ((-1, 1, 0, 0), 0)], [(0, 40)] * 4, "--count",
     True),
    ("slab 10^9", 2, [], [((3, -5), 7), ((-3, 5), 0)], [(0, 10**9)] * 2, "--count", False),
]


def names(n):
    return [f"x{i + 1}" for i in range(n)]


def linear(coefficients, n):
    return " + ".join(f"{a}*{v}" for a, v in zip(coefficients, names(n)))


def operands(p):
    _, n, equations, inequalities, box, _, _ = p
    texts = [f"{linear(a, n)} = {c}" for a, c in equations]
    texts += [f"{linear(g, n)} <= {h}" for g, h in inequalities]
    texts += [f"{lo} <= {v} <= {hi}" for (lo, hi), v in zip(box, names(n))]
    return texts


def normaliz_input(p):
    _, n, equations, inequalities, box, _, _ = p
    rows = [[-g for g in gs] + [h] for gs, h in inequalities]
    for j, (lo, hi) in enumerate(box):
        unit = [0] * n
        unit[j] = 1
        rows.append(unit + [-lo])
        rows.append([-u for u in unit] + [hi])
    lines = [f"amb_space {n}"]
    if equations:
        lines.append(f"inhom_equations {len(equations)}")
        lines += [" ".join(map(str, list(a) + [-c])) for a, c in equations]
    lines.append(f"inhom_inequalities {len(rows)}")
    lines += [" ".join(map(str, r)) for r in rows]
    lines.append("NumberLatticePoints")
    return "\n".join(lines) + "\n"


def brute_force(p):
    _, n, equations, inequalities, box, _, _ = p
    count = 0
    for x in itertools.product(*(range(lo, hi + 1) for lo, hi in box)):
        if all(sum(a * v for a, v in zip(e, x)) == c for e, c in equations) and \
                all(sum(g * v for g, v in zip(gs, x)) <= h for gs, h in inequalities):
            count += 1
    return count


def timed(command, limit, **kwargs):
    """The least wall time of the command (three runs when under a second), its output."""
    best, out = None, None
    for _ in range(3):
        start = time.perf_counter()
        result = subprocess.run(command, capture_output=True, text=True, timeout=limit, **kwargs)
        elapsed = time.perf_counter() - start
        out = result.stdout
        best = elapsed if best is None else min(best, elapsed)
        if elapsed > 1:
            break
    return best, out


def main():
    program = sys.argv[1]
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    harness, _ = timed(["/bin/true"], limit)
    row = "{:<15} {:>14} | {:>9} | {:>12} {:>8} | {:>12} {:>8}"
    print(row.format("case", "count", "ldesolve", "Normaliz", "ratio", "brute force", "ratio"))
    status = 0
    with tempfile.TemporaryDirectory() as work:
        for p in PROBLEMS:
            name, question, brute = p[0], p[5], p[6]
            own, out = timed([program, question, *operands(p)], limit)
            lines = out.splitlines()
            count = len(lines) if question == "--list" else int(lines[0])
            own = max(own - harness, 1e-6)
            path = os.path.join(work, "problem.in")
            with open(path, "w") as f:
                f.write(normaliz_input(p))
            try:
                theirs, _ = timed(["normaliz", "-c", path], limit)
                with open(os.path.join(work, "problem.out")) as f:
                    got = next(int(l.split()[0]) for l in f if "lattice points in polytope" in l)
                if got != count:
                    print(f"{name}: Normaliz counts {got}, ldesolve {count}")
                    status = 1
                nmz = f"{theirs - harness:.4f}", f"{(theirs - harness) / own:.0f}x"
            except subprocess.TimeoutExpired:
                nmz = f"over {limit:g}s", "-"
            if brute:
                start = time.perf_counter()
                got = brute_force(p)
                theirs = time.perf_counter() - start
                if got != count:
                    print(f"{name}: the brute force counts {got}, ldesolve {count}")
                    status = 1
                bf = f"{theirs:.4f}", f"{theirs / own:.0f}x"
            else:
                bf = "too many", "-"
            print(row.format(name, count, f"{own:.4f}", *nmz, *bf))
    print("(seconds of a process, less that of starting one; ratios: the reference's time over"
          " ldesolve's)")
    return status


if __name__ == "__main__":
    sys.exit(main())
