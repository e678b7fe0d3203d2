#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it for a while.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET]
#   TARGET: recognition (default) or settings_file
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
target="fuzz_${2:-recognition}"
bash scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVARA_BUILD_TESTS=OFF -DKOLVARA_BUILD_BENCH=OFF -DKOLVARA_BUILD_FUZZ=ON
ninja -C build-fuzz "$target"
corpus="build-fuzz/corpus-$target"
mkdir -p "$corpus"
cp -n tests/fuzz/seeds/* "$corpus"/ 2>/dev/null || true
"./build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=4096 "$corpus"
