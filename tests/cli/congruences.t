# Written congruences: every spelling, the answer in the form people write
# it (x ≡ r (mod n), the least non-negative residue and the modulus of the
# solutions), the Chinese remainder theorem for any moduli, inverses, why
# there is no solution, and the lattice of several unknowns.

# Each line is 3x ≡ 4 (mod 7), x ≡ 6 (mod 7): the residue, then the modulus.
$ printf '%s\n' '3x ≡ 4 (mod 7)' '3x = 4 (mod 7)' '3x = 4 mod 7' '3x ≡ 4 mod 7' '3x ≡ 4 (mod -7)' '3x ≡ 4(mod 7)' '3 * x ≡ 4 ( mod 7 )' '3x + 1 ≡ 5 (mod 7)' '4x ≡ x + 4 (mod 7)' '10x ≡ -3 (mod 7)' '3x ≡ 11 (mod 7) # a comment' '3x − 7 ≡ −3 (mod 7)' | ldesolve --batch
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
6 | 7
[exit 0]

# Numbers at the edge of 64 bits and just beyond, signs, a common factor,
# modulus 1, and near misses of the plain shape, which must be answered
# and refused as any other written line is.
$ printf '%s\n' '18446744073709551615x ≡ 18446744073709551614 (mod 18446744073709551557)' '-18446744073709551615x ≡ -1 (mod 18446744073709551614)' '18446744073709551616x ≡ 1 (mod 18446744073709551615)' '4x ≡ 2 (mod 18446744073709551614)' '6x ≡ 4 (mod 10)' '6x ≡ 5 (mod 10)' '0x ≡ 3 (mod 3)' '7x ≡ 3 (mod 1)' '-3x ≡ -4 (mod -7)' '007x ≡ 0004 (mod 0010)' 'x1_ ≡ 3 mod 12' 'mod ≡ 1 (mod 2)' '3x ≡ 4 (mod7)' | ldesolve --batch
16856507515631141941 | 18446744073709551557
1 | 18446744073709551614
1 | 18446744073709551615
4611686018427387904 | 9223372036854775807
4 | 5
no solution
0 | 1
0 | 1
6 | 7
2 | 10
3 | 12
error
error
2> ldesolve: -:12: invalid congruence 'mod ≡ 1 (mod 2)' at column 1: 'mod' is reserved for the modulus
2> ldesolve: -:13: invalid congruence '3x ≡ 4 (mod7)' at column 8: a product with a parenthesis: write it expanded, as in '2*x + 2*y'
[exit 2]

# Numbers of several limbs: a common factor of several, signs, leading
# zeros, a modulus of 1 and a gcd that does not divide c.
$ printf '%s\n' '340282366920938463463374607431768211457x ≡ 1 (mod 340282366920938463463374607431768211455)' '-340282366920938463463374607431768211455x ≡ 7 (mod 18446744073709551616)' '0000340282366920938463463374607431768211456x ≡ -2 (mod 340282366920938463463374607431768211458)' '18446744073709551615x ≡ 36893488147419103230 (mod 36893488147419103230)' '99999999999999999999999999999999999999x ≡ 3 (mod 1)' '123456789012345678901234567890x ≡ 987654321098765432109876543210 (mod 1000000000000000000000000000000)' '67491397858877591572762407878328829305932525738877299082667662x ≡ -84151780238799522693093962907825890160658721927947409994850681077135288522371060448434202539850938846034 (mod 530289554605466790928847490472583658832326987948321635649531630)' '9641628265553941653251772554046975615133217962696757011809666x ≡ 52367781408526274555348384876860364040248694 (mod 48208141327769708266258862770234878075666089813483785059048330)' | ldesolve --batch
170141183460469231731687303715884105728 | 340282366920938463463374607431768211455
7 | 18446744073709551616
1 | 170141183460469231731687303715884105729
0 | 2
0 | 1
80714756804504286920989010989 | 100000000000000000000000000000
3 | 55
no solution
[exit 1]

$ ldesolve '3x ≡ 4 (mod 7)'
x ≡ 6 (mod 7)
[exit 0]

$ ldesolve '6x ≡ 4 (mod 10)'
x ≡ 4 (mod 5)
[exit 0]

$ ldesolve '3x ≡ 1 (mod 7)'
x ≡ 5 (mod 7)
[exit 0]

