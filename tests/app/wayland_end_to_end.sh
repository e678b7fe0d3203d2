#!/usr/bin/env bash
# The real program as a native Wayland client of a headless sway without
# XWayland: an address copied by another client (wl-copy) becomes a row and
# the clipboard is emptied, a text without address becomes a file, SIGTERM
# ends it in order. Ctrl+Y comes through a stand-in desktop portal on a
# private session bus: the program binds the key there, and the portal's
# activation stores a record. sway refuses to run as root, so as root everything runs
# as the unprivileged user nobody.
# Usage: wayland_end_to_end.sh PATH/TO/kolvara
set -euo pipefail

kolvara=$(readlink -f "$1")
for tool in sway swaymsg wl-copy wl-paste setpriv dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "$tool fehlt (scripts/install-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
source "$(dirname "$0")/end_to_end_common.sh"

fail() {
  echo "FEHLER: $*"
  for log in sway.log app.log portal/standin.log portal/calls; do [ -f "$work/$log" ] && tail -n 30 "$work/$log"; done
  exit 1
}

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
data="$work/data"
portal="$work/portal"
mkdir "$data" "$work/home" "$portal"
[ "${#as_user[@]}" -eq 0 ] || chown 65534:65534 "$XDG_RUNTIME_DIR" "$data" "$work/home" "$portal"
printf 'xwayland disable\n' >"$work/sway.config"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SWAYSOCK DBUS_SESSION_BUS_ADDRESS
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman HOME="$work/home"
export KOLVARA_ALSA_DEVICE=null KOLVARA_DATA_DIR="$data/"
"${as_user[@]}" sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)
wait_for 20 bash -c "ls '$XDG_RUNTIME_DIR'/wayland-* | grep -v lock" || fail "sway startet nicht"
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v lock | head -n1)")
export WAYLAND_DISPLAY
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n1)
export SWAYSOCK

# The stand-in portal on a session bus of the test's own.
"${as_user[@]}" dbus-daemon --session --nofork --print-address >"$portal/address" 2>"$portal/daemon.log" &
pids+=($!)
wait_for 10 test -s "$portal/address" || fail "dbus-daemon startet nicht"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$portal/address")
export DBUS_SESSION_BUS_ADDRESS
"${as_user[@]}" /usr/bin/python3 "$(dirname "$0")/../platform/portal_standin.py" "$portal/calls" \
  >"$portal/standin.log" 2>&1 &
pids+=($!)
portal_ready() {
  "${as_user[@]}" dbus-send --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.portal.Desktop | grep -q "boolean true"
}
wait_for 10 portal_ready || fail "der Portal-Ersatz startet nicht"
press_ctrl_y() {
  "${as_user[@]}" dbus-send --dest=org.freedesktop.portal.Desktop --type=method_call \
    /org/freedesktop/portal/desktop org.kolvara.test.Standin.Press string:record-post
}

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

echo "2. Strg+Y über das Portal: die Taste wird dort gebunden, ihre Betätigung legt in der leeren Tabelle einen Datensatz an"
wait_for 15 grep -q '"BindShortcuts"' "$portal/calls" || fail "Strg+Y wurde beim Portal nicht gebunden"
grep '"BindShortcuts"' "$portal/calls" | grep -q '"record-post", {[^}]*"preferred_trigger": "CTRL+y"' \
  || fail "falsche Taste beim Portal: $(grep BindShortcuts "$portal/calls")"
press_ctrl_y
wait_for 10 counter_is 1 || fail "Strg+Y über das Portal hat keinen Datensatz gebucht (DatensatzNr=$(counter))"

echo "3. Eine von einem anderen Programm kopierte Adresse wird ein Datensatz, die Zwischenablage wird geleert"
copy_text $'Musterfirma GmbH\nHauptstr. 5\n10115 Berlin\nTel. 030 1234567'
wait_for 15 counter_is 2 || fail "die Adresse wurde nicht gespeichert (DatensatzNr=$(counter))"
wait_for 10 clipboard_empty || fail "die Zwischenablage wurde nicht geleert"

echo "4. Ein Text ohne Adresse landet als Datei im Ordner NotDetected"
copy_text "Nur ein Satz ohne Anschrift."
wait_for 15 bash -c "ls '$data/NotDetected'/KeineErkennung_*.txt" || fail "keine Datei für den nicht erkannten Text"
grep -q "Nur ein Satz ohne Anschrift." "$data"/NotDetected/KeineErkennung_*.txt || fail "Dateiinhalt falsch"
wait_for 10 clipboard_empty || fail "die Zwischenablage wurde nach dem Fehlschlag nicht geleert"

echo "5. SIGTERM beendet geordnet"
kill -TERM "$app"
wait_for 30 bash -c "! kill -0 $app" || fail "Kolvara endet nicht"
status=0
wait "$app" || status=$?
[ "$status" = 0 ] || fail "das Programm endet mit $status"
report=$("${as_user[@]}" env -u WAYLAND_DISPLAY "$kolvara" 2>&1)
grep -q "mit 2 Adressen" <<<"$report" || fail "unerwarteter Stand: $report"
echo "Alles in Ordnung."
