#!/usr/bin/env bash
# Builds the program without the desktop window into build-headless/ and
# proves that it links no Qt Widgets or Gui, no X11, ALSA or sound theme
# library, and that its commands work.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-headless -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVARA_BUILD_GUI=OFF "$@" \
  > build-headless-configure.log 2>&1 || { cat build-headless-configure.log; exit 1; }
rm -f build-headless-configure.log
ninja -C build-headless kolvara

program=build-headless/kolvara
desktop_libraries='libQt6(Widgets|Gui|DBus|XcbQpa)|libxcb|libX11|libasound|libcanberra'
if ldd "$program" | grep -E "$desktop_libraries"; then
  echo "FEHLER: $program hängt an Desktop-Bibliotheken (oben)." >&2
  exit 1
fi

# Its commands work, and without one it says that it has no window.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The output is read whole before it is searched: grep -q stops at its first
# match, and the program, still writing, would end on the closed pipe.
recognised=$(printf 'Muster GmbH\nHauptstraße 1\n12345 Musterstadt\n' \
  | KOLVARA_DATA_DIR="$scratch" "$program" recognise)
grep -q '"recognised":true' <<<"$recognised" \
  || { echo "FEHLER: $program recognise erkennt die Musteradresse nicht." >&2; exit 1; }
started=$(KOLVARA_DATA_DIR="$scratch" "$program" 2>&1)
grep -q "hat kein Fenster" <<<"$started" \
  || { echo "FEHLER: $program nennt ohne Befehl nicht das fehlende Fenster." >&2; exit 1; }
echo "Ohne Fenster gebaut: $program hängt an keiner Desktop-Bibliothek."
