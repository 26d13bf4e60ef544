#!/usr/bin/env bash
# The page's tests, after tools/web.sh has built it with its suites: the
# library's unit suites in wasm32 under node (ctest), the module against the
# native program on the table of cases, and the page in headless Chromium
# (which saves build/web/screenshot.png). The native program they compare
# with is built as the page is, without FLINT and fplll, in build/web/native.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/web
jobs=${LDESOLVE_WEB_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}

echo "=== native program without FLINT and fplll, to compare with"
cmake -S . -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLDESOLVE_LATTICE=OFF \
  -DLDESOLVE_BUILD_TESTS=OFF -DLDESOLVE_BUILD_BENCH=OFF -DLDESOLVE_BUILD_PYTHON=OFF \
  -DLDESOLVE_INSTALL=OFF >/dev/null
cmake --build "$out/native" --target ldesolve ldesolve-cli -- -j"$jobs" >/dev/null
native=$out/native/ldesolve

echo "=== unit suites in wasm32 under node"
ctest --test-dir "$out/wasm/web" -j "$jobs" --output-on-failure

echo "=== the module against the native program"
node tests/web/module_test.cjs "$out/ldesolve.js" "$native"

echo "=== the page in headless Chromium"
NODE_PATH=$out/node/node_modules node tests/web/page_test.cjs "$out/ldesolve.html" "$native" \
  "$out/screenshot.png"

echo "=== speed: 10^5 two-unknown equations through run() and natively"
node tests/web/speed.cjs "$out/ldesolve.js" "$native"
