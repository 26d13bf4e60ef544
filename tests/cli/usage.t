# Usage errors: the message, the pointer to --help, exit status 2 and
# nothing on standard output. --help, whole, and --version.

$ ldesolve --bogus 1 2 3
2> ldesolve: unrecognized option '--bogus'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve -z 1 2 3
2> ldesolve: invalid option -- 'z'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --p 1 2 3
x = 3 + k*(2), y = 0 - k*(1)  (k integer)

1 solution in the range, for k = -1:
k=-1: (1)*(1) + (2)*(1) = 3
[exit 0]

$ ldesolve --json=yes 1 2 3
2> ldesolve: option '--json' doesn't allow an argument
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 1 2 --x
2> ldesolve: option '--x' requires an argument
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 1 2 -x
2> ldesolve: option requires an argument -- 'x'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --x 5 1 2 3
2> ldesolve: invalid range '5' for --x: expected LO:HI with integers, either of them left out
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --y=a:b 1 2 3
2> ldesolve: invalid range 'a:b' for --y: expected LO:HI with integers, either of them left out
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --x 1:2:3 1 2 3
2> ldesolve: invalid range '1:2:3' for --x: expected LO:HI with integers, either of them left out
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 4x
2> ldesolve: invalid operand '4x': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 ""
2> ldesolve: invalid operand '': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 -
2> ldesolve: invalid operand '-': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 +
2> ldesolve: invalid operand '+': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 1e5
2> ldesolve: invalid operand '1e5': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 0x10
2> ldesolve: invalid operand '0x10': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '2x+3y'
2> ldesolve: invalid equation '2x+3y' at column 6: missing '='
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 1,000 7 3
2> ldesolve: invalid operand '1,000': expected an integer; digit separators are not read: write 1000
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 -1_000_000
2> ldesolve: invalid operand '-1_000_000': expected an integer; digit separators are not read: write -1000000
2> Try 'ldesolve --help' for more information.
[exit 2]

$ printf '2x + 3y\n1,000 7 3\n6x - 4 # no sign\n1,,0 2 3\nx 2 3\n' | ldesolve --batch
error
error
error
error
error
2> ldesolve: -:1: invalid equation '2x + 3y' at column 8: missing '='
2> ldesolve: -:2: invalid operand '1,000': expected an integer; digit separators are not read: write 1000
2> ldesolve: -:3: invalid equation '6x - 4' at column 7: missing '='
2> ldesolve: -:4: invalid operand '1,,0': expected an integer
2> ldesolve: -:5: invalid operand 'x': expected an integer
[exit 2]

$ ldesolve 2 3 " 4"
2> ldesolve: invalid operand ' 4': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 -- -x 3
2> ldesolve: invalid operand '-x': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --json
2> ldesolve: missing operand
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 7
2> ldesolve: missing operand after '7'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --explain 1 2 3 4
2> ldesolve: --explain needs exactly two unknowns
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --explain 1 2
2> ldesolve: --explain needs exactly two unknowns
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --x 0:1 1 2
2> ldesolve: --x and --y need exactly two unknowns
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --nonnegative --count -y :5 1 1 1 3
2> ldesolve: --x and --y need exactly two unknowns
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --batch --explain
2> ldesolve: --explain with --batch needs --json
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --batch --list
2> ldesolve: --list with --batch needs --json
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --version
ldesolve 1.1.0
Copyright (C) 2026 The ldesolve developers.
License MIT: <https://opensource.org/licenses/MIT>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
[exit 0]

$ ldesolve -V 1 2 3
ldesolve 1.1.0
Copyright (C) 2026 The ldesolve developers.
License MIT: <https://opensource.org/licenses/MIT>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
[exit 0]

$ ldesolve --help
Usage: ldesolve [OPTION]... A1 [A2 ...] C
  or:  ldesolve [OPTION]... RELATION...
  or:  ldesolve --batch [OPTION]... [FILE]...
  or:  ldesolve --frobenius [OPTION]... A1 [A2 ...]
Solve the linear Diophantine equation A1*x1 + ... + An*xn = C in integers,
or a system of written equations and congruences.
Without arguments, ask for a, b and c of a*x + b*y = c interactively.

