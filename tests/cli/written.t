# Written equations: every spelling that is read, every one that is refused
# with its message and status 2, and which options go with them. One
# equation in two unknowns is answered as its coefficient form, with the
# unknowns' names.

# Each line is 2x + 3y = 40 (or 2u + 3v = 40) in another spelling, so each
# answer is that of "2 3 40" but the one of 2x + 3y = 20.
$ printf '%s\n' '2x + 3y = 40' '2*x + 3*y = 40' '2 x + 3 y = 40' '2x+3y=40' '40 = 2x + 3y' '2x + 3y - 40 = 0' 'x + x + 3y = 40' '-x + 3x + 3y = 40' '2x - -3y = 40' '+2x + +3y = +40' '2x − −3y = 40' '2u + 3v = 40' '2x_1 + 3_y = 40' '2 * x + 3 * y = 40 # a comment' '  2x	+	3y  =  40  ' '2x + 3y + 0 = 40 + 0' '0x + 2x + 3y = 40' '2x + 3y = 20; ' '000002x + 3y = 0040' | ldesolve --batch
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-40 40 | 3 -2
-20 20 | 3 -2
-40 40 | 3 -2
[exit 0]

# An operand that holds '=' is never an option, whatever it starts with.
$ ldesolve '-x + 2y = 3'
x = -3 + k*(-2), y = 0 - k*(1)  (k integer)

Some sample solutions:
k=-4: (-1)*(5) + (2)*(4) = 3
k=-3: (-1)*(3) + (2)*(3) = 3
k=-2: (-1)*(1) + (2)*(2) = 3
k=-1: (-1)*(-1) + (2)*(1) = 3
k=+0: (-1)*(-3) + (2)*(0) = 3
k=+1: (-1)*(-5) + (2)*(-1) = 3
k=+2: (-1)*(-7) + (2)*(-2) = 3
k=+3: (-1)*(-9) + (2)*(-3) = 3
k=+4: (-1)*(-11) + (2)*(-4) = 3
[exit 0]

$ ldesolve -x=3
x = -3

Some sample solutions:
(-1)*(-3) = 3
[exit 0]

$ ldesolve -- '-2x - 3y = -40'
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

Some sample solutions:
k=-4: (-2)*(-52) + (-3)*(48) = -40
k=-3: (-2)*(-49) + (-3)*(46) = -40
k=-2: (-2)*(-46) + (-3)*(44) = -40
k=-1: (-2)*(-43) + (-3)*(42) = -40
k=+0: (-2)*(-40) + (-3)*(40) = -40
k=+1: (-2)*(-37) + (-3)*(38) = -40
k=+2: (-2)*(-34) + (-3)*(36) = -40
k=+3: (-2)*(-31) + (-3)*(34) = -40
k=+4: (-2)*(-28) + (-3)*(32) = -40
[exit 0]

$ ldesolve --json '-x + 2y = 3'
{"variables":["x","y"],"equations":[{"coefficients":["-1","2"],"c":"3"}],"coefficients":["-1","2"],"c":"3","solvable":true,"gcd":"1","rank":1,"particular":["-3","0"],"basis":[["-2","-1"]]}
[exit 0]

$ ldesolve --json '2x + 3y = 41 - 1'
{"variables":["x","y"],"equations":[{"coefficients":["2","3"],"c":"40"}],"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","rank":1,"particular":["-40","40"],"basis":[["3","-2"]]}
[exit 0]

$ ldesolve 'x - x + y - y = 0'
Every pair (x, y) is a solution: 0*x + 0*y = 0 for all integers x and y.
[exit 0]

$ ldesolve 'k + 2t = 5'
k = 5 + s*(2), t = 0 - s*(1)  (s integer)

Some sample solutions:
s=-4: (1)*(-3) + (2)*(4) = 5
s=-3: (1)*(-1) + (2)*(3) = 5
s=-2: (1)*(1) + (2)*(2) = 5
s=-1: (1)*(3) + (2)*(1) = 5
s=+0: (1)*(5) + (2)*(0) = 5
s=+1: (1)*(7) + (2)*(-1) = 5
s=+2: (1)*(9) + (2)*(-2) = 5
s=+3: (1)*(11) + (2)*(-3) = 5
s=+4: (1)*(13) + (2)*(-4) = 5
[exit 0]

$ ldesolve '4x + 6y = 5'
gcd(4,6) = 2
c = 5 not evenly divisible by gcd
EQUATION NOT SOLVABLE IN INTEGERS
NO SOLUTION WAS FOUND
[exit 1]

