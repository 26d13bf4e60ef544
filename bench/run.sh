#!/usr/bin/env bash
# Builds an optimised tree in build/bench and runs every benchmark: dsolve
# and vpr beside their references, then the whole program beside a minimal
# C program. Extra arguments go to the Google Benchmark binary.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build/bench/bench/ldesolve_bench --benchmark_color=false "$@"
echo
bash bench/whole_program.sh build/bench/ldesolve
