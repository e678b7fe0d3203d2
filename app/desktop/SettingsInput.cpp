/*
 * Checks and converts what the user typed into settings fields: the record counter, the threshold
 * both when finished and while being typed, and the folder for unrecognised captures, each with
 * its German error text.
 */
#include "app/desktop/SettingsInput.h"

#include "settings/Threshold.h"

#include <QDir>
#include <QRegularExpression>

namespace kolvara {

std::optional<int> parseRecordCounter(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Only an explicit 0x prefix, in either case, switches to base 16: "0x1F" gives 31, " 42 "
    // gives 42, "1F" fails.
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
    // An empty field is valid.
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<double> value = parseThreshold(text);
    return value && *value >= kLowestThreshold && *value <= kHighestThreshold;
}

ThresholdTyping thresholdWhileTyping(const QString& text)
{
    // Blanks around it, up to three digits, one comma or dot with decimals.
    static const QRegularExpression shape(QStringLiteral("^\\s*[0-9]{0,3}([.,][0-9]*)?\\s*$"));
    if (!shape.match(text).hasMatch())
        return ThresholdTyping::Refused;
    if (isValidThresholdText(text))
        return ThresholdTyping::Complete;
    // "1" can still become "10", "0" can become "0" only: what is above the
    // highest value can never become one.
    QString digits = text.trimmed();
    digits.replace(u',', u'.');
    if (digits.endsWith(u'.'))
        digits.chop(1);
    // For example "0" is unfinished, as more digits can still make it valid, while "150" is
    // refused; a lone "," becomes empty and reads as 0, so it is unfinished too.
    return digits.toDouble() > kHighestThreshold ? ThresholdTyping::Refused : ThresholdTyping::Unfinished;
}

QString thresholdError()
{
    return QStringLiteral("Die Übernahmeschwelle muss eine Zahl von 1 bis 100 sein (Komma oder Punkt).");
}

QString dataSubfolder(const QString& dataFolder, const QString& chosenFolder)
{
    const QString base = QDir(dataFolder).canonicalPath();
    const QString chosen = QDir(chosenFolder).canonicalPath();
    // Canonical paths resolve links and are empty for a folder that does not exist; the added
    // slash keeps "/data2" from counting as inside "/data" and rejects the data folder itself.
    if (base.isEmpty() || chosen.isEmpty() || !chosen.startsWith(base + u'/'))
        return {};
    return QDir(base).relativeFilePath(chosen);
}

QString dataSubfolderError(const QString& dataFolder)
{
    return QStringLiteral("Der Ordner für nicht erkannte Datensätze muss im Datenordner %1 liegen.").arg(dataFolder);
}

}  // namespace kolvara
