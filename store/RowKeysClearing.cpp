#include "store/RowKeysClearing.h"

#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/StoreError.h"
#include "store/TableClearing.h"

namespace kolvara {

ClearingResult clearShownAddresses(AddressDatabase& database, AddressTable& table)
{
    ClearingResult result;
    if (!database.isShared() || !table.isOpen()) {
        result.deleted = table.isOpen() ? table.rowCount() : 0;
        result.failure = deleteAllAddresses(database, table);
        return result;
    }
    try {
        result.deleted = table.deleteRowsAndForget(table.storedKeys());
    } catch (const StoreError& error) {
        result.failure = clearFailedMessage(error.message());
        return result;
    }
    database.collectGarbageInBackground();
    return result;
}

QString clearTableQuestion(const AddressDatabase& database, const AddressTable& table)
{
    if (!database.isShared())
        return QString::fromUtf8(kClearTableQuestion);
    const int shown = table.rowCount();
    return shown == 1 ? QStringLiteral("Wollen Sie den angezeigten Datensatz wirklich löschen?")
                      : QStringLiteral("Wollen Sie wirklich alle %1 angezeigten Datensätze löschen?").arg(shown);
}

}  // namespace kolvara
