#pragma once

// Runs the command line in the test's own process, with buffers for the
// standard streams.

#include "app/cli/Cli.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace kolvara::test {

struct CliRun {
    int status = 0;
    // The JSON objects of the output lines (for recognise).
    QList<QJsonObject> objects;
    QByteArray out;
    QString err;
};

inline CliRun runCommand(const QStringList& args, const QByteArray& input = {})
{
    QByteArray in = input, out, err;
    QBuffer inBuf(&in), outBuf(&out), errBuf(&err);
    inBuf.open(QIODevice::ReadOnly);
    outBuf.open(QIODevice::WriteOnly);
    errBuf.open(QIODevice::WriteOnly);
    CliRun run;
    run.status = runCli(args, CommandIo{inBuf, outBuf, errBuf});
    run.out = out;
    run.err = QString::fromUtf8(err);
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith('{'))
            run.objects.append(QJsonDocument::fromJson(line).object());
    }
    return run;
}

}  // namespace kolvara::test
