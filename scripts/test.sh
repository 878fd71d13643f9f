#!/usr/bin/env bash
# Set up, build and run every test: the format check, the release build's tests, the sanitizer
# build's tests, the shipped-level checks and the browser test.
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
if [ -x scripts/web-test.sh ]; then scripts/web-test.sh; fi
