#!/usr/bin/env bash
# scripts/check-layers.sh on a small tree of its own: a good tree passes, and each bad include
# fails the check with the file, the line and the include named.
#
#   tests/scripts/CheckLayersTest.sh [SCRIPT]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="${1:-$here/../../scripts/check-layers.sh}"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failed=0

put() {  # put FILE LINE...: writes the lines to FILE under the tree
  mkdir -p "$(dirname "$tree/$1")"
  local file="$1"
  shift
  printf '%s\n' "$@" >"$tree/$file"
}

# The good tree: every layer including what it may.
put src/engine/private-headers.txt "engine/physics/Bullet*.h" "engine/render/gl/*" "<bt*>" "<SDL*>   shell"
put src/engine/physics/BulletWorld.h "#include <btBulletDynamicsCommon.h>"
put src/engine/physics/Rigidbody.h "#include <vector>" '#include "engine/core/Component.h"'
put src/engine/render/gl/GlBackend.h "#include <SDL.h>"
put src/engine/physics/Rigidbody.cpp '#include "engine/physics/BulletWorld.h"'
put src/packages/road/CMakeLists.txt "busgame_package(road)"
put src/packages/road/Road.h '#include "engine/physics/Rigidbody.h"'
put src/packages/traffic/CMakeLists.txt "busgame_package(traffic" "  DEPENDS road)"
put src/packages/traffic/Car.h '#include "packages/road/Road.h"' '#include "packages/traffic/Lane.h"'
put src/game/Bus.cpp '#include "packages/traffic/Car.h"' '#include "engine/physics/Rigidbody.h"'
put src/app/Window.cpp '#include <SDL.h>' '#include "engine/render/gl/GlBackend.h"' '#include "game/Bus.h"'

if out="$("$script" "$tree" 2>&1)"; then
  echo "ok: a good tree passes"
else
  echo "FAIL: the good tree was refused:"
  echo "$out"
  failed=1
fi

# Each case: a file, its one bad line, and a word the complaint must carry.
cases=(
  'src/engine/core/World.cpp|#include "game/Bus.h"|engine'
  'src/engine/core/World.h|#include "packages/road/Road.h"|engine'
  'src/packages/road/Lane.cpp|#include "game/Bus.h"|package'
  'src/packages/road/Sign.h|#include "packages/traffic/Car.h"|DEPENDS'
  'src/packages/road/Gl.cpp|#include "engine/render/gl/GlBackend.h"|backend'
  'src/game/Menu.cpp|#include "app/Window.h"|app'
  'src/game/Physics.cpp|  #  include "engine/physics/BulletWorld.h"|backend'
  'src/game/Input.cpp|#include <SDL.h>|wraps'
  'src/game/Body.cpp|#include <btBulletDynamicsCommon.h>|wraps'
  'src/app/Physics.cpp|#include <btBulletDynamicsCommon.h>|wraps'
  'tools/dump/main.cpp|#include <SDL.h>|wraps'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line word <<<"$entry"
  put "$file" "#include <string>" "$line"
  if out="$("$script" "$tree" 2>&1)"; then
    echo "FAIL: $file with '$line' passed"
    failed=1
  elif [[ $out != *"$file:2: #include "* || $out != *"$word"* ]]; then
    echo "FAIL: $file with '$line': the complaint does not name $file:2 and '$word':"
    echo "$out"
    failed=1
  else
    echo "ok: $file:2 refused"
  fi
  rm "$tree/$file"
done

exit "$failed"
