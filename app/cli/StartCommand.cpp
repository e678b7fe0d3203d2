#include "StartCommand.h"

#include "AppDataFolder.h"
#include "Cli.h"
#include "DataFolderSetup.h"
#include "LocalStore.h"

namespace kolvara {

int runStartCommand(const CommandIo& io)
{
    const QString dataFolder = prepareAppDataFolder();
    if (dataFolder.isEmpty()) {
        io.message(appDataPathErrorMessage());
        return ExitFailure;
    }
    QString setupError;
    if (!setUpDataFolder(dataFolder, &setupError)) {
        io.message(setupError);
        return ExitFailure;
    }
    LocalStore store(dataFolder);
    if (!store.open()) {
        for (const QString& message : store.messages())
            io.message(message);
        return ExitFailure;
    }
    io.out.write(QStringLiteral("Kolvara ist bereit.\nDatenordner: %1\nDatenbank: %2AdrData.FDB mit %3 Adressen\n\n")
                     .arg(dataFolder, dataFolder).arg(store.table().rowCount()).toUtf8());
    io.out.write(cliUsage().toUtf8() + '\n');
    return ExitOk;
}

}  // namespace kolvara
