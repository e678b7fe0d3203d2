#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace kolvara {

class SettingsFile;
class SettingsValues;

// The rate text: the share of recognised captures in percent, two decimals
// with a decimal comma, right-aligned in six characters (" 83,33", "100,00").
QString recognitionRateText(int recognised, int notRecognised);

// One more capture counted in the counters read: the keys E and F to write
// (both, so they never disagree after a crash) and the new rate text.
struct CountedCapture {
    QList<std::pair<QString, QString>> keys;
    QString rateText;
    int recognised = 0;  // the new E
};
CountedCapture oneMoreCapture(const SettingsValues& values, bool recognised);
// The same for several captures at once.
CountedCapture moreCaptures(const SettingsValues& values, int recognised, int notRecognised);

// Counts one capture in the keys E (recognised) and F (not recognised) of the
// settings file and returns the new rate text. Throws when the file cannot
// be written.
QString updateRecognitionRate(const SettingsFile& settings, bool recognised);

// The label text: "Erkate: " + rate text + "%".
QString recognitionRateLabel(const QString& rateText);

}  // namespace kolvara
