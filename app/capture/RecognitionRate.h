#pragma once

#include <QString>

namespace kolvara {

class SettingsFile;

// The rate text: the share of recognised captures in percent, two decimals
// with a decimal comma, right-aligned in six characters (" 83,33", "100,00").
QString recognitionRateText(int recognised, int notRecognised);

// Counts one capture in the keys E (recognised) and F (not recognised) of the
// settings file and returns the new rate text. Throws when the file cannot
// be written.
QString updateRecognitionRate(const SettingsFile& settings, bool recognised);

// The label text: "Erkate: " + rate text + "%".
QString recognitionRateLabel(const QString& rateText);

}  // namespace kolvara
