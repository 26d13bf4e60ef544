#!/usr/bin/env bash
# tests/packaging/package_test.sh: checks the Debian packages as a packager would.
# Two copies of the source tree, in folders of different names, are built
# with the release preset and packaged; their packages must be identical.
# The first copy's packages are then checked: their metadata and files,
# lintian, the unpacked program's transcript, outside projects built
# against the unpacked libraries with find_package() and with pkg-config,
# and the unpacked Python module imported by the system's python.
set -euo pipefail
# The build tool that the project's build needs (ninja-build), not make,
# which a machine set up with tools/packages.sh may lack.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
transcripts=$source_dir/tests/dialogue/transcripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for copy in first second-copy; do
  mkdir "$work/$copy"
  tar -C "$source_dir" --exclude=./build -c . | tar -C "$work/$copy" -x
  (cd "$work/$copy" && cmake --preset release && cmake --build --preset release &&
    cd build/release && cpack -G DEB) >"$work/$copy.log" 2>&1 ||
    { cat "$work/$copy.log" >&2; fail "release build and packages of $copy"; }
done
for deb in "$work"/first/build/release/*.deb; do
  cmp "$deb" "$work/second-copy/build/release/$(basename "$deb")" ||
    fail "$(basename "$deb") differs between two builds of the same tree"
done

program_deb=$(ls "$work"/first/build/release/ldesolve_*.deb)
dev_deb=$(ls "$work"/first/build/release/libldesolve-dev_*.deb)
python_deb=$(ls "$work"/first/build/release/python3-ldesolve_*.deb)
for deb in "$program_deb" "$dev_deb" "$python_deb"; do dpkg-deb -x "$deb" "$work/root"; done

field() { dpkg-deb -f "$1" "$2"; }
[[ $(field "$program_deb" Package) == ldesolve ]] || fail "program package name"
[[ $(field "$program_deb" Section) == math ]] || fail "program section"
[[ $(field "$program_deb" Depends) == *libc6* ]] || fail "program dependencies"
[[ $(field "$dev_deb" Package) == libldesolve-dev ]] || fail "library package name"
[[ $(field "$dev_deb" Section) == libdevel ]] || fail "library section"
for dependency in libgmp-dev libflint-dev libfplll-dev; do
  [[ $(field "$dev_deb" Depends) == *"$dependency"* ]] || fail "library dependencies: $dependency"
done
[[ $(field "$program_deb" Depends) == *libgmp10* ]] || fail "the command line's dependencies"
# FLINT and fplll, which the command line runs for its systems in the
# helper process beside it.
for dependency in libflint libfplll; do
  [[ $(field "$program_deb" Depends) == *"$dependency"* ]] ||
    fail "the command line's dependencies: $dependency"
done
[[ $(field "$python_deb" Package) == python3-ldesolve ]] || fail "Python package name"
[[ $(field "$python_deb" Section) == python ]] || fail "Python package section"
python_version=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
[[ $(field "$python_deb" Depends) == "python3 (>= $python_version~), python3 (<< "*libgmp10* ]] ||
  fail "Python package dependencies: $(field "$python_deb" Depends)"
for deb in "$program_deb" "$dev_deb" "$python_deb"; do
  [[ -n $(field "$deb" Maintainer) ]] || fail "maintainer of $deb"
done

# Each file in the package it belongs to, and nowhere else.
contents() { dpkg-deb -c "$1" | sed 's/ -> .*//' | awk '{print $NF}' | sed 's|^\./||'; }
contents "$program_deb" >"$work/program.files"
contents "$dev_deb" >"$work/dev.files"
contents "$python_deb" >"$work/python.files"
expect_in() {  # expect_in LIST PATTERN...
  local list=$1
  shift
  for pattern in "$@"; do
    grep -qE "^$pattern\$" "$work/$list.files" || fail "$list package lacks $pattern"
  done
}
expect_in program usr/bin/ldesolve usr/libexec/ldesolve/ldesolve-cli \
  usr/libexec/ldesolve/ldesolve-lattice usr/share/man/man1/ldesolve.1.gz \
  usr/share/bash-completion/completions/ldesolve usr/share/lintian/overrides/ldesolve \
  usr/share/doc/ldesolve/copyright usr/share/doc/ldesolve/changelog.gz
expect_in dev usr/include/ldesolve/solver/solver.h usr/include/ldesolve/valueio/valueio.h \
  usr/include/ldesolve/solver/general.h usr/include/ldesolve/linear/equation.h \
  usr/include/ldesolve/linear/counting.h usr/include/ldesolve/linear/written.h \
  usr/include/ldesolve/linear/congruence.h usr/include/ldesolve/linear/system.h \
  'usr/lib/(.*/)?libldesolve_linear.a' 'usr/lib/(.*/)?pkgconfig/ldesolve-linear.pc' 'usr/lib/(.*/)?libldesolve_general.a' \
  'usr/lib/(.*/)?cmake/ldesolve/system_libraries.cmake' \
  'usr/lib/(.*/)?pkgconfig/ldesolve-general.pc' \
  usr/include/ldesolve/valueio/typed.h \
  'usr/lib/(.*/)?libldesolve_solver.a' 'usr/lib/(.*/)?libldesolve_valueio.a' \
  'usr/lib/(.*/)?cmake/ldesolve/ldesolveConfig.cmake' \
  'usr/lib/(.*/)?pkgconfig/ldesolve-solver.pc' 'usr/lib/(.*/)?pkgconfig/ldesolve-valueio.pc' \
  usr/share/doc/libldesolve-dev/copyright usr/share/doc/libldesolve-dev/changelog.gz
