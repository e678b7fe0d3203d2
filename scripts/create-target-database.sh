#!/usr/bin/env bash
# Creates a target system database for trying out "kolvara transfer":
#   scripts/create-target-database.sh [PATH]
# Kolvara looks for the target as database.fdb in its data folder (the folder
# "kolvara" without a command names) unless ZielDatenbank in Kolvara.ini names
# another. PATH may be left out when KOLVARA_DATA_DIR names the data folder.
# The database belongs to user SYSDBA with Kolvara's built-in password.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [[ $# -ge 1 ]]; then
  target="$1"
elif [[ -n "${KOLVARA_DATA_DIR:-}" ]]; then
  target="$KOLVARA_DATA_DIR/database.fdb"
else
  echo "Aufruf: $0 PFAD (etwa DATENORDNER/database.fdb)" >&2
  exit 2
fi
if [[ -e "$target" ]]; then
  echo "$target gibt es schon; es wird nicht überschrieben." >&2
  exit 1
fi
mkdir -p "$(dirname "$target")"
# The embedded engine keeps its locks in a folder the user may write.
export FIREBIRD_LOCK="${FIREBIRD_LOCK:-${XDG_RUNTIME_DIR:-/tmp}/kolvara-firebird}"
mkdir -p "$FIREBIRD_LOCK"
{
  echo "CREATE DATABASE '${target//\'/\'\'}' USER 'SYSDBA' PASSWORD 'plumbtide' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"
  cat "$here/target-database.sql"
  echo "COMMIT;"
} | isql-fb -q -b
echo "Zieldatenbank angelegt: $target"
