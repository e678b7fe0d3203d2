#include "app/startup/ApplicationStore.h"

#include "app/startup/DataFolderSetup.h"
#include "platform/AppDataFolder.h"

namespace kolvara {

ApplicationStart openApplicationStore()
{
    ApplicationStart start;
    const QString dataFolder = prepareAppDataFolder();
    if (dataFolder.isEmpty()) {
        start.messages << appDataPathErrorMessage();
        return start;
    }
    QString setupError;
    if (!setUpDataFolder(dataFolder, &setupError)) {
        start.messages << setupError;
        return start;
    }
    auto store = std::make_unique<LocalStore>(dataFolder);
    const bool opened = store->open();
    start.messages << store->messages();
    if (opened)
        start.store = std::move(store);
    return start;
}

}  // namespace kolvara
