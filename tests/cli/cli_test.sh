#!/usr/bin/env bash
# Runs the command line's transcript tables (tests/cli/*.t). A case is a
# "$ " line, run by bash with `ldesolve` standing for the program; then the
# exact standard output, standard error lines marked "2> ", and "[exit N]".
# `limited KIB` before a command bounds its memory to KIB kibibytes beyond
# what the program takes to start.
# Every line of a case whose command has --json or -j must be a JSON value
# that jq writes back byte for byte.
set -uo pipefail
program=$(realpath "$1")
shift
ldesolve() { "$program" "$@"; }
# `limited KIB COMMAND...` runs COMMAND with its address space limited to
# KIB kibibytes more than the program needs to start and answer one line
# (its libraries' mappings, measured here in MiB), which bounds its
# memory. Under the sanitizers, whose shadow memory takes terabytes of
# address space, it runs unlimited.
base_kib=0
if [[ -z ${LDESOLVE_SANITIZED:-} ]]; then
  for ((mib = 1; mib <= 512; ++mib)); do
    # Below it the loader may crash: the shell's report of it is dropped.
    if { (ulimit -v $((mib * 1024)) && exec "$program" 2 3 40) >/dev/null 2>&1; } 2>/dev/null; then
      base_kib=$((mib * 1024))
      break
    fi
  done
fi
limited() {
  local kib=$(($1 + base_kib))
  shift
  if [[ -n ${LDESOLVE_SANITIZED:-} ]]; then "$@"; else (ulimit -v "$kib" && "$@"); fi
}
export -f ldesolve limited
export program base_kib

failures=0
cases=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_case() {  # file line command expected_out expected_err expected_status
  local file=$1 line=$2 command=$3 status
  cases=$((cases + 1))
  (cd "$work" && bash -c "$command") >"$work/out" 2>"$work/err" </dev/null
  status=$?
  local problem=
  cmp -s "$work/out" "$work/expected_out" || problem+=" stdout"
  cmp -s "$work/err" "$work/expected_err" || problem+=" stderr"
  [[ $status == "$6" ]] || problem+=" status $status (expected $6)"
  if [[ $command == *--json* || $command =~ (^| )-[a-zA-Z]*j ]]; then
    while IFS= read -r json; do
      [[ $(jq -c . <<<"$json" 2>&1) == "$json" ]] || { problem+=" json: $json"; break; }
    done <"$work/out"
  fi
  if [[ -n $problem ]]; then
    failures=$((failures + 1))
    echo "FAIL $file:$line: $command:$problem"
    diff "$work/expected_out" "$work/out" | head -20
    diff "$work/expected_err" "$work/err" | head -10
  fi
}

for table in "$@"; do
  number=0
  command=
  while IFS= read -r text || [[ -n $text ]]; do
    number=$((number + 1))
    if [[ $text == '$ '* ]]; then
      command=${text#\$ }
      start=$number
      : >"$work/expected_out"
      : >"$work/expected_err"
    elif [[ $text =~ ^\[exit\ ([0-9]+)\]$ ]]; then
      run_case "$(basename "$table")" "$start" "$command" "" "" "${BASH_REMATCH[1]}"
      command=
    elif [[ -n $command ]]; then
      if [[ $text == '2> '* ]]; then
        printf '%s\n' "${text#2> }" >>"$work/expected_err"
      else
        printf '%s\n' "$text" >>"$work/expected_out"
      fi
    fi
  done <"$table"
done
echo "$cases cases, $failures failed"
((failures == 0))
