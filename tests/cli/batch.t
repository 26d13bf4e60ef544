# The batch mode: one line per equation, comments, blank lines, bad lines
# with their line numbers, CR LF, a last line without a newline, files,
# JSON Lines, and the exit status over all lines.

$ printf '172 20 1000\n2 3 40\n' | ldesolve --batch
500 -4250 | 5 -43
-40 40 | 3 -2
[exit 0]

$ printf '# a comment\n\n   \n172 20 1000 # after the numbers\n\t2\t3\t40\t\n' | ldesolve -b
500 -4250 | 5 -43
-40 40 | 3 -2
[exit 0]

$ printf '172 20 1000\r\n2 3 40\r\n' | ldesolve --batch
500 -4250 | 5 -43
-40 40 | 3 -2
[exit 0]

$ printf '172 20 1000\n2 3 40' | ldesolve --batch
500 -4250 | 5 -43
-40 40 | 3 -2
[exit 0]

$ printf '4 6 5\n2 3 40\n' | ldesolve --batch
no solution
-40 40 | 3 -2
[exit 1]

$ printf '2 3 40\nfoo bar\n7\n2 3 4.5\n4 6 5\n' | ldesolve --batch
-40 40 | 3 -2
error
error
error
no solution
2> ldesolve: -:2: invalid operand 'foo': expected an integer
2> ldesolve: -:3: missing operand after '7'
2> ldesolve: -:4: invalid operand '4.5': expected an integer
[exit 2]

$ printf '0 0 0\n0 0 1\n5 0 15\n-2147483648 -1 -2147483648\n2147483647 -2147483648 1\n' | ldesolve --batch
0 0 | 1 0 | 0 1
no solution
3 0 | 0 -1
0 2147483648 | 1 -2147483648
-1 -1 | 2147483648 2147483647
[exit 1]

$ printf '2147483648 3 1\n-2147483649 2 1\n123456789012345678901234567890 987654321098765432109876543210 18000000001800000000180\n' | ldesolve --batch
-1 715827883 | 3 -2147483648
-1 -1073741824 | -2 -2147483649
-16 2 | 109739369 -13717421
[exit 0]

$ printf '3 21\n0 0\n6 10 15 7\n6 10 14 7\n0 0 0 0\n' | ldesolve --batch
7
0 | 1
2 1 -1 | 0 3 -2 | 5 0 -2
no solution
0 0 0 | 1 0 0 | 0 1 0 | 0 0 1
[exit 1]

$ printf '172 20 1000\n4 6 5\n1 2 3 4\n' | ldesolve --batch --nonnegative
2 | 0 50 | 5 7
0
4
[exit 1]

$ printf '172 20 1000\n1 2 3 4\n' | ldesolve --batch --x 0:9
2 | 0 50 | 5 7
error
2> ldesolve: -:2: --x and --y need exactly two unknowns
[exit 2]

$ printf '172 20 1000\n2 3 40\n' | ldesolve --batch --count --x 0:100
21
33
[exit 0]

$ printf '2 3 40\n' | ldesolve --batch --count
infinite
[exit 0]

$ printf '2 3 40\n' > a.txt; printf '4 6 5\n' > b.txt; ldesolve --batch a.txt - b.txt < a.txt
-40 40 | 3 -2
-40 40 | 3 -2
no solution
[exit 1]

$ printf '2 3 40\n' > a.txt; ldesolve --batch missing.txt a.txt
-40 40 | 3 -2
2> ldesolve: read error: missing.txt: No such file or directory
[exit 2]

$ ldesolve --batch . 
2> ldesolve: read error: .: Is a directory
[exit 2]

$ printf '' | ldesolve --batch
[exit 0]

