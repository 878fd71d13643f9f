#!/usr/bin/env bash
# Set up, build and start the collection in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velmora
exec build/release/app/velmora "$@"
