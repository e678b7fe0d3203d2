#!/usr/bin/env bash
# Installs everything Kolvara needs to build, run and test on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-ibase qt6-qpa-plugins qt6-translations-l10n locales
  firebird3.0-server-core firebird3.0-server firebird3.0-utils firebird3.0-common libfbclient2 firebird-dev
  libxlsxwriter-dev
  libxcb1-dev libx11-xcb-dev libxcb-keysyms1-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3 python3-vobject
  libasound2-dev libcanberra-dev
  xvfb openbox xclip xdotool x11-utils x11-xserver-utils imagemagick fonts-dejavu-core
  librsvg2-bin dpkg-dev desktop-file-utils appstream man-db
  libwayland-dev libwayland-bin qt6-wayland sway wl-clipboard
  dbus-daemon dbus-bin python3-dbus python3-gi
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# firebird3.0-server is only there for the loopback server test, which runs a
# private server of its own. Its package would start (and enable) a
# system-wide server listening on every address; a temporary policy-rc.d
# forbids the start while apt runs, and a fresh install is disabled again.
fresh_server=no
case " ${missing[*]:-} " in *" firebird3.0-server "*) fresh_server=yes ;; esac
policy=/usr/sbin/policy-rc.d
policy_backup=
restore_policy() {
  if [ -n "$policy_backup" ]; then
    "${sudo_cmd[@]}" mv -f "$policy_backup" "$policy"
  else
    "${sudo_cmd[@]}" rm -f "$policy"
  fi
}
if [ "$fresh_server" = yes ]; then
  if [ -e "$policy" ]; then
    policy_backup=$("${sudo_cmd[@]}" mktemp /usr/sbin/policy-rc.d.kolvara.XXXXXX)
    "${sudo_cmd[@]}" cp -a "$policy" "$policy_backup"
  fi
  trap restore_policy EXIT
  printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
  "${sudo_cmd[@]}" chmod 0755 "$policy"
fi

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$fresh_server" = yes ]; then
  if command -v systemctl >/dev/null; then
    "${sudo_cmd[@]}" systemctl disable firebird3.0.service >/dev/null 2>&1 || true
  fi
  "${sudo_cmd[@]}" update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
fi
