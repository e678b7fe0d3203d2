#include "app/desktop/SettingsInput.h"

#include "settings/Threshold.h"

#include <QDir>

namespace kolvara {

std::optional<int> parseRecordCounter(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const int value = trimmed.startsWith(u"0x", Qt::CaseInsensitive) ? trimmed.mid(2).toInt(&ok, 16)
                                                                      : trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString recordCounterError(const QString& text)
{
    return QStringLiteral("'%1' ist keine gültige ganze Zahl. Die Datensatz-Nr. bleibt unverändert.").arg(text);
}

bool isValidThresholdText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<double> value = parseThreshold(text);
    return value && *value >= 0.0 && *value <= 100.0;
}

QString thresholdError()
{
    return QStringLiteral("Die Übernahmeschwelle muss eine Zahl von 0 bis 100 sein (Komma oder Punkt).");
}

QString dataSubfolder(const QString& dataFolder, const QString& chosenFolder)
{
    const QString base = QDir(dataFolder).canonicalPath();
    const QString chosen = QDir(chosenFolder).canonicalPath();
    if (base.isEmpty() || chosen.isEmpty() || !chosen.startsWith(base + u'/'))
        return {};
    return QDir(base).relativeFilePath(chosen);
}

QString dataSubfolderError(const QString& dataFolder)
{
    return QStringLiteral("Der Ordner für nicht erkannte Datensätze muss im Datenordner %1 liegen.").arg(dataFolder);
}

}  // namespace kolvara
