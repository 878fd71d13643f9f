#!/usr/bin/env bash
# Installs every Debian package the desktop build, the tests and the browser test need.
# Safe to run again: apt-get skips what is there. Needs root (or sudo).
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev
  nlohmann-json3-dev libsqlite3-dev libstb-dev libfmt-dev fonts-dejavu-core
  libgtest-dev libgmock-dev
  xvfb xauth
  libclang-rt-14-dev sqlite3 strace
)
if [ "${VELMORA_WEB:-0}" = 1 ]; then
  PACKAGES+=(emscripten chromium dpkg-dev)
  # A machine may carry its own Node.js with npm built in (which conflicts with Debian's npm).
  command -v node >/dev/null || PACKAGES+=(nodejs)
  command -v npm >/dev/null || PACKAGES+=(npm)
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
