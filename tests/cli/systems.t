# Systems of written equations: the reduced lattice of their integer
# solutions, one line per unknown, then sample solutions that check every
# equation; a unique solution on one line; no solution with the proof (the
# combination of the numbered equations that leaves integer coefficients
# and a fractional right side), status 1.

$ ldesolve 'x + y + z = 6' 'x - y + 2z = 5'
x = 1 + 3*k1
y = 2 - k1
z = 3 - 2*k1  (k1 integer)

Some sample solutions:
k=(+0): (1)*(1) + (1)*(2) + (1)*(3) = 6; (1)*(1) + (-1)*(2) + (2)*(3) = 5
k=(-1): (1)*(-2) + (1)*(3) + (1)*(5) = 6; (1)*(-2) + (-1)*(3) + (2)*(5) = 5
k=(+1): (1)*(4) + (1)*(1) + (1)*(1) = 6; (1)*(4) + (-1)*(1) + (2)*(1) = 5
[exit 0]

$ ldesolve 'x + y + z = 6' 'x - y + 2z = 5' '2x + 3z = 11'
x = 1 + 3*k1
y = 2 - k1
z = 3 - 2*k1  (k1 integer)

Some sample solutions:
k=(+0): (1)*(1) + (1)*(2) + (1)*(3) = 6; (1)*(1) + (-1)*(2) + (2)*(3) = 5; (2)*(1) + (3)*(3) = 11
k=(-1): (1)*(-2) + (1)*(3) + (1)*(5) = 6; (1)*(-2) + (-1)*(3) + (2)*(5) = 5; (2)*(-2) + (3)*(5) = 11
k=(+1): (1)*(4) + (1)*(1) + (1)*(1) = 6; (1)*(4) + (-1)*(1) + (2)*(1) = 5; (2)*(4) + (3)*(1) = 11
[exit 0]

$ ldesolve '-x + 2y = 3' 'x - y = 1'
x = 5, y = 4

Some sample solutions:
(-1)*(5) + (2)*(4) = 3; (1)*(5) + (-1)*(4) = 1
[exit 0]

$ ldesolve 'x + y = 1; x - y = 5'
x = 3, y = -2

Some sample solutions:
(1)*(3) + (1)*(-2) = 1; (1)*(3) + (-1)*(-2) = 5
[exit 0]

$ ldesolve 'x = 1' 'y = 2' 'x + y = 3' 'x - y = -1'
x = 1, y = 2

Some sample solutions:
(1)*(1) = 1; (1)*(2) = 2; (1)*(1) + (1)*(2) = 3; (1)*(1) + (-1)*(2) = -1
[exit 0]

$ ldesolve 'x + 3y = 2' 'x + y = 3'
(1) x + 3*y = 2
(2) x + y = 3
no integer solution: (1/2)*(1) + (1/2)*(2) gives x + 2*y = 5/2
[exit 1]

$ ldesolve 'x + y = 1' 'x + y = 2'
(1) x + y = 1
(2) x + y = 2
no solution: the equations contradict each other: -(1/2)*(1) + (1/2)*(2) gives 0 = 1/2
[exit 1]

$ ldesolve 'x + y = 1' '2x + 2y = 3' 'z = 0'
(1) x + y = 1
(2) 2*x + 2*y = 3
no solution: the equations contradict each other: -(1) + (1/2)*(2) gives 0 = 1/2
[exit 1]

$ ldesolve 'x = 1' 'y = 2' 'x + y = 4'
(1) x = 1
(2) y = 2
(3) x + y = 4
no solution: the equations contradict each other: -(1/2)*(1) - (1/2)*(2) + (1/2)*(3) gives 0 = 1/2
[exit 1]

$ ldesolve 'x + y = 2' 'x - x = 0' '0z = 0'
x = 1 + k2
y = 1 - k2
z = k1  (k1, k2 integer)

Some sample solutions:
k=(+0,+0): (1)*(1) + (1)*(1) = 2; 0 = 0; 0 = 0
k=(-1,+0): (1)*(1) + (1)*(1) = 2; 0 = 0; 0 = 0
k=(+1,+0): (1)*(1) + (1)*(1) = 2; 0 = 0; 0 = 0
k=(+0,-1): (1)*(0) + (1)*(2) = 2; 0 = 0; 0 = 0
k=(+0,+1): (1)*(2) + (1)*(0) = 2; 0 = 0; 0 = 0
[exit 0]

