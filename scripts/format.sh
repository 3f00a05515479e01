#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format.
#
#   scripts/format.sh          rewrite every file that is off
#   scripts/format.sh --check  change nothing; list the files that need formatting and fail
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

check=0
[[ "${1:-}" == "--check" ]] && check=1

# The same major version everywhere: formatting differs between clang-format releases.
formatter="$(command -v clang-format-14 || command -v clang-format || true)"
[[ -n "$formatter" ]] || { echo "format: clang-format not found (scripts/setup.sh installs it)" >&2; exit 1; }

mapfile -t files < <(find src tests bench tools -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) \
                       -not -path 'tests/fuzz/corpus/*' 2>/dev/null | sort)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "format: no sources found"
  exit 0
fi

if [[ $check -eq 0 ]]; then
  echo "format: formatting ${#files[@]} files"
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$formatter" -i
  exit 0
fi

echo "format: checking ${#files[@]} files with $(basename "$formatter")"
# One clang-format per file, in parallel; each prints its name when the file is off.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$formatter" | sort)
if [[ ${#bad[@]} -gt 0 ]]; then
  echo "format: ${#bad[@]} files need formatting (run scripts/format.sh):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "format: all files formatted"