$ printf '172 20 1000\n4 6 5\n0 0 0\n6 10 15 7\nx y\n2147483648 3 1\n' | ldesolve --batch --json
{"coefficients":["172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["500","-4250"],"basis":[["5","-43"]]}
{"coefficients":["4","6"],"c":"5","solvable":false,"gcd":"2","particular":[],"basis":[]}
{"coefficients":["0","0"],"c":"0","solvable":true,"gcd":"0","particular":["0","0"],"basis":[["1","0"],["0","1"]]}
{"coefficients":["6","10","15"],"c":"7","solvable":true,"gcd":"1","particular":["2","1","-1"],"basis":[["0","3","-2"],["5","0","-2"]]}
{"file":"-","line":5,"error":"invalid operand 'x': expected an integer"}
{"coefficients":["2147483648","3"],"c":"1","solvable":true,"gcd":"1","particular":["-1","715827883"],"basis":[["3","-2147483648"]]}
2> ldesolve: -:5: invalid operand 'x': expected an integer
[exit 2]

# Each error object names its file, "-" for standard input.
$ printf '2 3 40\nx\n' >a.txt; printf '7\n\n4 6 5 y\n' | ldesolve --batch --json a.txt - a.txt
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]]}
{"file":"a.txt","line":2,"error":"invalid operand 'x': expected an integer"}
{"file":"-","line":1,"error":"missing operand after '7'"}
{"file":"-","line":3,"error":"invalid operand 'y': expected an integer"}
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]]}
{"file":"a.txt","line":2,"error":"invalid operand 'x': expected an integer"}
2> ldesolve: a.txt:2: invalid operand 'x': expected an integer
2> ldesolve: -:1: missing operand after '7'
2> ldesolve: -:3: invalid operand 'y': expected an integer
2> ldesolve: a.txt:2: invalid operand 'x': expected an integer
[exit 2]

$ printf '2 3 40\n\n7\n' >'a "b".txt'; ldesolve --batch --json 'a "b".txt'
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]]}
{"file":"a \"b\".txt","line":3,"error":"missing operand after '7'"}
2> ldesolve: 'a "b".txt':3: missing operand after '7'
[exit 2]

$ printf '172 20 1000\n4 6 5\n2 3 40\n' | ldesolve --batch --json --nonnegative --list
{"coefficients":["172","20"],"c":"1000","solvable":true,"gcd":"4","particular":["500","-4250"],"basis":[["5","-43"]],"count":"2","first":["0","50"],"last":["5","7"],"solutions":[["0","50"],["5","7"]]}
{"coefficients":["4","6"],"c":"5","solvable":false,"gcd":"2","particular":[],"basis":[],"count":"0","solutions":[]}
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]],"count":"7","first":["2","12"],"last":["20","0"],"solutions":[["2","12"],["5","10"],["8","8"],["11","6"],["14","4"],["17","2"],["20","0"]]}
[exit 1]

$ printf '2 3 40\n' | ldesolve --batch --json --explain
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]],"steps":["Euclid's algorithm on 2 and 3, dividing with truncation:","2 = 0*3 + 2","3 = 1*2 + 1","2 = 2*1 + 0","The last non-zero remainder is the gcd: g = 1.","Back-substitution, from the last division with a remainder up:","1 = 1*3 - 1*2","1 = 1*3 + (-1)*(1*2 + 0*3) = (-1)*2 + 1*3","So a*s + b*t = g with s = -1, t = 1: 2*(-1) + 3*1 = 1","c/g = 40/1 = 40, so x0 = s*(c/g) = -40 and y0 = t*(c/g) = 40.","x = -40 + k*(3), y = 40 - k*(2)  (k integer)","Check: 2*(-40) + 3*40 = -80 + 120 = 40"]}
[exit 0]

$ printf '"x\\y" 2 3\n' | ldesolve --batch --json
{"file":"-","line":1,"error":"invalid operand '\"x\\y\"': expected an integer"}
2> ldesolve: -:1: invalid operand '"x\y"': expected an integer
[exit 2]

$ printf '\xff 1 2\n' | ldesolve --batch --json 2>/dev/null
{"file":"-","line":1,"error":"invalid operand '�': expected an integer"}
[exit 2]

$ printf '2 3 40\n' | ldesolve --batch >/dev/full
2> ldesolve: write error: No space left on device
[exit 2]

$ ldesolve 2 3 40 >/dev/full
2> ldesolve: write error: No space left on device
[exit 2]

$ printf '2 3 40\n' | ldesolve --batch --json >&-
2> ldesolve: write error: Bad file descriptor
[exit 2]
