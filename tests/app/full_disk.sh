#!/usr/bin/env bash
# The real program with its data folder on a small file system that fills
# up: import (stored rows, kept texts, counters) and every export onto an
# existing file. Afterwards every text reported stored has a number of its
# own, Kolvara.ini still holds every key, no kept file is empty, and a
# failed export left the previous file byte for byte.
#
# A small tmpfs mounted in a private user and mount namespace. Where those
# are not allowed the test is skipped (status 77): a file-size limit is no
# stand-in here, the database engine's lock files die of it (SIGBUS). The
# writer itself is tested under a file-size limit in platform_tests.
# Usage: full_disk.sh PATH/TO/kolvara
set -euo pipefail

kolvara=$(readlink -f "$1")
work=${FULL_DISK_WORK:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/data"
  unshare -rm true 2>/dev/null || { echo "übersprungen: keine eigenen Namensräume zum Einhängen"; exit 77; }
  FULL_DISK_WORK=$work unshare -rm bash "$0" "$1"
  exit
fi

fail() { echo "FEHLER: $*"; exit 1; }
export KOLVARA_DATA_DIR=$work/data FIREBIRD_LOCK=$work/lock
mkdir -p "$FIREBIRD_LOCK" "$work/in" "$work/out"
mount -t tmpfs -o size=4m tmpfs "$KOLVARA_DATA_DIR"

for i in $(seq 1 60); do
  printf 'Muster %d GmbH\nHerr Hans Maier\nHauptstr. %d\n12345 Berlin\nTel. 030 1234%d\n' "$i" "$i" "$i" \
    > "$work/in/a$i.txt"
  printf 'kein Adresstext Nummer %d\n' "$i" > "$work/in/u$i.txt"
done

# Room enough: the folder, the database, the first rows.
"$kolvara" import "$work/in/a1.txt" "$work/in/u1.txt" > "$work/first.log" || fail "erster Import: $(cat "$work/first.log")"
keys_before=$(grep -o '^[^=]*=' "$KOLVARA_DATA_DIR/Kolvara.ini" | sort)
for format in csv xlsx xml vcf; do
  "$kolvara" export --format "$format" "$KOLVARA_DATA_DIR/old.$format" > /dev/null
  cp "$KOLVARA_DATA_DIR/old.$format" "$work/out/old.$format"
done

# Now the disk fills, leaving room for a few rows.
free_kb=$(df -k --output=avail "$KOLVARA_DATA_DIR" | tail -1)
dd if=/dev/zero of="$KOLVARA_DATA_DIR/filler" bs=1k count=$((free_kb - 40)) 2>/dev/null || true

files=()
for i in $(seq 2 60); do files+=("$work/in/a$i.txt" "$work/in/u$i.txt"); done
status=0
"$kolvara" import "${files[@]}" > "$work/import.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "Import auf vollem Datenträger endet mit $status: $(tail -3 "$work/import.log")"
grep -q 'Der Datenträger ist voll' "$work/import.log" \
  || fail "kein Hinweis auf den vollen Datenträger: $(tail -3 "$work/import.log")"
! grep -q 'Permission denied\|Unknown error' "$work/import.log" || fail "englische Meldung ohne deutschen Satz"

for format in csv xlsx xml vcf; do
  if "$kolvara" export --format "$format" "$KOLVARA_DATA_DIR/old.$format" > "$work/export.log" 2>&1; then
    # Written in full after all (room freed by a failed import): then it is whole.
    [ -s "$KOLVARA_DATA_DIR/old.$format" ] || fail "$format: leere Datei als Erfolg gemeldet"
  else
    cmp -s "$KOLVARA_DATA_DIR/old.$format" "$work/out/old.$format" \
      || fail "$format: die alte Datei wurde beschädigt"
  fi
done
! ls -a "$KOLVARA_DATA_DIR" | grep -q '\.tmp$' || fail "temporäre Dateien bleiben liegen"

# Room again: what the table holds, exported outside the full folder.
rm -f "$KOLVARA_DATA_DIR/filler"
"$kolvara" export --columns DatensatzNr "$work/out/all.csv" > /dev/null || fail "Export nach dem Aufräumen"

reported=$( (cat "$work/first.log" "$work/import.log") | grep -o 'gespeichert als Datensatz [0-9]*' | grep -o '[0-9]*$' | sort -n)
stored=$(tail -n +2 "$work/out/all.csv" | tr -d ';\r' | sort -n)
[ -z "$(echo "$stored" | uniq -d)" ] || fail "doppelte Datensatznummern: $(echo "$stored" | uniq -d | tr '\n' ' ')"
for n in $reported; do
  echo "$stored" | grep -qx "$n" || fail "Datensatz $n als gespeichert gemeldet, aber nicht in der Tabelle"
done
[ "$(echo "$reported" | wc -w)" -ge 1 ] || fail "nichts gespeichert"
keys_after=$(grep -o '^[^=]*=' "$KOLVARA_DATA_DIR/Kolvara.ini" | sort)
[ -z "$(comm -23 <(echo "$keys_before") <(echo "$keys_after"))" ] || fail "Kolvara.ini hat Schlüssel verloren"
highest=$(echo "$stored" | tail -1)
grep -qx "DatensatzNr=$highest" "$KOLVARA_DATA_DIR/Kolvara.ini" || [ "$(grep -o 'DatensatzNr=[0-9]*' "$KOLVARA_DATA_DIR/Kolvara.ini" | cut -d= -f2)" -ge "$highest" ] \
  || fail "DatensatzNr liegt unter der höchsten gespeicherten Nummer $highest"
if find "$KOLVARA_DATA_DIR/NotDetected" -type f -empty | grep -q .; then fail "leere abgelegte Datei"; fi

# Numbering goes on after the highest number once there is room.
"$kolvara" import "$work/in/a60.txt" > "$work/after.log" || fail "Import nach dem Aufräumen: $(cat "$work/after.log")"
grep -q "gespeichert als Datensatz $((highest + 1))\$" "$work/after.log" || fail "Nummer danach: $(cat "$work/after.log")"
echo "ok: $(echo "$reported" | wc -w) gespeichert, $(grep -c 'Fehler:' "$work/import.log") Fehler"
