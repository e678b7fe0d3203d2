#include "store/TableClearing.h"

#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/MaintenancePrompts.h"
#include "store/StoreError.h"

namespace kolvara {

namespace {

QString clearFailed(const QString& reason)
{
    return QStringLiteral("Die Datensätze konnten nicht gelöscht werden!\r\nFehlermeldung: ") + reason;
}

void deleteAllRows(FirebirdAttachment& attachment)
{
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
    FirebirdStatement statement(attachment);
    statement.prepare(transaction, QStringLiteral("DELETE FROM Addressen"));
    statement.execute(transaction);
    transaction.commit();
}

// The rows are gone from the database: what the view still wants to write
// about them has nothing left to write to.
void dropUnwrittenChanges(AddressTable& table)
{
    if (table.state() != AddressTable::State::Browse)
        table.cancel();
    for (int i = table.rowCount() - 1; i >= 0; --i) {
        if (table.hasPendingChange(i))
            table.revertRow(i);
    }
}

}  // namespace

QString deleteAllAddresses(AddressDatabase& database, AddressTable& table)
{
    if (!database.isOpen() || !table.isOpen())
        return clearFailed(QStringLiteral("Die Tabelle 'Addressen' ist nicht geöffnet."));
    try {
        deleteAllRows(database.attachment());
    } catch (const FirebirdError& error) {
        return clearFailed(error.message());
    }
    dropUnwrittenChanges(table);
    try {
        // Deletions still pending refer to rows that are gone; reloading
        // drops them with their (now meaningless) failures.
        table.reload();
    } catch (const StoreError& error) {
        return error.message();
    }
    return {};
}

bool clearAddressTable(AddressDatabase& database, AddressTable& table, MaintenancePrompts& prompts)
{
    if (!prompts.confirm(QString::fromUtf8(kClearTableQuestion)))
        return false;
    const QString failure = deleteAllAddresses(database, table);
    if (!failure.isEmpty()) {
        prompts.reportError(failure);
        return false;
    }
    return true;
}

}  // namespace kolvara
