#!/usr/bin/env bash
# ldesolve-cli starts without FLINT and fplll (nor the shared C++ runtime
# that they need), and runs them in the helper process ldesolve-lattice
# beside it for the first system that needs them; without the helper, or
# with one of another build, such a system ends the program with a message
# and status 2, after the answers of every line before it, while everything
# else still works.
set -uo pipefail
cli=$(realpath "$1")
helper=$(dirname "$cli")/ldesolve-lattice
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

needed=$(readelf -d "$cli" | grep NEEDED)
[[ $needed == *libgmp* ]] || fail "ldesolve-cli does not name GMP: $needed"
[[ $needed != *flint* && $needed != *fplll* && $needed != *ntl* && $needed != *stdc++* ]] ||
  fail "ldesolve-cli needs the lattice libraries or the shared C++ runtime at start: $needed"
[[ -x $helper ]] || fail "no helper beside ldesolve-cli"
readelf -d "$helper" | grep -q 'NEEDED.*libflint' || fail "the helper does not bring FLINT"

# A copy of the program alone in a folder: no helper beside it.
cp "$cli" "$work/ldesolve-cli"
system='1267650600228229401496703205653a + 5b - 7c + 11d - 13e = 1; 2a - 9b + 4c + 6d - e = 12'
"$work/ldesolve-cli" 3 5 7 >"$work/out" 2>"$work/err"
[[ $? == 0 && -s $work/out && ! -s $work/err ]] || fail "without the helper, 3 5 7: $(cat "$work/err")"
"$work/ldesolve-cli" 'x + y + z = 6' 'x - y + 2z = 5' >"$work/out" 2>"$work/err"
[[ $? == 0 && -s $work/out ]] || fail "without the helper, a small system: $(cat "$work/err")"
printf '%s\n' "$system" | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 ]] || fail "without the helper: status $status (expected 2)"
[[ $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice: No such file or directory" ]] ||
  fail "without the helper: $(cat "$work/err")"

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
      fail "$count lines, then a system without the helper, in $threads threads: status $status"
    cmp -s "$work/out" "$work/expected" ||
      fail "$count lines, then a system without the helper, in $threads threads: the answers before it are not all written"
    [[ $(wc -l <"$work/err") == 1 &&
      $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice: No such file or directory" ]] ||
      fail "$count lines, then a system without the helper, in $threads threads: $(cat "$work/err")"
  done
done
# The same system as operands.
"$work/ldesolve-cli" '1267650600228229401496703205653a + 5b - 7c + 11d - 13e = 1' \
  '2a - 9b + 4c + 6d - e = 12' >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 && ! -s $work/out &&
  $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice: No such file or directory" ]] ||
  fail "without the helper, a system as operands: status $status, $(cat "$work/err")"

# A helper of another build is refused, not called: one that says another
# hello, one that says nothing, and one that ends before its hello.
fake() {  # fake SCRIPT-BODY: an ldesolve-lattice beside the copy, talking on fd 0
  printf '#!/bin/sh\nexec 1>&0\n%s\n' "$1" >"$work/ldesolve-lattice"
  chmod +x "$work/ldesolve-lattice"
}
for body in "printf 'LDSH\\002\\000\\000\\000'; cat >/dev/null" "printf 'other build'; cat >/dev/null" \
  'exit 127' 'printf LD; exit 0'; do
  fake "$body"
  { printf '3 5 7\n'; printf '%s\n' "$system"; } | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 && $(cat "$work/out") == "$("$cli" --batch <<<'3 5 7')" &&
    $(wc -l <"$work/err") == 1 &&
    $(cat "$work/err") == "ldesolve: cannot load the systems solver: $work/ldesolve-lattice "* ]] ||
    fail "a helper that runs '$body': status $status, $(cat "$work/err")"
done
[[ $(fake "exit 127" && printf '%s\n' "$system" | "$work/ldesolve-cli" --batch 2>&1) == *"(exit status 127)" ]] ||
  fail "a helper that cannot start: not its exit status"

# A helper that dies in a call, as one that runs out of memory does: the
# answers before the line, then out of memory and status 2; in one thread
# and in several. Its hello is right, then it ends (or is killed) at its
# first request.
hello="printf 'LDSH\\001\\000\\000\\000'"
for body in "$hello; head -c 1 >/dev/null; exit 3" "$hello; head -c 1 >/dev/null; kill -9 \$\$" \
  "$hello; head -c 20 >/dev/null; printf '\\000\\000\\000\\000\\001'; exit 0"; do
  fake "$body"
  for threads in 1 4; do
    yes '3 5 7' | head -n 3000 >"$work/before"
    { cat "$work/before"; printf '%s\n' "$system"; cat "$work/before"; } >"$work/batch"
    "$cli" --batch --threads=1 "$work/before" >"$work/expected" 2>/dev/null
    "$work/ldesolve-cli" --batch --threads="$threads" "$work/batch" >"$work/out" 2>"$work/err"
    status=$?
    [[ $status == 2 && $(cat "$work/err") == "ldesolve: out of memory" ]] ||
      fail "a helper that runs '$body', in $threads threads: status $status, $(cat "$work/err")"
    cmp -s "$work/out" "$work/expected" ||
      fail "a helper that runs '$body', in $threads threads: the answers before it are not all written"
  done
done

# One that answers with a status it has no name for is not trusted again.
fake "$hello; head -c 20 >/dev/null; printf '\\007\\000\\000\\000'; cat >/dev/null"
printf '%s\n' "$system" | "$work/ldesolve-cli" --batch >"$work/out" 2>"$work/err"
status=$?
[[ $status == 2 && $(cat "$work/err") == "ldesolve: the systems solver failed: status 7 from its process" ]] ||
  fail "a helper that answers status 7: status $status, $(cat "$work/err")"

# With the helper, the same system is answered, and as the library answers it.
printf '%s\n' "$system" | "$cli" --batch >"$work/out" 2>"$work/err"
status=$?
[[ $status == 0 && -s $work/out && ! -s $work/err ]] ||
  fail "with the helper: status $status, $(cat "$work/err")"

if ((failures > 0)); then exit 1; fi
echo "lattice module: ok"