$ ldesolve '-3x ≡ 1 (mod 7)'
x ≡ 2 (mod 7)
[exit 0]

$ ldesolve 'x ≡ -1 (mod 1000000000000000000000000000000)'
x ≡ 999999999999999999999999999999 (mod 1000000000000000000000000000000)
[exit 0]

$ ldesolve '6x ≡ 5 (mod 10)'
no solution: gcd(6, 10) = 2 does not divide 5
[exit 1]

$ ldesolve '0x ≡ 0 (mod 5)'
x ≡ 0 (mod 1)
[exit 0]

$ ldesolve '0x ≡ 3 (mod 5)'
no solution: gcd(0, 5) = 5 does not divide 3
[exit 1]

$ ldesolve 'x ≡ 5 (mod 1)'
x ≡ 0 (mod 1)
[exit 0]

# The Chinese remainder theorem, for moduli that share factors too.
$ ldesolve 'x ≡ 2 (mod 3)' 'x ≡ 3 (mod 5)' 'x ≡ 2 (mod 7)'
x ≡ 23 (mod 105)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 4)' 'x ≡ 3 (mod 6)'
x ≡ 9 (mod 12)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 4)' 'x ≡ 2 (mod 6)'
no solution: (1) x ≡ 1 (mod 4) and (2) x ≡ 2 (mod 6) contradict each other: 4 and 6 share 2 while 1 and 2 differ mod 2
[exit 1]

$ ldesolve 'x ≡ 1 (mod 4)' 'x ≡ 3 (mod 6)' '3x ≡ 3 (mod 12)' 'x ≡ 0 (mod 9)'
x ≡ 9 (mod 36)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 3)' '6x ≡ 5 (mod 10)'
no solution: (2) 6*x ≡ 5 (mod 10) has none: gcd(6, 10) = 2 does not divide 5
[exit 1]

$ ldesolve 'x ≡ 2 (mod 3); 2x ≡ 1 (mod 5); 5x ≡ 3 (mod 8)'
x ≡ 23 (mod 120)
[exit 0]

$ ldesolve --json 'x ≡ 1 (mod 4)' 'x ≡ 2 (mod 6)'
{"variables":["x"],"equations":[{"coefficients":["1"],"c":"1","modulus":"4"},{"coefficients":["1"],"c":"2","modulus":"6"}],"solvable":false,"rank":1,"particular":[],"basis":[],"certificate":["1/2","1/2"]}
[exit 1]

$ ldesolve --json '3x ≡ 3 (mod 12)' 'x ≡ 2 (mod 6)'
{"variables":["x"],"equations":[{"coefficients":["3"],"c":"3","modulus":"12"},{"coefficients":["1"],"c":"2","modulus":"6"}],"solvable":false,"rank":1,"particular":[],"basis":[],"certificate":["1/6","1/2"]}
[exit 1]

$ printf 'x ≡ 1 (mod %d); ' $(seq 2 2000) | ldesolve --batch --json | jq -c '[.residue, (.modulus | length), (.equations | length)]'
["1",867,1999]
[exit 0]

$ printf 'x ≡ %d (mod %d); ' $(seq 1 1000 | awk '{ print $1 - 1, $1 }') | ldesolve --batch | wc -c
870
[exit 0]

# Several unknowns: each congruence a*x ≡ c (mod m) is a*x - m*t = c in one
# more unknown t, which is not shown; the particular solution has the least
# non-negative residues.
$ ldesolve '3x + 5y ≡ 1 (mod 7)'
x = k1 + 3*k2
y = 3 - 2*k1 + k2  (k1, k2 integer)

Some sample solutions:
k=(+0,+0): (3)*(0) + (5)*(3) = 15 ≡ 1 (mod 7)
k=(-1,+0): (3)*(-1) + (5)*(5) = 22 ≡ 1 (mod 7)
k=(+1,+0): (3)*(1) + (5)*(1) = 8 ≡ 1 (mod 7)
k=(+0,-1): (3)*(-3) + (5)*(2) = 1 ≡ 1 (mod 7)
k=(+0,+1): (3)*(3) + (5)*(4) = 29 ≡ 1 (mod 7)
[exit 0]

$ ldesolve 'x + y = 5' 'x ≡ 1 (mod 3)'
x = 1 + 3*k1
y = 4 - 3*k1  (k1 integer)

