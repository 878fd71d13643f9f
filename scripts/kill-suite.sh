#!/usr/bin/env bash
# Kills the robot player at random moments and checks that nothing was lost. For every built game
# the robot plays on one on-disk store (shared by all games, as a player's is) and is killed with
# SIGKILL KILLS times. After each kill:
#   - the store passes PRAGMA integrity_check;
#   - the wallet equals the start plus every logged wallet change, the last one excepted when the
#     kill fell between its log line and its write (the line is written first);
#   - no game's stored level went backwards.
# Prints one line per game: kills, checks passed. Exit 1 when any check failed.
#
#   scripts/kill-suite.sh [KILLS] [VELMORA_BINARY] [GAME...]     (KILLS default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
KILLS="${1:-30}"
BIN="${2:-build/release/app/velmora}"
shift $(($# > 2 ? 2 : $#))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
command -v sqlite3 >/dev/null || { echo "kill-suite: needs the sqlite3 command (scripts/setup.sh)"; exit 2; }

DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
DB="$DATA/preferences.db"
LOG="$DATA/velmora.log"
mapfile -t GAMES < <("$BIN" --data-dir "$DATA" games)
[ $# -gt 0 ] && mapfile -t GAMES < <(printf '%s\n' "${GAMES[@]}" | grep -E "^($(IFS='|'; echo "$*"))	")

value() {  # key -> stored value, empty when missing
    sqlite3 "$DB" "SELECT value FROM preferences WHERE key = '$1';" 2>/dev/null || true
}

# The very first start, killed at each of its first file writes, syncs and deletes in turn (strace
# stops it there): started again, the player has the first-start coins and switches, never a marker
# without them.
first_start() {
    local n dir out bad=0
    for ((n = 1; n <= 40; n++)); do
        dir=$(mktemp -d)
        strace -f -qq -o /dev/null -e trace=pwrite64,write,fsync,fdatasync,unlink \
            -e inject=pwrite64,fsync,fdatasync,unlink:signal=SIGKILL:when=$n \
            "$BIN" --data-dir "$dir" --headless --scene Menu --frames 30 >/dev/null 2>&1 &
        wait $! 2>/dev/null || true
        "$BIN" --data-dir "$dir" --headless --scene Menu --frames 5 >/dev/null 2>&1
        out=$(sqlite3 "$dir/preferences.db" "SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM
            preferences WHERE key IN ('GM COIN', 'GM SFX', 'GM MUSIC', 'GM VIB') ORDER BY key);")
        if [ "$out" != "GM COIN=100 GM MUSIC=1 GM SFX=1 GM VIB=1" ]; then
            echo "  first start killed at write $n: $out"
            bad=$((bad + 1))
        fi
        rm -rf "$dir"
    done
    printf '%-16s %6d %8d %s\n' "first start" 40 $((40 - bad)) "100"
    [ "$bad" -eq 0 ]
}

printf '%-16s %6s %8s %s\n' game kills passed "wallet"
failed=0
if command -v strace >/dev/null; then first_start || failed=1; else echo "kill-suite: no strace, first start skipped"; fi

# The first start seeds the wallet; later kills may land in it too (a fresh store each game would
# hide progress going backwards across games).
"$BIN" --data-dir "$DATA" --headless --scene Menu --frames 5 >/dev/null 2>&1
wallet=$(value "GM COIN")
declare -A reached

for entry in "${GAMES[@]}"; do
    IFS=$'\t' read -r game levels key <<<"$entry"
    passed=0
    for ((k = 1; k <= KILLS; k++)); do
        at=$(value "$key")
        first=$(( ${at:-1} < 1 ? 1 : ${at:-1} ))
        (( levels > 0 && first > levels )) && first=1
        last=$(( levels > 0 ? (first + 40 < levels ? first + 40 : levels) : first + 40 ))
        # Each run logs into a fresh file, so the audit reads this run's lines and no rotation
        # of a long log can hide any.
        rm -f "$LOG.1"
        [ -f "$LOG" ] && mv "$LOG" "$LOG.before"
        # A game without levels (an endless board) plays whole games instead.
        if (( levels > 0 )); then range=(--levels "$first-$last"); else range=(--games 1000); fi
        "$BIN" --data-dir "$DATA" autoplay "$game" "${range[@]}" </dev/null >/dev/null 2>&1 &
        pid=$!
        # Anywhere from inside the start-up to a few levels in.
        sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.05 + (r % 300) / 100 }')"
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true

        ok=1
        integrity=$(sqlite3 "$DB" 'PRAGMA integrity_check;' 2>&1 || true)
        [ "$integrity" = ok ] || { echo "  $game kill $k: integrity_check says: $integrity"; ok=0; }
        # Wallet changes of this run, in order: "wallet: OLD -> NEW".
        stored=$(value "GM COIN")
        audit=$({ cat "$LOG.1" 2>/dev/null || true; cat "$LOG" 2>/dev/null || true; } | { grep -o 'wallet: -\?[0-9]* -> -\?[0-9]*' || true; } |
            awk -v w="$wallet" -v s="$stored" '
                { old = $2; new = $4; if (old != w) { print "bad " old " after " w; exit } lastold = old; w = new }
                END { if (s == w) print "ok " w; else if (NR > 0 && s == lastold) print "ok " s; else print "bad stored " s " expected " w }')
        case "$audit" in
            ok*) wallet=${audit#ok } ;;
            *) echo "  $game kill $k: wallet: $audit"; ok=0; wallet=$stored ;;
        esac
        # No game's level may go backwards.
        for other in "${GAMES[@]}"; do
            IFS=$'\t' read -r _ _ okey <<<"$other"
            [ -n "$okey" ] || continue
            now=$(value "$okey")
            before=${reached[$okey]:-0}
            [[ "${now:-0}" =~ ^-?[0-9]+$ ]] || now=0  # a record, not a number: not compared
            if (( now < before )); then
                echo "  $game kill $k: $okey went back from $before to ${now:-missing}"
                ok=0
            fi
            reached[$okey]=${now:-0}
        done
        passed=$((passed + ok))
    done
    printf '%-16s %6d %8d %s\n' "$game" "$KILLS" "$passed" "$wallet"
    [ "$passed" -eq "$KILLS" ] || failed=1
done
exit $failed