$ ldesolve '2x + 4y + 6z = 8' '3x + 6y + 9z = 12'
x = 1 + k1 + 2*k2
y = k1 - k2
z = 1 - k1  (k1, k2 integer)

Some sample solutions:
k=(+0,+0): (2)*(1) + (4)*(0) + (6)*(1) = 8; (3)*(1) + (6)*(0) + (9)*(1) = 12
k=(-1,+0): (2)*(0) + (4)*(-1) + (6)*(2) = 8; (3)*(0) + (6)*(-1) + (9)*(2) = 12
k=(+1,+0): (2)*(2) + (4)*(1) + (6)*(0) = 8; (3)*(2) + (6)*(1) + (9)*(0) = 12
k=(+0,-1): (2)*(-1) + (4)*(1) + (6)*(1) = 8; (3)*(-1) + (6)*(1) + (9)*(1) = 12
k=(+0,+1): (2)*(3) + (4)*(-1) + (6)*(1) = 8; (3)*(3) + (6)*(-1) + (9)*(1) = 12
[exit 0]

$ ldesolve 'a + b = 1000000000000000000000' 'a - b = 2'
a = 500000000000000000001, b = 499999999999999999999

Some sample solutions:
(1)*(500000000000000000001) + (1)*(499999999999999999999) = 1000000000000000000000; (1)*(500000000000000000001) + (-1)*(499999999999999999999) = 2
[exit 0]

$ ldesolve '6a + 10b + 15c = 7'
a = 2 + 5*k2
b = 1 + 3*k1
c = -1 - 2*k1 - 2*k2  (k1, k2 integer)

Some sample solutions:
k=(+0,+0): (6)*(2) + (10)*(1) + (15)*(-1) = 7
k=(-1,+0): (6)*(2) + (10)*(-2) + (15)*(1) = 7
k=(+1,+0): (6)*(2) + (10)*(4) + (15)*(-3) = 7
k=(+0,-1): (6)*(-3) + (10)*(1) + (15)*(1) = 7
k=(+0,+1): (6)*(7) + (10)*(1) + (15)*(-3) = 7
[exit 0]

$ ldesolve '6a + 10b + 15c = 8' 'a + b + c = 1'
a = 3 + 5*k1
b = -4 - 9*k1
c = 2 + 4*k1  (k1 integer)

Some sample solutions:
k=(+0): (6)*(3) + (10)*(-4) + (15)*(2) = 8; (1)*(3) + (1)*(-4) + (1)*(2) = 1
k=(-1): (6)*(-2) + (10)*(5) + (15)*(-2) = 8; (1)*(-2) + (1)*(5) + (1)*(-2) = 1
k=(+1): (6)*(8) + (10)*(-13) + (15)*(6) = 8; (1)*(8) + (1)*(-13) + (1)*(6) = 1
[exit 0]

$ ldesolve '6a + 10b + 14c = 7'
gcd(6,10,14) = 2
c = 7 not evenly divisible by gcd
EQUATION NOT SOLVABLE IN INTEGERS
NO SOLUTION WAS FOUND
[exit 1]

$ ldesolve 'x1 + 2x2 + 3x3 + 4x4 = 5'
x1 = k1 + k2 + k3
x2 = 1 + k1 - k3
x3 = 1 - k1 + k2 - k3
x4 = -k2 + k3  (k1, k2, k3 integer)

Some sample solutions:
k=(+0,+0,+0): (1)*(0) + (2)*(1) + (3)*(1) + (4)*(0) = 5
k=(-1,+0,+0): (1)*(-1) + (2)*(0) + (3)*(2) + (4)*(0) = 5
k=(+1,+0,+0): (1)*(1) + (2)*(2) + (3)*(0) + (4)*(0) = 5
k=(+0,-1,+0): (1)*(-1) + (2)*(1) + (3)*(0) + (4)*(1) = 5
k=(+0,+1,+0): (1)*(1) + (2)*(1) + (3)*(2) + (4)*(-1) = 5
k=(+0,+0,-1): (1)*(-1) + (2)*(2) + (3)*(2) + (4)*(-1) = 5
k=(+0,+0,+1): (1)*(1) + (2)*(0) + (3)*(0) + (4)*(1) = 5
[exit 0]