Some sample solutions:
k=(+0): (1)*(1) + (1)*(4) = 5; (1)*(1) = 1 ≡ 1 (mod 3)
k=(-1): (1)*(-2) + (1)*(7) = 5; (1)*(-2) = -2 ≡ 1 (mod 3)
k=(+1): (1)*(4) + (1)*(1) = 5; (1)*(4) = 4 ≡ 1 (mod 3)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 2)' 'y ≡ 2 (mod 3)'
x ≡ 1 (mod 2)
y ≡ 2 (mod 3)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 2)' 'x + y ≡ 0 (mod 2)'
x ≡ 1 (mod 2)
y ≡ 1 (mod 2)
[exit 0]

$ ldesolve 'x = 3' 'y ≡ 1 (mod 5)'
x = 3
y ≡ 1 (mod 5)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 2)' 'y ≡ 2 (mod 3)' '0z ≡ 0 (mod 4)'
x ≡ 1 (mod 2)
y ≡ 2 (mod 3)
z ≡ 0 (mod 1)
[exit 0]

$ ldesolve 'x ≡ 1 (mod 4)' '2x = 10'
x = 5

Some sample solutions:
(1)*(5) = 5 ≡ 1 (mod 4); (2)*(5) = 10
[exit 0]

$ ldesolve '6x + 4y ≡ 5 (mod 10)'
no solution: gcd(6, 4, 10) = 2 does not divide 5
[exit 1]

$ ldesolve 'x + y ≡ 1 (mod 2)' 'x - y ≡ 0 (mod 2)'
(1) x + y ≡ 1 (mod 2)
(2) x - y ≡ 0 (mod 2)
no integer solution: (1/2)*(1) + (1/2)*(2) gives x ≡ 1/2 (mod 1)
[exit 1]

$ ldesolve 'x + y = 1' '2x + 2y ≡ 3 (mod 4)'
(1) x + y = 1
(2) 2*x + 2*y ≡ 3 (mod 4)
no integer solution: (1/2)*(1) + (1/4)*(2) gives x + y ≡ 5/4 (mod 1)
[exit 1]

$ ldesolve 'x ≡ 1 (mod 2)' 'y ≡ 1 (mod 4)' 'y ≡ 2 (mod 6)'
no solution: (2) y ≡ 1 (mod 4) and (3) y ≡ 2 (mod 6) contradict each other: 4 and 6 share 2 while 1 and 2 differ mod 2
[exit 1]

# JSON: "modulus" in each congruence, and for one unknown the answer's
# "residue" and "modulus".
$ ldesolve --json '3x ≡ 1 (mod 7)'
{"variables":["x"],"equations":[{"coefficients":["3"],"c":"1","modulus":"7"}],"solvable":true,"rank":1,"particular":["5"],"basis":[["7"]],"residue":"5","modulus":"7"}
[exit 0]

$ ldesolve --json '6x ≡ 5 (mod 10)'
{"variables":["x"],"equations":[{"coefficients":["6"],"c":"5","modulus":"10"}],"solvable":false,"rank":1,"particular":[],"basis":[],"certificate":["1/2"]}
[exit 1]

$ ldesolve --json '3x + 5y ≡ 1 (mod 7)'
{"variables":["x","y"],"equations":[{"coefficients":["3","5"],"c":"1","modulus":"7"}],"solvable":true,"rank":1,"particular":["0","3"],"basis":[["1","-2"],["3","1"]]}
[exit 0]

$ ldesolve --json 'x ≡ 1 (mod 2)' 'y ≡ 2 (mod 3)'
{"variables":["x","y"],"equations":[{"coefficients":["1","0"],"c":"1","modulus":"2"},{"coefficients":["0","1"],"c":"2","modulus":"3"}],"solvable":true,"rank":2,"particular":["1","2"],"basis":[["2","0"],["0","3"]]}
[exit 0]

$ ldesolve --json 'x + y = 1' '2x + 2y ≡ 3 (mod 4)'
{"variables":["x","y"],"equations":[{"coefficients":["1","1"],"c":"1"},{"coefficients":["2","2"],"c":"3","modulus":"4"}],"solvable":false,"rank":1,"particular":[],"basis":[],"certificate":["1/2","1/4"]}
[exit 1]

