#!/usr/bin/env bash
# The bounded solver (written relations under bounds and inequalities)
# beside Normaliz and a brute force in Python, in one run: see
# bench/bounded.py.
#
#   bash bench/bounded.sh        # needs normaliz and /usr/bin/python3
#   bash bench/bounded.sh 60     # a minute per reference and problem
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target ldesolve-cli >/dev/null
exec /usr/bin/python3 bench/bounded.py build/bench/ldesolve-cli "${1:-10}"
