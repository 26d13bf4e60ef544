#!/usr/bin/env bash
# ldesolve-cli starts without FLINT and fplll, and loads them from the
# module beside it for the first system that needs them; without the
# module, such a system ends the program with a message and status 2,
# while everything else still works.
set -uo pipefail
cli=$(realpath "$1")
module=$(dirname "$cli")/ldesolve-lattice.so
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

needed=$(readelf -d "$cli" | grep NEEDED)
[[ $needed == *libgmp* ]] || fail "ldesolve-cli does not name GMP: $needed"
[[ $needed != *flint* && $needed != *fplll* && $needed != *ntl* ]] ||
  fail "ldesolve-cli needs the lattice libraries at start: $needed"
[[ -f $module ]] || fail "no module beside ldesolve-cli"
readelf -d "$module" | grep -q 'NEEDED.*libflint' || fail "the module does not bring FLINT"
exported=$(nm -D --defined-only "$module" | awk '{ print $3 }' | sort | tr '\n' ' ')
[[ $exported == "ldesolve_lattice_libraries ldesolve_lattice_version " ]] ||
  fail "the module exports more than its entries: $exported"

# A copy of the program alone in a folder: no module beside it.
cp "$cli" "$work/ldesolve-cli"
system='1267650600228229401496703205653a + 5b - 7c + 11d - 13e = 1; 2a - 9b + 4c + 6d - e = 12'
"$work/ldesolve-cli" 3 5 7 >"$work/out" 2>"$work/err"
[[ $? == 0 && -s $work/out && ! -s $work/err ]] || fail "without the module, 3 5 7: $(cat "$work/err")"
"$work/ldesolve-cli" 'x + y + z = 6' 'x - y + 2z = 5' >"$work/out" 2>"$work/err"
[[ $? == 0 && -s $work/out ]] || fail "without the module, a small system: $(cat "$work/err")"
printf '%s\n' "$system" | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 ]] || fail "without the module: status $status (expected 2)"
[[ $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice.so: "* ]] ||
  fail "without the module: $(cat "$work/err")"

# A module of another build is refused, not called.
printf 'const char* ldesolve_lattice_version() { return "0.0.0-other"; }\n' >"$work/other.c"
if cc -shared -fPIC -o "$work/ldesolve-lattice.so" "$work/other.c" 2>/dev/null; then
  printf '%s\n' "$system" | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 && $(cat "$work/err") == *"is not of version"* ]] ||
    fail "another build's module: status $status, $(cat "$work/err")"
fi

if ((failures > 0)); then exit 1; fi
echo "lattice module: ok"
