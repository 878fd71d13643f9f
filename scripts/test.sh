#!/usr/bin/env bash
# Set up, build and run every test: the format check, the release build's tests, the sanitizer
# build's tests, the shipped-level checks, the robot under the sanitizers, a short run of every
# fuzz target and the browser test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/format-check.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
build/release/app/velmora levels verify
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
scripts/robot-check.sh build/asan/app/velmora 1-3
scripts/fuzz.sh 15
if [ -x scripts/web-test.sh ]; then scripts/web-test.sh; fi
