#!/usr/bin/env bash
# Rewrites the generated content from its sources after a change to the kit or a level
# description: content/meshkit.json from the kit's models, then every committed scene (and the kit
# prefabs) from content/levels. tests/tools/LevelGenTest and MeshKitDumpTest fail until this has run.
#
#   scripts/regen-content.sh [BUILD_DIR]    (default build/release; its tools must be built)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
dump="$build/tools/busgame_meshkit_dump"
[[ -x $dump ]] || { echo "regen-content: $dump is missing: build the tools first" >&2; exit 1; }

cd "$root"
"$dump" > content/meshkit.json.tmp && mv content/meshkit.json.tmp content/meshkit.json
# The garage's catalogue buses as drivable prefabs, before the scenes that place them.
python3 -B tools/levelgen/busprefab.py content/levels/catalogue/Buses.json --prefabs content/prefabs
for description in content/levels/*.json; do
  name="$(basename "$description" .json)"
  extra=()
  [[ $name == Showcase ]] && extra=(--prefabs content/prefabs)
  python3 tools/levelgen/levelgen.py "$description" --out "content/scenes/$name.json" "${extra[@]}"
done
echo "regen-content: content/meshkit.json and $(ls content/levels/*.json | wc -l) scenes written"
