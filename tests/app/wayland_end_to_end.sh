#!/usr/bin/env bash
# The real program as a native Wayland client of a headless sway without
# XWayland: an address copied by another client (wl-copy) becomes a row and
# the clipboard is emptied, a text without address becomes a file, SIGTERM
# ends it in order. sway refuses to run as root, so as root everything runs
# as the unprivileged user nobody.
# Usage: wayland_end_to_end.sh PATH/TO/kolvara
set -euo pipefail

kolvara=$(readlink -f "$1")
for tool in sway swaymsg wl-copy wl-paste setpriv; do
  command -v "$tool" >/dev/null || { echo "$tool fehlt (scripts/install-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
source "$(dirname "$0")/end_to_end_common.sh"

fail() { echo "FEHLER: $*"; for log in sway app; do [ -f "$work/$log.log" ] && tail -n 30 "$work/$log.log"; done; exit 1; }

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
data="$work/data"
mkdir "$data" "$work/home"
[ "${#as_user[@]}" -eq 0 ] || chown 65534:65534 "$XDG_RUNTIME_DIR" "$data" "$work/home"
printf 'xwayland disable\n' >"$work/sway.config"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SWAYSOCK
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman HOME="$work/home"
export KOLVARA_ALSA_DEVICE=null KOLVARA_DATA_DIR="$data/"
"${as_user[@]}" sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)
wait_for 20 bash -c "ls '$XDG_RUNTIME_DIR'/wayland-* | grep -v lock" || fail "sway startet nicht"
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v lock | head -n1)")
export WAYLAND_DISPLAY
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n1)
export SWAYSOCK

ini="$data/Kolvara.ini"
counter() { sed -n 's/^DatensatzNr=//p' "$ini" 2>/dev/null; }
counter_is() { [ "$(counter)" = "$1" ]; }
clipboard_empty() { ! "${as_user[@]}" wl-paste --no-newline >/dev/null 2>&1; }
copy_text() { printf '%s' "$1" | "${as_user[@]}" wl-copy; }

echo "1. Start als Wayland-Programm ohne XWayland"
"${as_user[@]}" "$kolvara" >>"$work/app.log" 2>&1 &
app=$!
pids+=($app)
wait_for 30 test -f "$data/AdrData.FDB" || fail "keine Datenbank"
kolvara_window() { "${as_user[@]}" swaymsg -t get_tree | grep -q '"app_id": "de.kolvara.Kolvara"'; }
wait_for 30 kolvara_window || fail "kein Wayland-Fenster von Kolvara"
sleep 1

echo "2. Eine von einem anderen Programm kopierte Adresse wird ein Datensatz, die Zwischenablage wird geleert"
copy_text $'Musterfirma GmbH\nHauptstr. 5\n10115 Berlin\nTel. 030 1234567'
wait_for 15 counter_is 1 || fail "die Adresse wurde nicht gespeichert (DatensatzNr=$(counter))"
wait_for 10 clipboard_empty || fail "die Zwischenablage wurde nicht geleert"

echo "3. Ein Text ohne Adresse landet als Datei im Ordner NotDetected"
copy_text "Nur ein Satz ohne Anschrift."
wait_for 15 bash -c "ls '$data/NotDetected'/KeineErkennung_*.txt" || fail "keine Datei für den nicht erkannten Text"
grep -q "Nur ein Satz ohne Anschrift." "$data"/NotDetected/KeineErkennung_*.txt || fail "Dateiinhalt falsch"
wait_for 10 clipboard_empty || fail "die Zwischenablage wurde nach dem Fehlschlag nicht geleert"

echo "4. SIGTERM beendet geordnet"
kill -TERM "$app"
wait_for 30 bash -c "! kill -0 $app" || fail "Kolvara endet nicht"
status=0
wait "$app" || status=$?
[ "$status" = 0 ] || fail "das Programm endet mit $status"
report=$("${as_user[@]}" env -u WAYLAND_DISPLAY "$kolvara" 2>&1)
grep -q "mit 1 Adressen" <<<"$report" || fail "unerwarteter Stand: $report"
echo "Alles in Ordnung."
