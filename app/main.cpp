#include "app/cli/Cli.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>
#include <new>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kolvara"));

    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    const kolvara::CommandIo io{in, out, err};
    // Whatever nobody caught ends with a German line and status 1, not with
    // an abort.
    try {
        return kolvara::runCli(QCoreApplication::arguments().mid(1), io);
    } catch (const std::bad_alloc&) {
        io.message(QStringLiteral("Kolvara wurde beendet: Der Arbeitsspeicher reicht nicht aus."));
    } catch (const std::exception& e) {
        io.message(QStringLiteral("Kolvara wurde wegen eines unerwarteten Fehlers beendet: %1")
                       .arg(QString::fromUtf8(e.what())));
    } catch (...) {
        io.message(QStringLiteral("Kolvara wurde wegen eines unerwarteten Fehlers beendet."));
    }
    return kolvara::ExitFailure;
}
