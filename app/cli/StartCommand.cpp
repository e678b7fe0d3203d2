#include "app/cli/StartCommand.h"

#include "app/cli/CommandStore.h"
#include "app/cli/Cli.h"

namespace kolvara {

int runStartCommand(const CommandIo& io)
{
    const std::unique_ptr<LocalStore> store = openStoreForCommand(io);
    if (!store)
        return ExitFailure;
    const QString& dataFolder = store->dataFolder();
    io.out.write(QStringLiteral("Kolvara ist bereit.\nDatenordner: %1\nDatenbank: %2AdrData.FDB mit %3 Adressen\n\n")
                     .arg(dataFolder, dataFolder).arg(store->table().rowCount()).toUtf8());
    io.out.write(cliUsage().toUtf8() + '\n');
    return ExitOk;
}

}  // namespace kolvara
