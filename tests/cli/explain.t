# --explain: the remainder sequence, the back-substitution to a*s + b*t = g,
# the scaling by c/g, and last the identity checked with the numbers.

$ ldesolve --explain 172 20 1000
Euclid's algorithm on 172 and 20, dividing with truncation:
172 = 8*20 + 12
20 = 1*12 + 8
12 = 1*8 + 4
8 = 2*4 + 0
The last non-zero remainder is the gcd: g = 4.
Back-substitution, from the last division with a remainder up:
4 = 1*12 - 1*8
4 = 1*12 + (-1)*(1*20 - 1*12) = (-1)*20 + 2*12
4 = (-1)*20 + 2*(1*172 - 8*20) = 2*172 - 17*20
So a*s + b*t = g with s = 2, t = -17: 172*2 + 20*(-17) = 4
c/g = 1000/4 = 250, so x0 = s*(c/g) = 500 and y0 = t*(c/g) = -4250.
x = 500 + k*(5), y = -4250 - k*(43)  (k integer)
Check: 172*500 + 20*(-4250) = 86000 + (-85000) = 1000
[exit 0]

$ ldesolve --explain 2 3 40
Euclid's algorithm on 2 and 3, dividing with truncation:
2 = 0*3 + 2
3 = 1*2 + 1
2 = 2*1 + 0
The last non-zero remainder is the gcd: g = 1.
Back-substitution, from the last division with a remainder up:
1 = 1*3 - 1*2
1 = 1*3 + (-1)*(1*2 + 0*3) = (-1)*2 + 1*3
So a*s + b*t = g with s = -1, t = 1: 2*(-1) + 3*1 = 1
c/g = 40/1 = 40, so x0 = s*(c/g) = -40 and y0 = t*(c/g) = 40.
x = -40 + k*(3), y = 40 - k*(2)  (k integer)
Check: 2*(-40) + 3*40 = -80 + 120 = 40
[exit 0]

$ ldesolve -e -6 4 10
Euclid's algorithm on -6 and 4, dividing with truncation:
(-6) = (-1)*4 + (-2)
4 = (-2)*(-2) + 0
The last non-zero remainder is the gcd: g = -2.
Back-substitution, from the last division with a remainder up:
-2 = 1*(-6) + 1*4
So a*s + b*t = g with s = 1, t = 1: (-6)*1 + 4*1 = (-2)
c/g = 10/(-2) = -5, so x0 = s*(c/g) = -5 and y0 = t*(c/g) = -5.
x = -5 + k*(-2), y = -5 - k*(3)  (k integer)
Check: (-6)*(-5) + 4*(-5) = 30 + (-20) = 10
[exit 0]

$ ldesolve --explain 4 6 5
Euclid's algorithm on 4 and 6, dividing with truncation:
4 = 0*6 + 4
6 = 1*4 + 2
4 = 2*2 + 0
The last non-zero remainder is the gcd: g = 2.
Back-substitution, from the last division with a remainder up:
2 = 1*6 - 1*4
2 = 1*6 + (-1)*(1*4 + 0*6) = (-1)*4 + 1*6
So a*s + b*t = g with s = -1, t = 1: 4*(-1) + 6*1 = 2
c = 5 is not a multiple of g = 2: there is no solution.
[exit 1]

$ ldesolve --explain 6 3 3
Euclid's algorithm on 6 and 3, dividing with truncation:
6 = 2*3 + 0
The last non-zero remainder is the gcd: g = 3.
3 divides 6, so g = b = 0*a + 1*b.
So a*s + b*t = g with s = 0, t = 1: 6*0 + 3*1 = 3
c/g = 3/3 = 1, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 1.
x = 0 + k*(1), y = 1 - k*(2)  (k integer)
Check: 6*0 + 3*1 = 0 + 3 = 3
[exit 0]

$ ldesolve --explain 5 0 15
Euclid's algorithm on 5 and 0, dividing with truncation:
b = 0, so there is no division to do.
The last non-zero remainder is the gcd: g = 5.
g = a = 1*a + 0*b.
So a*s + b*t = g with s = 1, t = 0: 5*1 + 0*0 = 5
c/g = 15/5 = 3, so x0 = s*(c/g) = 3 and y0 = t*(c/g) = 0.
x = 3 + k*(0), y = 0 - k*(1)  (k integer)
Check: 5*3 + 0*0 = 15 + 0 = 15
[exit 0]

