#include "store/TableClearing.h"

#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/MaintenancePrompts.h"
#include "store/RowKeysClearing.h"
#include "store/StoreError.h"
#include "store/TableMessages.h"

namespace kolvara {

QString clearFailedMessage(const QString& reason)
{
    return QStringLiteral("Die Datensätze konnten nicht gelöscht werden!\r\nFehlermeldung: ") + reason;
}

namespace {

void deleteAllRows(FirebirdAttachment& attachment)
{
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
    FirebirdStatement statement(attachment);
    statement.prepare(transaction, QStringLiteral("DELETE FROM %1").arg(kAddressTable));
    statement.execute(transaction);
    transaction.commit();
}

}  // namespace

QString deleteAllAddresses(AddressDatabase& database, AddressTable& table)
{
    if (!database.isOpen() || !table.isOpen())
        return clearFailedMessage(tableNotOpen(kAddressTable));
    AddressTable::RowsChange change(table);
    try {
        deleteAllRows(database.attachment());
    } catch (const FirebirdError& error) {
        change.added(0);
        return clearFailedMessage(error.message());
    }
    change.emptiedTable();
    // What the view still wanted to write refers to rows that are gone.
    table.forgetAllRows();
    database.collectGarbageInBackground();
    return {};
}

bool clearAddressTable(AddressDatabase& database, AddressTable& table, MaintenancePrompts& prompts)
{
    // The rows named in the question are the ones deleted: none come in
    // from other workstations while it is open.
    const AddressTable::FollowingPause pause(table);
    // The question names the rows shown: all of them, not the first ones.
    if (database.isShared()) {
        try {
            table.learnAllRows();
        } catch (const StoreError& error) {
            prompts.reportError(clearFailedMessage(error.message()));
            return false;
        }
    }
    if (!prompts.confirm(clearTableQuestion(database, table)))
        return false;
    const QString failure = clearShownAddresses(database, table).failure;
    if (!failure.isEmpty()) {
        prompts.reportError(failure);
        return false;
    }
    return true;
}

}  // namespace kolvara
