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

# Whole-number solutions of three and four unknowns, in both domains: the
# counts of --count, and the count and the solutions of --list in JSON (an
# error line when they are infinitely many), against brute force over a
# box, whose loops run in lexicographic order. A count is infinite exactly
# when doubling the box finds more.
awk 'BEGIN {
  for (a = -1; a <= 4; a++) for (b = -1; b <= 4; b++) for (d = -1; d <= 4; d++)
    for (c = -1; c <= 9; c++) print a, b, d, c
  srand(7)
  for (i = 0; i < 150; i++) {
    for (j = 0; j < 4; j++) printf "%d ", int(rand() * 6) - 1
    print int(rand() * 9) - 1 } }' >"$work/whole"
for domain in nonnegative positive; do
  "$program" --batch --count --$domain <"$work/whole" >"$work/whole_counts" || true
  "$program" --batch --json --list --$domain <"$work/whole" 2>/dev/null |
    jq -r 'if .error then "infinite;" else .count + ";" + (.solutions | map(join(",")) | join(" ")) end' \
      >"$work/whole_lists" || true
  paste -d';' "$work/whole_counts" "$work/whole_lists" >"$work/claimed"
  awk -v low=$([[ $domain == positive ]] && echo 1 || echo 0) '
    # The solutions of a[k..n] . x = rest with low <= x <= high, after
    # those before k: how many, and the list when `keep`.
    function search(k, rest, prefix,   v, value) {
      if (k == n) {
        if (a[k] == 0) { if (rest != 0) return; for (v = low; v <= high; v++) found(prefix v); return }
        if (rest % a[k] != 0) return
        value = rest / a[k]
        if (value >= low && value <= high) found(prefix value)
        return
      }
      for (v = low; v <= high; v++) search(k + 1, rest - a[k] * v, prefix v ",")
    }
    function found(solution) { total++; if (keep) list = list (total > 1 ? " " : "") solution }
    function solutions(width) { high = low + width; total = 0; list = ""; search(1, c, ""); return total }
    { n = NF - 1; for (k = 1; k <= n; k++) a[k] = $k; c = $NF
      keep = 1; near = solutions(10); shown = list
      keep = 0; far = solutions(20)
      if (near == far) print near ";" near ";" shown; else print "infinite;infinite;" }' \
    "$work/whole" >"$work/brute"
  cmp -s "$work/claimed" "$work/brute" ||
    { fail "--$domain against brute force"; diff "$work/brute" "$work/claimed" | head -5; }
done

# The one-shot text of --list is the JSON list, a solution to a line, and
# as long as --count says.
while read -r equation; do
  read -r -a words <<<"$equation"
  listed=$({ "$program" --list --nonnegative -- "${words[@]}" || true; } | tr ' ' ',' | paste -sd' ')
  counted=$("$program" --count --nonnegative -- "${words[@]}" || true)
  expected=$(printf '%s\n' "$equation" | { "$program" --batch --json --list --nonnegative || true; } |
    jq -r '.count + ";" + (.solutions | map(join(",")) | join(" "))')
  [[ "$counted;$listed" == "$expected" ]] || fail "--list of $equation: $counted;$listed, not $expected"
done < <(printf '%s\n' '6 9 20 100' '1 2 3 4 30' '3 5 7 2' '-1 -2 -3 -12' '2 3 1' '1 1 1 1 1 6' '5 0')

# The Frobenius number against a sieve of the sums of the coefficients,
# for coefficients up to 30 with gcd 1.
awk 'function gcd(p, q,   t) { while (q) { t = p % q; p = q; q = t } return p }
  BEGIN { srand(3)
  for (i = 0; i < 200; i++) {
    n = 2 + int(rand() * 3); line = ""; g = 0
    for (j = 0; j < n; j++) { v = 1 + int(rand() * 30); line = line (j ? " " : "") v; g = gcd(g, v) }
    if (g == 1) print line } }' >"$work/frobenius_in"
"$program" --batch --frobenius <"$work/frobenius_in" >"$work/frobenius" ||
  fail "--frobenius refused a line of coefficients with gcd 1"
awk '{ split($0, a, " "); limit = 1000; delete sum; sum[0] = 1; largest = -1
       for (v = 1; v <= limit; v++) {
         for (j in a) if (v >= a[j] && (v - a[j]) in sum) { sum[v] = 1; break }
         if (!(v in sum)) largest = v
       }
       print largest }' "$work/frobenius_in" >"$work/sieve"
cmp -s "$work/frobenius" "$work/sieve" ||
  { fail "--frobenius against a sieve"; diff "$work/sieve" "$work/frobenius" | head -5; }

if ((failures > 0)); then exit 1; fi
echo "command line checks: ok"
