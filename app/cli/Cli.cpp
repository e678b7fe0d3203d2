#include "app/cli/Cli.h"

#include "app/cli/DuplicatesCommand.h"
#include "app/cli/ExportCommand.h"
#include "app/cli/ImportCommand.h"
#include "app/cli/StartCommand.h"
#include "app/cli/TransferCommand.h"
#include "app/cli/RecogniseCommand.h"

namespace kolvara {

namespace {

const CliCommand* const kCommands[] = {&kRecogniseCommand, &kImportCommand, &kTransferCommand, &kExportCommand,
                                       &kDuplicatesCommand};

}  // namespace

QString cliUsage()
{
    QString usage = QStringLiteral("Aufruf: kolvara [BEFEHL ...]\n"
                                   "Ohne Befehl richtet das Programm seinen Datenordner ein und meldet, was er enthält.\n"
                                   "Befehle:");
    for (const CliCommand* command : kCommands)
        usage += u'\n' + overviewLine(*command);
    return usage;
}

int runCli(const QStringList& args, const CommandIo& io)
{
    if (args.isEmpty())
        return runStartCommand(io);
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    for (const CliCommand* known : kCommands) {
        if (command == known->name)
            return known->run(rest, io);
    }
    if (command == u"--help" || command == u"-h" || command == u"help") {
        io.out.write(cliUsage().toUtf8() + '\n');
        return ExitOk;
    }
    io.message(QStringLiteral("Unbekannter Befehl \"%1\".").arg(command));
    io.message(cliUsage());
    return ExitUsage;
}

}  // namespace kolvara