$ ldesolve --explain 0 -3 6
Euclid's algorithm on 0 and -3, dividing with truncation:
0 = 0*(-3) + 0
The last non-zero remainder is the gcd: g = -3.
-3 divides 0, so g = b = 0*a + 1*b.
So a*s + b*t = g with s = 0, t = 1: 0*0 + (-3)*1 = (-3)
c/g = 6/(-3) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = -2.
x = 0 + k*(1), y = -2 - k*(0)  (k integer)
Check: 0*0 + (-3)*(-2) = 0 + 6 = 6
[exit 0]

$ ldesolve --explain 0 0 0
Both coefficients are 0, so a*x + b*y is 0 for every x and y.
c = 0: every pair (x, y) is a solution.
[exit 0]

$ ldesolve --explain 0 0 1
Both coefficients are 0, so a*x + b*y is 0 for every x and y.
c = 1 is not 0: there is no solution.
[exit 1]

# b = -a > 0: the remainder sequence of (a, b) ends in b, but the dialogue's
# gcd is a, and every line from there on follows from g = a.
$ ldesolve --explain -5 5 10
Euclid's algorithm on -5 and 5, dividing with truncation:
(-5) = (-1)*5 + 0
The last non-zero remainder is 5; with b = -a > 0 the gcd is taken as a: g = -5.
5 divides -5, so g = -b = 0*a + (-1)*b.
So a*s + b*t = g with s = 0, t = -1: (-5)*0 + 5*(-1) = (-5)
c/g = 10/(-5) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 2.
x = 0 + k*(-1), y = 2 - k*(1)  (k integer)
Check: (-5)*0 + 5*2 = 0 + 10 = 10
[exit 0]

$ ldesolve --explain -6 6 12
Euclid's algorithm on -6 and 6, dividing with truncation:
(-6) = (-1)*6 + 0
The last non-zero remainder is 6; with b = -a > 0 the gcd is taken as a: g = -6.
6 divides -6, so g = -b = 0*a + (-1)*b.
So a*s + b*t = g with s = 0, t = -1: (-6)*0 + 6*(-1) = (-6)
c/g = 12/(-6) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 2.
x = 0 + k*(-1), y = 2 - k*(1)  (k integer)
Check: (-6)*0 + 6*2 = 0 + 12 = 12
[exit 0]

$ ldesolve --explain -5 5 3
Euclid's algorithm on -5 and 5, dividing with truncation:
(-5) = (-1)*5 + 0
The last non-zero remainder is 5; with b = -a > 0 the gcd is taken as a: g = -5.
5 divides -5, so g = -b = 0*a + (-1)*b.
So a*s + b*t = g with s = 0, t = -1: (-5)*0 + 5*(-1) = (-5)
c = 3 is not a multiple of g = -5: there is no solution.
[exit 1]

$ ldesolve --explain 5 -5 10
Euclid's algorithm on 5 and -5, dividing with truncation:
5 = (-1)*(-5) + 0
The last non-zero remainder is the gcd: g = -5.
-5 divides 5, so g = b = 0*a + 1*b.
So a*s + b*t = g with s = 0, t = 1: 5*0 + (-5)*1 = (-5)
c/g = 10/(-5) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = -2.
x = 0 + k*(1), y = -2 - k*(-1)  (k integer)
Check: 5*0 + (-5)*(-2) = 0 + 10 = 10
[exit 0]

$ ldesolve --explain -30000000000 30000000000 60000000000
Euclid's algorithm on -30000000000 and 30000000000, dividing with truncation:
(-30000000000) = (-1)*30000000000 + 0
The last non-zero remainder is 30000000000; with b = -a > 0 the gcd is taken as a: g = -30000000000.
30000000000 divides -30000000000, so g = -b = 0*a + (-1)*b.
So a*s + b*t = g with s = 0, t = -1: (-30000000000)*0 + 30000000000*(-1) = (-30000000000)
c/g = 60000000000/(-30000000000) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 2.
x = 0 + k*(-1), y = 2 - k*(1)  (k integer)
Check: (-30000000000)*0 + 30000000000*2 = 0 + 60000000000 = 60000000000
[exit 0]

