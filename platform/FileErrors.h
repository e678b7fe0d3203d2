#pragma once

#include <QString>

#include <stdexcept>

namespace kolvara {

// Why a file operation failed, for a German message: a sentence for the
// system error number (a full disk named as such), followed by the system's
// own text as a quoted detail, e.g.
// "Der Datenträger ist voll. (Systemmeldung: „No space left on device“)".
QString fileErrorReason(int errorNumber);

// "Die Datei „PATH“ konnte nicht geschrieben werden!", a line break and
// "Fehlermeldung: " + the reason: for message boxes and the command line.
QString fileWriteFailed(const QString& path, const QString& reason);

// "In PATH kann nicht geschrieben werden: " + the reason, on one line for the
// status bar; without a reason the sentence alone.
QString cannotWriteIn(const QString& path, const QString& reason);

// A file the program needs to write could not be written (a full disk, no
// permission): trying again a second later would fail the same way. The
// message is German.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace kolvara
