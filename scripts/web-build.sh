#!/usr/bin/env bash
# Builds the browser version into web-dist/: the page, velmora.js/.wasm/.data, the manifest,
# the icons and the service worker stamped with this build's hash.
#   VELMORA_WEB_PREFIX   the prebuilt libraries (see scripts/web-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
START=$SECONDS

scripts/web-deps.sh
PREFIX="${VELMORA_WEB_PREFIX:-$HOME/.cache/velmora-web-deps}"

# Debian's emcc runs node for -O1 and up and only finds its modules through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
mkdir -p build
# SDL2_DIR: emscripten's sysroot carries a stand-in SDL2 config that would pull its download-only
# port; the prefix's real SDL2 must win.
cmake --preset web -DVELMORA_WEB_PREFIX="$PREFIX" -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" >build/web-configure.log 2>&1 ||
  { cat build/web-configure.log >&2; echo "web-build: configure failed" >&2; exit 1; }
cmake --build --preset web --target velmora -j "${VELMORA_WEB_JOBS:-6}"

OUT=build/web/app
DIST=web-dist
STAGING="$DIST.new"
rm -rf "$STAGING"
mkdir -p "$STAGING/icons"
cp "$OUT/velmora.js" "$OUT/velmora.wasm" "$OUT/velmora.data" "$STAGING/"
cp web/index.html web/manifest.webmanifest "$STAGING/"
cp web/icons/*.png "$STAGING/icons/"

# The worker's cache is named after everything it serves, so any change makes a new worker.
BUILD_HASH="$(cd "$STAGING" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)"
sed "s/__VELMORA_BUILD__/$BUILD_HASH/" web/sw.js >"$STAGING/sw.js"
echo "$BUILD_HASH" >"$STAGING/build-id.txt"

rm -rf "$DIST"
mv "$STAGING" "$DIST"

size() { stat -c %s "$1"; }
echo "web-build: $DIST/ ready in $((SECONDS - START)) s, build $BUILD_HASH:" \
  "velmora.wasm $(size $DIST/velmora.wasm) B, velmora.js $(size $DIST/velmora.js) B, velmora.data $(size $DIST/velmora.data) B"