$ ldesolve --json --explain -7 7 14
{"coefficients":["-7","7"],"c":"14","solvable":true,"gcd":"7","particular":["0","2"],"basis":[["-1","-1"]],"steps":["Euclid's algorithm on -7 and 7, dividing with truncation:","(-7) = (-1)*7 + 0","The last non-zero remainder is 7; with b = -a > 0 the gcd is taken as a: g = -7.","7 divides -7, so g = -b = 0*a + (-1)*b.","So a*s + b*t = g with s = 0, t = -1: (-7)*0 + 7*(-1) = (-7)","c/g = 14/(-7) = -2, so x0 = s*(c/g) = 0 and y0 = t*(c/g) = 2.","x = 0 + k*(-1), y = 2 - k*(1)  (k integer)","Check: (-7)*0 + 7*2 = 0 + 14 = 14"]}
[exit 0]

$ ldesolve --explain 1134903170 1836311903 7
Euclid's algorithm on 1134903170 and 1836311903, dividing with truncation:
1134903170 = 0*1836311903 + 1134903170
1836311903 = 1*1134903170 + 701408733
1134903170 = 1*701408733 + 433494437
701408733 = 1*433494437 + 267914296
433494437 = 1*267914296 + 165580141
267914296 = 1*165580141 + 102334155
165580141 = 1*102334155 + 63245986
102334155 = 1*63245986 + 39088169
63245986 = 1*39088169 + 24157817
39088169 = 1*24157817 + 14930352
24157817 = 1*14930352 + 9227465
14930352 = 1*9227465 + 5702887
9227465 = 1*5702887 + 3524578
5702887 = 1*3524578 + 2178309
3524578 = 1*2178309 + 1346269
2178309 = 1*1346269 + 832040
1346269 = 1*832040 + 514229
832040 = 1*514229 + 317811
514229 = 1*317811 + 196418
317811 = 1*196418 + 121393
196418 = 1*121393 + 75025
121393 = 1*75025 + 46368
75025 = 1*46368 + 28657
46368 = 1*28657 + 17711
28657 = 1*17711 + 10946
17711 = 1*10946 + 6765
10946 = 1*6765 + 4181
6765 = 1*4181 + 2584
4181 = 1*2584 + 1597
2584 = 1*1597 + 987
1597 = 1*987 + 610
987 = 1*610 + 377
610 = 1*377 + 233
377 = 1*233 + 144
233 = 1*144 + 89
144 = 1*89 + 55
89 = 1*55 + 34
55 = 1*34 + 21
34 = 1*21 + 13
21 = 1*13 + 8
13 = 1*8 + 5
8 = 1*5 + 3
5 = 1*3 + 2
3 = 1*2 + 1
2 = 2*1 + 0
The last non-zero remainder is the gcd: g = 1.
Back-substitution, from the last division with a remainder up:
1 = 1*3 - 1*2
1 = 1*3 + (-1)*(1*5 - 1*3) = (-1)*5 + 2*3
1 = (-1)*5 + 2*(1*8 - 1*5) = 2*8 - 3*5
1 = 2*8 + (-3)*(1*13 - 1*8) = (-3)*13 + 5*8
1 = (-3)*13 + 5*(1*21 - 1*13) = 5*21 - 8*13
1 = 5*21 + (-8)*(1*34 - 1*21) = (-8)*34 + 13*21
1 = (-8)*34 + 13*(1*55 - 1*34) = 13*55 - 21*34
1 = 13*55 + (-21)*(1*89 - 1*55) = (-21)*89 + 34*55
1 = (-21)*89 + 34*(1*144 - 1*89) = 34*144 - 55*89
1 = 34*144 + (-55)*(1*233 - 1*144) = (-55)*233 + 89*144
1 = (-55)*233 + 89*(1*377 - 1*233) = 89*377 - 144*233
1 = 89*377 + (-144)*(1*610 - 1*377) = (-144)*610 + 233*377
1 = (-144)*610 + 233*(1*987 - 1*610) = 233*987 - 377*610
1 = 233*987 + (-377)*(1*1597 - 1*987) = (-377)*1597 + 610*987
1 = (-377)*1597 + 610*(1*2584 - 1*1597) = 610*2584 - 987*1597
1 = 610*2584 + (-987)*(1*4181 - 1*2584) = (-987)*4181 + 1597*2584
1 = (-987)*4181 + 1597*(1*6765 - 1*4181) = 1597*6765 - 2584*4181
1 = 1597*6765 + (-2584)*(1*10946 - 1*6765) = (-2584)*10946 + 4181*6765
1 = (-2584)*10946 + 4181*(1*17711 - 1*10946) = 4181*17711 - 6765*10946
1 = 4181*17711 + (-6765)*(1*28657 - 1*17711) = (-6765)*28657 + 10946*17711
1 = (-6765)*28657 + 10946*(1*46368 - 1*28657) = 10946*46368 - 17711*28657
1 = 10946*46368 + (-17711)*(1*75025 - 1*46368) = (-17711)*75025 + 28657*46368
1 = (-17711)*75025 + 28657*(1*121393 - 1*75025) = 28657*121393 - 46368*75025
1 = 28657*121393 + (-46368)*(1*196418 - 1*121393) = (-46368)*196418 + 75025*121393
1 = (-46368)*196418 + 75025*(1*317811 - 1*196418) = 75025*317811 - 121393*196418
1 = 75025*317811 + (-121393)*(1*514229 - 1*317811) = (-121393)*514229 + 196418*317811
1 = (-121393)*514229 + 196418*(1*832040 - 1*514229) = 196418*832040 - 317811*514229
1 = 196418*832040 + (-317811)*(1*1346269 - 1*832040) = (-317811)*1346269 + 514229*832040
1 = (-317811)*1346269 + 514229*(1*2178309 - 1*1346269) = 514229*2178309 - 832040*1346269
1 = 514229*2178309 + (-832040)*(1*3524578 - 1*2178309) = (-832040)*3524578 + 1346269*2178309
1 = (-832040)*3524578 + 1346269*(1*5702887 - 1*3524578) = 1346269*5702887 - 2178309*3524578
1 = 1346269*5702887 + (-2178309)*(1*9227465 - 1*5702887) = (-2178309)*9227465 + 3524578*5702887
1 = (-2178309)*9227465 + 3524578*(1*14930352 - 1*9227465) = 3524578*14930352 - 5702887*9227465
1 = 3524578*14930352 + (-5702887)*(1*24157817 - 1*14930352) = (-5702887)*24157817 + 9227465*14930352
1 = (-5702887)*24157817 + 9227465*(1*39088169 - 1*24157817) = 9227465*39088169 - 14930352*24157817
1 = 9227465*39088169 + (-14930352)*(1*63245986 - 1*39088169) = (-14930352)*63245986 + 24157817*39088169
1 = (-14930352)*63245986 + 24157817*(1*102334155 - 1*63245986) = 24157817*102334155 - 39088169*63245986
1 = 24157817*102334155 + (-39088169)*(1*165580141 - 1*102334155) = (-39088169)*165580141 + 63245986*102334155
1 = (-39088169)*165580141 + 63245986*(1*267914296 - 1*165580141) = 63245986*267914296 - 102334155*165580141
1 = 63245986*267914296 + (-102334155)*(1*433494437 - 1*267914296) = (-102334155)*433494437 + 165580141*267914296
1 = (-102334155)*433494437 + 165580141*(1*701408733 - 1*433494437) = 165580141*701408733 - 267914296*433494437
1 = 165580141*701408733 + (-267914296)*(1*1134903170 - 1*701408733) = (-267914296)*1134903170 + 433494437*701408733
1 = (-267914296)*1134903170 + 433494437*(1*1836311903 - 1*1134903170) = 433494437*1836311903 - 701408733*1134903170
1 = 433494437*1836311903 + (-701408733)*(1*1134903170 + 0*1836311903) = (-701408733)*1134903170 + 433494437*1836311903
So a*s + b*t = g with s = -701408733, t = 433494437: 1134903170*(-701408733) + 1836311903*433494437 = 1
c/g = 7/1 = 7, so x0 = s*(c/g) = -4909861131 and y0 = t*(c/g) = 3034461059.
x = -4909861131 + k*(1836311903), y = 3034461059 - k*(1134903170)  (k integer)
Check: 1134903170*(-4909861131) + 1836311903*3034461059 = -5572216961831685270 + 5572216961831685277 = 7
[exit 0]

