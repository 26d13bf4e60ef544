#!/usr/bin/env bash
# The command line's memory under `ulimit -v`: the basis of many unknowns
# is written one vector at a time, in memory that grows with n and not with
# n^2 (2,000 unknowns took 250 MB when the basis was held whole), and an
# allocation that fails ends the batch with "ldesolve: out of memory" and
# status 2, after the lines before it are written: never an abort.
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

limited() {  # KiB command...: the command with its virtual memory limited
  local kib=$1
  shift
  (ulimit -v "$kib" && exec "$@")
}

# The smallest limit, in MiB, under which the program starts and solves one
# line: what the binaries and their libraries take on this machine.
printf '2 3 40\n' >"$work/one"
base=0
for ((mib = 1; mib <= 256; ++mib)); do
  if limited $((mib * 1024)) "$program" --batch "$work/one" >/dev/null 2>&1; then
    base=$mib
    break
  fi
done
((base > 0)) || { echo "FAIL: the program does not run under 256 MiB"; exit 1; }
limit=$(((base + 8) * 1024))

# 1*x1 + ... + 1*x2000 = 5: the particular solution (5, 0, ..., 0) and the
# vectors e_j - e_1, written out here with plain arithmetic.
n=2000
awk -v n=$n 'BEGIN { for (i = 0; i < n; i++) printf "1 "; print 5 }' >"$work/ones"
awk -v n=$n 'BEGIN {
  printf "5"; for (i = 1; i < n; i++) printf " 0"
  for (j = 1; j < n; j++) { printf " | -1"; for (i = 1; i < n; i++) printf (i == j ? " 1" : " 0") }
  print ""
}' >"$work/ones.expected"
limited $limit "$program" --batch "$work/ones" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 && ! -s $work/err ]] || fail "$n unknowns in $limit KiB: status $status, $(head -c 200 "$work/err")"
cmp -s "$work/out" "$work/ones.expected" || fail "$n unknowns: not the expected basis"

limited $limit "$program" --batch --json "$work/ones" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 ]] || fail "$n unknowns, JSON, in $limit KiB: status $status"
jq -e --argjson n $n '(.basis | length) == $n - 1 and (.particular | length) == $n
  and .basis[$n - 2][0] == "-1" and .basis[$n - 2][$n - 1] == "1"' "$work/out" >/dev/null ||
  fail "$n unknowns, JSON: not the expected basis"

# The one-shot text: a line per unknown, then the sample rows.
mapfile -t operands <"$work/ones"
read -ra operands <<<"${operands[0]}"
limited $limit "$program" "${operands[@]}" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 ]] || fail "$n unknowns, one-shot, in $limit KiB: status $status"
[[ $(wc -l <"$work/out") == $((n + 2 + 2 * n - 1)) ]] || fail "$n unknowns, one-shot: line count"
[[ $(sed -n 2p "$work/out") == "x2 = 0 + k1*(1)" ]] || fail "$n unknowns, one-shot: the line of x2"

# 450,000 unknowns hold more than the limit allows (32 bytes a number):
# the line before is written, the line after is not reached.
{
  printf '2 3 40\n'
  awk 'BEGIN { for (i = 0; i < 450000; i++) printf "2 "; print 1 }'
  printf '4 6 5\n'
} >"$work/large"
for mode in text json; do
  flag=
  expected='-40 40 | 3 -2'
  if [[ $mode == json ]]; then
    flag=--json
    expected='{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]]}'
  fi
  limited $limit "$program" --batch $flag "$work/large" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 ]] || fail "out of memory, $mode: status $status (expected 2)"
  [[ $(cat "$work/out") == "$expected" ]] || fail "out of memory, $mode: $(head -c 200 "$work/out")"
  [[ $(cat "$work/err") == "ldesolve: out of memory" ]] ||
    fail "out of memory, $mode: $(head -c 200 "$work/err")"
done

# The same in the one-shot form, with as many operands as the kernel passes.
# prlimit sets the limit of ulimit -v once the shell has passed them on,
# which it could not do under the limit.
mapfile -t operands < <(awk 'BEGIN { for (i = 0; i < 150000; i++) print 2; print 1 }')
prlimit --as=$((limit * 1024)) "$program" "${operands[@]}" >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 && ! -s $work/out ]] || fail "out of memory, one-shot: status $status"
[[ $(cat "$work/err") == "ldesolve: out of memory" ]] ||
  fail "out of memory, one-shot: $(head -c 200 "$work/err")"

if ((failures > 0)); then exit 1; fi
echo "memory bounds: ok (limit $limit KiB)"