python_dir=usr/lib/python3/dist-packages/ldesolve
expect_in python "$python_dir/__init__\\.cpython-[0-9]+-[^/]*\\.so" "$python_dir/__init__\\.pyi" \
  "$python_dir/py\\.typed" usr/share/doc/python3-ldesolve/copyright \
  usr/share/doc/python3-ldesolve/changelog.gz usr/share/lintian/overrides/python3-ldesolve
# Only the module's folder, the documentation and the lintian overrides,
# with the folders above them.
! grep -vE '^usr/(lib/(python3/(dist-packages/(ldesolve/.*)?)?)?|share/(doc/(python3-ldesolve/.*)?|lintian/(overrides/(python3-ldesolve)?)?)?)?$' \
  "$work/python.files" || fail "Python package holds other files"
! grep -q 'dist-packages' "$work/program.files" "$work/dev.files" || fail "the module in another package"
! grep -qE '^usr/(include|lib)/.' "$work/program.files" || fail "program package holds library files"
! grep -qE '^usr/(bin|share/man)/.' "$work/dev.files" || fail "library package holds the program"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$work/root/usr/share/doc/ldesolve/copyright" || fail "copyright is not machine-readable"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$work/root/usr/share/doc/python3-ldesolve/copyright" || fail "Python copyright is not machine-readable"
grep -q '^License: BSD-3-Clause+CLA$' "$work/root/usr/share/doc/python3-ldesolve/copyright" ||
  fail "Python copyright lacks pybind11's licence"
zcat "$work/root/usr/share/doc/python3-ldesolve/changelog.gz" | head -1 |
  grep -q "^ldesolve ($(field "$python_deb" Version))" || fail "Python changelog version"

# No error, warning, info or pedantic tag at all.
lintian --display-info --pedantic "$program_deb" "$dev_deb" "$python_deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian"; }
! grep -E '^[EWIPX]: ' "$work/lintian.log" || fail "lintian tags"

zcat "$work/root/usr/share/man/man1/ldesolve.1.gz" | groff -ww -z -man 2>"$work/groff.log"
[[ ! -s "$work/groff.log" ]] || { cat "$work/groff.log" >&2; fail "man page warnings"; }

"$work/root/usr/bin/ldesolve" <"$transcripts/solvable.in" >"$work/session.out"
cmp "$work/session.out" "$transcripts/solvable.out" ||
  { diff "$transcripts/solvable.out" "$work/session.out" >&2; fail "transcript of the unpacked program"; }
# With arguments the program runs its command line, found where it is
# installed: the solution line and the rows of the dialogue, nothing else.
"$work/root/usr/bin/ldesolve" 2 3 40 >"$work/command_line.out" ||
  fail "the unpacked program's command line"
tail -n +8 "$transcripts/solvable.out" | cmp - "$work/command_line.out" ||
  fail "the unpacked program's command line prints another result"
# A system for FLINT and fplll, which it loads from beside itself.
printf '%s\n' '1267650600228229401496703205653a + 5b - 7c = 1; 2a - 9b + 4c = 12' |
  "$work/root/usr/bin/ldesolve" --batch >"$work/system.out" 2>&1 ||
  fail "the unpacked program's systems: $(cat "$work/system.out")"

printf 'x0 = 500\ny0 = -4,250\nd = 12.345678 E3 m\nx = (-4, 1, 1) + k*(-5, 3, 0) + l*(-5, 0, 2)\n%s\n%s\n' \
  'x = 23 (mod 105)' 'system of rank 2: (2, 2, 2) + k*(1, 1, -2)' >"$work/consumer.expected"
cmake -S "$here/package_consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/root/usr" \
  >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 ||
  { cat "$work/consumer.log" >&2; fail "find_package() consumer"; }
"$work/consumer/consumer" | cmp - "$work/consumer.expected" || fail "find_package() consumer output"

pc_dir=$(dirname "$(find "$work/root" -name ldesolve-solver.pc)")
# GMP's and fplll's own .pc files stay where the system keeps them.
pkg_config() { PKG_CONFIG_LIBDIR="$pc_dir:$(pkg-config --variable pc_path pkg-config)" pkg-config "$@"; }
# shellcheck disable=SC2046
c++ -std=c++17 -o "$work/pc_consumer" "$here/package_consumer/main.cpp" \
  $(pkg_config --cflags --libs ldesolve-solver ldesolve-valueio ldesolve-general) 2>"$work/pc.log" ||
  { cat "$work/pc.log" >&2; fail "pkg-config consumer"; }
"$work/pc_consumer" | cmp - "$work/consumer.expected" || fail "pkg-config consumer output"

# The unpacked module, imported by the system's python with nothing of the
# build or of the user's environment in reach.
env -i PATH=/usr/bin:/bin PYTHONPATH="$work/root/usr/lib/python3/dist-packages" \
  /usr/bin/python3 -s -c '
import sys, ldesolve
assert ldesolve.__file__.startswith(sys.argv[1]), ldesolve.__file__
assert ldesolve.solve.__doc__ and ldesolve.__version__ == sys.argv[2]
print(ldesolve.solve([172, 20], 1000).as_dict())
' "$work/root/" "$(field "$python_deb" Version)" >"$work/import.out" 2>&1 ||
  { cat "$work/import.out" >&2; fail "import of the unpacked module"; }
echo "{'coefficients': [172, 20], 'c': 1000, 'solvable': True, 'gcd': 4, 'particular': [500, -4250], 'basis': [[5, -43]]}" |
  cmp - "$work/import.out" || fail "the unpacked module's answer"

echo "packages: ok ($(basename "$program_deb"), $(basename "$dev_deb"), $(basename "$python_deb"))"
