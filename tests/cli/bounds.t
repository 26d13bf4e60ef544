# Written relations under bounds and inequalities: every question (the
# summary, --count, --list, --first, --min, --max) in text and JSON, the
# known instances, infinite sets with their witness, each kind of
# emptiness with its proof, listings checked against brute force, and the
# faults of the reader pointed at by column.

$ ldesolve 'x + y + z = 100' '20x + 5y + z = 200' 'x > 0' 'y > 0' 'z > 0'
1 solution of x, y, z in lexicographic order:
4 6 90
[exit 0]

$ ldesolve --positive --json 'x + y + z = 100' '20x + 5y + z = 200'
{"variables":["x","y","z"],"equations":[{"coefficients":["1","1","1"],"c":"100"},{"coefficients":["20","5","1"],"c":"200"}],"inequalities":[],"lower":["1","1","1"],"upper":[null,null,null],"solvable":true,"rank":2,"parameters":1,"particular":["-4","44","60"],"basis":[["4","-19","15"]],"count":"1","first":["4","6","90"],"solutions":[["4","6","90"]]}
[exit 0]

$ ldesolve --count '3x + 5y - 7z = 1' '0 <= x <= 1000000' '0 <= y <= 1000000' '0 <= z <= 1000000'
138095528572
[exit 0]

$ ldesolve --list --nonnegative '215a + 275b + 335c + 355d + 420e + 580f = 1505'
1 0 0 2 0 1
7 0 0 0 0 0
[exit 0]

$ ldesolve --nonnegative '6x + 9y + 20z = 100' 'x + y + z <= 6'
1 solution of x, y, z in lexicographic order:
0 0 5
[exit 0]

$ ldesolve --nonnegative 'x + y + z = 30' 'x <= y' 'y < z'
85 solutions of x, y, z in lexicographic order:
0 0 30
0 1 29
0 2 28
0 3 27
0 4 26
0 5 25
0 6 24
0 7 23
0 8 22
... and 76 more
[exit 0]

$ ldesolve --first --nonnegative '7x + 11y = 1000'
3 89
[exit 0]

$ ldesolve --min 'x + y' --nonnegative '7x + 11y = 1000'
92
3 89
[exit 0]

$ ldesolve --max 'x + y' --nonnegative '7x + 11y = 1000'
140
135 5
[exit 0]

$ ldesolve --json --max '3x + 2y' '2x + 3y <= 12' 'x - y <= 2' 'x >= 0' 'y >= 0'
{"variables":["x","y"],"equations":[],"inequalities":[{"coefficients":["2","3"],"limit":"12"},{"coefficients":["1","-1"],"limit":"2"},{"coefficients":["-1","0"],"limit":"0"},{"coefficients":["0","-1"],"limit":"0"}],"lower":[null,null],"upper":[null,null],"solvable":true,"rank":0,"parameters":2,"particular":["0","0"],"basis":[["1","0"],["0","1"]],"objective":["3","2"],"constant":"0","optimum":"13","solution":["3","2"]}
[exit 0]

$ ldesolve --max 'x' 'x - y = 0' 'y >= 3'
unbounded
[exit 0]

$ ldesolve --min 'x' 'x - y = 0' 'y >= 3'
3
3 3
[exit 0]

$ ldesolve --count 'x - 2y = 1' 'x >= 0' 'y >= 0'
infinite
2> ldesolve: infinitely many solutions: (x, y) = (3, 1) + t*(2, 1) is one for every integer t >= 0
[exit 0]

$ ldesolve --json --count 'x - 2y = 1' 'x >= 0' 'y >= 0'
{"variables":["x","y"],"equations":[{"coefficients":["1","-2"],"c":"1"}],"inequalities":[{"coefficients":["-1","0"],"limit":"0"},{"coefficients":["0","-1"],"limit":"0"}],"lower":[null,null],"upper":[null,null],"solvable":true,"rank":1,"parameters":1,"particular":["1","0"],"basis":[["2","1"]],"count":"infinite","reason":"infinitely many solutions: (x, y) = (3, 1) + t*(2, 1) is one for every integer t >= 0","point":["3","1"],"direction":["2","1"]}
[exit 0]

