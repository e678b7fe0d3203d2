/*
 * Takes the transfer lock on a shared address database. On a second attachment it makes the lock
 * table and its single row if they are missing, then updates that row in a no-wait transaction
 * that the TransferLock keeps open. Another workstation's update of the same row then fails with a
 * conflict, which becomes transferRunningMessage(). Destroying the lock ends the transaction and
 * frees the row.
 */
#include "transfer/TransferLock.h"

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "store/AddressDatabase.h"
#include "store/SingleValue.h"


namespace kolvara {

namespace {

const QString kCountLockTables = QStringLiteral(
    "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'KOLVARA_UEBERTRAGUNG'");
const QString kCreateLockTable
    = QStringLiteral("CREATE TABLE KOLVARA_UEBERTRAGUNG (ID INTEGER NOT NULL PRIMARY KEY, SEIT TIMESTAMP)");
const QString kInsertLockRow = QStringLiteral(
    "UPDATE OR INSERT INTO KOLVARA_UEBERTRAGUNG (ID) VALUES (1) MATCHING (ID)");
const QString kCountLockRows = QStringLiteral("SELECT COUNT(*) FROM KOLVARA_UEBERTRAGUNG WHERE ID = 1");
const QString kTakeLock = QStringLiteral("UPDATE KOLVARA_UEBERTRAGUNG SET SEIT = CURRENT_TIMESTAMP WHERE ID = 1");

// Table and row, made on first use; two workstations making them at once
// both end up with the one the other made.
void ensureLockRow(FirebirdAttachment& attachment)
{
    // Up to three attempts. A FirebirdError on the first two, as when another workstation makes
    // the table or row between the count and the create, retries from the counts. The third
    // rethrows.
    for (int attempt = 0;; ++attempt) {
        try {
            if (queryInt(attachment, kCountLockTables) == 0)
                executeCommitted(attachment, kCreateLockTable);
            if (queryInt(attachment, kCountLockRows) == 0)
                executeCommitted(attachment, kInsertLockRow);
            return;
        } catch (const FirebirdError&) {
            if (attempt == 2)
                throw;
        }
    }
}

}  // namespace

QString transferRunningMessage()
{
    return QStringLiteral("Eine andere Arbeitsstation überträgt gerade die Datensätze dieser Tabelle in das "
                          "Zielsystem. Bitte versuchen Sie es nach dem Ende dieser Übertragung erneut.");
}

std::unique_ptr<TransferLock> TransferLock::take(AddressDatabase& database, QString* refusal)
{
    std::unique_ptr<TransferLock> lock(new TransferLock);
    // A local database gets a lock that holds nothing, with both pointers null.
    if (!database.isShared())
        return lock;
    try {
        lock->m_attachment = std::make_unique<FirebirdAttachment>(database.attachment().attachAgain());
        ensureLockRow(*lock->m_attachment);
        TransactionOptions options;
        options.wait = false;
        lock->m_transaction = std::make_unique<FirebirdTransaction>(*lock->m_attachment, options);
        FirebirdStatement statement(*lock->m_attachment);
        statement.prepare(*lock->m_transaction, kTakeLock);
        statement.execute(*lock->m_transaction);
    } catch (const FirebirdError& error) {
        // isConflict or isDuplicateKey is read as another workstation holding the row; any other
        // error keeps the database's own text.
        if (refusal)
            *refusal = (error.isConflict() || error.isDuplicateKey())
                ? transferRunningMessage()
                : QStringLiteral("Die Übertragung konnte nicht gesperrt werden: ") + error.message();
        return nullptr;
    }
    return lock;
}

TransferLock::~TransferLock()
{
    // The transaction is reset first, then the attachment it runs on; ending the transaction
    // releases the row.
    m_transaction.reset();
    m_attachment.reset();
}

}  // namespace kolvara
