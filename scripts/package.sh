#!/usr/bin/env bash
# Builds the Debian package build-package/kolvara_VERSION_ARCH.deb: the
# program configured for the prefix /usr, without tests and benchmarks.
# Install it with: sudo apt install ./build-package/kolvara_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKOLVARA_BUILD_TESTS=OFF -DKOLVARA_BUILD_BENCH=OFF "$@" >/dev/null
ninja -C build-package
(cd build-package && cpack -G DEB)
ls build-package/kolvara_*.deb
