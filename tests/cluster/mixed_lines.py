"""Writes a batch file that mixes every kind of line the batch reads:
numbers of every size, written equations, systems and congruences,
unsolvable ones, comments, blank lines and invalid lines."""
import random
import sys

KINDS = [
    lambda r: f"{r.randint(-99, 99)} {r.randint(-99, 99)} {r.randint(-999, 999)}",
    lambda r: f"{r.randint(-2**31, 2**31)} {r.randint(-2**31, 2**31)} {r.randint(-2**40, 2**40)}",
    lambda r: " ".join(str(r.randint(-10**30, 10**30)) for _ in range(r.randint(2, 6))),
    lambda r: f"{2 * r.randint(1, 50)} {2 * r.randint(1, 50)} {2 * r.randint(0, 50) + 1}",
    lambda r: f"{r.randint(1, 9)}x + {r.randint(1, 9)}y = {r.randint(-50, 50)}",
    lambda r: f"x + y + z = {r.randint(0, 9)}; x - y = {r.randint(0, 9)}",
    lambda r: f"{r.randint(1, 20)}x ≡ {r.randint(0, 20)} (mod {r.randint(1, 30)})",
    lambda r: f"x ≡ {r.randint(0, 5)} (mod 6); x ≡ {r.randint(0, 9)} (mod 10)",
    lambda r: f"x + 3y = 2; x + y = {r.randint(2, 4)}",
    lambda r: f"{r.randint(1, 9)} {r.randint(1, 9)}   # a comment",
    lambda r: "",
    lambda r: "   ",
    lambda r: "# only a comment",
    lambda r: r.choice(["foo", "1 2 x", "x*y = 1", "1,000 2 3", "2x + = 3", "1 2 3 4 5 6 7 8 9 ="]),
    lambda r: "\t" + " ".join(str(r.randint(1, 9)) for _ in range(3)) + "\t",
]


def main():
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    r = random.Random(2027)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        for _ in range(lines):
            out.write(r.choice(KINDS)(r) + "\n")


if __name__ == "__main__":
    main()
