/*
 * Picks how the program runs and then runs it. The local time zone is read first, whichever way is
 * taken. The command-line path builds a QCoreApplication, wraps the three standard streams as
 * QFiles for runCli, and turns any exception that escapes into a message and a failure status. The
 * desktop path chooses the window platform and blocks termination signals before
 * runDesktopApplication takes over.
 */
#include "app/cli/Cli.h"
#include "gui/DesktopApplication.h"
#include "platform/LocalTimeZone.h"
#include "platform/TerminationSignals.h"
#include "platform/wayland/SessionChoice.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>
#include <new>

namespace {

int runCommandLine(int argc, char* argv[], bool windowWanted)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kolvara"));

    // The C standard streams are opened as QFiles so that runCli reads and writes through
    // QIODevice alone.
    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    const kolvara::CommandIo io{in, out, err};
    // Stays ExitFailure when runCli throws, so every caught exception ends with status 1.
    int status = kolvara::ExitFailure;
    // Whatever nobody caught ends with a German line and status 1, not with
    // an abort.
    try {
        // mid(1) drops the program name; with no arguments runCli gets an empty list.
        status = kolvara::runCli(QCoreApplication::arguments().mid(1), io);
    } catch (const std::bad_alloc&) {
        io.message(QStringLiteral("Kolvara wurde beendet: Der Arbeitsspeicher reicht nicht aus."));
    } catch (const std::exception& e) {
        io.message(QStringLiteral("Kolvara wurde wegen eines unerwarteten Fehlers beendet: %1")
                       .arg(QString::fromUtf8(e.what())));
    } catch (...) {
        io.message(QStringLiteral("Kolvara wurde wegen eines unerwarteten Fehlers beendet."));
    }
    // True only when there were no arguments and no desktop session, so the hint follows whatever
    // runCli printed.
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
    kolvara::readLocalTimeZoneOnce();
    if (argc > 1)
        return runCommandLine(argc, argv, false);
    if (!kolvara::windowSessionAvailable())
        return runCommandLine(argc, argv, true);
    kolvara::chooseWindowPlatform();
    kolvara::TerminationSignals::blockInEveryThread();
    return kolvara::runDesktopApplication(argc, argv);
}
