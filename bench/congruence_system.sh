#!/usr/bin/env bash
# bench/congruence_system.sh [PROGRAM]: written systems with congruences in
# many unknowns, each beside the same system without its congruences and
# beside GP's matsolvemod on the same relations. Random systems, fixed
# seed, solvable by construction (right sides from a point with entries in
# [-9, 9]), coefficients of BITS (default 31) bits: one equation and two
# congruences mod 30 in 20, 40 and 60 unknowns; 60 unknowns with 3 to 5
# relations; and the 60-unknown one with 20 zero congruences and a
# congruence that repeats the equation, which must cost nothing more.
# ldesolve reads each system REPEAT (default 5) times as a batch, in one
# thread; GP reads the same relations with readvec and solves each with
# matsolvemod(M, D, B, 1), D holding 0 for an equation. Each process is
# timed from start to end, the smallest of RUNS (default 3) runs. Checks
# that ldesolve's particular solutions hold and that GP finds every
# system solvable; prints the times, ldesolve with / without congruences
# (the goal: at most 2) and GP / ldesolve (above 1: faster than GP).
# Without PROGRAM it builds the bench preset's optimised program; without
# gp it leaves GP's column out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -gt 0 ]]; then
  program=$(realpath "$1")
else
  (cd "$here/.." && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target ldesolve ldesolve-cli ldesolve-lattice >/dev/null)
  program=$here/../build/bench/ldesolve
fi
have_gp=0
command -v gp >/dev/null && have_gp=1
repeat=${REPEAT:-5}
runs=${RUNS:-3}
bits=${BITS:-31}
python=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case three times: the written line with its congruences, the line
# without them (for ldesolve), and "[M, D, B]" for GP's readvec; the names
# of the cases in cases.txt.
"$python" - "$work" "$repeat" "$bits" <<'PY'
import random, sys
work, repeat, bits = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
random.seed(20270102)

def left(row):
    return " + ".join(f"{a}*x{i + 1}" for i, a in enumerate(row))

cases = []
for n, equations, congruences, extra in ((20, 1, 2, False), (40, 1, 2, False),
                                         (60, 1, 2, False), (60, 1, 3, False),
                                         (60, 2, 2, False), (60, 2, 3, False),
                                         (60, 1, 2, True)):
    x = [random.randint(-9, 9) for _ in range(n)]
    rows = [[random.randrange(1, 2 ** bits) for _ in range(n)]
            for _ in range(equations + congruences)]
    moduli = [0] * equations + [30] * congruences
    if extra:
        rows += [[0] * n for _ in range(20)] + [rows[0]]
        moduli += [7] * 20 + [30]
    rhs = []
    for row, m in zip(rows, moduli):
        c = sum(a * v for a, v in zip(row, x))
        rhs.append(c % m if m else c)
    relations = [f"{left(row)} = {c}" if m == 0 else f"{left(row)} ≡ {c} (mod {m})"
                 for row, c, m in zip(rows, rhs, moduli)]
    name = f"{n}u{equations}e{congruences}c" + ("+21" if extra else "")
    cases.append(name)
    with open(f"{work}/{name}.txt", "w") as f:
        f.write(("; ".join(relations) + "\n") * repeat)
    with open(f"{work}/{name}.plain.txt", "w") as f:
        f.write(("; ".join(r for r, m in zip(relations, moduli) if m == 0) + "\n") * repeat)
    with open(f"{work}/{name}.gp", "w") as f:
        matrix = ";".join(",".join(map(str, row)) for row in rows)
        system = f"[[{matrix}],[{','.join(map(str, moduli))}]~,[{','.join(map(str, rhs))}]~]\n"
        f.write(system * repeat)
with open(f"{work}/cases.txt", "w") as f:
    f.write("\n".join(cases) + "\n")
PY

# ldesolve's particular solution of every line must hold in its relations.
cat >"$work/check.py" <<'PY'
import re, sys
systems, answers = sys.argv[1], sys.argv[2]
term = re.compile(r"(-?\d+)\*x(\d+)")
bad = 0
with open(systems) as s, open(answers) as a:
    for line, answer in zip(s, a):
        if answer.startswith("no solution"):
            bad += 1
            continue
        x = list(map(int, answer.split("|")[0].split()))
        for relation in line.split(";"):
            m = 0
            if "≡" in relation:
                relation, modulus = relation.split("(mod")
                m = int(modulus.strip().rstrip(")"))
                left, right = relation.split("≡")
            else:
                left, right = relation.split("=")
            value = sum(int(a) * x[int(i) - 1] for a, i in term.findall(left)) - int(right)
            if (value % m if m else value) != 0:
                bad += 1
                break
print(bad)
PY

cat >"$work/solve.gp" <<'GP'
v = readvec(file);
for (i = 1, #v, print(matsolvemod(v[i][1], v[i][2], v[i][3], 1)));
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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.1) }'; }

status=0
printf '%-20s %13s %13s %9s %11s %9s\n' "$repeat systems, best of $runs" "with congr." \
  "without" "with/w.o." "GP" "GP/ldes."
while read -r name; do
  best_time "$work/t_with" "$work/with.out" "$program" --batch --threads=1 "$work/$name.txt"
  best_time "$work/t_without" "$work/without.out" "$program" --batch --threads=1 \
    "$work/$name.plain.txt"
  lines=$(wc -l <"$work/with.out")
  bad=$("$python" "$work/check.py" "$work/$name.txt" "$work/with.out")
  if [[ $lines != "$repeat" || $bad != 0 ]]; then
    echo "$name: ldesolve answered $lines lines, $bad without a solution that holds" >&2
    status=1
  fi
  t_with=$(cat "$work/t_with")
  t_without=$(cat "$work/t_without")
  gp_column='-'
  gp_ratio='-'
  if ((have_gp)); then
    { printf 'file = "%s";\n' "$work/$name.gp"; cat "$work/solve.gp"; } >"$work/script.gp"
    best_time "$work/t_gp" "$work/gp.out" gp -q -f -D parisizemax=2000000000 "$work/script.gp" \
      2>"$work/gp.err"
    if [[ $(wc -l <"$work/gp.out") != "$repeat" ]] || grep -qx '0' "$work/gp.out"; then
      echo "$name: GP did not solve every system" >&2
      cat "$work/gp.err" >&2
      status=1
    fi
    gp_column="$(cat "$work/t_gp") ms"
    gp_ratio=$(ratio "$(cat "$work/t_gp")" "$t_with")
  fi
  printf '%-20s %10s ms %10s ms %9s %11s %9s\n' "$name" "$t_with" "$t_without" \
    "$(ratio "$t_with" "$t_without")" "$gp_column" "$gp_ratio"
done <"$work/cases.txt"
exit $status
