#!/usr/bin/env bash
# Installs what the tests need (tools/packages.sh), builds the project and
# runs every test twice: the plain build, and one under AddressSanitizer and
# UndefinedBehaviorSanitizer (the presets of CMakePresets.json). Warnings
# are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/packages.sh build python test cluster packaging

for preset in plain sanitize; do
  echo "=== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
