#!/usr/bin/env bash
# bench/congruence.sh: the congruence solver beside Python (pow(a, -1, m) and
# a pairwise CRT folded one congruence at a time, /usr/bin/python3) and
# PARI/GP (Mod division and chinese) on the same random data of 64 and 1024
# bits: 10^5 single congruences a*x ≡ c (mod m), 10^5 pairs of x ≡ r (mod
# m), and one system of 10^5 congruences of 64 bits and of 10^4 of 1024
# bits (whose answer has about ten million bits). Each program reads all
# its numbers first and times only the solving; all must agree on the
# number of answers and on a checksum of them. Prints each time in
# milliseconds, from one run, and the ratios of the others to ldesolve.
# Then the whole program: `ldesolve --batch`, in one thread and with its
# default threads, on the 10^5 single congruences written as lines
# "a x ≡ c (mod m)" beside a Python script that reads, solves and writes
# the same file, each process timed from start to end, the best of RUNS
# runs each (a first run may wait on the disk and the loader), their
# outputs compared byte for byte.
#
#   COUNT=10000 bash bench/congruence.sh    # fewer congruences
#   RUNS=1 bash bench/congruence.sh         # one run of each process
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
count=${COUNT:-100000}
runs=${RUNS:-5}
system_1024=${SYSTEM_1024:-$((count / 10))}
python=/usr/bin/python3

(cd "$here/.." && cmake --preset bench >/dev/null &&
  cmake --build --preset bench --target ldesolve_congruence_timer ldesolve ldesolve-cli >/dev/null)
timer=$here/../build/bench/bench/ldesolve_congruence_timer
ldesolve=$here/../build/bench/ldesolve

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The data, each file twice: "a c m" lines for ldesolve and Python,
# "[a,c,m]" lines for GP's readvec. Fixed seed; numbers of exactly the
# given bits; pairs and systems solvable, their residues those of a hidden
# x.
"$python" - "$work" "$count" "$system_1024" <<'PY'
import random, sys
work, count, system_1024 = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
random.seed(20261222)
def pick(bits):
    return random.getrandbits(bits - 1) | (1 << (bits - 1))
def write(name, rows):
    with open(f"{work}/{name}.txt", "w") as plain, open(f"{work}/{name}.gp", "w") as gp:
        for row in rows:
            plain.write(" ".join(map(str, row)) + "\n")
            gp.write("[" + ",".join(map(str, row)) + "]\n")
for bits in (64, 1024):
    write(f"inverse{bits}", ([pick(bits), pick(bits), pick(bits)] for _ in range(count)))
    rows = []
    for _ in range(count):
        x, m1, m2 = random.getrandbits(2 * bits), pick(bits), pick(bits)
        rows.append([x % m1, m1, x % m2, m2])
    write(f"pairs{bits}", rows)
    x = random.getrandbits(2 * bits)
    size = count if bits == 64 else system_1024
    write(f"system{bits}", ([x % m, m] for m in (pick(bits) for _ in range(size))))
PY

cat >"$work/solve.py" <<'PY'
import math, sys, time
P = (1 << 61) - 1
mode, path = sys.argv[1], sys.argv[2]
with open(path) as f:
    rows = [list(map(int, line.split())) for line in f]

def merge(r, n, s, k):
    """x = r (mod n) and x = s (mod k) as one class, or None."""
    g = math.gcd(n, k)
    if (s - r) % g:
        return None
    step = k // g
    t = (s - r) // g % step * pow(n // g % step, -1, step) % step
    return r + n * t, n * step

start = time.perf_counter()
answers = total = 0
if mode == "inverse":
    for a, c, m in rows:
        g = math.gcd(a, m)
        if c % g == 0:
            n = m // g
            answers += 1
            total += c // g * pow(a // g, -1, n) % n
elif mode == "pairs":
    for r1, m1, r2, m2 in rows:
        x = merge(r1, m1, r2, m2)
        if x is not None:
            answers += 1
            total += x[0]
else:
    x = (0, 1)
    for r, m in rows:
        x = merge(x[0], x[1], r, m)
        if x is None:
            break
    if x is not None:
        answers, total = 1, x[0] + x[1]
elapsed = (time.perf_counter() - start) * 1000
print(f"{elapsed:.1f} {answers} {total % P}")
PY

