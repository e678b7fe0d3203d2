/*
 * Explains a failed read of a command-line path in German by checking existence, then folder, then
 * read permission; otherwise the system's own error is returned.
 */
#include "app/cli/ReadFailure.h"

#include <QFileInfo>

namespace kolvara {

QString readFailureReason(const QString& path, const QString& systemError)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Die Datei existiert nicht.");
    if (info.isDir())
        return QStringLiteral("Das ist ein Ordner.");
    if (!info.isReadable())
        return QStringLiteral("Keine Leseberechtigung.");
    return systemError;
}

}  // namespace kolvara
