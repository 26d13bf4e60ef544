"""The reference dynamic program for bench/counting.sh: the number of
non-negative solutions of a1*x1 + ... + an*xn = c, the classic way (one
pass over 0..c per coefficient, ways[v] += ways[v - a]).

    python3 counting_dp.py C A1 A2 ...

prints the count and the seconds the program itself took, or fails with
exit status 3 when the table of c + 1 entries cannot be made."""
import sys
import time


def count(coefficients, c):
    ways = [0] * (c + 1)
    ways[0] = 1
    for a in coefficients:
        for v in range(a, c + 1):
            ways[v] += ways[v - a]
    return ways[c]


def main():
    c = int(sys.argv[1])
    coefficients = [int(a) for a in sys.argv[2:]]
    start = time.perf_counter()
    try:
        result = count(coefficients, c)
    except (MemoryError, OverflowError) as error:
        print(f"cannot make the table: {type(error).__name__}", file=sys.stderr)
        sys.exit(3)
    print(result, f"{time.perf_counter() - start:.6f}")


main()
