#!/usr/bin/env bash
# Benchmarks of the browser build: download size with gzip, per file and in all (target under
# 4 MB), and frames per second on the Unblock screen in headless Chromium as a phone (target 60).
# Figures, not a test.
#   scripts/web-bench.sh [size] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh >/dev/null
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
VELMORA_WEB_DIST="$PWD/web-dist" node tests/web/bench.mjs "$@"
