#!/usr/bin/env bash
# tests/dialogue/companion_test.sh PROGRAM: with arguments the program runs
# ldesolve-cli from ../libexec/ldesolve (as installed) or from its own
# folder (as built), and says so when there is none; without arguments it
# needs none.
set -euo pipefail
program=$(realpath "$1")
companion=$(dirname "$program")/ldesolve-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expected_line='x = -40 + k*(3), y = 40 - k*(2)  (k integer)'

# Installed layout, reached through a symbolic link to the program.
mkdir -p "$work/usr/bin" "$work/usr/libexec/ldesolve" "$work/links"
cp "$program" "$work/usr/bin/ldesolve"
cp "$companion" "$work/usr/libexec/ldesolve/ldesolve-cli"
ln -s "$work/usr/bin/ldesolve" "$work/links/ldesolve"
[[ $("$work/links/ldesolve" 2 3 40 | head -1) == "$expected_line" ]] || fail "installed layout"

# The program alone: the dialogue runs, the command line cannot.
mkdir "$work/alone"
cp "$program" "$work/alone/ldesolve"
"$work/alone/ldesolve" </dev/null | grep -q 'NO SOLUTION\|k=+4' || fail "the dialogue without its companion"
status=0
"$work/alone/ldesolve" 2 3 40 >"$work/out" 2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "status $status without the companion"
[[ ! -s "$work/out" ]] || fail "output without the companion"
[[ $(cat "$work/err") == "ldesolve: cannot run ldesolve-cli: No such file or directory" ]] ||
  fail "message without the companion: $(cat "$work/err")"
echo "companion: ok"
