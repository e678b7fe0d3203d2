/*
 * Counts captures in the settings keys E (recognised) and F (not recognised) and turns the
 * counters into the rate text and its label; oneMoreCapture and updateRecognitionRate both go
 * through moreCaptures, which works out the two new counters and the text together.
 */
#include "app/capture/RecognitionRate.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <limits>

namespace kolvara {

QString recognitionRateText(int recognised, int notRecognised)
{
    const double total = double(recognised) + double(notRecognised);
    // With 5 recognised and 1 not, total is 6 and the rate 83.33, written " 83,33"; with no
    // captures at all the rate is 0, giving "  0,00".
    const double rate = total > 0 ? double(recognised) / total * 100.0 : 0.0;
    return QStringLiteral("%1").arg(rate, 6, 'f', 2).replace(u'.', u',');
}

CountedCapture oneMoreCapture(const SettingsValues& values, bool recognised)
{
    return moreCaptures(values, recognised ? 1 : 0, recognised ? 0 : 1);
}

CountedCapture moreCaptures(const SettingsValues& values, int recognised, int notRecognised)
{
    // The counters stay within what the file can hold.
    constexpr qint64 most = std::numeric_limits<int>::max();
    // A negative stored counter counts as 0, and the sum is taken in 64 bits and capped: E at
    // 2147483647 plus 1 stays 2147483647.
    const qint64 e = qMin<qint64>(qMax(values.readInt(settingkeys::E), 0) + recognised, most);
    const qint64 f = qMin<qint64>(qMax(values.readInt(settingkeys::F), 0) + notRecognised, most);
    return CountedCapture{{{settingkeys::E.toString(), QString::number(e)}, {settingkeys::F.toString(), QString::number(f)}},
                          recognitionRateText(int(e), int(f)), int(e)};
}

QString updateRecognitionRate(const SettingsFile& settings, bool recognised)
{
    const CountedCapture counted = oneMoreCapture(settings.readAll(), recognised);
    // Both keys go out in one write.
    settings.writeTexts(counted.keys);
    return counted.rateText;
}

QString recognitionRateLabel(const QString& rateText)
{
    return QStringLiteral("Erkate: ") + rateText + u'%';
}

}  // namespace kolvara
