#include "app/capture/RecognitionRate.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <limits>

namespace kolvara {

QString recognitionRateText(int recognised, int notRecognised)
{
    const double total = double(recognised) + double(notRecognised);
    const double rate = total > 0 ? double(recognised) / total * 100.0 : 0.0;
    return QStringLiteral("%1").arg(rate, 6, 'f', 2).replace(u'.', u',');
}

CountedCapture oneMoreCapture(const SettingsValues& values, bool recognised)
{
    qint64 e = qMax(values.readInt(settingkeys::E), 0);
    qint64 f = qMax(values.readInt(settingkeys::F), 0);
    // The counters stay within what the file can hold.
    if (recognised)
        e = qMin<qint64>(e + 1, std::numeric_limits<int>::max());
    else
        f = qMin<qint64>(f + 1, std::numeric_limits<int>::max());
    return CountedCapture{{{settingkeys::E.toString(), QString::number(e)}, {settingkeys::F.toString(), QString::number(f)}},
                          recognitionRateText(int(e), int(f)), int(e)};
}

QString updateRecognitionRate(const SettingsFile& settings, bool recognised)
{
    const CountedCapture counted = oneMoreCapture(settings.readAll(), recognised);
    settings.writeTexts(counted.keys);
    return counted.rateText;
}

QString recognitionRateLabel(const QString& rateText)
{
    return QStringLiteral("Erkate: ") + rateText + u'%';
}

}  // namespace kolvara
