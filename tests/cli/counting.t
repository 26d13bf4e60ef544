# Any number of unknowns with --nonnegative or --positive: --count through
# the library's counting, --list in lexicographic order, the summary, the
# reasons for infinitely many on standard error, in the summary and in
# JSON; --count and --list without a bound; and --frobenius.

# The ways to pay 100 with coins of 6, 9 and 20, and with at least one of
# each.
$ ldesolve --count --nonnegative 6 9 20 100
5
[exit 0]

$ ldesolve --count --positive 6 9 20 100
3
[exit 0]

$ ldesolve --list --nonnegative 6 9 20 100
0 0 5
1 6 2
4 4 2
7 2 2
10 0 2
[exit 0]

$ ldesolve --list --positive 6 9 20 100
1 6 2
4 4 2
7 2 2
[exit 0]

$ ldesolve --nonnegative 6 9 20 100
x1 = 20 + k1*(-3) + k2*(-10)
x2 = 0 + k1*(2)
x3 = -1 + k2*(3)  (k1, k2 integer)

5 solutions in the range:
(6)*(0) + (9)*(0) + (20)*(5) = 100
(6)*(1) + (9)*(6) + (20)*(2) = 100
(6)*(4) + (9)*(4) + (20)*(2) = 100
(6)*(7) + (9)*(2) + (20)*(2) = 100
(6)*(10) + (9)*(0) + (20)*(2) = 100
[exit 0]

$ ldesolve --positive 1 1 1 3
x1 = 3 + k1*(-1) + k2*(-1)
x2 = 0 + k1*(1)
x3 = 0 + k2*(1)  (k1, k2 integer)

1 solution in the range:
(1)*(1) + (1)*(1) + (1)*(1) = 3
[exit 0]

$ ldesolve --nonnegative 1 2 3 10
x1 = 10 + k1*(-2) + k2*(-3)
x2 = 0 + k1*(1)
x3 = 0 + k2*(1)  (k1, k2 integer)

14 solutions in the range, the first 9:
(1)*(0) + (2)*(2) + (3)*(2) = 10
(1)*(0) + (2)*(5) + (3)*(0) = 10
(1)*(1) + (2)*(0) + (3)*(3) = 10
(1)*(1) + (2)*(3) + (3)*(1) = 10
(1)*(2) + (2)*(1) + (3)*(2) = 10
(1)*(2) + (2)*(4) + (3)*(0) = 10
(1)*(3) + (2)*(2) + (3)*(1) = 10
(1)*(4) + (2)*(0) + (3)*(2) = 10
(1)*(4) + (2)*(3) + (3)*(0) = 10
[exit 0]

# Coefficients all negative count as their negations.
$ ldesolve --list --nonnegative -6 -9 -20 -100
0 0 5
1 6 2
4 4 2
7 2 2
10 0 2
[exit 0]

$ ldesolve --count -c --nonnegative -- -6 -9 -20 -100
5
[exit 0]

# 43 is the largest amount that cannot be paid; no solution at all.
$ ldesolve --count --nonnegative 6 9 20 43
0
[exit 1]

$ ldesolve --list --nonnegative 6 9 20 43
[exit 1]

$ ldesolve --nonnegative 6 9 20 43
x1 = 9 + k1*(-3) + k2*(-10)
x2 = 1 + k1*(2)
x3 = -1 + k2*(3)  (k1, k2 integer)

No solution in the range.
[exit 1]

$ ldesolve --nonnegative 4 6 8 5
gcd(4,6,8) = 2
c = 5 not evenly divisible by gcd
EQUATION NOT SOLVABLE IN INTEGERS
NO SOLUTION WAS FOUND
[exit 1]

$ ldesolve --count --positive 4 6 8 5
0
[exit 1]

# The number of pennies, nickels, dimes, quarters and half-dollars that
# make a dollar; and very large right-hand sides, whose counts a
# quasi-polynomial fitted to a Python dynamic program agrees with.
$ ldesolve --count --nonnegative 1 5 10 25 50 100
292
[exit 0]

