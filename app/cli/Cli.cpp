/*
 * Dispatches the command line: no arguments run the start command, a known command name gets the
 * remaining arguments, help and version print to standard output, and anything else prints a
 * message and the usage and returns ExitUsage.
 */
#include "app/cli/Cli.h"

#include "app/cli/DuplicatesCommand.h"
#include "app/cli/ExportCommand.h"
#include "app/cli/ImportCommand.h"
#include "app/cli/StartCommand.h"
#include "app/cli/TransferCommand.h"
#include "app/cli/RecogniseCommand.h"
#include "app/Version.h"

namespace kolvara {

namespace {

// The order here is the order of the lines in the usage text and of the name lookup.
const CliCommand* const kCommands[] = {&kRecogniseCommand, &kImportCommand, &kTransferCommand, &kExportCommand,
                                       &kDuplicatesCommand};

}  // namespace

QString cliUsage()
{
    QString usage = QStringLiteral("Aufruf: kolvara [BEFEHL ...]\n"
                                   "Ohne Befehl öffnet sich das Fenster; ohne Desktop-Sitzung richtet das Programm seinen\n"
                                   "Datenordner ein und meldet, was er enthält.\n"
                                   "Befehle:");
    // One overview line per command, each on its own line.
    for (const CliCommand* command : kCommands)
        usage += u'\n' + overviewLine(*command);
    return usage
        + QStringLiteral("\n"
                         "  --help                                         diese Hilfe zeigen\n"
                         "  --version                                      die Version zeigen\n"
                         "Umgebung: KOLVARA_DATA_DIR (Datenordner), KOLVARA_ALSA_DEVICE (Tonausgabe),\n"
                         "QT_QPA_PLATFORM (Fenstersystem: xcb oder wayland).\n"
                         "Ausführlich: man kolvara");
}

QString versionText()
{
    return QStringLiteral("Kolvara %1").arg(QString::fromLatin1(kolvaraVersion));
}

int runCli(const QStringList& args, const CommandIo& io)
{
    if (args.isEmpty())
        return runStartCommand(io);
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    // Command names are matched exactly and before the help and version options.
    for (const CliCommand* known : kCommands) {
        if (command == known->name)
            return known->run(rest, io);
    }
    // Three spellings give the help; it goes to standard output with ExitOk.
    if (command == u"--help" || command == u"-h" || command == u"help") {
        io.out.write(cliUsage().toUtf8() + '\n');
        return ExitOk;
    }
    if (command == u"--version" || command == u"-V") {
        io.out.write(versionText().toUtf8() + '\n');
        return ExitOk;
    }
    // An unknown word gets the message and the full usage, and ExitUsage tells it apart from a
    // failed command.
    io.message(QStringLiteral("Unbekannter Befehl \"%1\".").arg(command));
    io.message(cliUsage());
    return ExitUsage;
}

}  // namespace kolvara
