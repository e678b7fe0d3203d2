/*
 * Opens the store for a command, writing each start message to standard error; a settings problem
 * gives null instead of the store.
 */
#include "app/cli/CommandStore.h"

#include "app/startup/ApplicationStore.h"

namespace kolvara {

std::unique_ptr<LocalStore> openStoreForCommand(const CommandIo& io)
{
    ApplicationStart start = openApplicationStore(AddressTable::Rows::NewOnly);
    for (const QString& message : start.messages)
        io.message(message);
    if (!start.settingsProblem.isEmpty())
        return nullptr;
    return std::move(start.store);
}

}  // namespace kolvara