$ ldesolve --count --nonnegative 6 9 20 1000000000000000000000000000000
462962962962962962962962962964814814814814814814814814815
[exit 0]

$ ldesolve --count --nonnegative 1 5 10 25 50 1000000000000000000000000000000
666666666666666666666666666793333333333333333333333333341266666666666666666666666666850000000000000000000000000001
[exit 0]

$ ldesolve --count --nonnegative 3 5 7 11 1000000000000000000000000000000
144300144300144300144300144305772005772005772005772005772071572871572871572871572871573
[exit 0]

# Infinitely many: a coefficient 0 frees its unknown; coefficients of
# opposite signs let two grow together. The count says "infinite", as for
# two unknowns, and standard error says why.
$ ldesolve --count --nonnegative 6 0 20 100
infinite
2> ldesolve: infinitely many solutions: the coefficient of x2 is 0
[exit 0]

$ ldesolve --count --nonnegative 6 -9 20 100
infinite
2> ldesolve: infinitely many solutions: the coefficients of x1 and x2 have opposite signs
[exit 0]

$ ldesolve --count --positive 0 0 0 0
infinite
2> ldesolve: infinitely many solutions: the coefficient of x1 is 0
[exit 0]

$ ldesolve --count --nonnegative 172 -20 1000
infinite
2> ldesolve: infinitely many solutions: the coefficients of x1 and x2 have opposite signs
[exit 0]

$ ldesolve --count --positive 0 0 0
infinite
2> ldesolve: infinitely many solutions: the coefficient of x1 is 0
[exit 0]

$ ldesolve --nonnegative 6 0 20 100
x1 = 20 + k2*(-10)
x2 = 0 + k1*(1)
x3 = -1 + k2*(3)  (k1, k2 integer)

Infinitely many solutions in the range: the coefficient of x2 is 0.
[exit 0]

$ ldesolve --positive 6 -9 20 100
x1 = 20 + k1*(3) + k2*(-10)
x2 = 0 + k1*(2)
x3 = -1 + k2*(3)  (k1, k2 integer)

Infinitely many solutions in the range: the coefficients of x1 and x2 have opposite signs.
[exit 0]

$ ldesolve --list --nonnegative 6 0 20 100
2> ldesolve: --list: the range holds infinitely many solutions: the coefficient of x2 is 0
[exit 2]

$ ldesolve --list --positive 6 -9 20 100
2> ldesolve: --list: the range holds infinitely many solutions: the coefficients of x1 and x2 have opposite signs
[exit 2]

# No solution, so not infinitely many: 6x + 20z = 7 has none, and the
# gcd 3 of 6, -9, 12 does not divide 100.
$ ldesolve --count --nonnegative 6 0 20 7
0
[exit 1]

$ ldesolve --count --nonnegative 6 -9 12 100
0
[exit 1]

$ ldesolve --nonnegative 6 0 20 7
gcd(6,0,20) = 2
c = 7 not evenly divisible by gcd
EQUATION NOT SOLVABLE IN INTEGERS
NO SOLUTION WAS FOUND
[exit 1]

# One unknown.
$ ldesolve --count --nonnegative 5 10
1
[exit 0]

$ ldesolve --list --positive 5 10
2
[exit 0]

$ ldesolve --positive 5 10
x1 = 2

1 solution in the range:
(5)*(2) = 10
[exit 0]

$ ldesolve --count --positive 5 5
1
[exit 0]

$ ldesolve --count --positive 5 0
0
[exit 1]

$ ldesolve --count --nonnegative 0 0
infinite
2> ldesolve: infinitely many solutions: the coefficient of x1 is 0
[exit 0]

