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
  usr/include/ldesolve/solver/solver.h usr/include/ldesolve/solver/general.h \
  usr/include/ldesolve/valueio/valueio.h \
  usr/lib/cmake/ldesolve/ldesolveConfig.cmake; do
  [[ -e "$work/root/$file" ]] || fail "missing $file"
done
for library in libldesolve_solver.a libldesolve_valueio.a libldesolve_general.a; do
  [[ -n $(find "$work/root/usr" -name "$library") ]] || fail "missing $library"
done
zcat "$work/root/usr/share/man/man1/ldesolve.1.gz" | groff -ww -z -man 2>"$work/groff.log"
[[ ! -s "$work/groff.log" ]] || { cat "$work/groff.log" >&2; fail "man page warnings"; }

printf '2\n3\n40\n' | "$work/root/usr/bin/ldesolve" >"$work/session.out"
cat >"$work/session.expected" <<'TRANSCRIPT'
SOLUTION OF LINEAR DIOPHANTINE EQUATIONS

Find integer x and y to satisfy the equation: ax + by = c
where a,b, and c are integers.
c must be evenly divisible by the gcd of a and b for a solution.

Integer value of a [172] ? Integer value of b [20] ? Integer value of c [1,000] ? 
x = -40 + k*(3), y = 40 - k*(2)  (k integer)

Some sample solutions:
k=-4: (2)*(-52) + (3)*(48) = 40
k=-3: (2)*(-49) + (3)*(46) = 40
k=-2: (2)*(-46) + (3)*(44) = 40
k=-1: (2)*(-43) + (3)*(42) = 40
k=+0: (2)*(-40) + (3)*(40) = 40
k=+1: (2)*(-37) + (3)*(38) = 40
k=+2: (2)*(-34) + (3)*(36) = 40
k=+3: (2)*(-31) + (3)*(34) = 40
k=+4: (2)*(-28) + (3)*(32) = 40
TRANSCRIPT
cmp "$work/session.out" "$work/session.expected" ||
  { diff "$work/session.expected" "$work/session.out" >&2; fail "transcript of the unpacked program"; }

cmake -S "$here/package_consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/root/usr" \
  >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 ||
  { cat "$work/consumer.log" >&2; fail "consumer project"; }
printf 'x0 = 500\ny0 = -4,250\nd = 12.345678 E3 m\nx = (-4, 1, 1) + k*(-5, 3, 0) + l*(-5, 0, 2)\n' >"$work/consumer.expected"
"$work/consumer/consumer" | cmp - "$work/consumer.expected" || fail "consumer output"
echo "package: ok ($(basename "$deb"))"
