/*
 * Deletes address rows for clearing the table and words the question asked before it. Both public
 * functions go through clearRows(). On a local database, or when the table is not open, it deletes
 * every address. Otherwise it deletes exactly the given row keys and then starts garbage
 * collection.
 */
#include "store/RowKeysClearing.h"

#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/StoreError.h"
#include "store/TableClearing.h"

namespace kolvara {

namespace {

// rowCount counts the rows the local database's clearing deletes; keys()
// gives those of the shared one's.
template <typename Keys>
ClearingResult clearRows(AddressDatabase& database, AddressTable& table, int rowCount, const Keys& keys)
{
    ClearingResult result;
    if (!database.isShared() || !table.isOpen()) {
        // A closed table reports 0 deleted, whatever the count given.
        result.deleted = table.isOpen() ? rowCount : 0;
        result.failure = deleteAllAddresses(database, table);
        return result;
    }
    try {
        // keys() is called only on this path, so the shown rows are never gathered for a local
        // database.
        result.deleted = table.deleteRowsAndForget(keys());
    } catch (const StoreError& error) {
        result.failure = clearFailedMessage(error.message());
        return result;
    }
    // Starts only after a successful delete on a shared database.
    database.collectGarbageInBackground();
    return result;
}

}  // namespace

ClearingResult clearShownAddresses(AddressDatabase& database, AddressTable& table)
{
    return clearRows(database, table, table.isOpen() ? table.rowCount() : 0, [&table] { return table.shownRows(); });
}

ClearingResult clearAddresses(AddressDatabase& database, AddressTable& table, const std::vector<StoredRowKey>& rows)
{
    // Returns a reference, so the caller's vector is not copied.
    return clearRows(database, table, static_cast<int>(rows.size()), [&rows]() -> const std::vector<StoredRowKey>& { return rows; });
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
