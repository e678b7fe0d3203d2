#!/usr/bin/env bash
# Installs everything Kolvara needs to build, run and test on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-ibase qt6-qpa-plugins
  firebird3.0-server-core firebird3.0-utils firebird3.0-common libfbclient2 firebird-dev
  libxlsxwriter-dev
  libxcb1-dev libx11-xcb-dev libxcb-keysyms1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xclip xdotool x11-utils imagemagick fonts-dejavu-core
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
