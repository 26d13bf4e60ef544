#!/usr/bin/env bash
# Runs the program in a real terminal (tmux on a private socket) and checks
# the colours on the screen: the dialogue yellow on green, and the shell's
# lines back in the default colours when the three prompts are answered,
# when Ctrl-C or Ctrl-\ ends the program and while Ctrl-Z has stopped it
# (after fg the rest of the dialogue is yellow on green again). Then checks
# the bytes the program writes: no escape sequence with TERM=dumb, no colour
# with NO_COLOR set. Then the command line's batch at the terminal: each
# answer as soon as its line is typed, and the progress line, cleared before
# every message and never shown where the answers go; and a long count's
# progress line, cleared when Ctrl-C ends it.
set -euo pipefail

program=$1
socket="ldesolve-test-$$"
session=main
raw=$(mktemp)
work=$(mktemp -d)
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null || true
  rm -f "$raw"
  rm -rf "$work"
}
trap cleanup EXIT

# No core file from the Ctrl-\ case; its status stays 131.
tmux_ new-session -d -s "$session" -x 80 -y 40 \
  "ulimit -c 0; env PS1='DONE\$ ' bash --norc --noprofile"

screen='' plain=''
take_screen() {
  screen=$(tmux_ capture-pane -p -e -t "$session")
  plain=$(tmux_ capture-pane -p -t "$session")
}

fail() {
  echo "FAIL: $1" >&2
  echo "$screen" | cat -v >&2
  exit 1
}

# Polls the screen until the test $1 (a function given the plain screen
# and the remaining arguments) holds.
wait_until() {
  local test=$1
  shift
  for _ in $(seq 1 300); do
    take_screen
    "$test" "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for: $test $*"
}
shows() { [[ $plain == *"$1"* ]]; }
# The shell waits for a command: its bare prompt is the last line.
shell_waits() { [[ $plain =~ $'\n'DONE\$\ ?$ ]]; }
wait_for() { wait_until shows "$1"; }

# The text and background colours in force where the screen's text $1
# starts (its last occurrence): every SGR sequence before it is replayed, as
# tmux carries attributes over from line to line and writes only their
# changes. Prints "<text> <background>", each a code or "default".
colours_at() {
  local rest=${screen%"$1"*} fg=default bg=default code
  [[ $rest != "$screen" ]] || fail "not on screen: $1"
  while [[ "$rest" =~ $'\e'\[([0-9\;]*)m(.*) ]]; do
    IFS=';' read -r -a codes <<<"${BASH_REMATCH[1]:-0}"
    rest=${BASH_REMATCH[2]}
    for code in "${codes[@]:-0}"; do
      case "$code" in
        0 | "") fg=default bg=default ;;
        3[0-7] | 9[0-7]) fg=$code ;;
        39) fg=default ;;
        4[0-7] | 10[0-7]) bg=$code ;;
        49) bg=default ;;
      esac
    done
  done
  echo "$fg $bg"
}

# tmux reports bright yellow text on green as SGR 93 and 42.
expect_dialogue_colours() {
  [[ $(colours_at "$1") == "93 42" ]] || fail "'$1' is $(colours_at "$1"), not yellow on green"
}
expect_default_colours() {
  [[ $(colours_at "$1") == "default default" ]] ||
    fail "'$1' is $(colours_at "$1"), not in the default colours"
}

start() {
  tmux_ send-keys -t "$session" "clear; '$program'" Enter
  wait_for 'Integer value of a [172] ?'
}

answer() {  # $1: the prompt's name, $2: the text typed
  wait_for "Integer value of $1 ["
  tmux_ send-keys -t "$session" "$2" Enter
}

expect_status() {
  wait_until shell_waits
  tmux_ send-keys -t "$session" 'echo "status=$?"' Enter
  wait_for "status=$1"
  wait_until shell_waits
}

check_answered() {
  start
  answer a '' && answer b '' && answer c ''
  expect_status 0
  expect_dialogue_colours 'SOLUTION OF LINEAR DIOPHANTINE EQUATIONS'
  expect_dialogue_colours 'k=+4: (172)*(520) + (20)*(-4422) = 1000'
  expect_default_colours 'status=0'
  expect_default_colours 'DONE$'
  echo "answered: ok"
}

