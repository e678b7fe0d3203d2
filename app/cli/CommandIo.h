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

    void message(const QString& text) const { err.write(text.toUtf8() + '\n'); }
};

// Exit statuses of the command line.
enum ExitStatus { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

}  // namespace kolvara
