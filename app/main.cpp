#include "app/WindowStart.h"
#include "app/cli/Cli.h"
#include "platform/LocalTimeZone.h"

#include <QCoreApplication>
#include <QFile>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#include <unistd.h>

namespace {

int runCommandLine(int argc, char* argv[], const QString& noWindowReason = {})
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kolvara"));
    // Qt took the desktop's locale for the C library; numbers written into
    // files keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");

    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    const kolvara::CommandIo io{in, out, err, isatty(STDERR_FILENO) == 1};
    int status = kolvara::ExitFailure;
    // Whatever nobody caught ends with a German line and status 1, not with
    // an abort.
    try {
        status = kolvara::runCli(QCoreApplication::arguments().mid(1), io);
    } catch (const std::bad_alloc&) {
        io.message(QStringLiteral("Kolvara wurde beendet: Der Arbeitsspeicher reicht nicht aus."));
    } catch (const std::exception& e) {
        io.message(QStringLiteral("Kolvara wurde wegen eines unerwarteten Fehlers beendet: %1")
                       .arg(QString::fromUtf8(e.what())));
    } catch (...) {
        io.message(QStringLiteral("Kolvara wurde wegen eines unerwarteten Fehlers beendet."));
    }
    if (!noWindowReason.isEmpty())
        io.message(noWindowReason);
    return status;
}

}  // namespace

// Without a command the desktop application starts; with one, or where no
// window can open, the command line does the work.
int main(int argc, char* argv[])
{
    kolvara::readLocalTimeZoneOnce();
    // A file-size limit then makes a write fail (and be reported) instead of
    // ending the program half-way through it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc > 1)
        return runCommandLine(argc, argv);
    const QString noWindowReason = kolvara::windowUnavailableReason();
    if (!noWindowReason.isEmpty())
        return runCommandLine(argc, argv, noWindowReason);
    return kolvara::runWindow(argc, argv);
}