$ ldesolve 'x - 2y = 1' 'x >= 0' 'y >= 0'
infinitely many solutions: (x, y) = (3, 1) + t*(2, 1) is one for every integer t >= 0
the first of x, y in lexicographic order:
1 0
3 1
5 2
7 3
9 4
11 5
13 6
15 7
17 8
[exit 0]

$ ldesolve 'x + y = 0' 'x <= 5'
infinitely many solutions: (x, y) = (-1, 1) + t*(-1, 1) is one for every integer t >= 0
no least solution in lexicographic order: x decreases without bound
[exit 0]

$ ldesolve --first 'x + y = 0' 'x <= 5'
no least solution in lexicographic order: x decreases without bound
[exit 1]

$ ldesolve --list 'x - 2y = 1' 'x >= 0' 'y >= 0' | head -3
1 0
3 1
5 2
[exit 0]

$ ldesolve 'x + y = 10' 'x <= 3' 'y <= 4'
(1) x + y = 10
(2) x <= 3
(3) y <= 4
no solution: the relations contradict each other over the rationals: -(1) + (2) + (3) gives 0 <= -3
[exit 1]

$ ldesolve --json 'x + y = 10' 'x <= 3' 'y <= 4' | jq -c .certificate
{"equations":["-1"],"inequalities":["1","1"],"lower":["0","0"],"upper":["0","0"],"total":"-3"}
[exit 0]

$ ldesolve '3x - 3y >= 1' '3x - 3y <= 2'
no solution: the relations have rational solutions but no integer one: every integer value within the exact bounds of the equations' free parameters was tried
[exit 1]

$ ldesolve '2x + 4y = 3' 'x >= 0'
(1) 2*x + 4*y = 3
(2) -x <= 0
no solution: the equations have no common integer solution: (1/2)*(1) gives x + 2*y = 3/2
[exit 1]

$ ldesolve 'x ≡ 1 (mod 2)' 'x ≡ 0 (mod 4)' '0 <= x <= 9'
no solution: the equations and congruences have no common integer solution
[exit 1]

$ ldesolve --list '0 <= x <= 5' 'x ≡ 2 (mod 3)' '0 ≤ y ≤ 1' 'y ≥ 1'
2 1
5 1
[exit 0]

$ ldesolve --list --x 2:4 --y -1:0 'x + y + z = 3' 'z <= 9'
2 -1 2
2 0 1
3 -1 1
3 0 0
4 -1 0
4 0 -1
[exit 0]

$ ldesolve --count --nonnegative 'x + y = 5' 'x + y = 6'
0
[exit 1]

$ ldesolve --first 'x = 2' 'x = 2'
2
[exit 0]

$ ldesolve --first 'x > 2' 'x < 3'
(1) -x <= -3
(2) x <= 2
no solution: the relations contradict each other over the rationals: (1) + (2) gives 0 <= -1
[exit 1]

$ ldesolve --count '0 <= x <= 123456789012345678901234567890' 'x ≡ 7 (mod 1000000007)'
123456788148148161865
[exit 0]

$ ldesolve 'x*y <= 1'
2> ldesolve: invalid equation 'x*y <= 1' at column 3: a product of unknowns is not linear
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve '0 <= x >= 1'
2> ldesolve: invalid equation '0 <= x >= 1' at column 8: a chain of inequalities goes one way, as in '0 <= x <= 10'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x <= 3 (mod 5)'
2> ldesolve: invalid congruence 'x <= 3 (mod 5)' at column 8: an inequality takes no modulus
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x + <= 3'
2> ldesolve: invalid equation 'x + <= 3' at column 5: a term is missing after '+'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x <= 3 <= 2y ='
2> ldesolve: invalid equation 'x <= 3 <= 2y =' at column 14: a second '='
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --max 'x*y' 'x + y <= 3'
2> ldesolve: invalid expression 'x*y' at column 3: a product of unknowns is not linear
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --max 'x + w' 'x + y <= 3'
2> ldesolve: invalid expression 'x + w' at column 5: no relation has the unknown w
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --min 'x <= 1' 'x + y <= 3'
2> ldesolve: invalid expression 'x <= 1' at column 3: an objective is an expression, not a relation
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --first 2 3 5
2> ldesolve: --first needs written relations, such as 'x + y <= 5'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --first --count 'x >= 0'
2> ldesolve: --first cannot be combined with --count
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --explain 'x >= 0'
2> ldesolve: --explain cannot answer inequalities
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --x 0:3 'a + b <= 3'
2> ldesolve: --x bounds the unknown named x, which the relations do not have
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve 'x <= 3' 5
2> ldesolve: operand '5' is a number: written relations and plain numbers cannot be mixed
2> Try 'ldesolve --help' for more information.
[exit 2]

