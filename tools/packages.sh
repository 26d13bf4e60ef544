#!/usr/bin/env bash
# The Debian packages that each kind of work on ldesolve needs, written once
# for the README's commands, tests/run.sh and CI: installs the missing ones
# as root, and otherwise prints the one command that installs them.
#
#   bash tools/packages.sh GROUP...      install what GROUP needs
#   bash tools/packages.sh --list GROUP...  print the packages, one a line
#
# Groups: build (the program and the libraries), python (the module),
# test (the suites), cluster (the batch on Dask and GNU parallel, in the
# suites), packaging (the Debian packages and their checks), fuzz, static (formatting and clang-tidy), i386 (the 32-bit chroot of CI),
# web (the browser page: emscripten, Chromium for its test, npm for the
# test's driver), all (every group).
set -euo pipefail

packages_of() {
  case "$1" in
    build) echo cmake ninja-build g++ pkg-config libgmp-dev libflint-dev libfplll-dev ;;
    python) echo python3-dev pybind11-dev python3-pytest ;;
    test) echo libgtest-dev libbenchmark-dev jq tmux groff-base ;;
    cluster) echo parallel python3-dask python3-distributed ;;
    packaging) echo dpkg-dev file lintian ;;
    fuzz) echo clang libclang-rt-14-dev ;;
    static) echo clang-tidy clang-format git ;;
    i386) echo debootstrap ;;
    # npm only where no node came with its own (as NodeSource's does).
    web) echo emscripten chromium dpkg-dev gzip "$(command -v npm >/dev/null || echo npm)" ;;
    all) for group in build python test cluster packaging fuzz static i386 web; do packages_of "$group"; done ;;
    *)
      echo "tools/packages.sh: unknown group '$1' (build, python, test, cluster, packaging, fuzz, static, i386, web, all)" >&2
      return 2
      ;;
  esac
}

list_only=0
if [[ ${1-} == --list ]]; then
  list_only=1
  shift
fi
if (($# == 0)); then
  echo "usage: bash tools/packages.sh [--list] GROUP..." >&2
  exit 2
fi

wanted=()
for group in "$@"; do
  group_list=$(packages_of "$group")
  read -r -a group_packages <<<"$group_list"
  wanted+=("${group_packages[@]}")
done
if ((list_only)); then
  printf '%s\n' "${wanted[@]}" | sort -u
  exit 0
fi

if ! command -v dpkg-query >/dev/null; then
  echo "tools/packages.sh: not a Debian system; the build needs the equivalents of: ${wanted[*]}" >&2
  exit 0
fi
missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
((${#missing[@]})) || exit 0

if ((EUID != 0)); then
  echo "ldesolve needs Debian packages that are not installed; install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
