#include "platform/FileErrors.h"

#include <QDir>

#include <cerrno>
#include <cstring>

namespace kolvara {

namespace {

QString sentenceFor(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll.");
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
    case EFBIG:
        return QStringLiteral("Die Datei würde größer, als das System erlaubt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Schreibberechtigung.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner.");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    default:
        return QStringLiteral("Das Betriebssystem meldet einen Fehler.");
    }
}

}  // namespace

QString fileErrorReason(int errorNumber)
{
    return QStringLiteral("%1 (Systemmeldung: \u201E%2\u201C)")
        .arg(sentenceFor(errorNumber), QString::fromLocal8Bit(std::strerror(errorNumber)));
}

QString fileWriteFailed(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Datei \u201E%1\u201C konnte nicht geschrieben werden!\r\nFehlermeldung: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString cannotWriteIn(const QString& path, const QString& reason)
{
    const QString sentence = QStringLiteral("In %1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(path));
    return reason.isEmpty() ? sentence : sentence + QStringLiteral(": ") + reason;
}

}  // namespace kolvara
