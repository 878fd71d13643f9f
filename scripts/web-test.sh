#!/usr/bin/env bash
# The browser test: builds the web version (the libraries are cached per machine), serves it on
# 127.0.0.1 and plays it in Debian's Chromium as a phone (390 x 844 at a pixel ratio of 3, touch):
# start-up, hub, Unblock level 1 won by its tutorial, coins and level kept over a reload, every game
# opened from the hub, its level 1 won by touch with the moves its robot reports (frame rates
# printed), Next and Home, every game's progress kept over a reload, Sort Ball won by its guide, the
# cached visit's first frame and hub, offline play; then the download sizes as sent.
# Screenshots: build/web-artifacts/ (VELMORA_WEB_ARTIFACTS).
set -euo pipefail
cd "$(dirname "$0")/.."
START=$SECONDS

VELMORA_WEB=1 scripts/setup.sh
scripts/web-build.sh
BUILT=$SECONDS

# playwright-core only: it drives the system's Chromium and never downloads a browser. Held at
# 1.61.1, the last release that runs on Debian 12's own Node.js 18 (later ones need Node.js 20).
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

export VELMORA_WEB_DIST="$PWD/web-dist"
export VELMORA_WEB_ARTIFACTS="${VELMORA_WEB_ARTIFACTS:-$PWD/build/web-artifacts}"
mkdir -p "$VELMORA_WEB_ARTIFACTS"
status=0
node --test --test-concurrency=1 tests/web/serve.test.mjs tests/web/web.test.mjs || status=$?
node tests/web/bench.mjs size || status=$?
echo "web-test: build $((BUILT - START)) s, browser test $((SECONDS - BUILT)) s, screenshots in $VELMORA_WEB_ARTIFACTS"
exit $status
