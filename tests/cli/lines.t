# Batch lines: of any length, a line longer than the read buffer (1 MiB)
# solved as any other, a comment or blanks never failing for their length,
# and memory beyond the line bounded (`limited` KiB of address space); CR
# LF ends a line and a lone CR makes it invalid, in a line of numbers or of
# written relations; the answers come as the lines do when the input is a
# pipe.

$ { printf 1; head -c 1100000 /dev/zero | tr '\0' 0; printf ' 1 5\n2 3 40\n'; } | limited 34000 ldesolve --batch | awk '{ print substr($0, 1, 12), length($0) }'
0 5 | 1 -100 1100010
-40 40 | 3 - 13
[exit 0]

$ { printf 1; head -c 600000 /dev/zero | tr '\0' 0; printf ' '; head -c 600000 /dev/zero | tr '\0' 3; printf ' 1\n'; } | ldesolve --batch --json | jq -c '[.gcd, (.basis[0] | map(length))]'
["1",[600000,600002]]
[exit 0]

$ python3 -c "print('#'+'x'*1048575)" | ldesolve --batch
[exit 0]

$ { printf '#'; head -c 30000000 /dev/zero | tr '\0' x; printf '\n'; head -c 30000000 /dev/zero | tr '\0' ' '; printf '\n2'; head -c 30000000 /dev/zero | tr '\0' '\t'; printf '3 40 # and'; head -c 30000000 /dev/zero | tr '\0' '#'; printf '\n4 6 5\n'; } | limited 14000 ldesolve --batch
-40 40 | 3 -2
no solution
[exit 1]

$ { head -c 1100000 /dev/zero | tr '\0' x; printf '\n2 3 40\n'; } | ldesolve --batch 2>&1 | cut -c -40
ldesolve: -:1: invalid operand 'xxxxxxxx
error
-40 40 | 3 -2
[exit 0]

$ printf '172 20 1000\r4 6 5\r6 10 15 7\r' | ldesolve --batch
error
2> ldesolve: -:1: invalid operand '1000'$'\r''4': expected an integer
[exit 2]

$ printf '2 3 40\r\n1 2 3\r\r\n\r\n# a comment may\rhold a CR\r\n4 6 5\r' | ldesolve --batch
-40 40 | 3 -2
error
error
2> ldesolve: -:2: invalid operand '3'$'\r': expected an integer
2> ldesolve: -:5: invalid operand '5'$'\r': expected an integer
[exit 2]

$ printf 'x +\ry = 1\n3x \xe2\x89\xa1 4\r (mod 7)\nx + y = 1\r\nx + y = 1; x\r- y = 3\n' | ldesolve --batch
error
error
0 1 | 1 -1
error
2> ldesolve: -:1: invalid equation 'x +'$'\r''y = 1' at column 4: unexpected character U+000D
2> ldesolve: -:2: invalid congruence '3x ≡ 4'$'\r'' (mod 7)' at column 7: unexpected character U+000D
2> ldesolve: -:4: invalid equation 'x'$'\r''- y = 3' at column 2: unexpected character U+000D
[exit 2]

$ { printf '2 3 40'; head -c 1100000 /dev/zero | tr '\0' ' '; printf '\r\n2 3 40'; head -c 1100000 /dev/zero | tr '\0' ' '; printf '\r 1\n2 3 40 #'; head -c 1100000 /dev/zero | tr '\0' ' '; printf '\r\n'; } | ldesolve --batch
-40 40 | 3 -2
error
-40 40 | 3 -2
2> ldesolve: -:2: invalid operand ''$'\r': expected an integer
[exit 2]

$ coproc ldesolve --batch; echo 2 3 40 >&"${COPROC[1]}"; read -r -t 60 answer <&"${COPROC[0]}" && echo "$answer"; echo 4 6 5 >&"${COPROC[1]}"; read -r -t 60 answer <&"${COPROC[0]}" && echo "$answer"; exec {COPROC[1]}>&-; wait "$COPROC_PID"
-40 40 | 3 -2
no solution
[exit 1]
