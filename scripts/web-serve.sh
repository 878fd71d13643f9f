#!/usr/bin/env bash
# Builds the web version and serves it on http://127.0.0.1:8080/ (PORT to change) until Ctrl+C.
# A phone on the same network cannot reach 127.0.0.1: this is for the machine's own browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh
exec node tests/web/serve.mjs web-dist --port "${PORT:-8080}"
