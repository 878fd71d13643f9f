#!/usr/bin/env bash
# Builds every libFuzzer target (preset "fuzz": clang, ASan + UBSan, the whole build instrumented)
# and runs each, seeded with the shipped files it reads. Prints one line per target: executions,
# coverage edges of the corpus it ends with, crashes, wall time, workers. Exit 1 when any target
# found a crash.
#
#   scripts/fuzz.sh [SECONDS]      each target for SECONDS (default 60), one process per target,
#                                  VELMORA_FUZZ_JOBS targets at once (default: one per core); CI's run
#   VELMORA_FUZZ_RUNS=N scripts/fuzz.sh
#                                  each target to N executions, one target after another, split
#                                  over VELMORA_FUZZ_WORKERS processes (default: VELMORA_FUZZ_JOBS)
#                                  that share one corpus folder; each process runs N / workers
#   VELMORA_FUZZ_TARGETS="a b"     only these targets, in this order
#   VELMORA_FUZZ_OUT=DIR           where corpora, logs and crashes go (default build/fuzz/runs)
#
# Executions are libFuzzer's own count (stat::number_of_executed_units: every call of the target,
# seeds included), added up over a target's processes. Edges are counted afterwards by one pass
# over the corpus the processes left plus the seeds (-runs=0), so workers' shared finds count once.
# Pin the run to cores with taskset (the processes inherit it).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
RUNS="${VELMORA_FUZZ_RUNS:-}"
# A fuzzing process keeps one core busy, so one target per core leaves none idle.
JOBS="${VELMORA_FUZZ_JOBS:-$(nproc)}"
WORKERS="${VELMORA_FUZZ_WORKERS:-$JOBS}"
OUT="${VELMORA_FUZZ_OUT:-build/fuzz/runs}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
LIST=build/fuzz/fuzz-targets.txt
if [ -n "${VELMORA_FUZZ_TARGETS:-}" ]; then
  LIST="$OUT.list"
  mkdir -p "$(dirname "$LIST")"
  : >"$LIST"
  for name in $VELMORA_FUZZ_TARGETS; do
    grep -E "^$name( |\$)" build/fuzz/fuzz-targets.txt >>"$LIST" || { echo "fuzz: no target $name" >&2; exit 2; }
  done
fi
rm -rf "$OUT"
mkdir -p "$OUT"

# Seeds: the regular files of the shipped folders (the fuzzer would read sub-folders too), and
# for a C++ source (a level table built into the program) each string literal on a line of its own.
seed() {  # target corpus-entries...
  local seeds="$OUT/$1.seeds"; shift
  mkdir -p "$seeds"
  for src in "$@"; do
    if [ -d "$src" ]; then
      find "$src" -maxdepth 1 -type f -exec cp -t "$seeds" {} + 2>/dev/null || true
    elif [ -f "$src" ]; then
      python3 - "$src" "$seeds" <<'EOF'
import ast, pathlib, re, sys
rows = [ast.literal_eval(m.group(1)) for m in
        (re.fullmatch(r'\s*("(?:[^"\\]|\\.)*"),?\s*', l) for l in open(sys.argv[1])) if m]
for i, row in enumerate(rows):
    pathlib.Path(sys.argv[2], f"row{i:05}").write_bytes(row.encode("latin-1"))
EOF
    fi
  done
}

# One process: target corpus runs-or-empty seconds-or-empty log
fuzz_one() {
  local name="$1" work="$OUT/$1.corpus" limit
  if [ -n "$3" ]; then limit="-runs=$3"; else limit="-max_total_time=$4"; fi
  "build/fuzz/fuzz-bin/$name" "$limit" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/$name.crashes/" "$work" "$OUT/$name.seeds" >"$5" 2>&1 || true
}

run_target() {  # target workers runs-or-empty seconds-or-empty, corpus entries from the list after
  local name="$1" workers="$2" runs="$3" secs="$4"; shift 4
  mkdir -p "$OUT/$name.corpus" "$OUT/$name.crashes"
  seed "$name" "$@"
  local start=$SECONDS k
  for ((k = 0; k < workers; k++)); do
    fuzz_one "$name" "" "${runs:+$(( (runs + workers - 1) / workers ))}" "$secs" "$OUT/$name.$k.log" &
  done
  wait
  echo $((SECONDS - start)) >"$OUT/$name.time"
  "build/fuzz/fuzz-bin/$name" -runs=0 "$OUT/$name.corpus" "$OUT/$name.seeds" >"$OUT/$name.edges.log" 2>&1 || true
}
export -f seed fuzz_one run_target
export OUT

if [ -n "$RUNS" ]; then
  echo "fuzz: $(wc -l <"$LIST") targets, $RUNS executions each over $WORKERS workers, one target at a time"
  while read -r name dirs; do
    # shellcheck disable=SC2086
    run_target "$name" "$WORKERS" "$RUNS" "" $dirs </dev/null
    echo "  $name done in $(cat "$OUT/$name.time") s"
  done <"$LIST"
else
  echo "fuzz: $(wc -l <"$LIST") targets, ${SECONDS_EACH} s each, ${JOBS} at a time"
  WORKERS=1
  xargs -P "$JOBS" -L 1 bash -c 'run_target "$1" 1 "" "$0" "${@:2}"' "$SECONDS_EACH" <"$LIST"
fi

failed=0
printf '%-28s %12s %8s %8s %8s %8s\n' target executions edges crashes seconds workers
while read -r name _; do
  execs=$(cat "$OUT/$name".[0-9]*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' |
            awk '{ n += $2 } END { print n + 0 }')
  edges=$(grep -o 'INITED cov: [0-9]*' "$OUT/$name.edges.log" | grep -o '[0-9]*$' || echo 0)
  crashes=$(find "$OUT/$name.crashes" -type f | wc -l)
  if cat "$OUT/$name".[0-9]*.log |
       grep -q -E 'ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer|libFuzzer)|runtime error:'; then
    crashes=$((crashes > 0 ? crashes : 1))
  fi
  printf '%-28s %12s %8s %8s %8s %8s\n' "$name" "$execs" "${edges:-0}" "$crashes" "$(cat "$OUT/$name.time")" "$WORKERS"
  if [ "$crashes" -gt 0 ]; then
    failed=1
    echo "  see $OUT/$name.*.log and $OUT/$name.crashes/"
  fi
done <"$LIST"
exit $failed
