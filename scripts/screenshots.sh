#!/usr/bin/env bash
# Pictures of the desktop windows (main window with captured rows, single
# record, settings, help, outcome window) on a private X server with a window
# manager, for a look by eye after layout changes.
# Usage: scripts/screenshots.sh [OUTPUT_FOLDER]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(readlink -f "${1:-build/screenshots}")
ninja -C build window_screenshots >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
mkdir -m 700 "$work/run"
# The start-at-login switch shown on, from an autostart entry of its own,
# never the user's.
mkdir -p "$work/config/autostart"
printf '[Desktop Entry]\nType=Application\nName=Kolvara\nExec=kolvara\n' >"$work/config/autostart/kolvara.desktop"
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb build/tests/gui/window_screenshots "$output"
