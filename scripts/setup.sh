#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where the game builds: installs the missing packages
# from scripts/packages.txt, configures the build folder once and builds it.
#
#   scripts/setup.sh [--preset NAME] [--configure-only]
#
# NAME is a configure preset from CMakePresets.json (default: release, in build/release).
# When nothing in the tree changed since the last build of NAME (no source, content, CMake file
# or package list added, removed or touched), the package check and the build are skipped and a
# call costs one listing of the tree. A fresh clone (CI) has no build yet and goes the whole way.
#
#   scripts/setup.sh [--preset NAME] --fingerprint     prints the tree's fingerprint
#   scripts/setup.sh [--preset NAME] --stamp PRINT     records a build of the tree as it was at PRINT
#   scripts/setup.sh [--preset NAME] --built PRINT     exits 0 if the build is of the tree at PRINT
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset=release
build=1
action=setup
stamp_print=
while [[ $# -gt 0 ]]; do
  case "$1" in
    --preset) preset="$2"; shift 2 ;;
    --configure-only) build=0; shift ;;
    --fingerprint) action=fingerprint; shift ;;
    --stamp) action=stamp; stamp_print="$2"; shift 2 ;;
    --built) action=built; stamp_print="$2"; shift 2 ;;
    *) echo "setup: unknown option $1" >&2; exit 2 ;;
  esac
done

step() { echo "setup: $*"; }

dir="$root/build/$preset"
built_stamp="$dir/.built-from"
# Every file of the tree but the build folders and git's own, by name, size and time: any file
# added, removed or touched changes it. The preset is part of it.
fingerprint() {
  { echo "preset $preset"
    find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o -type f -printf '%P %s %T@\n'
  } | md5sum | cut -d' ' -f1
}
built_from() {
  [[ -f "$built_stamp" && -f "$dir/build.ninja" && -x "$dir/src/busgame" && "$(cat "$built_stamp")" == "$1" ]]
}
case "$action" in
  fingerprint) fingerprint; exit 0 ;;
  stamp) mkdir -p "$dir"; echo "$stamp_print" >"$built_stamp"; exit 0 ;;
  built) built_from "$stamp_print"; exit ;;
esac

# Nothing changed since the last build: the packages were there and the binary is current.
print="$(fingerprint)"
if built_from "$print"; then
  step "build/$preset up to date"
  exit 0
fi

# Package names from the list, without comments and blank lines.
mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/scripts/packages.txt")

# One dpkg query for all of them; a package dpkg has never heard of prints nothing.
installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | awk '$2 == "installed" { print $1 }' || true)"
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  step "all ${#packages[@]} packages present"
else
  step "installing ${#missing[@]} missing packages: ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "setup: not root and no sudo; install as root: apt-get install ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  # apt's chatter goes to a log, shown only when something goes wrong.
  log="$(mktemp -t busgame-apt.XXXXXX.log)"
  if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
         "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "setup: apt-get failed (log $log)" >&2
    exit 1
  fi
  rm -f "$log"
fi

cd "$root"
# Configure once; again only when the cache is gone or the presets changed since. (CMake leaves
# an unchanged CMakeCache.txt untouched, hence a stamp of our own.)
stamp="$dir/.configured"
if [[ ! -f "$dir/CMakeCache.txt" || ! -f "$dir/build.ninja" || ! -f "$stamp" || "$root/CMakePresets.json" -nt "$stamp" ]]; then
  step "configuring build/$preset"
  mkdir -p "$root/build"
  cmake --preset "$preset" >"$root/build/configure-$preset.log" 2>&1 || { cat "$root/build/configure-$preset.log" >&2; exit 1; }
  touch "$stamp"
else
  step "build/$preset already configured"
fi

if [[ $build -eq 1 ]]; then
  step "building build/$preset"
  cmake --build --preset "$preset"
  # The tree as it was before the build: a change made during the build is built next time.
  echo "$print" >"$built_stamp"
fi
