#!/usr/bin/env bash
# The robot plays the first levels of every game in this build through the real scenes, input and
# screens, with the given binary (default: the sanitizer build's). Any sanitizer report, lost level
# or crash makes the run fail.
#
#   scripts/robot-check.sh [VELMORA_BINARY] [LEVELS]      (LEVELS default 1-3)
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${1:-build/asan/app/velmora}"
LEVELS="${2:-1-3}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
while IFS=$'\t' read -r game levels _; do
  # A game without levels (an endless board) plays one whole game.
  if [ "$levels" -gt 0 ]; then args=(--levels "$LEVELS" --seed 1); else args=(--games 1 --seed 1); fi
  log=$(mktemp)
  if "$BIN" --data-dir "$data" autoplay "$game" "${args[@]}" </dev/null >"$log" 2>&1 && ! grep -q -E 'runtime error:|Sanitizer' "$log"; then
    echo "robot-check: $game: $(tail -n 1 "$log")"
    # What the robot earned is in the data folder's store, as a player's would be.
    logged=$(grep -o 'wallet: -\?[0-9]* -> -\?[0-9]*' "$data/velmora.log" | tail -n 1 | awk '{ print $4 }')
    stored=$(sqlite3 "$data/preferences.db" "SELECT value FROM preferences WHERE key = 'GM COIN';")
    if [ -n "$logged" ] && [ "$logged" != "$stored" ]; then
      echo "robot-check: $game: the wallet reached $logged but the store holds ${stored:-nothing}"
      failed=1
    fi
  elif grep -q "^no robot player for $game" "$log"; then
    echo "robot-check: $game: no robot player yet"
  else
    echo "robot-check: $game FAILED:"
    tail -n 30 "$log"
    failed=1
  fi
  rm -f "$log"
done < <("$BIN" --data-dir "$data" games)
exit $failed
