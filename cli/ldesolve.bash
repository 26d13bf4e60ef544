# bash completion for ldesolve: its options, and file names for --batch.
_ldesolve() {
  local cur prev
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  case $prev in
    -x | -y | --x | --y)
      return  # a range LO:HI
      ;;
  esac
  if [[ $cur == --* ]]; then
    local options="--batch --json --explain --x= --y= --nonnegative --positive --count --list --help --version"
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace
    return
  fi
  if [[ $cur == -* && $cur != -[0-9]* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "-b -j -e -x -y -c -l -h -V" -- "$cur")
    return
  fi
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    [[ $word == -- ]] && break
    if [[ $word == --batch || $word == -b || ($word == -[a-zA-Z]* && $word == *b*) ]]; then
      compopt -o filenames
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
    fi
  done
}
complete -F _ldesolve ldesolve
