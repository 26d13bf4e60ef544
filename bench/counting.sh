#!/usr/bin/env bash
# The counting beside Normaliz (its NumberLatticePoints of the polytope
# a . x = c, x >= 0) and a Python dynamic program (bench/counting_dp.py),
# on the equations of bench/counting_bench.cpp, in one run. For each, the
# time of the computation itself (ldesolve's library call by Google
# Benchmark, the elapsed time Normaliz reports, the Python program's own
# clock) and the ratios of those; then the time of a process that does it
# (less that of this script's way of starting one, measured on
# /bin/true; the least of three runs when one takes under a second): for
# ldesolve the command line itself, `ldesolve --count --nonnegative A1 ...
# C`, and the ratios of the references' processes to it. A reference that
# runs out of time (the first argument, in seconds, 10 by default), of
# memory (4 GiB) or of its integers is shown so, and every count it gives
# is checked against ldesolve's.
#
#   bash bench/counting.sh        # needs normaliz, jq and /usr/bin/python3
#   bash bench/counting.sh 60
set -euo pipefail
cd "$(dirname "$0")/.."

limit=${1:-10}
cmake --preset bench >/dev/null
cmake --build --preset bench --target ldesolve_counting_bench ldesolve ldesolve-cli >/dev/null
bench=build/bench/bench/ldesolve_counting_bench
program=build/bench/ldesolve
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }
# seconds NANOSECONDS: as seconds, to four significant digits.
seconds() { awk -v ns="$1" 'BEGIN { printf "%.4g", ns / 1e9 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0fx", a / b }'; }

"$bench" --benchmark_filter='^count/' --benchmark_min_time=0.2 --benchmark_format=json \
  >"$work/calls.json" 2>/dev/null
call_time() {  # call_time NAME: the library call's real time, in nanoseconds
  jq -r --arg name "count/$1" '.benchmarks[] | select(.name == $name) |
    .real_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])' "$work/calls.json"
}

# run_limited OUT ERR COMMAND...: runs it within the time and memory
# limits; prints its wall time in nanoseconds and returns its status.
run_limited() {
  local out=$1 err=$2 start status
  shift 2
  start=$(now)
  set +e
  (ulimit -v 4194304 && exec timeout "$limit" "$@") >"$out" 2>"$err"
  status=$?
  set -e
  echo $(($(now) - start))
  return $status
}

# best_of OUT ERR COMMAND...: run_limited, twice more when it succeeds in
# under a second; prints the least wall time.
best_of() {
  local out=$1 err=$2 best t
  shift 2
  best=$(run_limited "$out" "$err" "$@") || return
  if ((best < 1000000000)); then
    for _ in 1 2; do
      t=$(run_limited "$out" "$err" "$@")
      ((t < best)) && best=$t
    done
  fi
  echo "$best"
}

# why STATUS OUT ERR: what stopped a reference.
why() {
  if [[ $1 == 124 ]]; then
    echo "over ${limit}s"
  elif grep -qi 'cannot make the table' "$2" "$3"; then
    echo "table too large"
  elif grep -qi 'memory\|bad_alloc' "$2" "$3"; then
    echo "out of memory"
  elif grep -qi 'long long\|size barrier' "$2" "$3"; then
    echo "integers too small"
  else
    echo "fails ($1)"
  fi
}

# The cost of starting a process the way run_limited does, the least of
# five.
harness=
for _ in 1 2 3 4 5; do
  t=$(run_limited /dev/null /dev/null /bin/true)
  [[ -z $harness || $t -lt $harness ]] && harness=$t
done
process_time() { seconds $(($1 > harness ? $1 - harness : 0)); }

# process_ratio WALL: a reference's process time over the command line's
# (own_wall, of the case at hand).
process_ratio() {
  ratio $(($1 > harness ? $1 - harness : 1)) $((own_wall > harness ? own_wall - harness : 1))
}

row='%-17s %6s | %-9s %-9s | %-18s %-9s %-7s %-7s | %-15s %-9s %-7s %-7s\n'
# shellcheck disable=SC2059
printf "$row" case digits "ldesolve" process Normaliz process ratio ratio "Python DP" process \
  ratio ratio
status=0
while IFS=$'\t' read -r name coefficients c count; do
  read -r -a a <<<"${coefficients//,/ }"
  call=$(call_time "$name")
  own_wall=$(best_of "$work/own.out" "$work/own.err" "$program" --count --nonnegative "${a[@]}" "$c")
  own_process=$(process_time "$own_wall")
  [[ $(cat "$work/own.out") == "$count" ]] || { echo "$name: the command line counts differently"; exit 1; }

  {
    echo "amb_space ${#a[@]}"
    echo "inhom_equations 1"
    echo "${a[*]} -$c"
    echo "NumberLatticePoints"
  } >"$work/$name.in"
  if wall=$(best_of "$work/nmz.out" "$work/nmz.err" normaliz -c "$work/$name.in"); then
    got=$(grep -o '^[0-9]* lattice points in polytope' "$work/$name.out" | grep -o '^[0-9]*')
    [[ $got == "$count" ]] || { echo "$name: Normaliz counts $got, ldesolve $count"; status=1; }
    own=$(grep -o 'elapsed wall clock time: [0-9.e+-]*' "$work/nmz.out" | grep -o '[0-9.e+-]*$')
    normaliz=$(seconds "$(awk -v s="$own" 'BEGIN { print s * 1e9 }')")
    normaliz_process=$(process_time "$wall")
    normaliz_ratio=$(ratio "$(awk -v s="$own" 'BEGIN { print s * 1e9 }')" "$call")
    normaliz_process_ratio=$(process_ratio "$wall")
  else
    normaliz=$(why $? "$work/nmz.out" "$work/nmz.err")
    normaliz_process=-
    normaliz_ratio=-
    normaliz_process_ratio=-
  fi

  if wall=$(best_of "$work/py.out" "$work/py.err" /usr/bin/python3 bench/counting_dp.py "$c" "${a[@]}"); then
    read -r got own <"$work/py.out"
    [[ $got == "$count" ]] || { echo "$name: Python counts $got, ldesolve $count"; status=1; }
    python=$(seconds "$(awk -v s="$own" 'BEGIN { print s * 1e9 }')")
    python_process=$(process_time "$wall")
    python_ratio=$(ratio "$(awk -v s="$own" 'BEGIN { print s * 1e9 }')" "$call")
    python_process_ratio=$(process_ratio "$wall")
  else
    python=$(why $? "$work/py.out" "$work/py.err")
    python_process=-
    python_ratio=-
    python_process_ratio=-
  fi
  # shellcheck disable=SC2059
  printf "$row" "$name" "${#count}" "$(seconds "$call")" "$own_process" \
    "$normaliz" "$normaliz_process" "$normaliz_ratio" "$normaliz_process_ratio" \
    "$python" "$python_process" "$python_ratio" "$python_process_ratio"
done < <("$bench" --cases)
echo "(seconds; the first ratio: the reference's computation over ldesolve's call; the second:"
echo " the reference's process over the command line's, ldesolve --count --nonnegative)"
exit $status
