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

QString updateRecognitionRate(const SettingsFile& settings, bool recognised)
{
    const SettingsValues values = settings.readAll();
    qint64 e = qMax(values.readInt(settingkeys::E), 0);
    qint64 f = qMax(values.readInt(settingkeys::F), 0);
    // The counters stay within what the file can hold.
    if (recognised)
        e = qMin<qint64>(e + 1, std::numeric_limits<int>::max());
    else
        f = qMin<qint64>(f + 1, std::numeric_limits<int>::max());
    // Both counters in one write, so they never disagree after a crash.
    settings.writeTexts({{settingkeys::E.toString(), QString::number(e)}, {settingkeys::F.toString(), QString::number(f)}});
    return recognitionRateText(int(e), int(f));
}

QString recognitionRateLabel(const QString& rateText)
{
    return QStringLiteral("Erkate: ") + rateText + u'%';
}

}  // namespace kolvara
