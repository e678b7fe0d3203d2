#include "app/cli/Cli.h"
#include "gui/DesktopApplication.h"
#include "platform/DisplayCheck.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

int runCommandLine(int argc, char* argv[], bool windowWanted)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kolvara"));

    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    const kolvara::CommandIo io{in, out, err};
    const int status = kolvara::runCli(QCoreApplication::arguments().mid(1), io);
    if (windowWanted)
        io.message(QStringLiteral("Das Fenster von Kolvara braucht eine Desktop-Sitzung; "
                                  "\"kolvara import\" und \"kolvara recognise\" arbeiten auch ohne."));
    return status;
}

}  // namespace

// Without a command the desktop application starts; with one, or without a
// desktop session, the command line does the work.
int main(int argc, char* argv[])
{
    if (argc > 1)
        return runCommandLine(argc, argv, false);
    if (!kolvara::desktopSessionAvailable())
        return runCommandLine(argc, argv, true);
    kolvara::preferX11Platform();
    kolvara::TerminationSignals::blockInEveryThread();
    return kolvara::runDesktopApplication(argc, argv);
}
