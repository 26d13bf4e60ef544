#!/usr/bin/env bash
# clang-tidy over the project's sources and a clang-format check of every
# C++ file; any finding fails. Needs a configured build tree for the
# compile commands (default: build/plain, as tests/run.sh leaves it).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/plain}
[[ -f "$build/compile_commands.json" ]] || {
  echo "no $build/compile_commands.json: configure the build first" >&2
  exit 1
}

mapfile -t sources < <(git ls-files --cached --others --exclude-standard 'solver/*.cpp' 'valueio/*.cpp' 'platform/*.cpp' 'fuzz/*.cpp' 'bench/*.cpp')
mapfile -t all_cpp < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet

echo "clang-format: ${#all_cpp[@]} files"
clang-format --dry-run --Werror "${all_cpp[@]}"
echo "static checks: clean"
