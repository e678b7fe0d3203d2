/*
 * Runs the start shared by the window and the command line. It prepares the data folder, sets it
 * up, collects password warnings and opens a LocalStore, adding messages in the order they arise.
 * Any failure before the store opens returns with no store. After that, a settings file that was
 * missing gets the highest stored number. Settings problems are reported but do not stop the
 * start.
 */
#include "app/startup/ApplicationStore.h"

#include "app/startup/DataFolderSetup.h"
#include "app/startup/PasswordFileCheck.h"
#include "platform/AppDataFolder.h"
#include "settings/SettingsKeys.h"
#include "store/StoreError.h"

#include <QFile>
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
    // This must be read before setUpDataFolder, which writes defaults into a missing file and
    // would hide that it was missing.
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
        QString error;
        // The table is asked only when the file was missing. For example, highest 1200 rewrites
        // the file with DatensatzNr=1200, while an empty table (0) leaves the defaults as written.
        const int highest = settingsMissing ? store->table().highestNumber() : 0;
        // The defaults just written lack the highest number: they go again,
        // so that the next start tries once more instead of numbering from 1.
        if (highest > 0 && !recreateSettingsFile(settings, highest, &error)) {
            QFile::remove(settings.path());
            start.settingsProblem = error;
        }
    } catch (const std::exception& e) {
        start.settingsProblem = QString::fromStdString(e.what());
    }
    // The file's own problem counts only when recreating it raised none.
    if (start.settingsProblem.isEmpty())
        start.settingsProblem = settings.problem();
    if (!start.settingsProblem.isEmpty())
        start.messages << start.settingsProblem;
    // The store is handed over only once it opened.
    start.store = std::move(store);
    return start;
}

}  // namespace kolvara
