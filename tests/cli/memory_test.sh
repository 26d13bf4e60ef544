#!/usr/bin/env bash
# The command line's memory under `ulimit -v`: the basis of many unknowns
# is written one vector at a time, in memory that grows with n and not with
# n^2 (2,000 unknowns took 250 MB when the basis was held whole), and an
# allocation that fails ends the batch with "ldesolve: out of memory" and
# status 2, after the lines before it are written: never an abort, also
# when the allocation fails inside FLINT, in the helper process where the
# command line runs it.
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

# Memory that runs out in the lattice helper, where an allocation that
# fails inside FLINT aborts: the answers of every line before, in one
# thread and in eight, then the message and status 2. The line is two
# dense relations in 2,000 unknowns, whose transform alone has 4,000,000
# entries: under one limit for the whole program (200 MB), and with the
# helper alone under a limit of its own, just above what it takes to
# start. (FLINT's abort lost every answer before; where it happens moves
# with every allocation of the solver, so no fixed line finds it for long,
# and the helper's death is tested in each of its ways by
# lattice_module_test.sh.)
cli=$(dirname "$program")/ldesolve-cli
if [[ -x $(dirname "$program")/ldesolve-lattice ]]; then
  helper=$(dirname "$program")/ldesolve-lattice
  small='1267650600228229401496703205653a + 5b - 7c + 11d - 13e = 1; 2a - 9b + 4c + 6d - e = 12'
  awk -v n=2000 'BEGIN {
    s = 12345
    for (e = 0; e < 2; e++) {
      for (i = 0; i < n; i++) { s = (s * 75 + 74) % 65537; printf "%s%dx%d", (i ? " + " : ""), s, i }
      printf " = %d%s", e + 1, (e ? "\n" : "; ")
    }
  }' >"$work/dense"
  # A copy of the command line beside a helper that runs the real one under
  # a limit of its own.
  mkdir "$work/limited"
  cp "$cli" "$work/limited/ldesolve-cli"
  helper_limited() {  # KiB: the helper's limit from now on
    printf '#!/bin/sh\nulimit -v %s && exec "%s"\n' "$1" "$helper" >"$work/limited/ldesolve-lattice"
    chmod +x "$work/limited/ldesolve-lattice"
  }
  helper_base=0
  for ((mib = 8; mib <= 512; mib += 8)); do
    helper_limited $((mib * 1024))
    if [[ $(printf '%s\n' "$small" | "$work/limited/ldesolve-cli" --batch 2>/dev/null) == 0\ * ]]; then
      helper_base=$mib
      break
    fi
  done
  ((helper_base > 0)) || fail "the helper does not solve a small system under 512 MiB"
  helper_limited $(((helper_base + 16) * 1024))
  # how | relations | threads | lines before | format
  while read -r how relations threads before format; do
    row="$how, $relations, -T$threads, $before lines before, $format"
    flag=
    [[ $format == json ]] && flag=--json
    yes '1 2 3' | head -n "$before" >"$work/before"
    "$cli" --batch $flag "$work/before" >"$work/expected"
    { cat "$work/before" "$work/$relations"; printf '4 6 5\n3 5 7\n'; } >"$work/batch"
    if [[ $how == whole ]]; then
      limited 200000 "$cli" --batch $flag -T"$threads" "$work/batch" >"$work/out" 2>"$work/err"
    else
      "$work/limited/ldesolve-cli" --batch $flag -T"$threads" "$work/batch" >"$work/out" 2>"$work/err"
    fi
    status=$?
    [[ $status == 2 ]] || fail "$row: status $status (expected 2)"
    cmp -s "$work/out" "$work/expected" ||
      fail "$row: $(wc -l <"$work/out") lines written, not the $before answers before"
    [[ $(cat "$work/err") == "ldesolve: out of memory" ]] || fail "$row: $(head -c 200 "$work/err")"
  done <<'ROWS'
whole dense 1 1 text
whole dense 1 1500 text
whole dense 8 1500 text
whole dense 8 1500 json
helper dense 1 1 text
helper dense 8 1 text
helper dense 1 1500 text
helper dense 8 1500 text
helper dense 8 1500 json
ROWS
  # The one-shot form: nothing written, the message and status 2.
  "$work/limited/ldesolve-cli" "$(cat "$work/dense")" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 && ! -s $work/out && $(cat "$work/err") == "ldesolve: out of memory" ]] ||
    fail "helper out of memory, one-shot: status $status, $(head -c 200 "$work/err")"
fi

if ((failures > 0)); then exit 1; fi
echo "memory bounds: ok (limit $limit KiB)"