cat >"$work/solve.gp" <<'GP'
default(parisizemax, 8000000000);
P = 2^61 - 1;
solve_inverse(v) = {
  my(answers = 0, total = 0, t = getabstime());
  for (i = 1, #v,
    my(a = v[i][1], c = v[i][2], m = v[i][3], g = gcd(a, m));
    if (c % g == 0,
      my(n = m / g);
      answers++;
      if (n > 1, total += lift(Mod(c / g, n) / Mod(a / g, n)))));
  [getabstime() - t, answers, total];
}
solve_pairs(v) = {
  my(answers = 0, total = 0, t = getabstime());
  for (i = 1, #v,
    total += lift(chinese(Mod(v[i][1], v[i][2]), Mod(v[i][3], v[i][4])));
    answers++);
  [getabstime() - t, answers, total];
}
solve_system(v) = {
  my(w = vector(#v, i, Mod(v[i][1], v[i][2])), t = getabstime(), z = chinese(w));
  [getabstime() - t, 1, lift(z) + z.mod];
}
GP

printf '%-28s %12s %12s %12s %9s %9s\n' "10^5 each unless said" ldesolve Python GP \
  "Py/ldes." "GP/ldes."
status=0
for bits in 64 1024; do
  for mode in inverse pairs system; do
    file=$work/$mode$bits
    ours=$("$timer" "$mode" "$file.txt")
    theirs=$("$python" "$work/solve.py" "$mode" "$file.txt")
    pari=$(printf 'r = solve_%s(readvec("%s")); print(r[1], " ", r[2], " ", r[3] %% P);\n' \
      "$mode" "$file.gp" | cat "$work/solve.gp" - | gp -q -f 2>/dev/null | tail -1)
    read -r t_ours n_ours sum_ours <<<"$ours"
    read -r t_py n_py sum_py <<<"$theirs"
    read -r t_gp n_gp sum_gp <<<"$pari"
    if [[ "$n_ours $sum_ours" != "$n_py $sum_py" ]] || [[ "$n_ours $sum_ours" != "$n_gp $sum_gp" ]]; then
      echo "$mode $bits: the answers differ: ldesolve $ours, Python $theirs, GP $pari" >&2
      status=1
    fi
    label="$mode, $bits bits"
    [[ $mode == system ]] && label="one system of $(wc -l <"$file.txt"), $bits bits"
    printf '%-28s %12s %12s %12s %9s %9s\n' "$label" "$t_ours" "$t_py" "$t_gp" \
      "$(awk -v a="$t_py" -v b="$t_ours" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 0.1) }')" \
      "$(awk -v a="$t_gp" -v b="$t_ours" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 0.1) }')"
  done
done

# The batch reads each line as written; Python does what a script would:
# split the line, gcd, pow(a, -1, m), and the same "r | n" answer.
cat >"$work/batch.py" <<'PY'
import math, sys
out = []
for line in open(sys.argv[1], encoding="utf-8"):
    left, right = line.split("\u2261")
    a = int(left.strip()[:-1])
    c, m = right.replace("(mod", "").replace(")", "").split()
    c, m = int(c), abs(int(m))
    g = math.gcd(a, m)
    if c % g:
        out.append("no solution")
        continue
    n = m // g
    out.append(f"{c // g * pow(a // g, -1, n) % n} | {n}")
sys.stdout.write("\n".join(out) + "\n")
PY

# The fewest milliseconds that a command takes, start to end, in $runs
# runs, into $1; its output to $2.
elapsed() {
  local best="" start end
  for ((run = 0; run < runs; run++)); do
    start=$EPOCHREALTIME
    "${@:3}" >"$2" || true
    end=$EPOCHREALTIME
    best=$(awk -v a="$start" -v b="$end" -v best="$best" \
      'BEGIN { t = (b - a) * 1000; if (best == "" || t < best) best = t; printf "%.1f", best }')
  done
  echo "$best" >"$1"
}

echo
printf '%-28s %12s %12s %12s %9s\n' "whole program, best of $runs" "1 thread" "threads" "Python" \
  "Py/1 thr."
for bits in 64 1024; do
  lines=$work/written$bits.txt
  awk '{ printf "%sx \342\211\241 %s (mod %s)\n", $1, $2, $3 }' "$work/inverse$bits.txt" >"$lines"
  elapsed "$work/t_ours" "$work/ours.out" "$ldesolve" --batch --threads=1 "$lines"
  elapsed "$work/t_threads" "$work/threads.out" "$ldesolve" --batch "$lines"
  elapsed "$work/t_py" "$work/py.out" "$python" "$work/batch.py" "$lines"
  if ! cmp -s "$work/ours.out" "$work/py.out" || ! cmp -s "$work/threads.out" "$work/py.out"; then
    echo "batch $bits: the answers differ" >&2
    status=1
  fi
  t_ours=$(cat "$work/t_ours")
  t_threads=$(cat "$work/t_threads")
  t_py=$(cat "$work/t_py")
  printf '%-28s %12s %12s %12s %9s\n' "--batch, $bits bits" "$t_ours" "$t_threads" "$t_py" \
    "$(awk -v a="$t_py" -v b="$t_ours" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 0.1) }')"
done
exit $status
