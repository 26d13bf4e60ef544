#!/usr/bin/env bash
# Runs a command on this source tree inside a minimal Debian 12 system of
# another architecture (i386: 32-bit long and GMP limbs) or a fresh one of
# this machine's, as a new machine would, from the same archive as the
# host's own packages.
#
#   bash tests/chroot.sh ARCH COMMAND [--fresh]
#
# The system is made by debootstrap once and kept under
# $LDESOLVE_CHROOT_DIR (default /var/cache/ldesolve/chroots), unless
# --fresh asks for a new one, which is removed afterwards. The tree is
# copied to /src inside it without its build folders, and COMMAND runs
# there through bash as root. Needs root, and debootstrap (bash
# tools/packages.sh i386).
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 2)); then
  echo "usage: bash tests/chroot.sh ARCH COMMAND [--fresh]" >&2
  exit 2
fi
arch=$1
command=$2
fresh=0
[[ ${3-} == --fresh ]] && fresh=1
suite=bookworm
if ((EUID != 0)); then
  echo "tests/chroot.sh: making and entering a chroot needs root" >&2
  exit 2
fi

# The first archive of the host's sources that serves the suite's main
# component, in either of apt's two formats.
host_archive() {
  local file uri
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -r $file ]] || continue
    uri=$(awk -v suite="$suite" '
      function found(u) { if (!done) print u; done = 1; exit }
      /^[[:space:]]*deb[[:space:]]/ {
        n = split($0, f, /[[:space:]]+/); i = 2
        if (f[i] ~ /^\[/) { while (i <= n && f[i] !~ /\]$/) i++; i++ }
        if (f[i + 1] == suite) found(f[i])
      }
      /^URIs:/ { uri = $2 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) matched = 1 }
      /^[[:space:]]*$/ { if (matched && uri != "") found(uri); uri = ""; matched = 0 }
      END { if (matched && uri != "") found(uri) }
    ' "$file")
    if [[ -n $uri ]]; then
      echo "$uri"
      return
    fi
  done
}

store=${LDESOLVE_CHROOT_DIR:-/var/cache/ldesolve/chroots}
root=$store/$suite-$arch
scratch=
if ((fresh)); then
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/ldesolve-chroot.XXXXXX")
  root=$scratch/$suite-$arch
fi
mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
  # Only a tree with nothing mounted in it is removed.
  if [[ -n $scratch ]] && ! grep -q " $scratch/" /proc/mounts; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

if [[ ! -e $root/.ldesolve-ready ]]; then
  archive=$(host_archive)
  if [[ -z $archive ]]; then
    echo "tests/chroot.sh: no archive of $suite main among the host's apt sources" >&2
    exit 2
  fi
  command -v debootstrap >/dev/null || bash tools/packages.sh i386
  partial=$root.partial
  rm -rf "$partial"
  mkdir -p "$(dirname "$partial")"
  echo "making a minimal $suite system for $arch from $archive"
  debootstrap --variant=minbase --arch="$arch" "$suite" "$partial" "$archive" >"$partial.log" 2>&1 || {
    tail -n 20 "$partial.log" >&2
    exit 1
  }
  rm -f "$partial.log"
  touch "$partial/.ldesolve-ready"
  mv "$partial" "$root"
fi

cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
rm -rf "$root/src"
mkdir "$root/src"
tar -C . --exclude='./build*' --exclude=./out -cf - . | tar -C "$root/src" -xf -

mount -t proc proc "$root/proc"
mounted+=("$root/proc")
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mounted=("$root/dev/pts" "${mounted[@]}")
# The terminal tests open /dev/ptmx, which must be this instance's.
if [[ ! -L $root/dev/ptmx ]]; then
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mounted=("$root/dev/ptmx" "${mounted[@]}")
fi

env -i HOME=/root TERM="${TERM:-dumb}" PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  ${CI:+CI="$CI"} chroot "$root" /bin/bash -c "cd /src && $command"
