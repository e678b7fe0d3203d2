#pragma once

#include "recognition/TAdresse.h"
#include "settings/SettingsFile.h"

#include <QDateTime>

namespace kolvara {

class AddressTable;

// DatensatzNr of the settings file, the last number given out (0 when
// missing); throws StoreError as takeNextRecordNumber().
int lastRecordNumber(const SettingsFile& settings);

// The numbering rule: reads DatensatzNr from the settings file (0 when
// missing), writes back one more and returns it. The key thus always holds
// the last number given out. Throws StoreError, naming key and file, for a
// value that is not a whole number in range (nothing is numbered by a guess),
// and SettingsWriteError.
int takeNextRecordNumber(const SettingsFile& settings);

// Stores the address record, as it is, as a new row of the table, numbered
// by the table's numbering rule, and writes it at once. The new row stays the
// current one.
//
// Throws StoreError with a German reason when the row cannot be stored: the
// table is not open, a value is longer than its column, or the database
// rejects the row. The failed row is then taken back out of the table, so it
// is not retried with every later write. Errors of the numbering rule pass
// through (SettingsWriteError).
void storeAddress(AddressTable& table, const TAdresse& adresse, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace kolvara