$ ldesolve --json '4x + 6y = 5'
{"variables":["x","y"],"equations":[{"coefficients":["4","6"],"c":"5"}],"coefficients":["4","6"],"c":"5","solvable":false,"gcd":"2","rank":1,"particular":[],"basis":[],"certificate":["1/2"]}
[exit 1]

$ ldesolve --json '0x + 0y = 7'
{"variables":["x","y"],"equations":[{"coefficients":["0","0"],"c":"7"}],"coefficients":["0","0"],"c":"7","solvable":false,"gcd":"0","rank":0,"particular":[],"basis":[],"certificate":["1/14"]}
[exit 1]

$ ldesolve '123456789012345678901234567890a + 987654321098765432109876543210b = 18000000001800000000180'
a = -16 + k*(109739369), b = 2 - k*(13717421)  (k integer)

Some sample solutions:
k=-4: (123456789012345678901234567890)*(-438957492) + (987654321098765432109876543210)*(54869686) = 18000000001800000000180
k=-3: (123456789012345678901234567890)*(-329218123) + (987654321098765432109876543210)*(41152265) = 18000000001800000000180
k=-2: (123456789012345678901234567890)*(-219478754) + (987654321098765432109876543210)*(27434844) = 18000000001800000000180
k=-1: (123456789012345678901234567890)*(-109739385) + (987654321098765432109876543210)*(13717423) = 18000000001800000000180
k=+0: (123456789012345678901234567890)*(-16) + (987654321098765432109876543210)*(2) = 18000000001800000000180
k=+1: (123456789012345678901234567890)*(109739353) + (987654321098765432109876543210)*(-13717419) = 18000000001800000000180
k=+2: (123456789012345678901234567890)*(219478722) + (987654321098765432109876543210)*(-27434840) = 18000000001800000000180
k=+3: (123456789012345678901234567890)*(329218091) + (987654321098765432109876543210)*(-41152261) = 18000000001800000000180
k=+4: (123456789012345678901234567890)*(438957460) + (987654321098765432109876543210)*(-54869682) = 18000000001800000000180
[exit 0]

$ ldesolve --x=1:3 'x + y = 3'
x = 0 + k*(1), y = 3 - k*(1)  (k integer)

3 solutions in the range, for 1 <= k <= 3, first and last:
k=+1: (1)*(1) + (1)*(2) = 3
k=+3: (1)*(3) + (1)*(0) = 3
[exit 0]

# One unknown, as "3 21".
$ ldesolve '3x = 21'
x = 7

Some sample solutions:
(3)*(7) = 21
[exit 0]

$ ldesolve '3x = 22'
gcd(3) = 3
c = 22 not evenly divisible by gcd
EQUATION NOT SOLVABLE IN INTEGERS
NO SOLUTION WAS FOUND
[exit 1]

$ ldesolve --json '3x = 22'
{"variables":["x"],"equations":[{"coefficients":["3"],"c":"22"}],"coefficients":["3"],"c":"22","solvable":false,"gcd":"3","rank":1,"particular":[],"basis":[],"certificate":["1/3"]}
[exit 1]

$ ldesolve '0x = 0'
x = k1  (k1 integer)

Some sample solutions:
k=(+0): 0 = 0
k=(-1): 0 = 0
k=(+1): 0 = 0
[exit 0]

# The options that go with one equation in two unknowns: a range, a count,
# a list and the steps; --x and --y need the unknowns x and y, in either
# order.
$ ldesolve --nonnegative 'u + 2v = 5'
u = 5 + k*(2), v = 0 - k*(1)  (k integer)

3 solutions in the range, for -2 <= k <= 0, first and last:
k=-2: (1)*(1) + (2)*(2) = 5
k=+0: (1)*(5) + (2)*(0) = 5
[exit 0]

$ ldesolve --count --positive 'u + 2v = 5'
2
[exit 0]

$ ldesolve --list --nonnegative 'u + 2v = 5'
1 2
3 1
5 0
[exit 0]

$ ldesolve --x 0:2 '2y + x = 5'
x = 5 + k*(2), y = 0 - k*(1)  (k integer)

1 solution in the range, for k = -2:
k=-2: (1)*(1) + (2)*(2) = 5
[exit 0]

$ ldesolve --json --list --x 0:2 'x + 2y = 5'
{"variables":["x","y"],"equations":[{"coefficients":["1","2"],"c":"5"}],"coefficients":["1","2"],"c":"5","solvable":true,"gcd":"1","rank":1,"particular":["5","0"],"basis":[["2","-1"]],"count":"1","first":["1","2"],"last":["1","2"],"solutions":[["1","2"]]}
[exit 0]

