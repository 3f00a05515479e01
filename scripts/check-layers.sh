#!/usr/bin/env bash
# Fails when a file includes across a layer the wrong way, naming the file, the line and the
# include. The layers: app -> game -> packages -> engine -> libraries (docs/conventions.md).
#
#   scripts/check-layers.sh [ROOT]     (default: the repository)
#
# - the engine includes no package, game or app header;
# - a package includes no game or app header, and another package only if its CMakeLists.txt
#   names it after DEPENDS (busgame_package(<name> DEPENDS <other>...));
# - the game includes no app header;
# - outside the engine, nobody includes an engine backend header or a library the engine wraps
#   (both listed in src/engine/private-headers.txt); the app and the benchmarks may include the
#   backends and the libraries marked "shell" there. Tests are white-box and not checked.
set -euo pipefail

root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
list="$root/src/engine/private-headers.txt"
[[ -f $list ]] || { echo "check-layers: $list is missing" >&2; exit 2; }

engine_patterns=()
library_patterns=()
shell_patterns=()
while IFS= read -r line; do
  line="${line%%#*}"
  read -r pattern mark <<<"$line" || true
  [[ -z ${pattern:-} ]] && continue
  if [[ $pattern == \<*\> ]]; then
    pattern="${pattern#<}"
    pattern="${pattern%>}"
    if [[ ${mark:-} == shell ]]; then shell_patterns+=("$pattern"); else library_patterns+=("$pattern"); fi
  else
    engine_patterns+=("$pattern")
  fi
done <"$list"

matches_any() {  # matches_any VALUE PATTERN...
  local value="$1" pattern
  shift
  for pattern in "$@"; do
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    [[ $value == $pattern ]] && return 0
  done
  return 1
}

# The packages a package may include besides itself.
declare -A depends=()
for cmake in "$root"/src/packages/*/CMakeLists.txt; do
  [[ -f $cmake ]] || continue
  name="$(basename "$(dirname "$cmake")")"
  depends[$name]="$(tr '\n' ' ' <"$cmake" | sed -n 's/.*busgame_package( *[A-Za-z0-9_]* *DEPENDS \([^)]*\)).*/\1/p')"
done

# Sets `reason` to why `file` may not include `include` (written "path" or <path>), or to nothing.
verdict() {
  reason=""
  local file="$1" include="$2" path="${2:1:${#2}-2}" layer package other
  case "$file" in
    src/engine/*) layer=engine ;;
    src/packages/*) layer=package; package="${file#src/packages/}"; package="${package%%/*}" ;;
    src/game/*) layer=game ;;
    src/app/* | bench/*) layer=shell ;;
    *) layer=tool ;;
  esac
  if [[ $include == \"*\" ]]; then
    case "$layer:$path" in
      engine:packages/* | engine:game/* | engine:app/*) reason="the engine includes ${path%%/*} code"; return ;;
      package:game/* | package:app/*) reason="a package includes ${path%%/*} code"; return ;;
      game:app/*) reason="the game includes app code"; return ;;
      package:packages/*)
        other="${path#packages/}"
        other="${other%%/*}"
        if [[ $other != "$package" && " ${depends[$package]:-} " != *" $other "* ]]; then
          reason="package '$package' includes package '$other' without DEPENDS $other in src/packages/$package/CMakeLists.txt"
          return
        fi
        ;;
    esac
    if [[ $layer != engine && $layer != shell ]] && matches_any "$path" "${engine_patterns[@]}"; then
      reason="an engine backend header, private to the engine (src/engine/private-headers.txt)"
    fi
  elif [[ $layer != engine ]]; then
    if matches_any "$path" "${library_patterns[@]}" ||
      { [[ $layer != shell ]] && matches_any "$path" "${shell_patterns[@]}"; }; then
      reason="a library the engine wraps (src/engine/private-headers.txt): use the engine's API"
    fi
  fi
}

failures=0
directive='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<][^">]*[">])'
cd "$root"
folders=()
for folder in src bench tools; do [[ -d $folder ]] && folders+=("$folder"); done
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  number="${rest%%:*}"
  text="${rest#*:}"
  [[ $text =~ $directive ]] || continue
  include="${BASH_REMATCH[1]}"
  verdict "$file" "$include"
  if [[ -n $reason ]]; then
    echo "$file:$number: #include $include: $reason"
    failures=$((failures + 1))
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' \
  "${folders[@]}" | sort -t: -k1,1 -k2,2n)

if ((failures > 0)); then
  echo "check-layers: $failures include(s) cross a layer the wrong way" >&2
  exit 1
fi
echo "check-layers: every include points down its layers"
