#!/usr/bin/env bash
# Builds every libFuzzer target (preset "fuzz": clang, ASan + UBSan, the whole build instrumented)
# and runs each for SECONDS (default 60), seeded with the shipped files it reads. Prints one line
# per target: executions, coverage edges, crashes. Exit 1 when any target found a crash.
#
#   scripts/fuzz.sh [SECONDS]        VELMORA_FUZZ_JOBS=N runs N targets at once (default: cores/2)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
JOBS="${VELMORA_FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
LIST=build/fuzz/fuzz-targets.txt
OUT=build/fuzz/runs
rm -rf "$OUT"
mkdir -p "$OUT"

run_one() {  # name corpus-folders...
  local name="$1"; shift
  local work="$OUT/$name.corpus"
  mkdir -p "$work" "$OUT/$name.crashes"
  # Only regular files of the shipped folders seed it (the fuzzer would read sub-folders too).
  local seeds="$OUT/$name.seeds"
  mkdir -p "$seeds"
  for dir in "$@"; do
    [ -d "$dir" ] && find "$dir" -maxdepth 1 -type f -exec cp -t "$seeds" {} + 2>/dev/null || true
  done
  "build/fuzz/fuzz-bin/$name" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/$name.crashes/" "$work" "$seeds" >"$OUT/$name.log" 2>&1 || true
}
export -f run_one
export OUT SECONDS_EACH

echo "fuzz: $(wc -l <"$LIST") targets, ${SECONDS_EACH} s each, ${JOBS} at a time"
xargs -P "$JOBS" -L 1 bash -c 'run_one "$@"' _ <"$LIST"

failed=0
printf '%-28s %12s %8s %8s\n' target executions edges crashes
while read -r name _; do
  log="$OUT/$name.log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
  crashes=$(find "$OUT/$name.crashes" -type f | wc -l)
  if grep -q -E 'ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:' "$log"; then
    crashes=$((crashes > 0 ? crashes : 1))
  fi
  printf '%-28s %12s %8s %8s\n' "$name" "${execs:-0}" "${edges:-0}" "$crashes"
  if [ "$crashes" -gt 0 ]; then
    failed=1
    echo "  see $log and $OUT/$name.crashes/"
  fi
done <"$LIST"
exit $failed
