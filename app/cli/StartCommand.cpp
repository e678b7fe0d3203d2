/*
 * Runs when no command is given: opens the local store, prints the data folder, the database path
 * and the number of stored addresses, then the general usage text. When the store cannot be opened
 * it returns failure without printing anything itself.
 */
#include "app/cli/StartCommand.h"

#include "app/cli/CommandStore.h"
#include "app/cli/Cli.h"
#include "store/AddressDatabase.h"

namespace kolvara {

int runStartCommand(const CommandIo& io)
{
    const std::unique_ptr<LocalStore> store = openStoreForCommand(io);
    if (!store)
        return ExitFailure;
    const DataFolder& dataFolder = store->dataFolder();
    io.out.write(QStringLiteral("Kolvara ist bereit.\nDatenordner: %1\nDatenbank: %2 mit %3\n\n")
                     .arg(dataFolder.path(), localDatabasePath(dataFolder),
                          counted(store->table().storedRowCount(), u"Adresse", u"Adressen"))
                     .toUtf8());
    io.out.write(cliUsage().toUtf8() + '\n');
    return ExitOk;
}

}  // namespace kolvara
