#!/usr/bin/env bash
# ldesolve-cli starts without FLINT and fplll, and loads them from the
# module beside it for the first system that needs them; without the
# module, such a system ends the program with a message and status 2, after
# the answers of every line before it, while everything else still works.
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
# AddressSanitizer adds an indicator of its own beside each exported variable.
exported=$(nm -D --defined-only "$module" | awk '$3 !~ /^__odr_asan\./ { print $3 }' | sort | tr '\n' ' ')
[[ $exported == "ldesolve_lattice_abi ldesolve_lattice_hermite ldesolve_lattice_lll " ]] ||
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

# The lines before such a system are answered and written out first, in
# one thread and in several (blocks of lines on worker threads), and the
# message is said once, after them; nothing of the lines after it.
for threads in 1 4; do
  for count in 3 3000; do
    yes '3 5 7' | head -n "$count" >"$work/before"
    { cat "$work/before"; printf '%s\n' "$system"; cat "$work/before"; } >"$work/batch"
    "$cli" --batch --threads=1 "$work/before" >"$work/expected" 2>/dev/null
    "$work/ldesolve-cli" --batch --threads="$threads" "$work/batch" >"$work/out" 2>"$work/err"
    status=$?
    [[ $status == 2 ]] ||
      fail "$count lines, then a system without the module, in $threads threads: status $status"
    cmp -s "$work/out" "$work/expected" ||
      fail "$count lines, then a system without the module, in $threads threads: the answers before it are not all written"
    [[ $(wc -l <"$work/err") == 1 &&
      $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice.so: "* ]] ||
      fail "$count lines, then a system without the module, in $threads threads: $(cat "$work/err")"
  done
done
# The same system as operands.
"$work/ldesolve-cli" '1267650600228229401496703205653a + 5b - 7c + 11d - 13e = 1' \
  '2a - 9b + 4c + 6d - e = 12' >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 && ! -s $work/out &&
  $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice.so: "* ]] ||
  fail "without the module, a system as operands: status $status, $(cat "$work/err")"

# A module of another build is refused, not called.
printf 'const char* ldesolve_lattice_version() { return "0.0.0-other"; }\n' >"$work/other.c"
if cc -shared -fPIC -o "$work/ldesolve-lattice.so" "$work/other.c" 2>/dev/null; then
  printf '%s\n' "$system" | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 && $(cat "$work/err") == *"is not of version"* ]] ||
    fail "another build's module: status $status, $(cat "$work/err")"
fi

# So is one of another ABI, whose calls would read their data otherwise.
printf 'const int ldesolve_lattice_abi = -1;\nint ldesolve_lattice_hermite(void) { return 0; }\nint ldesolve_lattice_lll(void) { return 0; }\n' >"$work/abi.c"
if cc -shared -fPIC -o "$work/ldesolve-lattice.so" "$work/abi.c" 2>/dev/null; then
  { printf '3 5 7\n'; printf '%s\n' "$system"; } | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 && $(cat "$work/out") == "$("$cli" --batch <<<'3 5 7')" &&
    $(cat "$work/err") == *"is not of version"* ]] ||
    fail "a module of another ABI: status $status, $(cat "$work/err")"
fi

# With the module, the same system is answered.
printf '%s\n' "$system" | "$cli" --batch >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 && -s $work/out && ! -s $work/err ]] ||
  fail "with the module: status $status, $(cat "$work/err")"

if ((failures > 0)); then exit 1; fi
echo "lattice module: ok"
