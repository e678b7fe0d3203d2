#!/usr/bin/env bash
# The real program on a real X server with a window manager and the real
# clipboard: captures copied while another window has the focus, the second
# instance refused, a clipboard owner that never answers, the hot key with
# NumLock on and off, the orderly end.
# Usage: desktop_end_to_end.sh PATH/TO/kolvara PATH/TO/hung_clipboard_owner
set -euo pipefail

kolvara=$(readlink -f "$1")
hung_owner=$(readlink -f "$2")
for tool in Xvfb openbox xclip xdotool xmessage xprop xset import convert; do
  command -v "$tool" >/dev/null || { echo "$tool fehlt (scripts/install-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
source "$(dirname "$0")/end_to_end_common.sh"

fail() { echo "FEHLER: $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; exit 1; }

# A display number of its own, chosen by the server, so parallel runs never meet.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb startet nicht"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export KOLVARA_ALSA_DEVICE=null
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Another program that has the focus, as the browser the user copies from.
xmessage -geometry 420x120+760+600 "Browser des Anwenders" &
pids+=($!)
wait_for 10 xdotool search --name '^xmessage$' || fail "kein Fokusfenster"
focus_window=$(xdotool search --name '^xmessage$' | head -n1)

data="$work/daten1"
ini="$data/Kolvara.ini"
counter() { sed -n 's/^DatensatzNr=//p' "$ini" 2>/dev/null; }
counter_is() { [ "$(counter)" = "$1" ]; }
clipboard_empty() { ! xclip -o -selection clipboard >/dev/null 2>&1; }

start_program() {
  KOLVARA_DATA_DIR="$1/" "$kolvara" >>"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for 30 xdotool search --pid "$app" --name '^Kolvara$' || fail "das Hauptfenster erscheint nicht"
  wait_for 30 test -f "$1/AdrData.FDB" || fail "keine Datenbank"
  sleep 1
  main_window=$(xdotool search --pid "$app" --name '^Kolvara$' | while read -r w; do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -gt 500 ] && echo "$w"; done | head -n1)
  [ -n "$main_window" ] || fail "Hauptfenster nicht gefunden"
}

# activate WINDOW: brings it to the front with the focus (and out of the
# task bar); a window manager may refuse, so never wait unbounded for it.
activate() {
  timeout 10 xdotool windowactivate "$1" || true
  wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $1 ]" || fail "Fenster $1 bekommt den Fokus nicht"
}
focus_other() { activate "$focus_window"; }

# ends PID SECONDS: waits for the process to end; its exit status goes to $status.
ends() {
  wait_for "$2" bash -c "! kill -0 $1" || fail "Prozess $1 endet nicht"
  status=0
  wait "$1" || status=$?
}

copy_text() {
  printf '%s' "$1" | xclip -selection clipboard &
  pids+=($!)
  clip=$!
}

numlock() {  # numlock on|off
  if ! xset q | grep -q "Num Lock: *$1"; then xdotool key Num_Lock; fi
  xset q | grep -q "Num Lock: *$1" || fail "NumLock lässt sich nicht auf $1 stellen"
}

echo "1. Start; Strg+Y bei eingeschaltetem NumLock legt in der leeren Tabelle einen Datensatz an"
start_program "$data"
focus_other
numlock on
xdotool key ctrl+y
wait_for 10 counter_is 1 || fail "Strg+Y mit NumLock hat keinen Datensatz gebucht (DatensatzNr=$(counter))"

echo "2. Eine kopierte Adresse wird übernommen, das Meldungsfenster steht vorn ohne die Tastatur, die Zwischenablage wird geleert"
focus_other
copy_text $'Musterfirma GmbH\nHauptstr. 5\n10115 Berlin\nTel. 030 1234567'
# The outcome window: the program's visible window that is not its main window.
outcome_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app" --name '^Kolvara$'); do
    [ "$w" = "$main_window" ] || { echo "$w"; return 0; }
  done
  return 1
}
wait_for 10 outcome_window || fail "kein Meldungsfenster"
outcome=$(outcome_window)
# In front: the last window of the manager's stacking list, while it is shown
# (the window manager needs a moment to stack a new window).
outcome_on_top() {
  local stacking top
  for _ in $(seq 20); do
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
    top=$(sed 's/.*, //; s/.*# //' <<<"$stacking")
    [ "$((top))" = "$outcome" ] && return 0
    # Closed already (a loaded machine): nothing left to judge.
    outcome_window >/dev/null || return 0
    sleep 0.1
  done
  echo "$stacking"
  return 1
}
outcome_on_top || fail "das Meldungsfenster steht nicht vorn (Meldungsfenster $(printf 0x%x "$outcome"))"
# A new installation's window (MBoxFokus=0) leaves the keyboard with the
# program the user types in.
keyboard_stays() {
  for _ in $(seq 10); do
    [ "$(xdotool getactivewindow)" = "$focus_window" ] || return 1
    outcome_window >/dev/null || return 0
    sleep 0.1
  done
}
keyboard_stays || fail "das Meldungsfenster nimmt die Tastatur (aktiv $(xdotool getactivewindow))"
wait_for 10 counter_is 2 || fail "die Adresse wurde nicht gespeichert (DatensatzNr=$(counter))"
wait_for 10 clipboard_empty || fail "die Zwischenablage wurde nicht geleert"
wait_for 5 bash -c "! kill -0 $clip" || fail "xclip besitzt die Zwischenablage noch"
grep -q '^E=1' "$ini" || fail "Erkennungszähler E nicht erhöht"
wait_for 5 bash -c "! xdotool search --onlyvisible --pid $app --name '^Kolvara\$' | grep -vx '$main_window'" || fail "das Meldungsfenster schließt sich nicht"

