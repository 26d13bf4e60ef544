#!/usr/bin/env bash
# tests/dialogue/linkage_test.sh PROGRAM: the program loads the C library
# alone and calls no allocator, on every architecture: no C++ runtime, no
# libgcc_s (the 64- and 128-bit divisions of 32-bit targets come from the
# static libgcc), and neither malloc and its kin nor operator new.
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "no shared library at all: $program"
while read -r library; do
  [[ $library == libc.so.* ]] || fail "loads $library"
done <<<"$needed"

# The undefined dynamic symbols, without their versions.
imported=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" && $8 != "" { sub(/@.*/, "", $8); print $8 }')
[[ -n $imported ]] || fail "imports nothing: $program"
allocators='^(malloc|calloc|realloc|reallocarray|free|aligned_alloc|posix_memalign|memalign|valloc|pvalloc|strdup|strndup|_Zn[wa].*|_Zd[la].*|__cxa_.*exception|__cxa_throw)$'
if found=$(grep -E "$allocators" <<<"$imported"); then
  fail "calls an allocator: $(tr '\n' ' ' <<<"$found")"
fi
if readelf --dyn-syms -W "$program" | grep -qE 'GLIBCXX_|CXXABI_|GCC_[0-9]'; then
  fail "needs the C++ runtime or libgcc_s"
fi
echo "linkage: ok"
