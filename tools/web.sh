#!/usr/bin/env bash
# Builds the browser page build/web/ldesolve.html, one file with the
# command line and the dialogue compiled to WebAssembly inside, from a fresh
# Debian 12: the packages (tools/packages.sh web), GMP for wasm32 from
# Debian's own source package (built once, kept in build/web/gmp), the
# program's code with emscripten, and the page.
#
#   bash tools/web.sh          build the page (and build/web/ldesolve.js for node)
#   bash tools/web.sh test     build it, then run its tests (tests/web/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/web
jobs=${LDESOLVE_WEB_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}

# emcc is a node program that looks for its modules in Debian's folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

install_packages() {
  bash tools/packages.sh web
  # The headless-browser driver of the page's test, from npm, kept beside
  # the build so that the system's node modules stay as Debian left them.
  if [[ ! -d $out/node/node_modules/puppeteer-core ]]; then
    mkdir -p "$out/node"
    npm install --prefix "$out/node" --no-audit --no-fund --loglevel=error \
      puppeteer-core@22 >/dev/null
  fi
}

# Debian's GMP source: a deb-src entry for the archive that the system
# already uses, then `apt-get source` without the package's own build.
fetch_gmp_source() {
  local list=/etc/apt/sources.list.d/debian.sources
  local sources=/etc/apt/sources.list.d/ldesolve-deb-src.sources
  if ! apt-get source --print-uris gmp >/dev/null 2>&1; then
    if ((EUID != 0)); then
      echo "tools/web.sh: GMP's source needs a deb-src entry; run this as root once" >&2
      exit 1
    fi
    [[ -f $list ]] || {
      echo "tools/web.sh: no $list to take the archive from" >&2
      exit 1
    }
    sed 's/^Types: deb$/Types: deb-src/' "$list" >"$sources"
    apt-get update >/dev/null
  fi
  rm -rf "$out/gmp-source"
  mkdir -p "$out/gmp-source"
  (cd "$out/gmp-source" && apt-get source --download-only gmp >/dev/null 2>&1 &&
    dpkg-source --no-check -x gmp_*.dsc tree >/dev/null)
}

# GMP and gmpxx as static wasm32 archives under build/web/gmp. The dfsg
# tarball leaves out the manual, so its folder gets an empty Makefile.in.
build_gmp() {
  [[ -f $out/gmp/lib/libgmpxx.a ]] && return 0
  echo "=== GMP for wasm32 (once; kept in build/web/gmp)"
  fetch_gmp_source
  local tree=$out/gmp-source/tree
  mkdir -p "$tree/doc"
  [[ -f $tree/doc/Makefile.in ]] || printf 'all:\ninstall:\nclean:\ndistclean:\ncheck:\n' >"$tree/doc/Makefile.in"
  (cd "$tree" &&
    emconfigure ./configure --host=none --prefix="$out/gmp" --disable-assembly --enable-cxx \
      --disable-shared CFLAGS="-O2" CXXFLAGS="-O2 -fexceptions" >"$out/gmp-configure.log" 2>&1 &&
    emmake make -j"$jobs" >"$out/gmp-make.log" 2>&1 &&
    emmake make install >>"$out/gmp-make.log" 2>&1) || {
    echo "tools/web.sh: GMP's build failed; see $out/gmp-configure.log and $out/gmp-make.log" >&2
    exit 1
  }
  rm -rf "$out/gmp-source"
}

# The program's code for wasm32 (the library without FLINT and fplll), the
# module and the page, and the unit suites that run under node.
build_page() {
  local tests=OFF
  [[ ${1-} == test ]] && tests=ON
  echo "=== ldesolve for wasm32"
  PKG_CONFIG_LIBDIR=$out/gmp/lib/pkgconfig emcmake cmake -S . -B "$out/wasm" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_EXE_LINKER_FLAGS="-L$out/gmp/lib" -DLDESOLVE_WERROR=ON -DLDESOLVE_LATTICE=OFF \
    -DLDESOLVE_BUILD_PROGRAM=OFF -DLDESOLVE_BUILD_PYTHON=OFF -DLDESOLVE_INSTALL=OFF \
    -DLDESOLVE_HARDEN=OFF -DLDESOLVE_WEB=ON -DLDESOLVE_WEB_TESTS=$tests -DLDESOLVE_WEB_OUTPUT="$out" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >"$out/configure.log" ||
    { cat "$out/configure.log" >&2; exit 1; }
  cmake --build "$out/wasm" -j"$jobs"
  echo "page: $out/ldesolve.html ($(wc -c <"$out/ldesolve.html") bytes," \
    "$(gzip -9c "$out/ldesolve.html" | wc -c) gzipped)"
}

mkdir -p "$out"
install_packages
build_gmp
build_page "${1-}"
if [[ ${1-} == test ]]; then
  bash tests/web/run.sh
fi
