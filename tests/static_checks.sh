#!/usr/bin/env bash
# clang-tidy over the project's sources and a clang-format check of every
# C++ file; any finding fails. The compile commands come from the plain
# preset's tree, configured here when it is not yet.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/plain
[[ -f "$build/compile_commands.json" ]] || cmake --preset plain >/dev/null

# Every part's sources, whichever folders there are; the tests' own are
# left to the compilers' warnings.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' ':(exclude)tests/*')
mapfile -t all_cpp < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet

echo "clang-format: ${#all_cpp[@]} files"
clang-format --dry-run --Werror "${all_cpp[@]}"
echo "static checks: clean"
