# Operands and file names on standard error, quoted as a shell would read
# them back: control characters, NUL and bytes that are not UTF-8 escaped
# in $'...', so that nothing reaches the terminal raw. JSON keeps the
# operand as it was read, in its own escapes.

$ printf '6\0 10 15\n' | ldesolve --batch
error
2> ldesolve: -:1: invalid operand '6'$'\0': expected an integer
[exit 2]

$ printf '6\0 10 15\n1 2 \001x\n' | ldesolve --batch --json
{"file":"-","line":1,"error":"invalid operand '6\u0000': expected an integer"}
{"file":"-","line":2,"error":"invalid operand '\u0001x': expected an integer"}
2> ldesolve: -:1: invalid operand '6'$'\0': expected an integer
2> ldesolve: -:2: invalid operand ''$'\001''x': expected an integer
[exit 2]

$ ldesolve $'\e]2;x\a' 1 2
2> ldesolve: invalid operand ''$'\033'']2;x'$'\a': expected an integer
2> Try 'ldesolve --help' for more information.
[exit 2]

$ for operand in "it's" 'x y' "a'b\$c" $'caf\xc3\xa9' $'\xc3' $'\xe9t\xe9' $'\xc2\x85' $'\xe2\x80\xa8' $'\x7f' $'a\tb\nc\rd\be\ff\vg' $'\U1F600!'; do ldesolve "$operand" 1 2 2>&1 | head -1; done
ldesolve: invalid operand "it's": expected an integer
ldesolve: invalid operand 'x y': expected an integer
ldesolve: invalid operand 'a'\''b$c': expected an integer
ldesolve: invalid operand 'café': expected an integer
ldesolve: invalid operand ''$'\303': expected an integer
ldesolve: invalid operand ''$'\351''t'$'\351': expected an integer
ldesolve: invalid operand ''$'\302\205': expected an integer
ldesolve: invalid operand ''$'\342\200\250': expected an integer
ldesolve: invalid operand ''$'\177': expected an integer
ldesolve: invalid operand 'a'$'\t''b'$'\n''c'$'\r''d'$'\b''e'$'\f''f'$'\v''g': expected an integer
ldesolve: invalid operand '😀!': expected an integer
[exit 0]

$ ldesolve --x=$'\e' 1 2 3
2> ldesolve: invalid range ''$'\033' for --x: expected LO:HI with integers, either of them left out
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve $'-\001' 1 2 3
2> ldesolve: invalid option -- ''$'\001'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve $'--\xff' 1 2 3
2> ldesolve: unrecognized option '--'$'\377'
2> Try 'ldesolve --help' for more information.
[exit 2]

$ ldesolve --batch $'no\e[2Jsuch' a:b "it's" - < /dev/null
2> ldesolve: read error: 'no'$'\033''[2Jsuch': No such file or directory
2> ldesolve: read error: 'a:b': No such file or directory
2> ldesolve: read error: "it's": No such file or directory
[exit 2]

$ printf 'x 1\n' > 'my file'; ldesolve --batch 'my file' plain-name 2>&1
ldesolve: 'my file':1: invalid operand 'x': expected an integer
ldesolve: read error: plain-name: No such file or directory
error
[exit 2]
