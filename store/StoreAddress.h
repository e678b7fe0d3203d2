#pragma once

#include "settings/SettingsFile.h"
#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

#include <QDateTime>

namespace kolvara {

class AddressTable;

// The numbering rule: reads DatensatzNr from the settings file (0 when
// missing), writes back one more and returns it. The key thus always holds
// the last number given out. Throws SettingsWriteError.
int takeNextRecordNumber(const SettingsFile& settings);

// Stores the address record as a new row of the table, numbered by the
// table's numbering rule, and writes it at once. The group marks and the data
// source come from the settings file, read afresh at every store, into the
// record; InfoUebernahme and KeineDoubletten are refreshed in the settings
// record. The new row stays the current one.
//
// Throws StoreError with a German reason when the row cannot be stored: the
// table is not open, a value is longer than its column, or the database
// rejects the row. The failed row is then taken back out of the table, so it
// is not retried with every later write. Numbering errors of the settings
// file pass through (SettingsWriteError).
void storeAddress(AddressTable& table, TAdresse& adresse, TGrundeinstellungen& einstellungen,
                  const SettingsFile& settings, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace kolvara
