#!/usr/bin/env bash
# Installs what is needed, builds Kolvara (with and without the window) and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/build-headless.sh
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"