$ ldesolve --explain 'u + 2v = 5'
Below, x stands for u and y for v.
Euclid's algorithm on 1 and 2, dividing with truncation:
1 = 0*2 + 1
2 = 2*1 + 0
The last non-zero remainder is the gcd: g = 1.
Back-substitution, from the last division with a remainder up:
1 = 1*1 + 0*2
So a*s + b*t = g with s = 1, t = 0: 1*1 + 2*0 = 1
c/g = 5/1 = 5, so x0 = s*(c/g) = 5 and y0 = t*(c/g) = 0.
x = 5 + k*(2), y = 0 - k*(1)  (k integer)
Check: 1*5 + 2*0 = 5 + 0 = 5
[exit 0]

$ ldesolve --json --explain 'x + 2y = 5'
{"variables":["x","y"],"equations":[{"coefficients":["1","2"],"c":"5"}],"coefficients":["1","2"],"c":"5","solvable":true,"gcd":"1","rank":1,"particular":["5","0"],"basis":[["2","-1"]],"steps":["Euclid's algorithm on 1 and 2, dividing with truncation:","1 = 0*2 + 1","2 = 2*1 + 0","The last non-zero remainder is the gcd: g = 1.","Back-substitution, from the last division with a remainder up:","1 = 1*1 + 0*2","So a*s + b*t = g with s = 1, t = 0: 1*1 + 2*0 = 1","c/g = 5/1 = 5, so x0 = s*(c/g) = 5 and y0 = t*(c/g) = 0.","x = 5 + k*(2), y = 0 - k*(1)  (k integer)","Check: 1*5 + 2*0 = 5 + 0 = 5"]}
[exit 0]

$ ldesolve --x 0:2 'u + 2v = 5'
2> ldesolve: --x and --y bound the unknowns named x and y, which the equation does not have
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --count '2x + 3y + z = 40'
2> ldesolve: --count with written equations needs one equation in two unknowns
2> Try 'ldesolve --help' for more information.
[exit 2]

# With --nonnegative or --positive, one equation in any number of unknowns
# is counted and listed as its coefficient form is, the values in the
# order of the unknowns as written; --json keeps the refusal.
$ ldesolve --count --nonnegative '6x + 9y + 20z = 100'
5
[exit 0]

$ ldesolve --list --nonnegative '9y + 6x + 20z = 100'
0 0 5
0 10 2
2 7 2
4 4 2
6 1 2
[exit 0]

$ ldesolve --count --positive '5t = 10'
1
[exit 0]

$ ldesolve --count --positive 'a + b - c = 1'
infinite
2> ldesolve: infinitely many solutions: the coefficients of x1 and x3 have opposite signs
[exit 0]

$ ldesolve --json --count --nonnegative '6x + 9y + 20z = 100'
{"variables":["x","y","z"],"equations":[{"coefficients":["6","9","20"],"c":"100"}],"inequalities":[],"lower":["0","0","0"],"upper":[null,null,null],"solvable":true,"rank":1,"parameters":2,"particular":["0","0","5"],"basis":[["1","6","-3"],["0","20","-9"]],"count":"5"}
[exit 0]

$ ldesolve --list 'x + y = 1' 'x - y = 1'
2> ldesolve: --list with written equations needs one equation in two unknowns
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --positive '3x ≡ 1 (mod 7)'
infinitely many solutions: (x) = (5) + t*(7) is one for every integer t >= 0
the first of x in lexicographic order:
5
12
19
26
33
40
47
54
61
[exit 0]

$ ldesolve --explain 'x + y + z = 1'
2> ldesolve: --explain needs one equation in two unknowns or one congruence in one unknown
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --explain 'x + y = 1' 'x - y = 1'
2> ldesolve: --explain needs one equation in two unknowns or one congruence in one unknown
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --frobenius 'x + y = 1'
2> ldesolve: --frobenius takes numbers, not written equations
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --list 'x + y = 1'
2> ldesolve: --list: the range holds infinitely many solutions: one for every integer k
[exit 2]

