/*
 * Opens the application's store in three steps, each stopping at its first failure with messages
 * through io: find the data folder, set it up, open the database; only a store that opened is
 * returned.
 */
#include "app/cli/ApplicationStore.h"

#include "platform/AppDataFolder.h"
#include "app/startup/DataFolderSetup.h"

namespace kolvara {

std::unique_ptr<LocalStore> openApplicationStore(const CommandIo& io)
{
    const QString dataFolder = prepareAppDataFolder();
    if (dataFolder.isEmpty()) {
        io.message(appDataPathErrorMessage());
        return nullptr;
    }
    QString setupError;
    if (!setUpDataFolder(dataFolder, &setupError)) {
        io.message(setupError);
        return nullptr;
    }
    auto store = std::make_unique<LocalStore>(dataFolder);
    if (!store->open()) {
        // Every message the store collected is passed on, not only the first.
        for (const QString& message : store->messages())
            io.message(message);
        return nullptr;
    }
    return store;
}

}  // namespace kolvara
