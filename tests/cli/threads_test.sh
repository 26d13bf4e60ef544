#!/usr/bin/env bash
# A batch solved by worker threads says exactly what one thread says: the
# same answers in the same order, the same messages and the same status,
# for inputs of several blocks that mix every kind of line, in text and
# JSON, from files and from a pipe.
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Lines of every kind, in a fixed pseudo-random order: 32-bit equations,
# unsolvable ones, numbers past 64 bits, three unknowns, written equations,
# systems and congruences, invalid lines, comments, blanks and a CR.
awk 'BEGIN {
  seed = 7
  kinds[0] = "%d %d %d"; kinds[1] = "%d 4 7"; kinds[2] = "123456789012345678901234567%d 98765432109876543210 %d"
  kinds[3] = "%d 10 15 %d"; kinds[4] = "%dx + 3y = %d"; kinds[5] = "x + y + z = %d; x - y + 2z = %d"
  kinds[6] = "%dx \342\211\241 4 (mod 7)"; kinds[7] = "6x \342\211\241 %d (mod 10)"; kinds[8] = "1 2 x%d"
  kinds[9] = "# a comment %d"; kinds[10] = ""; kinds[11] = "%d 2 3 # and a comment"
  kinds[12] = "2x^2 = %d"; kinds[13] = "%d 9 20\r"; kinds[14] = "x \342\211\241 %d (mod 4); x \342\211\241 3 (mod 6)"
  for (i = 0; i < 5000; i++) {
    seed = (seed * 1103515245 + 12345) % 2147483648
    k = seed % 15
    a = (seed % 2001) - 1000; b = (seed % 97) - 48; c = seed % 1000
    printf kinds[k] "\n", a, b, c
  }
}' >"$work/mixed"

# Runs of lines whose answers are long (200 unknowns, about 100 kB each):
# a block cannot gather them all, and leaves the rest to the writing thread.
awk 'BEGIN {
  for (r = 0; r < 3; r++) {
    for (i = 0; i < 1500; i++) print i, 3, 5
    for (j = 0; j < 15; j++) { for (i = 0; i < 200; i++) printf "%d ", i % 7 + 1; print j }
  }
  for (i = 0; i < 300; i++) printf "1 "; print 5       # more words than a block takes
  for (i = 0; i < 1200; i++) printf "12 "; print 5     # longer than a block takes
  for (i = 0; i < 1500; i++) print 2, i, 1
}' >"$work/long"

# Small positive coefficients for the counts and the Frobenius numbers.
awk 'BEGIN {
  for (i = 0; i < 4000; i++) printf "%d %d %d %d\n", i % 11 + 2, i % 13 + 3, i % 17 + 5, i % 90
}' >"$work/counts"

# Runs ldesolve with the arguments; the output, messages and status go to
# files named after `name`.
run() {
  local name=$1
  shift
  "$program" "$@" >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.status"
}

same() {  # what: the runs one and many must agree
  local what=$1 one=$2 many=$3 part
  for part in out err status; do
    cmp -s "$work/$one.$part" "$work/$many.$part" || fail "$what: standard ${part/out/output} differs"
  done
}

cases=(
  "text|--batch|mixed"
  "JSON|--batch --json|mixed"
  "two files|--batch|mixed long"
  "long answers|--batch|long"
  "long answers, JSON|--batch --json|long"
  "counts|--batch --count --nonnegative|counts"
  "ranges|--batch --x=0:100|counts"
  "Frobenius numbers|--batch --frobenius|counts"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r what options files <<<"$entry"
  inputs=()
  for f in $files; do inputs+=("$work/$f"); done
  # shellcheck disable=SC2086
  run one --threads=1 $options "${inputs[@]}"
  [[ -s $work/one.out ]] || fail "$what: no output"
  for threads in 2 3 8; do
    # shellcheck disable=SC2086
    run many -T "$threads" $options "${inputs[@]}"
    same "$what, $threads threads" one many
  done
done

# From a pipe, whose reads may wait: the blocks are written before each.
piped() {  # name threads: the mixed lines through a pipe
  cat "$work/mixed" | "$program" -T "$2" --batch >"$work/$1.out" 2>"$work/$1.err"
  echo $? >"$work/$1.status"
}
piped one 1
piped pipe 4
same "a pipe" one pipe

# The messages name the file and line that they are about.
grep -q "^ldesolve: -:[0-9]*: " "$work/one.err" || fail "messages: no file and line"

if ((failures > 0)); then exit 1; fi
echo "threads: ok"