Operands are integers of any size: an optional sign, then decimal digits.
A negative number is an operand, not an option; '--' ends the options.
An operand that holds '=' or '≡' is a written RELATION, never an option:
an equation such as '-x + 2y = 3' or a congruence such as '3x ≡ 4 (mod 7)'
(also '3x = 4 mod 7'); several, or one holding relations separated by ';',
form a system. In a batch, so does a line that holds '=' or '≡'.
A RELATION may also be an inequality (<=, >=, <, >, ≤, ≥), chained as in
'0 <= x <= 10': the integer solutions of all the relations together are
then counted, listed or optimised, in lexicographic order of the unknowns.

  -b, --batch        solve one equation per line of each FILE (standard input
                       when there is none or FILE is -); '#' starts a comment
  -T, --threads=N    solve a batch in N threads (default: one per
                       processor, at most 8); the answers keep the order of
                       the lines
  -j, --json         write one JSON object per equation, integers as strings
  -e, --explain      show the extended Euclidean algorithm step by step
                       (two unknowns, or a congruence in one; with --batch it
                       needs --json)
      --frobenius    print the Frobenius number of A1 ... An (no C): the
                       largest integer not of the form A1*x1 + ... + An*xn
                       with every xi >= 0; in batch, of each line's numbers

Ranges (--x and --y for two unknowns x and y):
  -x, --x=LO:HI      only solutions with LO <= x <= HI (either end may be
                       left out)
  -y, --y=LO:HI      only solutions with LO <= y <= HI
      --nonnegative  only solutions with every unknown >= 0
      --positive     only solutions with every unknown >= 1
  -c, --count        print only the number of solutions in the range
  -l, --list         print every solution in the range, one per line
                       (with --batch it needs --json)
      --first        print the least solution in lexicographic order of
                       the unknowns (written relations)
      --min=EXPR     print the least value of the linear expression EXPR
                       over the solutions, then the least solution with it
      --max=EXPR     print the greatest value of EXPR, then the least
                       solution with it

  -h, --help         display this help and exit
  -V, --version      output version information and exit

Long options may be abbreviated to any unique prefix, as --nonneg.

Exit status: 0 if every equation is solvable (in the range, if one is
given), 1 if one is not, 2 for a usage error, an invalid operand or batch
line, or an I/O error.

Examples:
  ldesolve 172 20 1000            general solution and nine samples
  ldesolve --nonnegative 172 20 1000   the solutions with x, y >= 0
  ldesolve --explain 172 20 1000  the Euclidean algorithm, step by step
  ldesolve 6 10 15 7              three unknowns
  ldesolve --count --nonnegative 6 9 20 100
                                  the ways to pay 100 in 6s, 9s and 20s
  ldesolve --frobenius 6 9 20     the largest amount they cannot pay
  ldesolve 'x + y + z = 6' 'x - y + 2z = 5'
                                  a system: x = 1 + 3*k1, y = 2 - k1, ...
  ldesolve '-x + 2y = 3' 'x - y = 1'   one solution: x = 5, y = 4
  ldesolve 'x + 3y = 2' 'x + y = 3'    no integer solution, and the proof
  ldesolve '6x ≡ 4 (mod 10)'      x ≡ 4 (mod 5)
  ldesolve '3x ≡ 1 (mod 7)'       the inverse of 3 modulo 7: x ≡ 5 (mod 7)
  ldesolve 'x ≡ 2 (mod 3)' 'x ≡ 3 (mod 5)' 'x ≡ 2 (mod 7)'
                                  Chinese remainders: x ≡ 23 (mod 105)
  ldesolve --positive 'x + y + z = 100' '20x + 5y + z = 200'
                                  whether, how many, and the first few
  ldesolve --count '3x + 5y - 7z = 1' '0 <= x <= 9' '0 <= y <= 9' 'z >= 0'
                                  how many, under bounds and inequalities
  ldesolve --nonnegative --list '215a + 275b + 335c + 355d + 420e + 580f = 1505'
                                  every solution, one per line
  ldesolve --nonnegative --max 'x + y' '2x + 3y <= 12' 'x - y <= 2'
                                  the best value, then a solution with it
  ldesolve --batch --json < equations.txt
[exit 0]

$ ldesolve --help | head -3
Usage: ldesolve [OPTION]... A1 [A2 ...] C
  or:  ldesolve [OPTION]... RELATION...
  or:  ldesolve --batch [OPTION]... [FILE]...
[exit 0]

$ ldesolve --he | tail -1
  ldesolve --batch --json < equations.txt
[exit 0]

$ ldesolve --help >/dev/full
2> ldesolve: write error: No space left on device
[exit 2]

$ ldesolve --version >&-
2> ldesolve: write error: Bad file descriptor
[exit 2]
