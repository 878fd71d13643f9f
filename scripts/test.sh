#!/usr/bin/env bash
# Set up, build and run every test: the format check, the release build's tests, the sanitizer
# build's tests, the shipped-level checks, the robot under the sanitizers, a short run of every
# fuzz target and the browser test. Ends with the time each step took, so a slow run shows where
# its minutes went.
set -euo pipefail
cd "$(dirname "$0")/.."
TIMES=()
step() {  # name command...
  local name="$1" start=$SECONDS
  shift
  "$@"
  TIMES+=("$(printf '%-16s %5d s' "$name" $((SECONDS - start)))")
}
step setup scripts/setup.sh
step format scripts/format-check.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
step release-build bash -c 'cmake --preset release >/dev/null && cmake --build --preset release'
step release-tests ctest --preset release
step levels-verify build/release/app/velmora levels verify
step asan-build bash -c 'cmake --preset asan >/dev/null && cmake --build --preset asan'
step asan-tests ctest --preset asan
step asan-robot scripts/robot-check.sh build/asan/app/velmora 1-3
step fuzz scripts/fuzz.sh 15
if [ -x scripts/web-test.sh ]; then step web scripts/web-test.sh; fi
echo "test.sh: every step passed, ${SECONDS} s in all"
printf 'test.sh:   %s\n' "${TIMES[@]}"