$ ldesolve 'k1 + k2 = 1' 'k1 - k2 + k3 = 0'
k1 = t1
k2 = 1 - t1
k3 = 1 - 2*t1  (t1 integer)

Some sample solutions:
t=(+0): (1)*(0) + (1)*(1) = 1; (1)*(0) + (-1)*(1) + (1)*(1) = 0
t=(-1): (1)*(-1) + (1)*(2) = 1; (1)*(-1) + (-1)*(2) + (1)*(3) = 0
t=(+1): (1)*(1) + (1)*(0) = 1; (1)*(1) + (-1)*(0) + (1)*(-1) = 0
[exit 0]

$ ldesolve 'x + y = 2' 'y = 3 - x'
(1) x + y = 2
(2) x + y = 3
no solution: the equations contradict each other: -(1/2)*(1) + (1/2)*(2) gives 0 = 1/2
[exit 1]

# JSON: the unknowns, the equations, the rank and the lattice, or the
# certificate: one multiplier per equation.
$ ldesolve --json 'x + y + z = 6' 'x - y + 2z = 5'
{"variables":["x","y","z"],"equations":[{"coefficients":["1","1","1"],"c":"6"},{"coefficients":["1","-1","2"],"c":"5"}],"solvable":true,"rank":2,"particular":["1","2","3"],"basis":[["3","-1","-2"]]}
[exit 0]

$ ldesolve --json '-x + 2y = 3' 'x - y = 1'
{"variables":["x","y"],"equations":[{"coefficients":["-1","2"],"c":"3"},{"coefficients":["1","-1"],"c":"1"}],"solvable":true,"rank":2,"particular":["5","4"],"basis":[]}
[exit 0]

$ ldesolve --json 'x + 3y = 2' 'x + y = 3'
{"variables":["x","y"],"equations":[{"coefficients":["1","3"],"c":"2"},{"coefficients":["1","1"],"c":"3"}],"solvable":false,"rank":2,"particular":[],"basis":[],"certificate":["1/2","1/2"]}
[exit 1]

$ ldesolve --json 'x + y = 1' 'x + y = 2'
{"variables":["x","y"],"equations":[{"coefficients":["1","1"],"c":"1"},{"coefficients":["1","1"],"c":"2"}],"solvable":false,"rank":1,"particular":[],"basis":[],"certificate":["-1/2","1/2"]}
[exit 1]

$ ldesolve --json '6a + 10b + 15c = 7'
{"variables":["a","b","c"],"equations":[{"coefficients":["6","10","15"],"c":"7"}],"coefficients":["6","10","15"],"c":"7","solvable":true,"gcd":"1","rank":1,"particular":["2","1","-1"],"basis":[["0","3","-2"],["5","0","-2"]]}
[exit 0]

$ ldesolve --json '6a + 10b + 14c = 7'
{"variables":["a","b","c"],"equations":[{"coefficients":["6","10","14"],"c":"7"}],"coefficients":["6","10","14"],"c":"7","solvable":false,"gcd":"2","rank":1,"particular":[],"basis":[],"certificate":["1/2"]}
[exit 1]

# A batch line is a system, its equations separated by ';'.
$ printf '%s\n' 'x + y + z = 6; x - y + 2z = 5' '-x + 2y = 3; x - y = 1' 'x + 3y = 2; x + y = 3' 'x + y = 1; x + y = 2' '6a + 10b + 15c = 7' '6 10 15 7' | ldesolve --batch
1 2 3 | 3 -1 -2
5 4
no solution
no solution
2 1 -1 | 0 3 -2 | 5 0 -2
2 1 -1 | 0 3 -2 | 5 0 -2
[exit 1]

