#!/usr/bin/env bash
# Installs what is needed, builds Kolvara and starts it on its default data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/kolvara "$@"
