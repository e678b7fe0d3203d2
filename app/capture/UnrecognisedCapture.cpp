/*
 * Keeps texts that were not stored as files in the unrecognised folder: the folder is the data
 * folder joined with PathNotDetected, the name comes from the capture time, and freePath adds a
 * number when that name is taken.
 */
#include "app/capture/UnrecognisedCapture.h"

#include "platform/FileErrors.h"
#include "platform/PrivateFiles.h"
#include "platform/TextDecoding.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace kolvara {

QString unrecognisedCaptureFolder(const DataFolder& dataFolder, const QString& pathNotDetected)
{
    if (dataFolder.isEmpty())
        return {};
    return dataFolder.file(pathNotDetected);
}

QString unrecognisedCaptureFileName(const QDateTime& when)
{
    return QStringLiteral("KeineErkennung_") + when.toString(QStringLiteral("ddMMyyyy_HHmmss"))
        + QStringLiteral(".txt");
}

namespace {

QString freePath(const QDir& dir, const QString& fileName)
{
    QString path = dir.filePath(fileName);
    // Drops ".txt", which unrecognisedCaptureFileName always puts at the end; "X.txt" taken gives
    // "X_2.txt", then "X_3.txt".
    const QString stem = fileName.chopped(4);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.txt").arg(stem).arg(n));
    return path;
}

}  // namespace

QString writeUnrecognisedCapture(const QString& folder, const QString& text, const QDateTime& when)
{
    const QDir dir(folder);
    // The folder is created before a free name is looked for in it.
    if (!makePrivateFolder(folder))
        throw FileWriteError(
            QStringLiteral("Der Ordner %1 für nicht erkannte Adressen kann nicht angelegt werden.").arg(folder));
    const QString path = freePath(dir, unrecognisedCaptureFileName(when));
    QString error;
    if (!writeTextFile(path, text, &error))
        throw FileWriteError(cannotWriteIn(path, error));
    return path;
}

}  // namespace kolvara
