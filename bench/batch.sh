#!/usr/bin/env bash
# bench/batch.sh [PROGRAM]: one million random two-unknown 32-bit equations
# through `ldesolve --batch` (text and --json) beside bench/batch_filter.c
# (fgets, strtol, a 64-bit extended Euclid, printf). Prints the smallest
# wall time of a few runs of each and the ratios, then the batch's peak
# memory for a thousand and for ten million lines. Without PROGRAM it
# builds the bench preset's optimised program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -gt 0 ]]; then
  program=$(realpath "$1")
else
  (cd "$here/.." && cmake --preset bench >/dev/null && cmake --build --preset bench --target ldesolve >/dev/null)
  program=$here/../build/bench/ldesolve
fi
runs=${RUNS:-5}
lines=${LINES_PER_RUN:-1000000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/filter" "$here/batch_filter.c"
# Peak resident set size of one run, in KiB.
cat >"$work/rss.c" <<'C'
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(open(argv[1], O_RDONLY), 0);
    dup2(open("/dev/null", O_WRONLY), 1);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  printf("%ld\n", usage.ru_maxrss);
  return 0;
}
C
cc -O2 -o "$work/rss" "$work/rss.c"

# Deterministic input: a fixed seed, coefficients and c spread over 32 bits.
awk -v n="$lines" 'BEGIN {
  srand(20261222)
  for (i = 0; i < n; i++)
    printf "%d %d %d\n", int((2 * rand() - 1) * 2147483647), int((2 * rand() - 1) * 2147483647),
      int((2 * rand() - 1) * 2147483647)
}' >"$work/input"

# Both must agree on which lines have a solution and on b/g, -a/g.
"$program" --batch <"$work/input" >"$work/ldesolve.out" || true
"$work/filter" <"$work/input" >"$work/filter.out"
cmp -s <(awk '{ print ($1 == "no" ? "no" : $4 " " $5) }' "$work/ldesolve.out") \
  <(awk '{ print ($1 == "no" ? "no" : $4 " " $5) }' "$work/filter.out") || {
  echo "ldesolve and the filter disagree" >&2
  exit 1
}

best_time() {  # command...: the smallest wall time of $runs runs, in ms
  local best=
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" <"$work/input" >/dev/null || true
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}
filter_ms=$(best_time "$work/filter")
text_ms=$(best_time "$program" --batch)
json_ms=$(best_time "$program" --batch --json)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-36s %10s %10s %7s\n' "$lines equations, best of $runs" ldesolve "C filter" ratio
printf '%-36s %7s ms %7s ms %7s\n' "--batch (text)" "$text_ms" "$filter_ms" "$(ratio "$text_ms" "$filter_ms")"
printf '%-36s %7s ms %7s ms %7s\n' "--batch --json" "$json_ms" "$filter_ms" "$(ratio "$json_ms" "$filter_ms")"

head -n 1000 "$work/input" >"$work/small"
for ((i = 0; i < 10; i++)); do cat "$work/input"; done >"$work/large"
small_kib=$("$work/rss" "$work/small" "$program" --batch)
large_kib=$("$work/rss" "$work/large" "$program" --batch)
printf '%-36s %7s KiB (1,000 lines) %7s KiB (%d lines)\n' "--batch peak RSS" "$small_kib" "$large_kib" \
  "$((lines * 10))"