# Small systems take a quick route; anything it cannot read, or whose
# numbers outgrow 64 bits on the way, must be answered and refused as
# any other line is: spellings, a comment and a blank part, the edge of
# 64 bits and beyond it, answers beyond it, no solution, 5 unknowns of
# 17 bits, a congruence, a Unicode minus, and faults.
$ printf '%s\n' '2x + 3y - 5z = 7; x - y + 4z = 2' '2*x + 3 y - 5 * z - 7 = 0; x - -y = 2 + -4z + 0' 'x + x + y = 5; y = x - 1' 'x + y = 3;; x - y = 1; # both' '9223372036854775807x + y = 9223372036854775807; y - z = 0' '9223372036854775808x + y = 1; y = 2' '9223372036854775807x + x = 0; x + y = 1' '2147483648x + y = 4611686018427387904; 2147483647x + y = 0' '2x + 4y = 3; x + y = 1' 'x + y = 1; x + y = 2' '3x = 6; 6x = 12' 'x + y = 1; 1 = 1' '65536a + b + c + d + e = 1; a - b = 0' 'x + y = 1; x ≡ 1 (mod 2)' 'x + y = 1; x = 1 mod 2' 'x − y = 1; x + y = 3' 'x*y = 1; x = 2' 'x + y = 1; = 2' 'x + y = 1; x = 1 = 2' '2(x + y) = 2; x = 0' '0 = 0; 1 = 1' | ldesolve --batch
4 -2 -1 | 7 -13 -5
-1 3 0 | 17 -13 -1
2 1
2 1
1 0 0 | 1 -9223372036854775807 -9223372036854775807
no solution
0 1
4611686018427387904 -9903520309671356180765605888
no solution
no solution
2
0 1 | 1 -1
0 0 0 1 0 | 0 0 1 -1 0 | 0 0 0 1 -1 | 1 1 -21845 -21846 -21846
1 0 | 2 -2
1 0 | 2 -2
2 1
error
error
error
error
error
2> ldesolve: -:17: invalid equation 'x*y = 1' at column 3: a product of unknowns is not linear
2> ldesolve: -:18: invalid equation '= 2' at column 1: the left side is empty
2> ldesolve: -:19: invalid equation 'x = 1 = 2' at column 7: a second '='
2> ldesolve: -:20: invalid equation '2(x + y) = 2' at column 2: a product with a parenthesis: write it expanded, as in '2*x + 2*y'
2> ldesolve: -:21: no unknown to solve for in '0 = 0; 1 = 1'
[exit 2]

$ printf '%s\n' '-x + 2y = 3; x - y = 1' 'x + 3y = 2; x + y = 3 # no' | ldesolve --batch --json
{"variables":["x","y"],"equations":[{"coefficients":["-1","2"],"c":"3"},{"coefficients":["1","-1"],"c":"1"}],"solvable":true,"rank":2,"particular":["5","4"],"basis":[]}
{"variables":["x","y"],"equations":[{"coefficients":["1","3"],"c":"2"},{"coefficients":["1","1"],"c":"3"}],"solvable":false,"rank":2,"particular":[],"basis":[],"certificate":["1/2","1/2"]}
[exit 1]

# Beyond 1024 unknowns one equation's basis is the echelon form's, written
# a vector at a time.
$ ldesolve "$(printf 'x%d + ' $(seq 1025))0 = 5" | awk 'NR == 2 || NR == 1025 || NR == 1028 { print substr($0, 1, 60) } END { print NR }'
x2 = k1
x1025 = k1024  (k1, k2, k3, k4, k5, k6, k7, k8, k9, k10, k11
k=(+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,+0,
3076
[exit 0]

$ ldesolve --json "$(printf 'x%d + ' $(seq 1025))0 = 5" | jq -c '[.rank, (.basis | length), .particular[0:2], .basis[1023][0:2], .basis[1023][1024]]'
[1,1024,["5","0"],["-1","0"],"1"]
[exit 0]

# A system beyond a few unknowns with small entries is reduced by FLINT and
# fplll, which the program loads for the first of them.
$ printf '%s\n' '1267650600228229401496703205653a + 5b - 7c + 11d - 13e = 1000000007; 2a - 9b + 4c + 6d - 633825300114114700748351602943e = 123456789012' | ldesolve --batch
1 -113709522279608617418183130688 80017811974539397440120410684 -12634391364400957483994970672 2 | 0 2 3 1 0 | 4 8422927576267304993333576141 123185315802909335527503550708 -386401802561262616569177804400 -3 | 1 -450626625330300817143346322350 223207580771083582323339767136 231630508347350887316673343289 10
[exit 0]
