# Ranges: the count (by floor and ceiling division), the range of k, the
# first and the last solution; --count and --list.

$ ldesolve --nonnegative 172 20 1000
x = 500 + k*(5), y = -4250 - k*(43)  (k integer)

2 solutions in the range, for -100 <= k <= -99, first and last:
k=-100: (172)*(0) + (20)*(50) = 1000
k=-99: (172)*(5) + (20)*(7) = 1000
[exit 0]

$ ldesolve --positive 172 20 1000
x = 500 + k*(5), y = -4250 - k*(43)  (k integer)

1 solution in the range, for k = -99:
k=-99: (172)*(5) + (20)*(7) = 1000
[exit 0]

$ ldesolve --x 0:100 --y=0: 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

7 solutions in the range, for 14 <= k <= 20, first and last:
k=+14: (2)*(2) + (3)*(12) = 40
k=+20: (2)*(20) + (3)*(0) = 40
[exit 0]

$ ldesolve -x -10:10 -y -10:10 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

2 solutions in the range, for 15 <= k <= 16, first and last:
k=+15: (2)*(5) + (3)*(10) = 40
k=+16: (2)*(8) + (3)*(8) = 40
[exit 0]

$ ldesolve --x 20:30 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

4 solutions in the range, for 20 <= k <= 23, first and last:
k=+20: (2)*(20) + (3)*(0) = 40
k=+23: (2)*(29) + (3)*(-6) = 40
[exit 0]

$ ldesolve --x 0: 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

Infinitely many solutions in the range, for k >= 14.
[exit 0]

$ ldesolve --y :0 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

Infinitely many solutions in the range, for k >= 20.
[exit 0]

$ ldesolve --x : 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

Infinitely many solutions in the range, for every k.
[exit 0]

$ ldesolve --x 0:5 --x 3:9 2 3 40
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

1 solution in the range, for k = 15:
k=+15: (2)*(5) + (3)*(10) = 40
[exit 0]

$ ldesolve --nonnegative 2 3 -1
x = 1 + k*(3), y = -1 - k*(2)  (k integer)

No solution in the range.
[exit 1]

$ ldesolve --nonnegative 4 6 5
gcd(4,6) = 2
c = 5 not evenly divisible by gcd
EQUATION NOT SOLVABLE IN INTEGERS
NO SOLUTION WAS FOUND
[exit 1]

$ ldesolve --x 4:4 --y 7:7 1 0 4
x = 4 + k*(0), y = 0 - k*(1)  (k integer)

1 solution in the range, for k = -7:
k=-7: (1)*(4) + (0)*(7) = 4
[exit 0]

$ ldesolve --x 0:1 --y -1:1 0 0 0
Every pair (x, y) is a solution: 0*x + 0*y = 0 for all integers x and y.

6 solutions in the range: every pair in it, first and last:
(0)*(0) + (0)*(-1) = 0
(0)*(1) + (0)*(1) = 0
[exit 0]

$ ldesolve --x 0: 0 0 0
Every pair (x, y) is a solution: 0*x + 0*y = 0 for all integers x and y.

Infinitely many solutions in the range: every pair in it.
[exit 0]

$ ldesolve --x 1:0 0 0 0
Every pair (x, y) is a solution: 0*x + 0*y = 0 for all integers x and y.

No solution in the range.
[exit 1]

$ ldesolve --nonnegative --count 172 20 1000
2
[exit 0]

$ ldesolve --nonnegative --list 172 20 1000
0 50
5 7
[exit 0]

$ ldesolve --count 2 3 40
infinite
2> ldesolve: infinitely many solutions: one for every integer k
[exit 0]

$ ldesolve --count 4 6 5
0
[exit 1]

$ ldesolve --list 4 6 5
[exit 1]

$ ldesolve --list 2 3 40
2> ldesolve: --list: the range holds infinitely many solutions: one for every integer k
[exit 2]

$ ldesolve --list --x 0:1 --y -1:1 0 0 0
0 -1
0 0
0 1
1 -1
1 0
1 1
[exit 0]

$ ldesolve --nonnegative --count 1 1 100000000000000000000000000000
100000000000000000000000000001
[exit 0]

$ ldesolve --positive 100000000000000000000000000001 100000000000000000000000000000 20000000000000000000000000000100000000000000000000000000001
x = 20000000000000000000000000000100000000000000000000000000001 + k*(100000000000000000000000000000), y = -20000000000000000000000000000100000000000000000000000000001 - k*(100000000000000000000000000001)  (k integer)

