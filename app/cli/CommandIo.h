#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace kolvara {

// The standard streams of a command, as devices so tests can use buffers.
struct CommandIo {
    QIODevice& in;
    QIODevice& out;
    QIODevice& err;
    // Standard error is a terminal: only then are progress lines shown, which
    // rewrite themselves with a carriage return (in a file or a pipe they
    // would run together into one endless line).
    bool progressShown = false;

    // A line on standard error. Texts meant for windows join their lines with
    // CR LF; on the terminal a line ends with LF alone.
    void message(const QString& text) const
    {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        err.write(line.toUtf8() + '\n');
    }
};

// "1 Datensatz", "2 Datensätze": the number with the noun it counts.
inline QString counted(qint64 number, QStringView one, QStringView many)
{
    return QStringLiteral("%1 %2").arg(number).arg(number == 1 ? one : many);
}

// Exit statuses of the command line.
enum ExitStatus { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

}  // namespace kolvara