echo "3. Ein Text ohne Adresse landet als Datei im Ordner NotDetected"
copy_text "Nur ein Satz ohne Anschrift."
wait_for 10 bash -c "ls '$data/NotDetected'/KeineErkennung_*.txt" || fail "keine Datei für den nicht erkannten Text"
grep -q "Nur ein Satz ohne Anschrift." "$data"/NotDetected/KeineErkennung_*.txt || fail "Dateiinhalt falsch"
wait_for 10 clipboard_empty || fail "die Zwischenablage wurde nach dem Fehlschlag nicht geleert"

echo "4. Eine zweite Instanz wird abgewiesen, holt das Fenster der ersten nach vorn, die erste läuft weiter"
main_shown() { xdotool search --onlyvisible --pid "$app" --name '^Kolvara$' | grep -qx "$main_window"; }
! main_shown || fail "das Hauptfenster sollte noch minimiert sein"
KOLVARA_DATA_DIR="$data/" "$kolvara" >>"$work/app.log" 2>&1 &
second=$!
pids+=($second)
# The box of the second instance: a shown window named Kolvara that is not
# the main window (xdotool matches the name or the process, not both).
second_box() { xdotool search --onlyvisible --name '^Kolvara$' | grep -vx "$main_window" | head -n1 | grep .; }
wait_for 20 second_box || fail "keine Meldung der zweiten Instanz"
box=$(second_box)
wait_for 10 main_shown || fail "das Hauptfenster der ersten Instanz kommt nicht nach vorn"
activate "$box"
xdotool key Return
ends "$second" 10
[ "$status" = 1 ] || fail "die zweite Instanz endet mit $status"
kill -0 "$app" || fail "die erste Instanz ist beendet"
# Its message box gives way to SIGTERM and SIGINT as well.
for signal in TERM INT; do
  KOLVARA_DATA_DIR="$data/" "$kolvara" >>"$work/app.log" 2>&1 &
  second=$!
  pids+=($second)
  wait_for 20 second_box || fail "keine Meldung der zweiten Instanz"
  kill -"$signal" "$second"
  ends "$second" 5
done
kill -0 "$app" || fail "die erste Instanz ist beendet"

echo "5. Ein Programm, das die Zwischenablage hält und nie antwortet, hält das Fenster nicht auf"
activate "$main_window"
"$hung_owner" >"$work/hung.out" 2>&1 &
hung=$!
pids+=($hung)
wait_for 10 grep -q bereit "$work/hung.out" || fail "kein Besitzer der Zwischenablage"
sleep 2
# "?" is drawn in the heading's blue, right of the heading: the rightmost
# pixel of that blue in the window's top part.
read -r x y < <(import -window "$main_window" png:- | convert - -crop x200+0+0 +repage txt:- |
  sed -n 's/^\([0-9]*\),\([0-9]*\):.*#1F4FBF.*/\1 \2/p' | sort -n | tail -n1)
[ -n "${x:-}" ] || fail "die Schaltfläche „?“ ist nicht zu finden"
help_shown() { xdotool search --onlyvisible --name '^Hilfe' >/dev/null; }
for round in 1 2 3; do
  started=$(date +%s%N)
  xdotool mousemove --window "$main_window" "$x" "$y" click 1
  wait_for 10 help_shown || fail "„?“ öffnet die Hilfe nicht"
  took=$((($(date +%s%N) - started) / 1000000))
  echo "   Hilfe nach $took ms"
  [ "$took" -lt 1000 ] || fail "die Hilfe erscheint erst nach $took ms"
  xdotool key Escape
  wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Hilfe'" || fail "die Hilfe schließt sich nicht"
  sleep 1
done
counter_is 2 || fail "ohne Text wurde ein Datensatz angelegt (DatensatzNr=$(counter))"
kill "$hung"

echo "6. Schließen durch den Fenstermanager beendet geordnet"
activate "$main_window"
xdotool key alt+F4
ends "$app" 30
[ "$status" = 0 ] || fail "das Programm endet mit $status"

echo "7. Die Datenbank ist sauber geschlossen und hält beide Datensätze"
report=$(env -u DISPLAY KOLVARA_DATA_DIR="$data/" "$kolvara" 2>&1) || fail "Start ohne Anzeige schlägt fehl: $report"
grep -q "mit 2 Adressen" <<<"$report" || fail "unerwarteter Stand: $report"
grep -q "braucht eine Desktop-Sitzung" <<<"$report" || fail "kein Hinweis auf die fehlende Desktop-Sitzung"

echo "8. Neu gestartet, Strg+Y bei ausgeschaltetem NumLock, Ende durch SIGTERM"
data="$work/daten2"
ini="$data/Kolvara.ini"
start_program "$data"
focus_other
numlock off
xdotool key ctrl+y
wait_for 10 counter_is 1 || fail "Strg+Y ohne NumLock hat keinen Datensatz gebucht"
kill -TERM "$app"
ends "$app" 30
[ "$status" = 0 ] || fail "nach SIGTERM endet das Programm mit $status"
report=$(env -u DISPLAY KOLVARA_DATA_DIR="$data/" "$kolvara" 2>&1)
grep -q "mit 1 Adresse$" <<<"$report" || fail "unerwarteter Stand nach SIGTERM: $report"

echo "Alles in Ordnung."