2 solutions in the range, for -200000000000000000000000000001 <= k <= -200000000000000000000000000000, first and last:
k=-200000000000000000000000000001: (100000000000000000000000000001)*(1) + (100000000000000000000000000000)*(200000000000000000000000000000) = 20000000000000000000000000000100000000000000000000000000001
k=-200000000000000000000000000000: (100000000000000000000000000001)*(100000000000000000000000000001) + (100000000000000000000000000000)*(99999999999999999999999999999) = 20000000000000000000000000000100000000000000000000000000001
[exit 0]

$ ldesolve --json --nonnegative 172 20 1000
{"coefficients":["172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["500","-4250"],"basis":[["5","-43"]],"count":"2","first":["0","50"],"last":["5","7"]}
[exit 0]

$ ldesolve --json --list --positive 172 20 1000
{"coefficients":["172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["500","-4250"],"basis":[["5","-43"]],"count":"1","first":["5","7"],"last":["5","7"],"solutions":[["5","7"]]}
[exit 0]

$ ldesolve --json --count 2 3 40
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]],"count":"infinite","reason":"one for every integer k"}
[exit 0]

$ ldesolve --json --nonnegative 4 6 5
{"coefficients":["4","6"],"c":"5","solvable":false,"gcd":"2","particular":[],"basis":[],"count":"0"}
[exit 1]

$ ldesolve --json --x 0:1 --y 0:1 0 0 0
{"coefficients":["0","0"],"c":"0","solvable":true,"gcd":"0","particular":["0","0"],"basis":[["1","0"],["0","1"]],"count":"4","first":["0","0"],"last":["1","1"]}
[exit 0]

# Whatever the signs, solutions are listed by ascending x, then ascending y
# where x is fixed, and "first" and "last" are the ends of that order: for
# -172 20 1000 that is descending k.
$ ldesolve --list --x 0:10 -172 20 1000
0 50
5 93
10 136
[exit 0]

$ ldesolve --list --x 0:10 172 20 1000
0 50
5 7
10 -36
[exit 0]

$ ldesolve --json --list --x 0:10 -172 20 1000
{"coefficients":["-172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["-500","-4250"],"basis":[["-5","-43"]],"count":"3","first":["0","50"],"last":["10","136"],"solutions":[["0","50"],["5","93"],["10","136"]]}
[exit 0]

$ ldesolve --x 0:10 -172 20 1000
x = -500 + k*(-5), y = -4250 - k*(43)  (k integer)

3 solutions in the range, for -102 <= k <= -100, first and last:
k=-100: (-172)*(0) + (20)*(50) = 1000
k=-102: (-172)*(10) + (20)*(136) = 1000
[exit 0]

$ printf '%s\n' '-172 20 1000' '172 20 1000' '3 0 6' | ldesolve --batch --x 0:10 --y -2:200
3 | 0 50 | 10 136
2 | 0 50 | 5 7
203 | 2 -2 | 2 200
[exit 0]

$ printf '%s\n' '-172 20 1000' | ldesolve --batch --json --list --x 0:10
{"coefficients":["-172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["-500","-4250"],"basis":[["-5","-43"]],"count":"3","first":["0","50"],"last":["10","136"],"solutions":[["0","50"],["5","93"],["10","136"]]}
[exit 0]

$ ldesolve --list --y -2:2 3 0 6
2 -2
2 -1
2 0
2 1
2 2
[exit 0]

$ ldesolve --json --list --x 0:2 -5 5 10
{"coefficients":["-5","5"],"c":"10","solvable":true,"gcd":"5","particular":["0","2"],"basis":[["-1","-1"]],"count":"3","first":["0","2"],"last":["2","4"],"solutions":[["0","2"],["1","3"],["2","4"]]}
[exit 0]

# Why a range holds infinitely many: k is bounded on one side only, or
# every pair solves and the box is open.
$ ldesolve --count --x 0: 2 3 40
infinite
2> ldesolve: infinitely many solutions: the range bounds k from below only
[exit 0]

$ ldesolve --count --x :0 2 3 40
infinite
2> ldesolve: infinitely many solutions: the range bounds k from above only
[exit 0]

$ ldesolve --json --count --x 0: 0 0 0
{"coefficients":["0","0"],"c":"0","solvable":true,"gcd":"0","particular":["0","0"],"basis":[["1","0"],["0","1"]],"count":"infinite","reason":"every pair is a solution, and the range leaves x or y unbounded"}
[exit 0]
