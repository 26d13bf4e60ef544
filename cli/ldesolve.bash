# bash completion for ldesolve: its options, and file names for --batch;
# nothing within a written equation or congruence.
# The option lists are the program's option table (cli/options.h), which a
# test holds them to.
_ldesolve_options_long='--batch --threads= --json --explain --frobenius --x= --y= --nonnegative --positive --count --list --first --min= --max= --help --version'
_ldesolve_options_short='-b -T -j -e -x -y -c -l -h -V'
_ldesolve_options_with_argument='x y T'

# Whether an argument is a written relation ("-x + 2y = 3", "3x ≡ 4 (mod 7)",
# "-x > -5"), which is never an option; "--x=1:5" is one.
_ldesolve_is_written() {
  local word=$1
  [[ $word == *=* || $word == *≡* || $word == *[\<\>≤≥]* ]] || return 1
  [[ ! $word =~ ^--[A-Za-z0-9-]*= ]]
}

# Whether an argument is a bundle of short options (not a negative number)
# whose last one takes the next argument.
_ldesolve_takes_next() {
  local word=$1 i letter
  _ldesolve_is_written "$word" && return 1
  [[ $word == --x || $word == --y || $word == --threads || $word == --min || $word == --max ]] &&
    return 0
  [[ $word == -[!-0-9]* ]] || return 1
  for ((i = 1; i < ${#word}; i++)); do
    letter=${word:i:1}
    if [[ " $_ldesolve_options_with_argument " == *" $letter "* ]]; then
      ((i == ${#word} - 1))
      return
    fi
  done
  return 1
}

# Whether an argument turns on --batch: the option, a prefix of it, or a
# bundle of short options with b before any that takes an argument.
_ldesolve_is_batch() {
  local word=$1 i letter
  _ldesolve_is_written "$word" && return 1
  [[ $word == --b* && --batch == "$word"* ]] && return 0
  [[ $word == -[!-0-9]* ]] || return 1
  for ((i = 1; i < ${#word}; i++)); do
    letter=${word:i:1}
    [[ $letter == b ]] && return 0
    [[ " $_ldesolve_options_with_argument " == *" $letter "* ]] && return 1
  done
  return 1
}

_ldesolve() {
  local cur prev word
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  _ldesolve_takes_next "$prev" && return  # a range LO:HI or a count
  { _ldesolve_is_written "$cur" || [[ $cur == *" "* ]]; } && return  # within a written relation
  if [[ $cur == --* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$_ldesolve_options_long" -- "$cur")
    [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace
    return
  fi
  if [[ $cur == -* && $cur != -[0-9]* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$_ldesolve_options_short" -- "$cur")
    return
  fi
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    [[ $word == -- ]] && break
    if _ldesolve_is_batch "$word"; then
      compopt -o filenames
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
    fi
  done
}
complete -F _ldesolve ldesolve
