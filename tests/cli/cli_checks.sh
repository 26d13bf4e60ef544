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
"$program" --batch --json --x : <"$work/random" | jq -c 'del(.count, .reason)' >"$work/general" || true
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

# Written systems of equations and congruences, small enough to enumerate:
# each answer solves every relation; the lattice it gives holds exactly the
# solutions that brute force finds in a box (so its basis spans them all);
# a certificate proves that there is none (its combination of the
# relations has integer coefficients, also for the congruences' own
# unknowns, and a right side that is not an integer); and "no solution"
# comes only when the box holds none. Relations are kept in a file of
# their own, "n c coefficients... modulus" per relation.
awk 'function coefficient() { return int(rand() * 9) - 4 }
  BEGIN { srand(23); split("x y z", name, " ")
  for (i = 0; i < 300; i++) {
    n = 1 + int(rand() * 3); m = 1 + int(rand() * 3); line = ""; spec = ""
    # Two systems in three are solvable by construction, at x0.
    constructed = rand() < 0.67
    for (j = 1; j <= n; j++) x0[j] = int(rand() * 7) - 3
    for (r = 0; r < m; r++) {
      modulus = rand() < 0.4 ? 2 + int(rand() * 7) : 0
      text = ""; spec = spec (r ? ";" : "") n; c = 0
      for (j = 1; j <= n; j++) {
        a = coefficient(); spec = spec " " a; c += a * x0[j]
        text = text (j > 1 ? " + " : "") a "*" name[j]
      }
      if (!constructed) c = int(rand() * 13) - 6
      spec = spec " " c " " modulus
      text = text " = " c (modulus ? " mod " modulus : "")
      line = line (r ? "; " : "") text
    }
    print line > "/dev/stderr"; print spec
  } }' >"$work/systems_spec" 2>"$work/systems_in"
{ "$program" --batch --json <"$work/systems_in" || true; } |
  jq -r '[(.solvable | tostring), (.particular | join(" ")),
          (.basis | map(join(" ")) | join(",")), ((.certificate // []) | join(" ")),
          (.variables | length | tostring)] | join("|")' >"$work/systems_answers"
[[ $(wc -l <"$work/systems_answers") == 300 ]] || fail "written systems: not one answer per line"
awk -F'|' -v B=5 '
  function gcd(p, q,   t) { if (p < 0) p = -p; if (q < 0) q = -q; while (q) { t = p % q; p = q; q = t } return p }
  # Whether x (x[1..n]) solves relation r, or its homogeneous form.
  function solves(r, x, homogeneous,   j, s, mod) {
    s = homogeneous ? 0 : -rc[r]
    for (j = 1; j <= n; j++) s += ra[r, j] * x[j]
    mod = rm[r]
    return mod ? s % mod == 0 : s == 0
  }
  function solves_all(x, homogeneous,   r) {
    for (r = 1; r <= m; r++) if (!solves(r, x, homogeneous)) return 0
    return 1
  }
  function bad(what) { print "line " NR ": " what ": " $0; failed++ }
  NR == FNR { spec[NR] = $0; next }
  {
    m = split(spec[FNR], relations, ";")
    for (r = 1; r <= m; r++) {
      split(relations[r], w, " "); n = w[1]
      for (j = 1; j <= n; j++) ra[r, j] = w[1 + j]
      rc[r] = w[n + 2]; rm[r] = w[n + 3]
    }
    if ($5 != n) { bad("the unknowns"); next }
    # Brute force over the box [-B, B]^n.
    found = 0; delete inside
    total = (2 * B + 1) ^ n
    for (t = 0; t < total; t++) {
      u = t; key = ""
      for (j = 1; j <= n; j++) { x[j] = u % (2 * B + 1) - B; u = int(u / (2 * B + 1)); key = key " " x[j] }
      if (solves_all(x, 0)) { found++; inside[key] = 1 }
    }
    if ($1 == "false") {
      if (found) bad("no solution, though brute force finds " found)
      # The certificate: y_k = p_k/q_k; every sum of y_k times a column
      # (the unknowns and each congruence modulus) is an integer, the sum
      # of y_k times the right sides is not.
      if (split($4, y, " ") != m) { bad("a certificate of the wrong length"); next }
      for (r = 1; r <= m; r++) {
        if (split(y[r], f, "/") == 1) f[2] = 1
        p[r] = f[1]; q[r] = f[2]
      }
      for (col = 0; col <= n + m; col++) {
        den = 1
        for (r = 1; r <= m; r++) den = den * q[r] / gcd(den, q[r])
        sum = 0
        for (r = 1; r <= m; r++) {
          v = col == 0 ? rc[r] : col <= n ? ra[r, col] : (col - n == r ? rm[r] : 0)
          sum += p[r] * (den / q[r]) * v
        }
        integral = sum % den == 0
        if (col == 0 && integral) bad("a certificate whose right side is an integer")
        if (col > 0 && !integral) bad("a certificate whose combination is not integral")
      }
      next
    }
    split($2, part, " ")
    if (!solves_all(part, 0)) bad("a particular solution that does not solve")
    d = $3 == "" ? 0 : split($3, vectors, ",")
    for (v = 1; v <= d; v++) {
      split(vectors[v], entries, " ")
      for (j = 1; j <= n; j++) basis[v, j] = entries[j]
      for (j = 1; j <= n; j++) e[j] = entries[j]
      if (!solves_all(e, 1)) bad("a basis vector that does not solve")
    }
    # The lattice points within reach, counted in the box: as many as
    # brute force finds.
    K = 24; reached = 0; delete seen
    combos = (2 * K + 1) ^ d
    for (t = 0; t < combos; t++) {
      u = t
      for (v = 1; v <= d; v++) { k[v] = u % (2 * K + 1) - K; u = int(u / (2 * K + 1)) }
      key = ""; out = 0
      for (j = 1; j <= n; j++) {
        xj = part[j]
        for (v = 1; v <= d; v++) xj += k[v] * basis[v, j]
        if (xj < -B || xj > B) out = 1
        key = key " " xj
      }
      if (!out && !(key in seen)) { seen[key] = 1; reached++ }
    }
    if (reached != found) bad("the lattice reaches " reached " of the " found " solutions in the box")
  }
  END { exit failed > 0 }' "$work/systems_spec" "$work/systems_answers" >"$work/systems_bad" ||
  { fail "written systems against brute force"; head -5 "$work/systems_bad"; }
# The text batch says the same: "no solution" exactly where JSON does.
{ "$program" --batch <"$work/systems_in" || true; } | awk '{ print $0 == "no solution" }' >"$work/systems_text"
cut -d'|' -f1 "$work/systems_answers" | awk '{ print $0 == "false" }' | cmp -s - "$work/systems_text" ||
  fail "written systems: the text and JSON verdicts differ"

# One written equation is answered as its coefficient form: the same
# numbers for two unknowns (the dialogue's) and for three (the reduced
# plane), whatever the names.
awk 'BEGIN { srand(29); for (i = 0; i < 200; i++) {
  n = 2 + int(rand() * 2); line = ""
  for (j = 0; j <= n; j++) {
    s = 10 ^ int(1 + rand() * 12); line = line (j ? " " : "") sprintf("%d", int((2 * rand() - 1) * s))
  }
  print line } }' >"$work/equations"
