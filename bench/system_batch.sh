#!/usr/bin/env bash
# bench/system_batch.sh [PROGRAM]: the whole program on batches of small
# written systems beside a GP script on the same systems. Two sets of
# COUNT (default 20000) random systems, fixed seed, solvable by
# construction (b = A·x for an x with entries in [-9, 9]): 2×3 with
# entries in [-9, 9] and 3×5 with entries in [-99, 99]. ldesolve reads
# them as written lines ("2x + 3y - 5z = 7; x - y + 4z = 2") through
# `ldesolve --batch --threads=1 FILE`, as GP works, and with its default
# threads; GP reads the same systems with readvec, solves each with
# matsolvemod(A, 0, b, 1) and prints each answer. Each process is timed
# from start to end (start-up included), the smallest of RUNS (default 3)
# runs. Checks that both find every system solvable, that ldesolve's
# particular solutions solve their systems and that its threads answer as
# one thread does; prints the times and the ratio GP / ldesolve in one
# thread. Without PROGRAM it builds the bench preset's optimised program.
#
#   COUNT=100000 bash bench/system_batch.sh    # more systems
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -gt 0 ]]; then
  program=$(realpath "$1")
else
  (cd "$here/.." && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target ldesolve ldesolve-cli >/dev/null)
  program=$here/../build/bench/ldesolve
fi
command -v gp >/dev/null || { echo "system_batch.sh needs gp" >&2; exit 1; }
count=${COUNT:-20000}
runs=${RUNS:-3}
python=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each set twice: written lines for ldesolve, "[A, b~]" lines for GP's
# readvec. Terms with a zero coefficient are left out, as a person writes
# them; the unknowns' names are in column order either way, so the checker
# below can read the variables back in order of first appearance.
"$python" - "$work" "$count" <<'PY'
import random, sys
work, count = sys.argv[1], int(sys.argv[2])
random.seed(20261223)

def term(a, name, first):
    sign = "-" if a < 0 else ("" if first else "+")
    magnitude = "" if abs(a) == 1 else str(abs(a))
    return (sign if first else f" {sign} ") + magnitude + name

def written(row, c, names):
    terms = [(a, v) for a, v in zip(row, names) if a != 0]
    left = "".join(term(a, v, i == 0) for i, (a, v) in enumerate(terms)) or "0"
    return f"{left} = {c}"

for label, m, n, bound, names in (("2x3", 2, 3, 9, ["x", "y", "z"]),
                                  ("3x5", 3, 5, 99, ["x1", "x2", "x3", "x4", "x5"])):
    with open(f"{work}/{label}.txt", "w") as lines, open(f"{work}/{label}.gp", "w") as gp:
        for _ in range(count):
            A = [[random.randint(-bound, bound) for _ in range(n)] for _ in range(m)]
            x = [random.randint(-9, 9) for _ in range(n)]
            b = [sum(a * v for a, v in zip(row, x)) for row in A]
            lines.write("; ".join(written(row, c, names) for row, c in zip(A, b)) + "\n")
            gp.write("[[" + ";".join(",".join(map(str, row)) for row in A) + "],["
                     + ",".join(map(str, b)) + "]~]\n")
PY

# ldesolve's particular solution of every line, over the unknowns in order
# of first appearance, must solve the line's equations.
cat >"$work/check.py" <<'PY'
import re, sys
systems, answers = sys.argv[1], sys.argv[2]
term = re.compile(r"([+-]?)\s*(\d*)\s*\*?\s*([A-Za-z_]\w*)")
bad = 0
with open(systems) as s, open(answers) as a:
    for line, answer in zip(s, a):
        if answer.startswith("no solution"):
            bad += 1
            continue
        x = list(map(int, answer.split("|")[0].split()))
        names, equations = [], []
        for equation in line.split(";"):
            left, right = equation.split("=")
            coefficients = {}
            for sign, digits, name in term.findall(left):
                if name not in names:
                    names.append(name)
                coefficients[name] = (-1 if sign == "-" else 1) * int(digits or "1")
            equations.append((coefficients, int(right)))
        value = dict(zip(names, x))
        if len(x) != len(names) or any(
                sum(c * value[v] for v, c in co.items()) != rhs for co, rhs in equations):
            bad += 1
print(bad)
PY

cat >"$work/solve.gp" <<'GP'
v = readvec(file);
for (i = 1, #v, print(matsolvemod(v[i][1], 0, v[i][2], 1)));
quit;
GP

# The smallest wall time of $runs runs of a command, in ms, into $1; the
# command's output into $2.
best_time() {
  local best='' start end ms
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "${@:3}" >"$2" || true
    end=$EPOCHREALTIME
    ms=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    if [[ -z $best ]] || awk -v a="$ms" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$ms; fi
  done
  echo "$best" >"$1"
}

status=0
printf '%-26s %15s %15s %12s %9s\n' "$count systems, best of $runs" "ldesolve, 1 thr." \
  "ldes., threads" "GP" "GP/ldes."
for set in 2x3 3x5; do
  best_time "$work/t_ours" "$work/ours.out" "$program" --batch --threads=1 "$work/$set.txt"
  best_time "$work/t_threads" "$work/threads.out" "$program" --batch "$work/$set.txt"
  if ! cmp -s "$work/ours.out" "$work/threads.out"; then
    echo "$set: ldesolve's threads answer otherwise than one thread" >&2
    status=1
  fi
  { printf 'file = "%s";\n' "$work/$set.gp"; cat "$work/solve.gp"; } >"$work/$set.script.gp"
  best_time "$work/t_gp" "$work/gp.out" gp -q -f -D parisizemax=2000000000 \
    "$work/$set.script.gp" 2>"$work/gp.err"
  ours_lines=$(wc -l <"$work/ours.out")
  gp_lines=$(wc -l <"$work/gp.out")
  ours_bad=$("$python" "$work/check.py" "$work/$set.txt" "$work/ours.out")
  gp_unsolved=$(grep -cx '0' "$work/gp.out" || true)
  if [[ $ours_lines != "$count" || $ours_bad != 0 || $gp_lines != "$count" || $gp_unsolved != 0 ]]; then
    echo "$set: ldesolve answered $ours_lines lines, $ours_bad without a solution that checks;" \
      "GP answered $gp_lines, $gp_unsolved without a solution" >&2
    cat "$work/gp.err" >&2
    status=1
  fi
  t_ours=$(cat "$work/t_ours")
  t_threads=$(cat "$work/t_threads")
  t_gp=$(cat "$work/t_gp")
  printf '%-26s %12s ms %12s ms %9s ms %9s\n' "--batch, $set" "$t_ours" "$t_threads" "$t_gp" \
    "$(awk -v a="$t_gp" -v b="$t_ours" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 0.1) }')"
done
exit $status
