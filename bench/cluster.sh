#!/usr/bin/env bash
# bench/cluster.sh [PROGRAM]: ten million random two-unknown 32-bit
# equations (LINES) through one `ldesolve --batch` process with one thread,
# through GNU parallel (--pipepart) with 1, 2 and 4 jobs, and through a local Dask
# cluster of 1, 2 and 4 worker processes (dask.bag.read_text, solve_batch
# on each partition, to_textfiles). Prints each wall time, its speed-up on
# the single process and, for 1 worker or job, the overhead on it.
# Without PROGRAM it builds the bench preset's program and module.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -gt 0 ]]; then
  program=$(realpath "$1")
else
  (cd "$here/.." && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target ldesolve ldesolve_python >/dev/null)
  program=$here/../build/bench/ldesolve
fi
module_dir=$(dirname "$program")/python
lines=${LINES:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" 'BEGIN { srand(31); for (i = 0; i < n; i++)
  printf "%d %d %d\n", int((2 * rand() - 1) * 2^31), int((2 * rand() - 1) * 2^31), int((2 * rand() - 1) * 2^31) }' \
  >"$work/lines"
seconds() { local start end; start=$(date +%s.%N); "$@" >/dev/null; end=$(date +%s.%N)
  echo "$end - $start" | bc -l; }
single=$(seconds sh -c "'$program' --batch -T1 <'$work/lines' >'$work/one'")
printf 'lines %d; one process, one thread: %.2f s\n' "$lines" "$single"
for jobs in 1 2 4; do
  t=$(seconds sh -c "parallel --will-cite --pipepart -a '$work/lines' -k --block 16M -j $jobs \
    '$program' --batch -T1 >'$work/many'")
  cmp -s "$work/one" "$work/many" || echo "parallel -j $jobs: answers differ"
  printf 'GNU parallel -k, %d jobs: %.2f s, speed-up %.2f\n' "$jobs" "$t" "$(echo "$single / $t" | bc -l)"
  # Each job's answers into a file of its own, joined in order afterwards:
  # the answers do not pass through parallel.
  rm -rf "$work/parts" && mkdir "$work/parts"
  t=$(seconds sh -c "parallel --will-cite --pipepart -a '$work/lines' --block 16M -j $jobs \
    '$program --batch -T1 > $work/parts/{#}'")
  ls "$work/parts" | sort -n | sed "s|^|$work/parts/|" | xargs cat | cmp -s "$work/one" - ||
    echo "parallel -j $jobs into files: answers differ"
  printf 'GNU parallel into files, %d jobs: %.2f s, speed-up %.2f\n' "$jobs" "$t" \
    "$(echo "$single / $t" | bc -l)"
done
threads=$(seconds sh -c "'$program' --batch <'$work/lines' >/dev/null")
printf 'one process, its own threads: %.2f s, speed-up %.2f\n' "$threads" "$(echo "$single / $threads" | bc -l)"
for workers in 1 2 4; do
  t=$(PYTHONPATH=$module_dir /usr/bin/python3 "$here/cluster_dask.py" "$work/lines" "$work/dask" \
    "$workers" 2>/dev/null)
  cat "$work"/dask/*.txt | cmp -s "$work/one" - || echo "dask with $workers workers: answers differ"
  rm -rf "$work/dask"
  printf 'Dask, %d workers: %.2f s, speed-up %.2f\n' "$workers" "$t" "$(echo "$single / $t" | bc -l)"
done
