#!/usr/bin/env bash
# scripts/setup.sh's fast path on a small tree of its own: once a build is stamped, a second call
# skips the package check and the build; any source, content, CMake file or package list added,
# removed or changed sends it the whole way again, and so does a missing build. Files in build/
# and .git/ do not count.
#
#   tests/scripts/SetupTest.sh [SCRIPT]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="${1:-$here/../../scripts/setup.sh}"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failed=0

mkdir -p "$tree/scripts" "$tree/src" "$tree/content" "$tree/cmake" "$tree/build/release/src" "$tree/.git" "$tree/bin"
cp "$script" "$tree/scripts/setup.sh"
echo "cmake" >"$tree/scripts/packages.txt"
echo "int main() {}" >"$tree/src/main.cpp"
echo "{}" >"$tree/content/Scene.json"
echo "project(x)" >"$tree/CMakeLists.txt"
echo "# rules" >"$tree/build/release/build.ninja"
printf '#!/bin/sh\n' >"$tree/build/release/src/busgame"
chmod +x "$tree/build/release/src/busgame"
# Stand-ins for the tools the slow path runs: the package query leaves a mark and finds every
# package installed; nothing is installed, configured or built for real.
printf '#!/bin/sh\ntouch "%s/queried"\nshift 2\nfor p; do echo "$p installed"; done\n' "$tree" >"$tree/bin/dpkg-query"
for tool in cmake sudo apt-get; do printf '#!/bin/sh\nexit 1\n' >"$tree/bin/$tool"; done
chmod +x "$tree/bin/"*

setup() { PATH="$tree/bin:$PATH" bash "$tree/scripts/setup.sh" "$@"; }
stamp() { setup --stamp "$(setup --fingerprint)"; }
# expect fresh|stale CASE: whether a plain call takes the fast path, with the tree as it is now.
expect() {
  rm -f "$tree/queried"
  local out
  out="$(setup 2>&1 || true)"
  local got=stale
  [[ ! -e "$tree/queried" && $out == *"up to date"* ]] && got=fresh
  if [[ $got != "$1" ]]; then
    echo "FAIL: $2: expected $1, got $got ($out)"
    failed=1
  fi
}

stamp
expect fresh "nothing changed since the stamp"
echo "built" >"$tree/build/release/new.o"
mkdir -p "$tree/.git/objects" && echo x >"$tree/.git/objects/a"
expect fresh "files only in build/ and .git/"

change() {  # change CASE COMMAND...: the tree stamped, changed by COMMAND, must be stale
  stamp
  "${@:2}"
  expect stale "$1"
}
touch_later() { touch -d '+1 minute' "$1"; }
change "a source touched" touch_later "$tree/src/main.cpp"
change "a source edited, same size" sed -i 's/main/mian/' "$tree/src/main.cpp"
change "a source added" cp "$tree/src/main.cpp" "$tree/src/other.cpp"
change "a source removed" rm "$tree/src/other.cpp"
change "content changed" sh -c "echo '{ }' >'$tree/content/Scene.json'"
change "a CMake file added" sh -c "echo 'set(x 1)' >'$tree/cmake/Flags.cmake'"
change "the package list changed" sh -c "echo 'ninja-build' >>'$tree/scripts/packages.txt'"
change "the binary gone" rm "$tree/build/release/src/busgame"

if [[ $failed -ne 0 ]]; then exit 1; fi
echo "setup fast path: all cases as expected"