# Without a bound, as for two unknowns: infinitely many integer solutions,
# one, or none.
$ ldesolve --count 1 2 3 4
infinite
2> ldesolve: infinitely many solutions: one for every choice of the integers k1 and k2
[exit 0]

$ ldesolve --count 5 10
1
[exit 0]

$ ldesolve --count 4 6 8 5
0
[exit 1]

$ ldesolve --list 5 10
2
[exit 0]

$ ldesolve --list 4 6 8 5
[exit 1]

$ ldesolve --list 1 2 3 4
2> ldesolve: --list: the range holds infinitely many solutions: one for every choice of the integers k1 and k2
[exit 2]

$ ldesolve --json --count 1 2 3 4
{"coefficients":["1","2","3"],"c":"4","solvable":true,"gcd":"1","particular":["4","0","0"],"basis":[["-2","1","0"],["-3","0","1"]],"count":"infinite","reason":"one for every choice of the integers k1 and k2"}
[exit 0]

$ ldesolve --json --list -5 10
{"coefficients":["-5"],"c":"10","solvable":true,"gcd":"5","particular":["-2"],"basis":[],"count":"1","solutions":[["-2"]]}
[exit 0]

# JSON: "count", "reason" when it is infinite, "solutions" with --list.
$ ldesolve --json --count --nonnegative 6 9 20 100
{"coefficients":["6","9","20"],"c":"100","solvable":true,"gcd":"1","particular":["20","0","-1"],"basis":[["-3","2","0"],["-10","0","3"]],"count":"5"}
[exit 0]

$ ldesolve --json --list --positive 6 9 20 100
{"coefficients":["6","9","20"],"c":"100","solvable":true,"gcd":"1","particular":["20","0","-1"],"basis":[["-3","2","0"],["-10","0","3"]],"count":"3","solutions":[["1","6","2"],["4","4","2"],["7","2","2"]]}
[exit 0]

$ ldesolve --json --nonnegative 6 0 20 100
{"coefficients":["6","0","20"],"c":"100","solvable":true,"gcd":"2","particular":["20","0","-1"],"basis":[["0","1","0"],["-10","0","3"]],"count":"infinite","reason":"the coefficient of x2 is 0"}
[exit 0]

$ ldesolve --json --count --nonnegative 6 -9 20 100
{"coefficients":["6","-9","20"],"c":"100","solvable":true,"gcd":"1","particular":["20","0","-1"],"basis":[["3","2","0"],["-10","0","3"]],"count":"infinite","reason":"the coefficients of x1 and x2 have opposite signs"}
[exit 0]

$ ldesolve --json --list --nonnegative 6 9 20 43
{"coefficients":["6","9","20"],"c":"43","solvable":true,"gcd":"1","particular":["9","1","-1"],"basis":[["-3","2","0"],["-10","0","3"]],"count":"0","solutions":[]}
[exit 1]

$ ldesolve --json --nonnegative 4 6 8 5
{"coefficients":["4","6","8"],"c":"5","solvable":false,"gcd":"2","particular":[],"basis":[],"count":"0"}
[exit 1]

# The batch: one count per line, whatever the number of unknowns, and the
# solutions in JSON.
$ printf '%s\n' '6 9 20 100' '172 20 1000' '6 0 20 100' '6 9 20 43' '4 6 8 5' '5 10' | ldesolve --batch --count --nonnegative
5
2
infinite
0
0
1
[exit 1]

$ printf '%s\n' '6 9 20 100' '6 0 20 100' '1 1 1 1 2' | ldesolve --batch --json --list --positive
{"coefficients":["6","9","20"],"c":"100","solvable":true,"gcd":"1","particular":["20","0","-1"],"basis":[["-3","2","0"],["-10","0","3"]],"count":"3","solutions":[["1","6","2"],["4","4","2"],["7","2","2"]]}
{"file":"-","line":2,"error":"--list: the range holds infinitely many solutions: the coefficient of x2 is 0"}
{"coefficients":["1","1","1","1"],"c":"2","solvable":true,"gcd":"1","particular":["2","0","0","0"],"basis":[["-1","1","0","0"],["-1","0","1","0"],["-1","0","0","1"]],"count":"0","solutions":[]}
2> ldesolve: -:2: --list: the range holds infinitely many solutions: the coefficient of x2 is 0
[exit 2]

