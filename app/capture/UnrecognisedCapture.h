#pragma once

#include "platform/DataFolder.h"

#include <QDateTime>
#include <QString>

namespace kolvara {

// The folder for unrecognised captures: the data folder followed directly by
// PathNotDetected; empty when there is no data folder.
QString unrecognisedCaptureFolder(const DataFolder& dataFolder, const QString& pathNotDetected);

// "KeineErkennung_" + day, month, four-digit year + "_" + hour, minute,
// second + ".txt".
QString unrecognisedCaptureFileName(const QDateTime& when);

// Writes the captured text (UTF-8, CR LF between lines) into the folder,
// creating it when missing. A second failure within the same second gets its
// own file ("_2", "_3", ...). Returns the path; throws FileWriteError
// with a German message when the file cannot be written.
QString writeUnrecognisedCapture(const QString& folder, const QString& text, const QDateTime& when);

}  // namespace kolvara