# "rank" is that of every relation's coefficients over the rationals,
# congruences' rows as written, solvable or not; the basis has the
# unknowns less the rank of the equations alone: [rank, basis, solvable].
$ printf '%s\n' 'x + y = 1; x - y ≡ 1 (mod 4)' 'x + y = 1; 2x + 2y ≡ 2 (mod 4)' 'x + 2y ≡ 1 (mod 5); 0x + 0y ≡ 0 (mod 3)' '0x ≡ 0 (mod 3); y ≡ 1 (mod 2)' '10x ≡ 0 (mod 10)' 'x + y = 1; x + y ≡ 3 (mod 4); x - y ≡ 1 (mod 3)' 'x + y = 1; x + y = 2; x ≡ 1 (mod 2)' 'x ≡ 1 (mod 4); x ≡ 2 (mod 6)' | ldesolve --batch --json | jq -c '[.rank, (.basis | length), .solvable]'
[2,1,true]
[1,1,true]
[1,2,true]
[1,2,true]
[1,1,true]
[2,0,false]
[2,0,false]
[1,0,false]
[exit 0]

# One equation and two congruences mod 30 in 60 unknowns of 31 bits: the
# least residues come from the Hermite form worked modulo the lattice's
# determinant, in a few megabytes (pairwise gcds grew to gigabytes).
$ row() { local x=$1 i; for i in $(seq 60); do x=$(( (x * 1103515245 + 12345) % 2147483648 )); printf '%d*x%d + ' $x $i; done; }; limited 60000 ldesolve --json "$(row 1)0 = 12345" "$(row 2)0 ≡ 7 (mod 30)" "$(row 3)0 ≡ 11 (mod 30)" | jq -c '[.solvable, .rank, (.basis | length), .particular[56:60]]'
[true,3,59,["0","65","32441171","-174412834"]]
[exit 0]

# The steps of one congruence in one unknown: those of a*x + m*y = c, then
# the residue.
$ ldesolve --explain '3x ≡ 1 (mod 7)'
3*x ≡ 1 (mod 7) holds exactly when 3*x + 7*y = 1 for some integer y.
Euclid's algorithm on 3 and 7, dividing with truncation:
3 = 0*7 + 3
7 = 2*3 + 1
3 = 3*1 + 0
The last non-zero remainder is the gcd: g = 1.
Back-substitution, from the last division with a remainder up:
1 = 1*7 - 2*3
1 = 1*7 + (-2)*(1*3 + 0*7) = (-2)*3 + 1*7
So a*s + b*t = g with s = -2, t = 1: 3*(-2) + 7*1 = 1
c/g = 1/1 = 1, so x0 = s*(c/g) = -2 and y0 = t*(c/g) = 1.
x = -2 + k*(7), y = 1 - k*(3)  (k integer)
Check: 3*(-2) + 7*1 = -6 + 7 = 1
So x ≡ 5 (mod 7).
[exit 0]

$ ldesolve --explain '6u ≡ 4 (mod 10)'
6*u ≡ 4 (mod 10) holds exactly when 6*x + 10*y = 4 for some integer y, x standing for u.
Euclid's algorithm on 6 and 10, dividing with truncation:
6 = 0*10 + 6
10 = 1*6 + 4
6 = 1*4 + 2
4 = 2*2 + 0
The last non-zero remainder is the gcd: g = 2.
Back-substitution, from the last division with a remainder up:
2 = 1*6 - 1*4
2 = 1*6 + (-1)*(1*10 - 1*6) = (-1)*10 + 2*6
2 = (-1)*10 + 2*(1*6 + 0*10) = 2*6 - 1*10
So a*s + b*t = g with s = 2, t = -1: 6*2 + 10*(-1) = 2
c/g = 4/2 = 2, so x0 = s*(c/g) = 4 and y0 = t*(c/g) = -2.
x = 4 + k*(5), y = -2 - k*(3)  (k integer)
Check: 6*4 + 10*(-2) = 24 + (-20) = 4
So u ≡ 4 (mod 5).
[exit 0]