$ printf '%s\n' '1 1 1 1 2' '172 20 1000' | ldesolve --batch --json --list --nonnegative
{"coefficients":["1","1","1","1"],"c":"2","solvable":true,"gcd":"1","particular":["2","0","0","0"],"basis":[["-1","1","0","0"],["-1","0","1","0"],["-1","0","0","1"]],"count":"10","solutions":[["0","0","0","2"],["0","0","1","1"],["0","0","2","0"],["0","1","0","1"],["0","1","1","0"],["0","2","0","0"],["1","0","0","1"],["1","0","1","0"],["1","1","0","0"],["2","0","0","0"]]}
{"coefficients":["172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["500","-4250"],"basis":[["5","-43"]],"count":"2","first":["0","50"],"last":["5","7"],"solutions":[["0","50"],["5","7"]]}
[exit 0]

# A listing stops as soon as its reader has gone: this one has about
# 1.7 * 10^17 lines. With SIGPIPE ignored, the write error says so. Its
# memory does not grow with the lines: 4.6 million in 20 MB of address
# space.
$ ldesolve --list --nonnegative 1 1 1 1 1000000 | head -3
0 0 0 1000000
0 0 1 999999
0 0 2 999998
[exit 0]

$ trap '' PIPE; ldesolve --list --nonnegative 1 1 1 1 1000000 | head -1; echo "status ${PIPESTATUS[0]}"
0 0 0 1000000
status 2
2> ldesolve: write error: Broken pipe
[exit 0]

$ limited 14000 ldesolve --list --nonnegative 1 1 1 1 300 | awk 'END { print NR, $0 }'
4590551 300 0 0 0
[exit 0]

$ ldesolve --list --nonnegative 1 1 1 1000 >/dev/full
2> ldesolve: write error: No space left on device
[exit 2]

# Counts whose period (the lcm of the coefficients) is far too long for
# the dynamic program take the waves of the quasi-polynomial, in time that
# does not grow with c; coefficients that share factors give waves of
# higher degree.
$ ldesolve --count --nonnegative 97 101 103 107 1000000000000
1543599536322457646745941983
[exit 0]

$ ldesolve --count --nonnegative 97 101 103 107 1000000000000000000000000000000
1543599535377774730918108214378845158539110355854614176222452339982823627042074525
[exit 0]

$ ldesolve --count --nonnegative 101 103 107 109 113 1000000000000
3039075162199712351135286596627311786
[exit 0]

$ ldesolve --count --nonnegative 31 37 41 43 47 53 1000000000000000000000000000000
1654357239317358091017588669086060500230832035469068752174229489218711796310842555869167783656745559028024710587288380823304635134113834237
[exit 0]

$ ldesolve --count --nonnegative 1009 1013 1019 1021 1000000000000000000000000000000
156728584738717027011000776455025115468485142297253078122053484715364618312740
[exit 0]

$ ldesolve --count --nonnegative 12 18 35 77 143 1000000000000000000000000000000
500541626082751623877165002991436974120956804939488922226864245262513660782059050464593667515745437823359901288
[exit 0]

$ ldesolve --count --nonnegative 1000003 1000033 1000037 1000039 1000081 100000000000
4337728679633
[exit 0]

$ ldesolve --count --positive 12 18 35 77 143 100000000000000000000
50054162608275162102407773403444399654988670140185290673401874700576000
[exit 0]

# A count that is still long (coefficients beyond the waves' 2^30) says so
# once, at the start, when its answer goes down a pipe or into a file.
$ timeout 2 "$program" --count --nonnegative 2147483659 2147483693 2147483713 2147483743 1000000000000000000000 | cat; echo "status ${PIPESTATUS[0]}"
status 124
2> ldesolve: counting will take about 16 days
[exit 0]

# The Frobenius number: two coefficients of any size by a*b - a - b, more
# by shortest paths; -1 when every amount can be paid.
$ ldesolve --frobenius 6 9 20
43
[exit 0]

$ ldesolve --frobenius 3 5
7
[exit 0]

$ ldesolve --frobenius 6 10 15
29
[exit 0]

$ ldesolve --frobenius 12 15 20
73
[exit 0]

$ ldesolve --frobenius 101 103 107 109 113
1816
[exit 0]

$ ldesolve --frobenius 100000000000000000001 100000000000000000000
9999999999999999999899999999999999999999
[exit 0]

$ ldesolve --frobenius 1
-1
[exit 0]

$ ldesolve --frobenius 7 1
-1
[exit 0]

$ ldesolve --frobenius 20 9 6 9
43
[exit 0]

$ ldesolve --json --frobenius 6 9 20
{"coefficients":["6","9","20"],"frobenius":"43"}
[exit 0]

$ ldesolve --frobenius -j 3 5
{"coefficients":["3","5"],"frobenius":"7"}
[exit 0]

# Refused: no largest amount, a table too large, no operand, and the
# options that ask about an equation's solutions.
$ ldesolve --frobenius 6 9 12
2> ldesolve: the coefficients' gcd is 3, above 1: no number outside the multiples of 3 is a combination of them, so there is no largest
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius 6 0 12
2> ldesolve: coefficient 2 is 0: each must be positive
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius 6 -9 13
2> ldesolve: coefficient 2 is -9: each must be positive
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius 4
2> ldesolve: the coefficients' gcd is 4, above 1: no number outside the multiples of 4 is a combination of them, so there is no largest
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius 67108865 67108866 67108867
2> ldesolve: the smallest coefficient, 67108865, is above 67108864: its table of residues would not fit in memory
[exit 2]

$ ldesolve --frobenius
2> ldesolve: missing operand
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius --count 6 9
2> ldesolve: --frobenius cannot be combined with --count
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius --nonnegative 6 9
2> ldesolve: --frobenius cannot be combined with --nonnegative
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --positive --frobenius 6 9
2> ldesolve: --frobenius cannot be combined with --positive
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius --list 6 9
2> ldesolve: --frobenius cannot be combined with --list
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius -x 0: 6 9
2> ldesolve: --frobenius cannot be combined with --x
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius --explain 6 9
2> ldesolve: --frobenius cannot be combined with --explain
2> Try 'ldesolve --help' for more information.
[exit 2]

# In batch, each line's numbers are the coefficients.
$ printf '%s\n' '6 9 20' '# coins' '' '3 5' '6 9 12' '1' 'x 2' | ldesolve --batch --frobenius
43
7
error
-1
error
2> ldesolve: -:5: the coefficients' gcd is 3, above 1: no number outside the multiples of 3 is a combination of them, so there is no largest
2> ldesolve: -:7: invalid operand 'x': expected an integer
[exit 2]

$ printf '%s\n' '6 9 20' '6 0 5' | ldesolve --batch --json --frobenius
{"coefficients":["6","9","20"],"frobenius":"43"}
{"file":"-","line":2,"error":"coefficient 2 is 0: each must be positive"}
2> ldesolve: -:2: coefficient 2 is 0: each must be positive
[exit 2]

# Without a bound, the reason names the parameters of the basis.
$ ldesolve --count 1 2 3 4 5
infinite
2> ldesolve: infinitely many solutions: one for every choice of the integers k1, k2 and k3
[exit 0]

$ ldesolve --count 1 2 3 4 5 6
infinite
2> ldesolve: infinitely many solutions: one for every choice of the integers k1, ..., k4
[exit 0]