$ diff <(ldesolve --list --nonnegative 'x + y + z = 30' 'x <= y' 'y < z') <(python3 -c 'print("\n".join(f"{x} {y} {30-x-y}" for x in range(31) for y in range(31) if 30-x-y >= 0 and x <= y < 30-x-y))') && echo same
same
[exit 0]

$ diff <(ldesolve --list '2a - 3b + c <= 4' 'a + b + c >= -2' '-3 <= a <= 3' '-3 <= b <= 3' '-3 <= c <= 3' 'a + 2c ≡ 1 (mod 3)') <(python3 -c 'r=range(-3,4); print("\n".join(f"{a} {b} {c}" for a in r for b in r for c in r if 2*a-3*b+c <= 4 and a+b+c >= -2 and (a+2*c-1) % 3 == 0))') && echo same
same
[exit 0]

# In a batch, a line with an inequality is a bounded problem, one answer
# line each: the count for the summary, "no solution" for the proof, the
# optimum and its solution on one line; a line of numbers cannot answer
# --first, --min or --max.
$ printf '%s\n' 'x + y = 3; x >= 0; y >= 0' 'x + y + z = 10; x >= 2; y <= 3' 'x + y = 3; x > 5; y > 5' '0 <= x <= 5; x ≡ 1 (mod 2)' '2 3 40' 'x + y = 5' 'x >= ' | ldesolve --batch
4
infinite
0
3
-40 40 | 3 -2
0 5 | 1 -1
error
2> ldesolve: -:7: invalid equation 'x >=' at column 5: the right side is empty
[exit 2]

$ printf '%s\n' '2x + 3y = 40; x >= 0; y >= 0' 'x + y = 1; x > 0; y > 0' '2 3 40' 'x + y = 1; x - y = 3' | ldesolve --batch --first
2 12
no solution
error
2 -1
2> ldesolve: -:3: --first needs written relations, such as 'x + y <= 5'
[exit 2]

# Solutions without a least one say so, as the operands' answer does.
$ printf '%s\n' 'x - y = 0; x <= 3' | ldesolve --batch --first
no least solution in lexicographic order: x decreases without bound
[exit 1]

$ printf '%s\n' '2x + 3y = 40; x >= 0; y >= 0' 'x - y = 0' 'x + y = 1; x > 0; y > 0' | ldesolve --batch --max 'x + y'
20 | 20 0
unbounded
no solution
[exit 1]

$ printf '%s\n' 'x + y = 3; x > 5; y > 5' | ldesolve --batch --json --first
{"variables":["x","y"],"equations":[{"coefficients":["1","1"],"c":"3"}],"inequalities":[{"coefficients":["-1","0"],"limit":"-6"},{"coefficients":["0","-1"],"limit":"-6"}],"lower":[null,null],"upper":[null,null],"solvable":false,"rank":1,"parameters":1,"particular":["1","2"],"basis":[["1","-1"]],"reason":"the relations contradict each other over the rationals: (1) + (2) + (3) gives 0 <= -9","certificate":{"equations":["1"],"inequalities":["1","1"],"lower":["0","0"],"upper":["0","0"],"total":"-9"}}
[exit 1]

$ printf '%s\n' 'x + y + z = 3; x - y = 1' | ldesolve --batch --count --nonnegative
2
[exit 0]
