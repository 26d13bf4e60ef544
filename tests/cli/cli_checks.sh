#!/usr/bin/env bash
# Checks of the command line against independent references: the dialogue's
# own result for the same coefficients, brute-force enumeration of small
# boxes, the Euclid steps against the printed solution, and the batch's
# 32-bit fast path against its general path.
set -euo pipefail
program=$(realpath "$1")
transcripts=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The dialogue's output after its three prompts is exactly what the command
# line prints for the same a, b and c; but for 0 0 0, where the command line
# says that every pair is a solution.
dialogue_result() { "$program" | sed '1,/Integer value of c/d'; }
same_as_dialogue() {  # a b c
  local expected actual
  if (($1 == 0 && $2 == 0 && $3 == 0)); then
    expected=$(printf 'Every pair (x, y) is a solution: 0*x + 0*y = 0 for all integers x and y.\n.')
  else
    expected=$(printf '%s\n%s\n%s\n' "$1" "$2" "$3" | dialogue_result; echo .)
  fi
  actual=$("$program" -- "$1" "$2" "$3"; echo .)
  [[ $expected == "$actual" ]] || fail "ldesolve $1 $2 $3 differs from the dialogue"
}
for input in "$transcripts"/*.in; do
  # The transcripts' answers are plain numbers or empty lines (the defaults).
  mapfile -t answers < <(cat "$input"; printf '\n\n\n')
  same_as_dialogue "${answers[0]:-172}" "${answers[1]:-20}" "${answers[2]:-1000}"
done
while read -r a b c; do
  same_as_dialogue "$a" "$b" "$c"
done < <(awk 'BEGIN {
  srand(11)
  split("1 1000 65536 2147483647", scale, " ")
  for (i = 0; i < 40; i++) {
    s = scale[i % 4 + 1]
    printf "%d %d %d\n", int((2 * rand() - 1) * s), int((2 * rand() - 1) * s), int((2 * rand() - 1) * s)
  }
  print "-2147483648 -1 -2147483648"
  print "-2147483648 2147483647 -2147483648"
  print "1134903170 1836311903 2147483647"
  print "0 0 5"
  print "7 0 -21"
}')

# Every small equation over two boxes: the listed solutions are exactly the
# brute-force ones, and the count agrees.
awk 'BEGIN { for (a = -5; a <= 5; a++) for (b = -5; b <= 5; b++) for (c = -8; c <= 8; c++) print a, b, c }' \
  >"$work/small"
for box in "-4:4 -3:5" "0:3 -2:0" "2:2 -9:9"; do
  read -r xs ys <<<"$box"
  "$program" --batch --json --list --x "$xs" --y "$ys" <"$work/small" >"$work/listed" || true
  jq -r '[.coefficients[0], .coefficients[1], .c, .count,
          (.solutions | map(join(",")) | sort | join(" "))] | join(";")' \
    <"$work/listed" >"$work/claimed"
  awk -v xs="$xs" -v ys="$ys" '{
    split(xs, x, ":"); split(ys, y, ":"); n = 0; list = ""
    for (i = x[1]; i <= x[2]; i++) for (j = y[1]; j <= y[2]; j++)
      if ($1 * i + $2 * j == $3) { n++; found[n] = i "," j }
    # Sorted as jq sorts strings.
    for (p = 1; p <= n; p++) for (q = p + 1; q <= n; q++)
      if (found[q] < found[p]) { t = found[p]; found[p] = found[q]; found[q] = t }
    for (p = 1; p <= n; p++) list = list (p > 1 ? " " : "") found[p]
    print $1 ";" $2 ";" $3 ";" n ";" list
  }' "$work/small" >"$work/brute"
  cmp -s "$work/claimed" "$work/brute" ||
    { fail "box $box against brute force"; diff "$work/brute" "$work/claimed" | head -5; }
done

# A half-open box: finite counts are the brute-force counts of a window
# wide enough to hold them all; a count is infinite exactly when widening
# the window finds more.
"$program" --batch --count --x 0: --y -3:3 <"$work/small" >"$work/counts" || true
awk 'function count(w,   i, j, n) {
       n = 0
       for (i = 0; i <= w; i++) for (j = -3; j <= 3; j++) if (a * i + b * j == c) n++
       return n
     }
     NR == FNR { claimed[NR] = $1; next }
     { a = $1; b = $2; c = $3; near = count(60); far = count(120)
       expected = near == far ? near : "infinite"
       if (claimed[FNR] != expected) { print "line " FNR ": " $0 ": " claimed[FNR] " not " expected; bad++ } }
     END { exit bad > 0 }' "$work/counts" "$work/small" || fail "half-open box"

# Random 32-bit equations: the Euclid steps end in the printed particular
# solution, and the fast path writes what the general path writes.
awk 'BEGIN { srand(5); for (i = 0; i < 300; i++) {
  s = 2 ^ (1 + int(rand() * 31))
  printf "%d %d %d\n", int((2 * rand() - 1) * s), int((2 * rand() - 1) * s), int((2 * rand() - 1) * s) } }' \
  >"$work/random"
"$program" --batch --json --explain <"$work/random" >"$work/explained" || true
jq -r 'select(.solvable and .coefficients != ["0", "0"]) | [(.particular | join(" ")),
  (.steps[] | select(startswith("c/g")) | capture("x0 = s\\*\\(c/g\\) = (?<x>-?[0-9]+) and y0 = t\\*\\(c/g\\) = (?<y>-?[0-9]+)") | "\(.x) \(.y)")]
  | select(.[0] != .[1]) | "explained \(.[1]) but solved \(.[0])"' "$work/explained" >"$work/mismatch"
[[ ! -s $work/mismatch ]] || { fail "explanations"; head -3 "$work/mismatch"; }
"$program" --batch --json <"$work/random" >"$work/fast" || true
"$program" --batch --json --x : <"$work/random" | jq -c 'del(.count)' >"$work/general" || true
cmp -s "$work/fast" "$work/general" || { fail "fast path"; diff "$work/fast" "$work/general" | head -4; }
"$program" --batch <"$work/random" >"$work/fast_text" || true
[[ $(wc -l <"$work/fast_text") == 300 ]] || fail "one text line per equation"

if ((failures > 0)); then exit 1; fi
echo "command line checks: ok"
