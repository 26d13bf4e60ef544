#!/usr/bin/env bash
# tests/package_test.sh BUILD_DIR: builds the Debian package of a built tree,
# unpacks it into a temporary root, runs the unpacked program on a piped
# session, checks the package's metadata and manual page, and builds a small
# outside project against the unpacked libraries with find_package().
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/ldesolve_*.deb)
dpkg-deb -x "$deb" "$work/root"

[[ $(dpkg-deb -f "$deb" Package) == ldesolve ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Section) == math ]] || fail "section"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "maintainer"
[[ $(dpkg-deb -f "$deb" Depends) == *libc6* ]] || fail "dependencies"
for file in usr/bin/ldesolve usr/share/man/man1/ldesolve.1.gz \
  usr/include/ldesolve/solver/solver.h usr/include/ldesolve/valueio/valueio.h \
  usr/lib/cmake/ldesolve/ldesolveConfig.cmake; do
  [[ -e "$work/root/$file" ]] || fail "missing $file"
done
for library in libldesolve_solver.a libldesolve_valueio.a; do
  [[ -n $(find "$work/root/usr" -name "$library") ]] || fail "missing $library"
done
zcat "$work/root/usr/share/man/man1/ldesolve.1.gz" | groff -ww -z -man 2>"$work/groff.log"
[[ ! -s "$work/groff.log" ]] || { cat "$work/groff.log" >&2; fail "man page warnings"; }

"$work/root/usr/bin/ldesolve" <"$here/transcripts/solvable.in" >"$work/session.out"
cmp "$work/session.out" "$here/transcripts/solvable.out" ||
  { diff "$here/transcripts/solvable.out" "$work/session.out" >&2; fail "transcript of the unpacked program"; }

cmake -S "$here/package_consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/root/usr" \
  >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 ||
  { cat "$work/consumer.log" >&2; fail "consumer project"; }
printf 'x0 = 500\ny0 = -4,250\nd = 12.345678 E3 m\n' >"$work/consumer.expected"
"$work/consumer/consumer" | cmp - "$work/consumer.expected" || fail "consumer output"
echo "package: ok ($(basename "$deb"))"
