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

// The threshold field: empty, or a number from 1 to 100 with a comma or a
// dot, as its label "(1..100)" says.
inline constexpr double kLowestThreshold = 1.0;
inline constexpr double kHighestThreshold = 100.0;
bool isValidThresholdText(const QString& text);
QString thresholdError();

// The threshold field while the user types: text that can never become a
// threshold is refused, one that still can is unfinished.
enum class ThresholdTyping { Refused, Unfinished, Complete };
ThresholdTyping thresholdWhileTyping(const QString& text);

// The folder for unrecognised captures as it goes into the settings: the
// chosen folder relative to the data folder. Empty when the folder does not
// lie inside the data folder (or is the data folder itself).
QString dataSubfolder(const QString& dataFolder, const QString& chosenFolder);
QString dataSubfolderError(const QString& dataFolder);

}  // namespace kolvara
