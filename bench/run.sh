#!/usr/bin/env bash
# Builds an optimised tree in build/bench and runs every benchmark: dsolve
# and vpr beside their references, the general solver beside solve() and
# mpz_gcdext(), the congruence solver beside bare GMP calls, the whole
# program beside a minimal C program, the batch beside a minimal C filter,
# and the systems solver beside PARI/GP and 4ti2 (a few minutes: their
# largest system takes them 20 s and 2 min), and batches of small written
# systems beside a GP script reading the same ones, one equation of many
# unknowns beside GP, and written congruence systems in many unknowns,
# their shaping beside pairwise gcds and the whole beside the same systems
# without congruences and GP, and the bounded solver beside Normaliz and a
# brute force. Extra arguments go to the Google Benchmark binaries.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build/bench/bench/ldesolve_bench --benchmark_color=false "$@"
echo
build/bench/bench/ldesolve_general_bench --benchmark_color=false "$@"
echo
build/bench/bench/ldesolve_congruence_bench --benchmark_color=false "$@"
echo
bash bench/whole_program.sh build/bench/ldesolve
echo
bash bench/batch.sh build/bench/ldesolve
echo
bash bench/system.sh build/bench/bench/ldesolve_system_bench
echo
bash bench/system_batch.sh build/bench/ldesolve
echo
bash bench/many_unknowns.sh build/bench/ldesolve
echo
build/bench/bench/ldesolve_congruence_shaping_bench --benchmark_color=false "$@"
echo
bash bench/congruence_system.sh build/bench/ldesolve
echo
/usr/bin/python3 bench/bounded.py build/bench/ldesolve-cli
