#!/usr/bin/env bash
# bench/many_unknowns.sh [PROGRAM]: one equation of many unknowns, the whole
# program beside a GP script on the same equations. Random solvable
# equations (fixed seed) of 64-bit coefficients, c = a . x for an x in
# [-9, 9]: batches of LINES (default 2000) equations of 10 unknowns and of
# fewer of 63 to 1024, read by `ldesolve --batch --threads=1 FILE` and by GP,
# which reads the same equations with readvec and solves each with
# matsolvemod(Mat(a), 0, c, 1). Each process is timed from start to end
# (start-up included), the smallest of RUNS (default 3) runs. Checks that
# every particular solution and basis vector of ldesolve's solves its
# equation and prints, beside the times and the ratio GP / ldesolve, the
# widest basis entry of each in bits. Then one line of 10^4 unknowns, whose
# answer (10^8 numbers) is written out. Without PROGRAM it builds the bench
# preset's optimised program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -gt 0 ]]; then
  program=$(realpath "$1")
else
  (cd "$here/.." && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target ldesolve ldesolve-cli >/dev/null)
  program=$here/../build/bench/ldesolve
fi
command -v gp >/dev/null || { echo "many_unknowns.sh needs gp" >&2; exit 1; }
lines=${LINES:-2000}
runs=${RUNS:-3}
python=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each set as batch lines for ldesolve and as "[a, c]" lines for readvec.
"$python" - "$work" "$lines" <<'PY'
import random, sys
work, lines = sys.argv[1], int(sys.argv[2])
random.seed(20270102)
sets = [(10, lines), (63, 40), (64, 40), (65, 40), (100, 20), (200, 10), (1024, 2), (10000, 1)]
for n, count in sets:
    with open(f"{work}/{n}.txt", "w") as text, open(f"{work}/{n}.gp", "w") as gp:
        for _ in range(count):
            a = [random.randint(-2**63 + 1, 2**63 - 1) for _ in range(n)]
            x = [random.randint(-9, 9) for _ in range(n)]
            c = sum(p * q for p, q in zip(a, x))
            text.write(" ".join(map(str, a + [c])) + "\n")
            gp.write("[[" + ",".join(map(str, a)) + "]," + str(c) + "]\n")
PY

cat >"$work/solve.gp" <<'GP'
v = readvec(file);
for (i = 1, #v, print(matsolvemod(Mat(v[i][1]), 0, v[i][2], 1)));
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

# The widest number of ldesolve's basis vectors, in bits, after checking
# that each line's particular solution and basis vectors solve it.
check_ours() {  # equations answers
  "$python" - "$1" "$2" <<'PY'
import sys
widest = 0
for equation, answer in zip(open(sys.argv[1]), open(sys.argv[2])):
    numbers = list(map(int, equation.split()))
    a, c = numbers[:-1], numbers[-1]
    parts = [list(map(int, p.split())) for p in answer.split("|")]
    dot = lambda x: sum(p * q for p, q in zip(a, x))
    if dot(parts[0]) != c or any(dot(v) != 0 for v in parts[1:]) or len(parts) != len(a):
        sys.exit(f"a wrong answer for {equation[:60]}...")
    widest = max([widest] + [abs(e).bit_length() for v in parts[1:] for e in v])
print(widest)
PY
}

# The widest entry of GP's kernels ([x, K] for each line), in bits.
widest_gp() {
  "$python" -c '
import re, sys
print(max(abs(int(t)).bit_length() for line in open(sys.argv[1])
          for t in re.findall(r"-?\d+", line.split("~,", 1)[1])))' "$1"
}

printf '%-24s %12s %12s %9s %14s\n' "unknowns, lines" "ldesolve" "GP" "GP/ldes." "entry bits"
for n in 10 63 64 65 100 200 1024; do
  count=$(wc -l <"$work/$n.txt")
  best_time "$work/t_ours" "$work/ours.out" "$program" --batch --threads=1 "$work/$n.txt"
  ours_bits=$(check_ours "$work/$n.txt" "$work/ours.out")
  gp_time=- gp_bits=- ratio=-
  if ((n <= 200)); then
    { printf 'file = "%s";\n' "$work/$n.gp"; cat "$work/solve.gp"; } >"$work/script.gp"
    best_time "$work/t_gp" "$work/gp.out" gp -q -f -D parisize=200000000 -D parisizemax=2000000000 "$work/script.gp"
    gp_time=$(cat "$work/t_gp")
    gp_bits=$(widest_gp "$work/gp.out")
    ratio=$(awk -v a="$gp_time" -v b="$(cat "$work/t_ours")" 'BEGIN { printf "%.2f", a / b }')
    gp_time="$gp_time ms"
  fi
  printf '%-24s %9s ms %12s %9s %8s / %s\n' "$n, $count" "$(cat "$work/t_ours")" "$gp_time" \
    "$ratio" "$ours_bits" "$gp_bits"
done

best_time "$work/t_ours" /dev/null "$program" --batch --threads=1 "$work/10000.txt"
printf '%-24s %9s ms   (echelon basis, 10^8 numbers written to /dev/null)\n' "10000, 1" \
  "$(cat "$work/t_ours")"
