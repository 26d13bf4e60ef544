#!/usr/bin/env bash
# tests/packaging/subdirectory_test.sh: builds subdirectory_consumer, which takes
# this tree with add_subdirectory(), and runs what it built.
set -euo pipefail
# The build tool that the project's build needs (ninja-build), not make,
# which a machine set up with tools/packages.sh may lack.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  cmake -S "$here/subdirectory_consumer" -B "$work" -DLDESOLVE_SOURCE_DIR="$here/../.." &&
    cmake --build "$work"
} >"$work.log" 2>&1 || { cat "$work.log" >&2; rm -f "$work.log"; exit 1; }
rm -f "$work.log"
printf 'x0 = 500\ny0 = -4,250\nd = 12.345678 E3 m\nx = (-4, 1, 1) + k*(-5, 3, 0) + l*(-5, 0, 2)\n%s\n%s\n' \
  'x = 23 (mod 105)' 'system of rank 2: (2, 2, 2) + k*(1, 1, -2)' | cmp - <("$work/consumer")
echo "subdirectory consumer: ok"
