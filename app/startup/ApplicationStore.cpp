#include "app/startup/ApplicationStore.h"

#include "app/startup/DataFolderSetup.h"
#include "app/startup/PasswordFileCheck.h"
#include "platform/AppDataFolder.h"
#include "settings/SettingsKeys.h"
#include "store/StoreError.h"

#include <QFileInfo>

namespace kolvara {

ApplicationStart openApplicationStore(AddressTable::Rows rows)
{
    ApplicationStart start;
    const DataFolder dataFolder(prepareAppDataFolder());
    if (dataFolder.isEmpty()) {
        start.messages << appDataPathErrorMessage();
        return start;
    }
    const SettingsFile settings = SettingsFile::inFolder(dataFolder);
    const bool settingsMissing = !QFileInfo::exists(settings.path()) && !QFileInfo(settings.path()).isSymLink();
    QString setupError;
    if (!setUpDataFolder(dataFolder, &setupError)) {
        start.messages << setupError;
        return start;
    }
    start.messages << passwordFileWarnings(dataFolder);
    auto store = std::make_unique<LocalStore>(dataFolder);
    const bool opened = store->open(rows);
    start.messages << store->messages();
    if (!opened)
        return start;
    try {
        if (settingsMissing && store->table().highestNumber() > 0)
            settings.writeInt(settingkeys::DatensatzNr, store->table().highestNumber());
    } catch (const std::exception& e) {
        start.messages << QString::fromStdString(e.what());
    }
    start.settingsProblem = settings.problem();
    if (!start.settingsProblem.isEmpty())
        start.messages << start.settingsProblem;
    start.store = std::move(store);
    return start;
}

}  // namespace kolvara
