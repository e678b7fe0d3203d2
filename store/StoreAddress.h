#pragma once

#include "recognition/TAdresse.h"
#include "settings/SettingsFile.h"

#include <QDateTime>

#include <functional>

namespace kolvara {

class AddressRow;
class AddressTable;

// Keys of the settings file written in the same write as a record number,
// computed from the values read with it: a capture's counters go to the disk
// with its number, one forced write instead of two.
using WrittenWithNumber = std::function<QList<std::pair<QString, QString>>(const SettingsValues&)>;

// DatensatzNr of the settings file, the last number given out (0 when
// missing); throws StoreError as takeNextRecordNumber().
int lastRecordNumber(const SettingsFile& settings);
// The same from values read already (settings names the file in the error).
int lastRecordNumber(const SettingsFile& settings, const SettingsValues& values);

// The numbering rule: reads DatensatzNr from the settings file (0 when
// missing), writes back one more and returns it. The key thus always holds
// the last number given out. Throws StoreError, naming key and file, for a
// value that is not a whole number in range (nothing is numbered by a guess),
// and SettingsWriteError.
int takeNextRecordNumber(const SettingsFile& settings, const WrittenWithNumber& alongside = {});

// Reserves count numbers at once, in one write with what alongside adds,
// from values read just before: DatensatzNr goes up by count, and the first
// of the numbers is returned. Throws as takeNextRecordNumber(), and StoreError
// when the numbers would not all fit.
int reserveRecordNumbers(const SettingsFile& settings, const SettingsValues& read, int count,
                         const WrittenWithNumber& alongside = {});

// DatensatzNr set to number, with what alongside adds, in one write.
void writeRecordNumber(const SettingsFile& settings, const SettingsValues& read, int number,
                       const WrittenWithNumber& alongside);

// "Die Adresse konnte nicht gespeichert werden: " and the reason.
QString notStoredBecause(const QString& reason);

// The column values of the address record, without a record number; throws
// StoreError (notStoredBecause()) for a value too long for its column. Checked
// before a number is given out, so that such a value costs no number.
AddressRow capturedValues(const TAdresse& adresse, const QDateTime& now);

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
