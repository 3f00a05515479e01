#!/usr/bin/env bash
# A short, fixed fuzzing run of every fuzz target: enough to catch a loader that crashes on
# its own corpus or on the first few thousand mutations, quick enough for every ./test.
#
#   scripts/fuzz-smoke.sh [RUNS]     (default 2000 runs per target)
#
# Targets are tests/fuzz/fuzz_*.cpp, built with clang and libFuzzer in build/fuzz. A target's
# seed inputs live in tests/fuzz/corpus/<target>/; they are read, never written to.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-2000}"
dir="$root/build/fuzz"

shopt -s nullglob
sources=("$root"/tests/fuzz/fuzz_*.cpp)
if [[ ${#sources[@]} -eq 0 ]]; then
  echo "fuzz: no fuzz targets in tests/fuzz yet, skipping"
  exit 0
fi

# The game's libraries get ASan, UBSan and coverage too (see tests/fuzz/CMakeLists.txt);
# tests and benchmarks are not needed here.
if [[ ! -f "$dir/CMakeCache.txt" || ! -f "$dir/build.ninja" ]]; then
  echo "fuzz: configuring build/fuzz with clang"
  mkdir -p "$root/build"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBUSGAME_BUILD_FUZZ=ON -DBUSGAME_SANITIZE=ON -DBUSGAME_BUILD_TESTS=OFF -DBUSGAME_BUILD_BENCH=OFF \
    >"$root/build/configure-fuzz.log" 2>&1 || { cat "$root/build/configure-fuzz.log" >&2; exit 1; }
else
  echo "fuzz: build/fuzz already configured"
fi
echo "fuzz: building ${#sources[@]} fuzz targets"
cmake --build "$dir" --target busgame_fuzz

mkdir -p "$dir/logs" "$dir/artifacts"
failed=()
for source in "${sources[@]}"; do
  target="$(basename "$source" .cpp)"
  corpus="$root/tests/fuzz/corpus/$target"
  # New inputs go to a scratch folder listed first, so the checked-in corpus stays as it is.
  scratch="$dir/scratch/$target"
  rm -rf "$scratch" && mkdir -p "$scratch"
  inputs=("$scratch")
  seeds="no corpus"
  if [[ -d "$corpus" ]]; then
    inputs+=("$corpus")
    seeds="$(find "$corpus" -type f | wc -l) corpus files"
  fi
  log="$dir/logs/$target.log"
  echo "fuzz: $target, $runs runs, $seeds"
  # A fixed seed makes a failure repeat on the next run.
  if ! "$dir/tests/fuzz/$target" -runs="$runs" -seed=1 -timeout=30 \
        -artifact_prefix="$dir/artifacts/$target-" "${inputs[@]}" >"$log" 2>&1; then
    echo "fuzz: $target FAILED (log $log, inputs in $dir/artifacts):" >&2
    # The report itself, not the shadow-byte legend after it.
    first="$(grep -n -m1 -E '==[0-9]+==ERROR|runtime error:|ERROR: libFuzzer|deadly signal' "$log" | cut -d: -f1 || true)"
    if [[ -n "$first" ]]; then sed -n "${first},$((first + 30))p" "$log" >&2; else tail -n 40 "$log" >&2; fi
    grep -E 'Test unit written to' "$log" >&2 || true
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: ${#failed[@]} targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: all ${#sources[@]} targets ran clean"