$ ldesolve --explain '6x ≡ 5 (mod 10)'
6*x ≡ 5 (mod 10) holds exactly when 6*x + 10*y = 5 for some integer y.
Euclid's algorithm on 6 and 10, dividing with truncation:
6 = 0*10 + 6
10 = 1*6 + 4
6 = 1*4 + 2
4 = 2*2 + 0
The last non-zero remainder is the gcd: g = 2.
Back-substitution, from the last division with a remainder up:
2 = 1*6 - 1*4
2 = 1*6 + (-1)*(1*10 - 1*6) = (-1)*10 + 2*6
2 = (-1)*10 + 2*(1*6 + 0*10) = 2*6 - 1*10
So a*s + b*t = g with s = 2, t = -1: 6*2 + 10*(-1) = 2
c = 5 is not a multiple of g = 2: there is no solution.
[exit 1]

$ ldesolve --json --explain '6x ≡ 4 (mod 10)'
{"variables":["x"],"equations":[{"coefficients":["6"],"c":"4","modulus":"10"}],"solvable":true,"rank":1,"particular":["4"],"basis":[["5"]],"residue":"4","modulus":"5","steps":["6*x ≡ 4 (mod 10) holds exactly when 6*x + 10*y = 4 for some integer y.","Euclid's algorithm on 6 and 10, dividing with truncation:","6 = 0*10 + 6","10 = 1*6 + 4","6 = 1*4 + 2","4 = 2*2 + 0","The last non-zero remainder is the gcd: g = 2.","Back-substitution, from the last division with a remainder up:","2 = 1*6 - 1*4","2 = 1*6 + (-1)*(1*10 - 1*6) = (-1)*10 + 2*6","2 = (-1)*10 + 2*(1*6 + 0*10) = 2*6 - 1*10","So a*s + b*t = g with s = 2, t = -1: 6*2 + 10*(-1) = 2","c/g = 4/2 = 2, so x0 = s*(c/g) = 4 and y0 = t*(c/g) = -2.","x = 4 + k*(5), y = -2 - k*(3)  (k integer)","Check: 6*4 + 10*(-2) = 24 + (-20) = 4","So x ≡ 4 (mod 5)."]}
[exit 0]

# Refused: the modulus 0, missing, not an integer or holding an unknown.
$ ldesolve 'x ≡ 1 (mod 0)'
2> ldesolve: invalid congruence 'x ≡ 1 (mod 0)' at column 12: the modulus is 0
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x = 1 mod 0'
2> ldesolve: invalid congruence 'x = 1 mod 0' at column 11: the modulus is 0
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 (mod)'
2> ldesolve: invalid congruence 'x ≡ 1 (mod)' at column 11: missing the modulus after 'mod'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 mod'
2> ldesolve: invalid congruence 'x ≡ 1 mod' at column 10: missing the modulus after 'mod'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 (mod 1.5)'
2> ldesolve: invalid congruence 'x ≡ 1 (mod 1.5)' at column 13: the modulus must be an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 (mod y)'
2> ldesolve: invalid congruence 'x ≡ 1 (mod y)' at column 12: the modulus holds an unknown
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 (mod 2y)'
2> ldesolve: invalid congruence 'x ≡ 1 (mod 2y)' at column 13: the modulus holds an unknown
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1'
2> ldesolve: invalid congruence 'x ≡ 1' at column 6: missing the modulus: end a congruence with '(mod m)'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 (mod 7'
2> ldesolve: invalid congruence 'x ≡ 1 (mod 7' at column 13: missing ')' after the modulus
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ 1 (mod 4) (mod 5)'
2> ldesolve: invalid congruence 'x ≡ 1 (mod 4) (mod 5)' at column 15: unexpected text after the modulus
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x ≡ y ≡ 1 (mod 4)'
2> ldesolve: invalid congruence 'x ≡ y ≡ 1 (mod 4)' at column 7: a second '≡'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x (mod 4) ≡ 1'
2> ldesolve: invalid congruence 'x (mod 4) ≡ 1' at column 3: the modulus goes at the end, after the right side
2> Try 'ldesolve --help' for more information.
[exit 2]

$ printf '%s\n' 'x ≡ 1 (mod 0)' 'x ≡ 2 (mod 3)' | ldesolve --batch --json
{"file":"-","line":1,"error":"invalid congruence 'x ≡ 1 (mod 0)' at column 12: the modulus is 0"}
{"variables":["x"],"equations":[{"coefficients":["1"],"c":"2","modulus":"3"}],"solvable":true,"rank":1,"particular":["2"],"basis":[["3"]],"residue":"2","modulus":"3"}
2> ldesolve: -:1: invalid congruence 'x ≡ 1 (mod 0)' at column 12: the modulus is 0
[exit 2]
