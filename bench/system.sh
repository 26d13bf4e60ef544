#!/usr/bin/env bash
# bench/system.sh [BENCH_BINARY]: solve_system() (bench/system_bench.cpp)
# beside PARI/GP's matsolvemod(A, 0, b, 1) and 4ti2's zsolve on the same
# random solvable systems (5 x 10, 20 x 40, 50 x 100; 8-, 64- and 256-bit
# entries), all measured in this one run. Prints each one's wall time per
# system (PARI's and zsolve's the smallest of a few runs, ldesolve's Google
# Benchmark's mean), the time ratios, and the widest entries of the basis
# and of the particular solution beside PARI's. zsolve runs as a program,
# so its times hold its start (a few ms); it is stopped after
# ZSOLVE_TIMEOUT seconds (default 300). Without BENCH_BINARY it builds the
# bench preset's.
#
#   LARGE=1 bash bench/system.sh   # 100 x 200, 200 x 400 and 400 x 800,
#                                  # 8-bit, one call each, PARI alone beside
#
# The large systems take minutes (200 x 400) and most of an hour (400 x 800)
# each, and PARI several GB; zsolve is left out, as it takes hours on them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -gt 0 ]]; then
  bench=$(realpath "$1")
else
  (cd "$here/.." && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target ldesolve_system_bench >/dev/null)
  bench=$here/../build/bench/bench/ldesolve_system_bench
fi
zsolve_timeout=${ZSOLVE_TIMEOUT:-300}
systems=(5x10_8bit 5x10_64bit 5x10_256bit 20x40_8bit 20x40_64bit 20x40_256bit
  50x100_8bit 50x100_64bit 50x100_256bit)
large=()
if [[ ${LARGE:-0} == 1 ]]; then
  systems=(100x200_8bit 200x400_8bit 400x800_8bit)
  large=(--large)
fi
tools=(gp jq)
((${#large[@]} == 0)) && tools+=(4ti2-zsolve)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "system.sh needs $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" "${large[@]}" --write-systems="$work" --benchmark_out="$work/ldesolve.json" \
  --benchmark_out_format=json >/dev/null 2>"$work/bench.log" || { cat "$work/bench.log" >&2; exit 1; }
ours() {  # ours NAME FIELD
  jq -r --arg name "solve_system/$1/" --arg field "$2" \
    '.benchmarks[] | select((.name | startswith($name)) and (.name | endswith("/real_time")))
      | .[$field]' "$work/ldesolve.json"
}

# PARI: batches of calls of at least 200 ms, the smallest of three, or one
# call for a system that takes longer than half a second.
cat >"$work/time.gp" <<'GP'
default(parisizemax, 8*10^9);
bits(v) = my(w = 0); for (i = 1, #v, if (v[i], w = max(w, exponent(v[i]) + 1))); w;
measure(file) = {
  my(t0, t, calls = 1, best, r);
  read(file);
  t0 = getabstime(); r = matsolvemod(A, 0, b, 1); t = getabstime() - t0;
  if (t > 500, best = t,
    while (t < 200, calls *= 2; t0 = getabstime();
      for (k = 1, calls, r = matsolvemod(A, 0, b, 1)); t = getabstime() - t0);
    best = t / calls;
    for (j = 1, 2, t0 = getabstime(); for (k = 1, calls, r = matsolvemod(A, 0, b, 1));
      best = min(best, (getabstime() - t0) / calls)));
  printf("%.4f %d %d\n", best, bits(concat(Vec(r[2]))), bits(r[1]));
}
GP

# The widest entry, in bits, of a 4ti2 output file (rows and columns first).
widest_4ti2() {
  /usr/bin/python3 -c '
import sys
values = open(sys.argv[1]).read().split()[2:]
print(max((abs(int(v)).bit_length() for v in values), default=0))' "$1"
}
# zsolve NAME: prints the smallest wall time in ms of three runs (one past a
# second), or "-" past the timeout; its output stays in $work/z.
time_zsolve() {
  local best="" start end ms
  rm -rf "$work/z"
  mkdir "$work/z"
  cp "$work/$1".{mat,rhs,rel,sign} "$work/z/"
  for _ in 1 2 3; do
    start=$(date +%s%N)
    timeout "$zsolve_timeout" 4ti2-zsolve -q -p gmp "$work/z/$1" >/dev/null 2>&1 ||
      { echo "-"; return; }
    end=$(date +%s%N)
    ms=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e6 }')
    best=$(awk -v a="${best:-$ms}" -v b="$ms" 'BEGIN { print (b < a ? b : a) }')
    awk -v ms="$ms" 'BEGIN { exit !(ms > 1000) }' && break
  done
  echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
echo "wall time per system (ms), ratios of ldesolve's to the others', and the widest entries"
echo "(bits) of the basis and the particular solution: ldesolve / PARI / zsolve"
printf '%-13s %10s %10s %10s %6s %7s  %-13s %5s  %-13s %5s\n' system ldesolve PARI zsolve /PARI \
  /zsolve "basis bits" /PARI "particular" /PARI
for name in "${systems[@]}"; do
  ms=$(ours "$name" real_time)
  basis_bits=$(ours "$name" basis_bits)
  particular_bits=$(ours "$name" particular_bits)
  read -r pari_ms pari_basis pari_particular < <(echo "measure(\"$work/$name.gp\")" |
    gp -q -s 1G "$work/time.gp" 2>/dev/null)
  zsolve_ms=-
  ((${#large[@]} == 0)) && zsolve_ms=$(time_zsolve "$name")
  zsolve_basis=- zsolve_particular=-
  if [[ $zsolve_ms != - ]]; then
    zsolve_basis=$(widest_4ti2 "$work/z/$name.zfree")
    zsolve_particular=$(widest_4ti2 "$work/z/$name.zinhom")
  fi
  printf '%-13s %10.3f %10.3f %10s %6s %7s  %-13s %5s  %-13s %5s\n' "$name" "$ms" "$pari_ms" \
    "$zsolve_ms" "$(ratio "$ms" "$pari_ms")" "$(ratio "$ms" "$zsolve_ms")" \
    "${basis_bits%.*}/$pari_basis/$zsolve_basis" "$(ratio "$basis_bits" "$pari_basis")" \
    "${particular_bits%.*}/$pari_particular/$zsolve_particular" \
    "$(ratio "$particular_bits" "$pari_particular")"
done
