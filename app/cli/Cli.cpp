#include "Cli.h"

#include "RecogniseCommand.h"

namespace kolvara {

QString cliUsage()
{
    return QStringLiteral("Aufruf: kolvara [BEFEHL ...]\n"
                          "Ohne Befehl startet das Programm.\n"
                          "Befehle:\n"
                          "  recognise [--settings INI_DATEI] [DATEI ...]   Adressen erkennen, ohne zu speichern");
}

int runCli(const QStringList& args, const CommandIo& io)
{
    if (args.isEmpty()) {
        io.message(cliUsage());
        return ExitUsage;
    }
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == u"recognise")
        return runRecogniseCommand(rest, io);
    if (command == u"--help" || command == u"-h" || command == u"help") {
        io.out.write(cliUsage().toUtf8() + '\n');
        return ExitOk;
    }
    io.message(QStringLiteral("Unbekannter Befehl \"%1\".").arg(command));
    io.message(cliUsage());
    return ExitUsage;
}

}  // namespace kolvara
