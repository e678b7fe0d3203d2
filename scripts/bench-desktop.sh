#!/usr/bin/env bash
# Figures of the desktop window over tables of the given sizes (default
# 100,000 and 1,000,000 rows): start-up to the main window shown, resident
# memory, one capture's tick, scrolling the grid. One process per size.
# Each size's table is filled once and kept in ~/.cache/kolvara-bench/.
# Usage: scripts/bench-desktop.sh [ROWS ...]
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build bench_desktop >/dev/null
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(100000 1000000)
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
for rows in "${sizes[@]}"; do
  XDG_RUNTIME_DIR="$run" build/bench/gui/bench_desktop "$rows"
  echo
done
