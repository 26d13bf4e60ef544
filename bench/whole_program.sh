#!/usr/bin/env bash
# bench/whole_program.sh PROGRAM: the all-default dialogue of PROGRAM (an
# optimised ldesolve) against bench/minimal_dialogue.c, a C program that
# reads three lines and writes the same transcript with fputs, built with
# the same hardening flags. Prints the instructions each executes
# (callgrind, repeatable on any machine) and their smallest peak resident
# set size over repeated runs, with the ratios. Both run with an empty
# environment, whose size would move both figures. Then the instructions
# of the command line's `ldesolve 2 3 40`, in both processes (ldesolve up
# to its exec of ldesolve-cli, and ldesolve-cli), against the same C
# program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?usage: whole_program.sh PATH-TO-LDESOLVE}")
runs=${RUNS:-30}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hardening=(-fstack-protector-strong -D_FORTIFY_SOURCE=2 -fPIE -pie -Wl,-z,relro,-z,now)
cc -O2 "${hardening[@]}" -o "$work/minimal_dialogue" "$here/minimal_dialogue.c"
cc -O2 -o "$work/peak_rss" "$here/peak_rss.c"
printf '\n\n\n' >"$work/input"

"$program" <"$work/input" >"$work/ldesolve.out"
"$work/minimal_dialogue" <"$work/input" >"$work/minimal.out"
cmp -s "$work/ldesolve.out" "$work/minimal.out" || {
  echo "the two programs print different transcripts" >&2
  exit 1
}

instructions() {
  env -i valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$1" \
    <"$work/input" >/dev/null 2>"$work/callgrind.log"
  grep -m1 '^summary:' "$work/callgrind.out" | awk '{print $2}'
}

ir_program=$(instructions "$program")
ir_minimal=$(instructions "$work/minimal_dialogue")
rss_program=$("$work/peak_rss" "$runs" "$work/input" "$program")
rss_minimal=$("$work/peak_rss" "$runs" "$work/input" "$work/minimal_dialogue")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-28s %12s %12s %7s\n' "all-default dialogue" ldesolve "minimal C" ratio
printf '%-28s %12s %12s %7s\n' "instructions (callgrind)" "$ir_program" "$ir_minimal" \
  "$(ratio "$ir_program" "$ir_minimal")"
printf '%-28s %12s %12s %7s\n' "peak RSS, KiB (min of $runs)" "$rss_program" "$rss_minimal" \
  "$(ratio "$rss_program" "$rss_minimal")"

# Callgrind follows the exec, and dumps what came before each execve into
# a part file of its own; the command line's instructions are the sum.
rm -f "$work"/command_line.*
env -i valgrind --tool=callgrind --trace-children=yes --dump-before=execve \
  --callgrind-out-file="$work/command_line.%p" "$program" 2 3 40 >/dev/null 2>"$work/callgrind.log"
ir_command_line=$(cat "$work"/command_line.* | awk '/^summary:/ { sum += $2 } END { print sum }')
printf '%-28s %12s %12s %7s\n' "ldesolve 2 3 40, instructions" "$ir_command_line" "$ir_minimal" \
  "$(ratio "$ir_command_line" "$ir_minimal")"