$ ldesolve --explain --nonnegative 172 20 1000
Euclid's algorithm on 172 and 20, dividing with truncation:
172 = 8*20 + 12
20 = 1*12 + 8
12 = 1*8 + 4
8 = 2*4 + 0
The last non-zero remainder is the gcd: g = 4.
Back-substitution, from the last division with a remainder up:
4 = 1*12 - 1*8
4 = 1*12 + (-1)*(1*20 - 1*12) = (-1)*20 + 2*12
4 = (-1)*20 + 2*(1*172 - 8*20) = 2*172 - 17*20
So a*s + b*t = g with s = 2, t = -17: 172*2 + 20*(-17) = 4
c/g = 1000/4 = 250, so x0 = s*(c/g) = 500 and y0 = t*(c/g) = -4250.
x = 500 + k*(5), y = -4250 - k*(43)  (k integer)
Check: 172*500 + 20*(-4250) = 86000 + (-85000) = 1000

x = 500 + k*(5), y = -4250 - k*(43)  (k integer)

2 solutions in the range, for -100 <= k <= -99, first and last:
k=-100: (172)*(0) + (20)*(50) = 1000
k=-99: (172)*(5) + (20)*(7) = 1000
[exit 0]

$ ldesolve --explain --json 2 3 40
{"coefficients":["2","3"],"c":"40","solvable":true,"gcd":"1","particular":["-40","40"],"basis":[["3","-2"]],"steps":["Euclid's algorithm on 2 and 3, dividing with truncation:","2 = 0*3 + 2","3 = 1*2 + 1","2 = 2*1 + 0","The last non-zero remainder is the gcd: g = 1.","Back-substitution, from the last division with a remainder up:","1 = 1*3 - 1*2","1 = 1*3 + (-1)*(1*2 + 0*3) = (-1)*2 + 1*3","So a*s + b*t = g with s = -1, t = 1: 2*(-1) + 3*1 = 1","c/g = 40/1 = 40, so x0 = s*(c/g) = -40 and y0 = t*(c/g) = 40.","x = -40 + k*(3), y = 40 - k*(2)  (k integer)","Check: 2*(-40) + 3*40 = -80 + 120 = 40"]}
[exit 0]

