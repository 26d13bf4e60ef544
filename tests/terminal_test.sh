#!/usr/bin/env bash
# Runs the program in a real terminal (tmux on a private socket) and checks
# the colours on the screen: the title yellow on green, and the shell's line
# after the program back in the default colours, both when the three prompts
# are answered with Enter and when Ctrl-C interrupts the first one.
set -euo pipefail

program=$1
socket="ldesolve-test-$$"
session=main
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; }
trap cleanup EXIT

tmux_ new-session -d -s "$session" -x 80 -y 40 "env PS1='DONE\$ ' bash --norc --noprofile"
wait_for() {
  for _ in $(seq 1 300); do
    if tmux_ capture-pane -p -t "$session" | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  tmux_ capture-pane -p -t "$session" >&2
  return 1
}

check_run() {  # $1: "answer" or "interrupt"
  tmux_ send-keys -t "$session" "clear; '$program'" Enter
  wait_for 'Integer value of a \[172\] ?'
  if [[ $1 == interrupt ]]; then
    tmux_ send-keys -t "$session" C-c
  else
    tmux_ send-keys -t "$session" Enter
    wait_for 'Integer value of b \[20\] ?'
    tmux_ send-keys -t "$session" Enter
    wait_for 'Integer value of c \[1,000\] ?'
    tmux_ send-keys -t "$session" Enter
  fi
  wait_for '^DONE\$'
  screen=$(tmux_ capture-pane -p -e -t "$session")
  plain=$(tmux_ capture-pane -p -t "$session")
  check_screen "$1"
  [[ -n "${SHOW_SCREEN:-}" ]] && echo "$screen" | cat -v
  echo "terminal colours after $1: ok"
}

check_screen() {
fail() { echo "FAIL: $1" >&2; echo "$screen" | cat -v >&2; exit 1; }

# tmux reports bright yellow text on green as SGR 93 and 42, in any order
# within one sequence.
title_line=$(echo "$screen" | grep 'SOLUTION OF LINEAR DIOPHANTINE EQUATIONS' | head -1)
[[ -n "$title_line" ]] || fail "title not on screen"
[[ "$title_line" =~ $'\e'\[([0-9\;]*\;)?93(\;[0-9]*)*m ]] || fail "title is not yellow"
[[ "$title_line" =~ $'\e'\[([0-9\;]*\;)?42(\;[0-9]*)*m ]] || fail "title is not on green"

if [[ $1 == answer ]]; then
  echo "$plain" | grep -q 'k=+4: (172)\*(520) + (20)\*(-4422) = 1000' || fail "last row missing"
fi

# The colours in force where the shell prompt starts: replay every SGR
# sequence of the screen up to that point (tmux carries attributes over
# from line to line and writes only their changes).
before_prompt=${screen%DONE\$*}
fg=default bg=default
rest=$before_prompt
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
[[ $fg == default && $bg == default ]] || fail "shell prompt shows text colour $fg on background $bg"
}

check_run answer
check_run interrupt
