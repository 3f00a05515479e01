#!/usr/bin/env bash
# Kills the game with SIGKILL in the middle of its saves, again and again, and checks that every
# save file left behind loads as it is, holding either the coins of the save before or those of
# one of the saves that were under way.
#
#   scripts/save-kill-check.sh [BUSGAME] [ROUNDS]   (default build/release/src/busgame, 30 rounds)
#
# Each round starts the game headless on one temporary data folder with a script that reads the
# record, then saves it over and over with growing coins (round * 1000000 + 1, + 2, ...). Once the
# file shows the round's first coins, the game is killed after a random wait of up to 0.2 s. Then
# the game itself loads the file: it must pass the tamper check untouched, and its coins must be
# the previous round's or this round's.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/release/src/busgame}"
rounds="${2:-30}"
saves=4000  # per round: far more than a round lasts, so the kill lands among them

[[ -x $game ]] || { echo "save-kill: no game at $game (build it first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
file="$data/SaveFile.json"
mkdir -p "$data"

options=(--headless --scene ExampleCounter --data-dir "$data" --log-level warning)
run_game() {  # SCRIPT LOG: runs the game headless on the data folder
  "$game" "${options[@]}" --script "$1" >"$2" 2>&1
}

# Loads the file the way the game does and prints its coins; fails when the load refused it.
read_coins() {
  local before after
  before="$(cksum <"$file")"
  cat >"$work/read.script" <<'EOF'
record load
if log "Changes Detected"
  fail "the save file was refused"
end
print "coins ${save.UserCoins}"
EOF
  if ! run_game "$work/read.script" "$work/read.log"; then
    echo "save-kill: the game could not load the save file:" >&2
    cat "$work/read.log" "$file" >&2
    return 1
  fi
  after="$(cksum <"$file")"
  if [[ $before != "$after" ]]; then
    echo "save-kill: the load rewrote the save file" >&2
    return 1
  fi
  sed -n 's/.*coins \(-\{0,1\}[0-9]\{1,\}\).*/\1/p' "$work/read.log" | tail -n 1
}

# The first file, from a run that saves once.
printf 'set save.UserCoins 1000\nrecord save\n' >"$work/first.script"
run_game "$work/first.script" "$work/first.log" || { cat "$work/first.log" >&2; exit 1; }
previous="$(read_coins)"
[[ $previous == 1000 ]] || { echo "save-kill: the first save holds '$previous' coins, not 1000" >&2; exit 1; }

for round in $(seq 1 "$rounds"); do
  base=$((round * 1000000))
  {
    echo "record load"
    for k in $(seq 1 "$saves"); do
      echo "set save.UserCoins $((base + k))"
      echo "record save"
    done
  } >"$work/saves.script"

  # Started straight from this shell, so that $! is the game itself and not a subshell.
  "$game" "${options[@]}" --script "$work/saves.script" >"$work/saves.log" 2>&1 &
  pid=$!
  # Waits (at most 10 s) for the round's first save, so the kill lands among the saves.
  for _ in $(seq 1 1000); do
    grep -Eq "\"UserCoins\": ${round}[0-9]{6}," "$file" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  sleep "0.$(printf '%03d' $((RANDOM % 200)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  coins="$(read_coins)" || { echo "save-kill: round $round" >&2; exit 1; }
  if [[ $coins != "$previous" ]] && ! ((coins > base && coins <= base + saves)); then
    echo "save-kill: round $round: the file holds $coins coins, neither the old $previous" \
      "nor one of the new $((base + 1))..$((base + saves))" >&2
    exit 1
  fi
  previous="$coins"
done
# Each kill leaves its temporary behind; the next start (the read above) clears them away.
leftovers="$(find "$data" -maxdepth 1 -name '*.tmp-*' | wc -l)"
if ((leftovers > 0)); then
  echo "save-kill: $leftovers temporaries of killed saves are left in the data folder" >&2
  exit 1
fi
echo "save-kill: $rounds rounds of kill -9 during saves, every file whole (last coins $previous)"
