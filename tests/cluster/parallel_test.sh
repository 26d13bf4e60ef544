#!/usr/bin/env bash
# GNU parallel splits a batch file into blocks of whole lines (--pipe, or
# --pipepart on the file itself),
# runs one ldesolve --batch on each and keeps their order (-k): the answers
# are those of one process, byte for byte, whatever the block size.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/mixed_lines.py" "$work/lines" 3000
"$program" --batch <"$work/lines" >"$work/one" 2>/dev/null || true
[[ -s $work/one ]] || { echo "FAIL: no answers from one process"; exit 1; }
failures=0
for block in 1k 16k 1M; do
  parallel --will-cite --pipe -k --block "$block" -j 4 "$program" --batch \
    <"$work/lines" >"$work/many" 2>/dev/null || true
  cmp -s "$work/one" "$work/many" || {
    echo "FAIL: parallel --pipe --block $block differs from one process"
    diff "$work/one" "$work/many" | head -5
    failures=$((failures + 1))
  }
  # --pipepart reads the file's parts itself, without passing them through.
  parallel --will-cite --pipepart -a "$work/lines" -k --block "$block" -j 4 "$program" --batch \
    >"$work/many" 2>/dev/null || true
  cmp -s "$work/one" "$work/many" || {
    echo "FAIL: parallel --pipepart --block $block differs from one process"
    failures=$((failures + 1))
  }
done
# Counts and Frobenius numbers of each line, so too.
"$program" --batch --count --nonnegative <"$work/lines" >"$work/one" 2>/dev/null || true
parallel --will-cite --pipe -k --block 4k -j 4 "$program" --batch --count --nonnegative \
  <"$work/lines" >"$work/many" 2>/dev/null || true
cmp -s "$work/one" "$work/many" || { echo "FAIL: parallel --count differs"; failures=$((failures + 1)); }
exit $((failures > 0))