# Refused: the message quotes the relation and gives the column of the
# fault.
$ ldesolve 'x*y = 1'
2> ldesolve: invalid equation 'x*y = 1' at column 3: a product of unknowns is not linear
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x^2 = 1'
2> ldesolve: invalid equation 'x^2 = 1' at column 2: a power is not linear
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '2(x + y) = 3'
2> ldesolve: invalid equation '2(x + y) = 3' at column 2: a product with a parenthesis: write it expanded, as in '2*x + 2*y'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '= 3'
2> ldesolve: invalid equation '= 3' at column 1: the left side is empty
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ='
2> ldesolve: invalid equation 'x =' at column 4: the right side is empty
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x = y = 1'
2> ldesolve: invalid equation 'x = y = 1' at column 7: a second '='
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x = 1' 'x + y'
2> ldesolve: invalid equation 'x + y' at column 6: missing '='
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '1/2 x = 1'
2> ldesolve: invalid equation '1/2 x = 1' at column 2: coefficients and constants must be integers
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '2 3 = 5'
2> ldesolve: invalid equation '2 3 = 5' at column 3: two numbers in a row: join terms with '+' or '-'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x 2 = 1'
2> ldesolve: invalid equation 'x 2 = 1' at column 3: a number after an unknown: write the coefficient first, as in '2*x'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x + = 1'
2> ldesolve: invalid equation 'x + = 1' at column 5: a term is missing after '+'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '*x = 1'
2> ldesolve: invalid equation '*x = 1' at column 1: '*' with no number before it
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x @ y = 1'
2> ldesolve: invalid equation 'x @ y = 1' at column 3: unexpected character '@'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'é = 1'
2> ldesolve: invalid equation 'é = 1' at column 1: unexpected character 'é' (U+00E9)
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve "x = 1 $(printf '\001')"
2> ldesolve: invalid equation 'x = 1 '$'\001' at column 7: unexpected character U+0001
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'mod = 1'
2> ldesolve: invalid congruence 'mod = 1' at column 1: 'mod' is reserved for the modulus
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x = 1; y*y = 2'
2> ldesolve: invalid equation 'y*y = 2' at column 3: a product of unknowns is not linear
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '# x = 1'
2> ldesolve: invalid equation '# x = 1' at column 1: no equation or congruence
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '3 = 4'
2> ldesolve: no unknown to solve for in '3 = 4'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '2x + 3y = 40' 7
2> ldesolve: operand '7' is a number: written equations and plain numbers cannot be mixed
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 7 '2x + 3y = 40'
2> ldesolve: operand '7' is a number: written equations and plain numbers cannot be mixed
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 2 3 40x
2> ldesolve: invalid operand '40x': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

# In a batch, a line holding '=' or '≡' before any comment is written; a
# refused one is the line's error, in text and in JSON.
$ printf '%s\n' 'x + y = 2' '2 3 40' '# x = 1' '4 6 5 # = 3' 'x*y = 1' 'x = 1; y**2 = 3' '3 = 4 # none' 'x  +' | ldesolve --batch
0 2 | 1 -1
-40 40 | 3 -2
no solution
error
error
error
error
2> ldesolve: -:5: invalid equation 'x*y = 1' at column 3: a product of unknowns is not linear
2> ldesolve: -:6: invalid equation 'y**2 = 3' at column 2: a power is not linear
2> ldesolve: -:7: no unknown to solve for in '3 = 4'
2> ldesolve: -:8: invalid operand 'x': expected an integer
[exit 2]

$ printf '%s\n' 'x*y = 1' '3 = 4' '2u + 3v = 40' | ldesolve --batch --json
{"file":"-","line":1,"error":"invalid equation 'x*y = 1' at column 3: a product of unknowns is not linear"}
{"file":"-","line":2,"error":"no unknown to solve for in '3 = 4'"}
{"variables":["u","v"],"equations":[{"coefficients":["2","3"],"c":"40"}],"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","rank":1,"particular":["-40","40"],"basis":[["3","-2"]]}
2> ldesolve: -:1: invalid equation 'x*y = 1' at column 3: a product of unknowns is not linear
2> ldesolve: -:2: no unknown to solve for in '3 = 4'
[exit 2]

$ printf '%s\n' 'u + v = 1' | ldesolve --batch --count --nonnegative
2
[exit 0]

$ printf '%s\n' 'u + v = 1' 'x + y + z = 1' | ldesolve --batch --json --explain
{"variables":["u","v"],"equations":[{"coefficients":["1","1"],"c":"1"}],"coefficients":["1","1"],"c":"1","solvable":true,"gcd":"1","rank":1,"particular":["0","1"],"basis":[["1","-1"]],"steps":["Below, x stands for u and y for v.","Euclid's algorithm on 1 and 1, dividing with truncation:","1 = 1*1 + 0","The last non-zero remainder is the gcd: g = 1.","1 divides 1, so g = b = 0*a + 1*b.","So a*s + b*t = g with s = 0, t = 1: 1*0 + 1*1 = 1","c/g = 1/1 = 1, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 1.","x = 0 + k*(1), y = 1 - k*(1)  (k integer)","Check: 1*0 + 1*1 = 0 + 1 = 1"]}
{"file":"-","line":2,"error":"--explain needs one equation in two unknowns or one congruence in one unknown"}
2> ldesolve: -:2: --explain needs one equation in two unknowns or one congruence in one unknown
[exit 2]

$ ldesolve --batch 'x = 1'
2> ldesolve: read error: 'x = 1': No such file or directory
[exit 2]
