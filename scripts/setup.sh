#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where the game builds: installs the missing packages
# from scripts/packages.txt, configures the build folder once and builds it.
#
#   scripts/setup.sh [--preset NAME] [--configure-only]
#
# NAME is a configure preset from CMakePresets.json (default: release, in build/release).
# A second call costs one dpkg query and a no-op ninja run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset=release
build=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --preset) preset="$2"; shift 2 ;;
    --configure-only) build=0; shift ;;
    *) echo "setup: unknown option $1" >&2; exit 2 ;;
  esac
done

step() { echo "setup: $*"; }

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
dir="$root/build/$preset"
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
fi
