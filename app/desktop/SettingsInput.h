#pragma once

#include <QString>

#include <optional>

namespace kolvara {

// Text the user typed into a settings field, checked before it is written.

// The record counter field: a whole number, blanks around it allowed, also
// hexadecimal with "0x".
std::optional<int> parseRecordCounter(const QString& text);
// The error report for a counter text that is not a whole number.
QString recordCounterError(const QString& text);

// The threshold field: empty, or a number from 0 to 100 with a comma or a
// dot.
bool isValidThresholdText(const QString& text);
QString thresholdError();

// The folder for unrecognised captures as it goes into the settings: the
// chosen folder relative to the data folder. Empty when the folder does not
// lie inside the data folder (or is the data folder itself).
QString dataSubfolder(const QString& dataFolder, const QString& chosenFolder);
QString dataSubfolderError(const QString& dataFolder);

}  // namespace kolvara