"$program" --batch --json <"$work/equations" | jq -c '[.solvable, .gcd, .particular, .basis]' >"$work/as_numbers" || true
awk '{ split("u v w", name, " "); line = ""
       for (j = 1; j < NF; j++) line = line (j > 1 ? " + " : "") "(" $j ")" name[j]
       print line " = " $NF }' "$work/equations" | sed 's/(\([-0-9]*\))/\1*/g; s/+ -/- /g' >"$work/written_equations"
"$program" --batch --json <"$work/written_equations" | jq -c '[.solvable, .gcd, .particular, .basis]' >"$work/as_written" || true
cmp -s "$work/as_numbers" "$work/as_written" ||
  { fail "written equations against their coefficient form"; diff "$work/as_numbers" "$work/as_written" | head -4; }

# Congruences in one unknown against brute force over one period: x
# solves them all exactly when x ≡ residue (mod modulus).
awk 'BEGIN { srand(31); for (i = 0; i < 200; i++) {
  m = 1 + int(rand() * 3); line = ""
  for (r = 0; r < m; r++) line = line (r ? "; " : "") int(rand() * 13) - 6 "x ≡ " int(rand() * 30) - 10 " (mod " 1 + int(rand() * 12) ")"
  print line } }' >"$work/congruences"
{ "$program" --batch --json <"$work/congruences" || true; } |
  jq -r '[(.solvable | tostring), .residue // "-", .modulus // "-",
          (.equations | map(.coefficients[0] + " " + .c + " " + .modulus) | join(","))] | join("|")' |
  awk -F'|' '{ m = split($4, rel, ","); period = 1
    for (r = 1; r <= m; r++) { split(rel[r], w, " "); a[r] = w[1]; c[r] = w[2]; mod[r] = w[3]; period *= mod[r] }
    count = 0; bad = 0
    for (x = 0; x < period; x++) {
      all = 1
      for (r = 1; r <= m; r++) if ((a[r] * x - c[r]) % mod[r] != 0) all = 0
      if (all) count++
      if ($1 == "true" && all != ((x - $2) % $3 == 0)) bad = 1
    }
    if ($1 == "false" && count > 0) bad = 1
    if ($1 == "true" && ($2 < 0 || $2 >= $3)) bad = 1
    if (bad) { print "line " NR ": " $0; failed++ } }
    END { exit failed > 0 }' >"$work/congruences_bad" ||
  { fail "congruences against brute force"; head -5 "$work/congruences_bad"; }

if ((failures > 0)); then exit 1; fi
echo "command line checks: ok"
