#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a private
# root and checks that launcher, icon, metadata and manual page are where the
# desktop and man look for them, and that the desktop's own validators accept
# them. Usage: package_test.sh BUILD_DIR INSTALL_PREFIX
set -euo pipefail
build=$1
prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FEHLER: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; fail "cpack ist gescheitert"; }
deb=$(ls "$work"/out/kolvara_*.deb)

# Dependencies come from the shared libraries, plus the engine loaded at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libfbclient2 libxcb1 firebird3.0-server-core; do
  [[ $depends == *"$needed"* ]] || fail "Depends nennt $needed nicht: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
share="$root$prefix/share"
app_id=de.kolvara.Kolvara

desktop="$share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "Starter fehlt: $desktop"
desktop-file-validate "$desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root$prefix/bin/$exec_name" ] || fail "Exec=$exec_name liegt nicht in $prefix/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "SVG-Symbol $icon fehlt"
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "Symbol $png fehlt"
  geometry=$(identify -format '%wx%h' "$png")
  [ "$geometry" = "${size}x${size}" ] || fail "$png ist $geometry groß"
done

metainfo="$share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "AppStream-Datei fehlt"
appstreamcli validate --no-net "$metainfo"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "AppStream nennt den Starter nicht"

man_page="$share/man/man1/kolvara.1.gz"
[ -f "$man_page" ] || fail "Handbuchseite fehlt"
man_text=$(zcat "$man_page")
# Every command and option of the program's own help is in the manual page.
help=$("$root$prefix/bin/kolvara" --help)
words=$(grep -oE '^  [a-z]+|--[a-z-]+|-[a-zA-Z]\b|[A-Z_]{6,}' <<<"$help" | tr -d ' ' | sort -u)
for word in $words; do
  grep -qF -- "${word//-/\\-}" <<<"$man_text" || grep -qF -- "$word" <<<"$man_text" ||
    fail "Handbuchseite nennt $word nicht"
done
version=$("$root$prefix/bin/kolvara" --version)
grep -qF "Kolvara ${version#Kolvara }" <<<"$man_text" || fail "Handbuchseite nennt die Version nicht"
grep -qF "version=\"${version#Kolvara }\"" "$metainfo" || fail "AppStream nennt die Version nicht"
[ "$(dpkg-deb -f "$deb" Version)" = "${version#Kolvara }" ] || fail "Paketversion weicht ab"
echo "Paket $(basename "$deb") in Ordnung"
