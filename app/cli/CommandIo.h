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

    // A line on standard error. Texts meant for windows join their lines with
    // CR LF; on the terminal a line ends with LF alone.
    void message(const QString& text) const
    {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        err.write(line.toUtf8() + '\n');
    }
};

// Exit statuses of the command line.
enum ExitStatus { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

}  // namespace kolvara