check_ended_by() {  # $1: the key, $2: the exit status it gives
  start
  tmux_ send-keys -t "$session" "$1"
  expect_status "$2"
  expect_dialogue_colours 'SOLUTION OF LINEAR DIOPHANTINE EQUATIONS'
  expect_default_colours "status=$2"
  expect_default_colours 'DONE$'
  echo "ended by $1 with status $2: ok"
}

check_stopped_and_continued() {
  start
  tmux_ send-keys -t "$session" C-z
  wait_for 'Stopped'
  wait_until shell_waits
  expect_dialogue_colours 'SOLUTION OF LINEAR DIOPHANTINE EQUATIONS'
  expect_default_colours 'Stopped'
  expect_default_colours 'DONE$'
  tmux_ send-keys -t "$session" fg Enter
  answer a '2' && answer b '3' && answer c '40'
  expect_status 0
  expect_default_colours 'Stopped'
  expect_dialogue_colours 'Integer value of b [20] ?'
  expect_dialogue_colours 'k=+4: (2)*(-28) + (3)*(32) = 40'
  expect_default_colours 'status=0'
  echo "stopped by Ctrl-Z and continued by fg: ok"
}

# The bytes the program writes to the terminal with the environment
# assignment $1, as tmux passes them on, between two markers.
output_with() {
  : >"$raw"
  tmux_ pipe-pane -t "$session" "cat >>'$raw'"
  tmux_ send-keys -t "$session" \
    "clear; printf '<%s>\\n' begin; env $1 '$program' </dev/null; printf '<%s>\\n' end" Enter
  for _ in $(seq 1 300); do
    grep -q '<end>' "$raw" && break
    sleep 0.1
  done
  tmux_ pipe-pane -t "$session"
  local bytes
  bytes=$(<"$raw")
  [[ $bytes == *'<begin>'*'<end>'* ]] || fail "no output captured for $1"
  bytes=${bytes#*'<begin>'}
  bytes=${bytes%%'<end>'*}
  [[ $bytes == *'k=+4: (172)*(520) + (20)*(-4422) = 1000'* ]] || fail "no dialogue for $1"
  printf '%s' "$bytes"
}

check_plain_text() {
  local bytes
  bytes=$(output_with TERM=dumb)
  [[ $bytes != *$'\e'* ]] || fail "TERM=dumb got an escape sequence: $(printf '%s' "$bytes" | cat -v)"
  bytes=$(output_with NO_COLOR=1)
  [[ ! $bytes =~ $'\e'\[[0-9\;]*m ]] || fail "NO_COLOR got a colour: $(printf '%s' "$bytes" | cat -v)"
  [[ $bytes == *$'\e[2J'* ]] || fail "NO_COLOR lost the clearing: $(printf '%s' "$bytes" | cat -v)"
  echo "TERM=dumb and NO_COLOR=1: ok"
}

check_interactive_batch() {
  tmux_ send-keys -t "$session" "clear; '$program' --batch" Enter
  wait_until shell_waits_not
  tmux_ send-keys -t "$session" '172 20 1000' Enter
  wait_for '500 -4250 | 5 -43'
  tmux_ send-keys -t "$session" 'x 1 2' Enter
  wait_for "ldesolve: -:2: invalid operand 'x': expected an integer"
  wait_for $'\nerror'
  tmux_ send-keys -t "$session" '4 6 5' Enter
  wait_for 'no solution'
  tmux_ send-keys -t "$session" C-d
  expect_status 2
  echo "batch answering each line as it is typed: ok"
}
# The shell's prompt is not the last line: a program runs.
shell_waits_not() { ! shell_waits; }

# The bytes that the shell command $1 writes to the terminal, as tmux
# passes them on, between two markers.
terminal_bytes() {
  : >"$raw"
  tmux_ pipe-pane -t "$session" "cat >>'$raw'"
  tmux_ send-keys -t "$session" "clear; printf '<%s>\\n' begin; $1; printf '<%s>\\n' end" Enter
  for _ in $(seq 1 300); do
    grep -q '<end>' "$raw" && break
    sleep 0.1
  done
  tmux_ pipe-pane -t "$session"
  local bytes
  bytes=$(<"$raw")
  [[ $bytes == *'<begin>'*'<end>'* ]] || fail "no output captured for $1"
  bytes=${bytes#*'<begin>'}
  # The shortest suffix: bash takes time quadratic in the text for %%.
  printf '%s' "${bytes%'<end>'*}"
}

# A batch that is held up long enough for its progress line: 60,000
# equations with two bad lines, whose answers wait for a reader that starts
# after two seconds, or for the terminal while its output is suspended
# (tcflow) for two seconds.
progress_file=$work/big.txt
awk 'BEGIN { for (i = 1; i <= 60000; i++) print (i == 20000 || i == 50000) ? "bad" : "172 20 1000" }' \
  >"$progress_file"
# The batch runs beside the one that resumes the output, in a subshell,
# which writes nothing of its own to the held terminal.
terminal_held() {  # $1: the batch's command line
  local flow="python3 -c 'import termios; termios.tcflow(1, termios.TCO"
  printf '%s' "(${flow}OFF)'; $1 & sleep 2; ${flow}ON)'; wait)"
}
progress_shown() { [[ $1 =~ $'\r'"ldesolve: $progress_file: "\ +[0-9]+%\ read,\ [0-9]+\ lines/s$'\e'\[K ]]; }
message() { printf 'ldesolve: %s:%s: invalid operand %s: expected an integer' "$progress_file" "$1" "'bad'"; }

check_progress_line() {
  local bytes
  bytes=$(terminal_bytes "'$program' --batch '$progress_file' | { sleep 2; cat >/dev/null; }")
  progress_shown "$bytes" || fail "no progress line: $(printf '%s' "$bytes" | cat -v)"
  # Nothing after it on its line: the next progress line, or the clearing.
  [[ $bytes != *$'lines/s\e[K'[!$'\r']* ]] ||
    fail "something written after the progress line: $(printf '%s' "$bytes" | cat -v)"
  [[ $bytes == *$'\r\e[K'"$(message 20000)"$'\r\n'*"$(message 50000)"$'\r'* ]] ||
    fail "the messages are not on lines of their own: $(printf '%s' "$bytes" | cat -v)"
  echo "progress line cleared before each message: ok"

  # The same hold-up at the terminal itself: through a pipe the progress
  # line shows; with the answers on the terminal it never does.
  bytes=$(terminal_bytes "$(terminal_held "'$program' --batch '$progress_file' | cat")")
  progress_shown "$bytes" || fail "no progress line while the terminal was held"
  [[ $bytes == *'500 -4250 | 5 -43'* ]] || fail "no answers"
  bytes=$(terminal_bytes "$(terminal_held "'$program' --batch '$progress_file'")")
  [[ $bytes == *'500 -4250 | 5 -43'* ]] || fail "no answers"
  [[ $bytes != *'lines/s'* ]] || fail "a progress line among the answers on the terminal"
  [[ $bytes == *"$(message 50000)"* ]] || fail "no message"
  echo "no progress line on the terminal of the answers: ok"
}

# A count split over an unknown whose coefficient is beyond the waves' 2^30,
# 465,661 counts of four unknowns, long enough for its progress line:
# Ctrl-C ends it by SIGINT once the line is cleared.
check_count_interrupted() {
  tmux_ send-keys -t "$session" \
    "clear; '$program' --count --nonnegative 6 9 20 25 2147483659 1000000000000000" Enter
  wait_for 'ldesolve: counting: '
  [[ $plain =~ ldesolve:\ counting:\ [0-9]+%\ done ]] || fail "no share done in the progress line"
  tmux_ send-keys -t "$session" C-c
  expect_status 130
  [[ $plain != *'% done'* ]] || fail "the progress line was left on the screen"
  echo "a long count's progress line, cleared when Ctrl-C ends it: ok"
}

check_answered
check_ended_by C-c 130
check_ended_by 'C-\' 131
check_stopped_and_continued
check_plain_text
check_interactive_batch
check_progress_line
check_count_interrupted