# Each line is written as soon as it is worked out, in memory of the order
# of the operands' size: two 3,001-digit operands give about 100 MB of text,
# which the explanation never holds. The limit (KiB of address space) is
# left off under AddressSanitizer, which reserves terabytes.
$ digits() { local x=$1 i; for ((i = 0; i < $2; i++)); do x=$(((x * 1103515245 + 12345) % 2147483648)); printf %d $((x / 65536 % 10)); done; }; a=1$(digits 1 3000) b=1$(digits 2 3000); (grep -q __asan_init "$program" || ulimit -v 50000; ldesolve --explain "$a" "$b" 1) | head -2 | cut -c 1-60
Euclid's algorithm on 18835170926974053937668517415264542174
188351709269740539376685174152645421743168853765324304328277
[exit 0]

$ digits() { local x=$1 i; for ((i = 0; i < $2; i++)); do x=$(((x * 1103515245 + 12345) % 2147483648)); printf %d $((x / 65536 % 10)); done; }; a=1$(digits 1 3000) b=1$(digits 2 3000); (grep -q __asan_init "$program" || ulimit -v 50000; ldesolve --json --explain "$a" "$b" 1) | head -c 100000 | grep -c '"steps":\["Euclid'"'"'s algorithm on 1883517092'
1
[exit 0]

# With SIGPIPE ignored, the reader's going away is a write error, and the
# explanation stops there.
$ digits() { local x=$1 i; for ((i = 0; i < $2; i++)); do x=$(((x * 1103515245 + 12345) % 2147483648)); printf %d $((x / 65536 % 10)); done; }; a=1$(digits 1 3000) b=1$(digits 2 3000); (trap '' PIPE; ldesolve --explain "$a" "$b" 1) | head -1 | cut -c 1-30
Euclid's algorithm on 18835170
2> ldesolve: write error: Broken pipe
[exit 0]
