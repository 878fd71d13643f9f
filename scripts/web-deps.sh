#!/usr/bin/env bash
# Builds the C/C++ libraries the WebAssembly app links (SDL2, freetype, SDL2_ttf, SDL2_mixer,
# box2d) from Debian's source packages with emscripten, into a static prefix that is cached per
# machine. Emscripten's own ports would download from the internet, which this project never does.
#
#   VELMORA_WEB_PREFIX   where the libraries go (default ~/.cache/velmora-web-deps)
#   VELMORA_WEB_REBUILD=1  rebuild even when the prefix is complete
#
# A stamp file in the prefix records the recipe it was built with; a complete prefix built by
# the same recipe is kept, anything else (missing, half-built, older recipe) is rebuilt.
set -euo pipefail

PREFIX="${VELMORA_WEB_PREFIX:-$HOME/.cache/velmora-web-deps}"
WORK="${PREFIX}.work"
STAMP="$PREFIX/.velmora-web-deps.stamp"
# The machine is shared by several builders: at most 6 compile jobs (VELMORA_WEB_JOBS to use fewer).
JOBS="${VELMORA_WEB_JOBS:-$(nproc 2>/dev/null || echo 4)}"
[ "$JOBS" -le 6 ] || JOBS=6

# Bump when a flag or a library changes, so every machine's cached prefix is rebuilt once.
RECIPE="recipe 1: SDL2 freetype SDL2_ttf SDL2_mixer box2d, emscripten $(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo none)"
# The files the app's build needs from the prefix; all must be there for the stamp to count.
REQUIRED=(
  lib/libSDL2.a lib/libfreetype.a lib/libSDL2_ttf.a lib/libSDL2_mixer.a lib/libbox2d.a
  lib/cmake/SDL2/SDL2Config.cmake lib/cmake/SDL2_ttf/SDL2_ttfConfig.cmake
  lib/cmake/SDL2_mixer/SDL2_mixerConfig.cmake include/box2d/box2d.h
)

log() { printf 'web-deps: %s\n' "$*"; }
fail() { printf 'web-deps: error: %s\n' "$*" >&2; exit 1; }

install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  log "installing ${missing[*]}"
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
}

# Re-computed after the install, since the recipe names the emscripten version.
install_packages emscripten dpkg-dev cmake ninja-build
RECIPE="recipe 1: SDL2 freetype SDL2_ttf SDL2_mixer box2d, emscripten $(dpkg-query -W -f='${Version}' emscripten)"

prefix_complete() {
  [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$RECIPE" ] || return 1
  local f
  for f in "${REQUIRED[@]}"; do [ -e "$PREFIX/$f" ] || return 1; done
}

if [ "${VELMORA_WEB_REBUILD:-0}" != 1 ] && prefix_complete; then
  log "prefix $PREFIX is complete, nothing to do"
  exit 0
fi

START=$SECONDS
log "building into $PREFIX ($JOBS jobs)"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$PREFIX" "$WORK/logs" "$WORK/src"

# --- Source packages, fetched through a private apt setup (the system's is left alone) ---------
# The mirror is the one this machine's apt already uses; deb.debian.org otherwise.
MIRROR="$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null \
  | grep -v -- '-security' | head -n1 || true)"
if [ -z "$MIRROR" ]; then
  MIRROR="$(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\)[[:space:]]\+bookworm[[:space:]].*/\2/p' \
    /etc/apt/sources.list 2>/dev/null | head -n1 || true)"
fi
MIRROR="${MIRROR:-http://deb.debian.org/debian}"
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
APT_DIR="$WORK/apt"
mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/sources.list.d"
if [ -f "$KEYRING" ]; then
  echo "deb-src [signed-by=$KEYRING] $MIRROR bookworm main" >"$APT_DIR/sources.list"
else
  echo "deb-src $MIRROR bookworm main" >"$APT_DIR/sources.list"
fi
cat >"$APT_DIR/apt.conf" <<EOF
Dir::Etc::SourceList "$APT_DIR/sources.list";
Dir::Etc::SourceParts "$APT_DIR/sources.list.d";
Dir::State::Lists "$APT_DIR/lists";
Dir::Cache "$APT_DIR/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Sandbox::User "root";
EOF
export APT_CONFIG="$APT_DIR/apt.conf"
log "fetching source packages from $MIRROR"
apt-get update -qq >"$WORK/logs/apt.log" 2>&1 || { tail -n 20 "$WORK/logs/apt.log"; fail "apt-get update (private sources) failed"; }
(cd "$WORK/src" && apt-get source --download-only libsdl2 freetype libsdl2-ttf libsdl2-mixer box2d \
  >>"$WORK/logs/apt.log" 2>&1) || { tail -n 20 "$WORK/logs/apt.log"; fail "apt-get source failed"; }
unset APT_CONFIG

# Unpacks the one .dsc whose name starts with $1 and prints the folder it went to.
unpack() {
  local dsc
  dsc="$(ls "$WORK/src/$1"_*.dsc | head -n1)" || fail "no source package $1"
  local dir="$WORK/src/$1"
  dpkg-source --no-check -x "$dsc" "$dir" >>"$WORK/logs/unpack.log" 2>&1 || fail "cannot unpack $dsc"
  echo "$dir"
}
SRC_SDL2="$(unpack libsdl2)"
SRC_FREETYPE="$(unpack freetype)"
SRC_TTF="$(unpack libsdl2-ttf)"
SRC_MIXER="$(unpack libsdl2-mixer)"
SRC_BOX2D="$(unpack box2d)"

# --- Builds ----------------------------------------------------------------------------------
# emcc runs node for -O1 and up, and only finds its modules through NODE_PATH on Debian.
export NODE_PATH=/usr/share/nodejs
COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF)

# build NAME SOURCE_DIR CMAKE_FLAGS...: configure, build and install one library, log to a file.
build() {
  local name="$1" src="$2"
  shift 2
  local bld="$WORK/build/$name" logf="$WORK/logs/$name.log" t0=$SECONDS
  log "$name: configuring"
  if ! { emcmake cmake -S "$src" -B "$bld" "${COMMON[@]}" "$@" &&
    cmake --build "$bld" -j "$JOBS" && cmake --install "$bld"; } >"$logf" 2>&1; then
    tail -n 30 "$logf" >&2
    fail "$name failed to build (full log: $logf)"
  fi
  log "$name: done in $((SECONDS - t0)) s"
}

# SDL2's configure is long and serial: freetype and box2d build beside it, the two SDL2 add-ons
# after it (each needs SDL2; SDL2_ttf also needs freetype).
build SDL2 "$SRC_SDL2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF &
PID_SDL2=$!
build freetype "$SRC_FREETYPE" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
PID_FREETYPE=$!
build box2d "$SRC_BOX2D" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &
PID_BOX2D=$!
status=0
wait $PID_SDL2 || status=1
wait $PID_FREETYPE || status=1
wait $PID_BOX2D || status=1
[ $status -eq 0 ] || fail "a library failed, see above"

build SDL2_ttf "$SRC_TTF" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
PID_TTF=$!
build SDL2_mixer "$SRC_MIXER" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF &
PID_MIXER=$!
wait $PID_TTF || status=1
wait $PID_MIXER || status=1
[ $status -eq 0 ] || fail "a library failed, see above"

for f in "${REQUIRED[@]}"; do
  [ -e "$PREFIX/$f" ] || fail "the build finished but $PREFIX/$f is missing"
done
echo "$RECIPE" >"$STAMP"
rm -rf "$WORK"
log "prefix complete in $((SECONDS - START)) s: $PREFIX"
