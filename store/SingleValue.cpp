/*
 * Runs small statements, each in a transaction of its own that is committed before the call
 * returns. queryInt and queryIntReadOnly differ only in the options they pass to queryIntIn, and
 * createUnlessPresent combines queryInt with executeCommitted.
 */
#include "store/SingleValue.h"

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"

#include <QThread>

namespace kolvara {

namespace {

int queryIntIn(FirebirdAttachment& attachment, const QString& sql, const TransactionOptions& options)
{
    FirebirdTransaction transaction(attachment, options);
    FirebirdStatement statement(attachment);
    statement.prepare(transaction, sql);
    statement.execute(transaction);
    // No row and a NULL first column both give 0; the cursor is closed before the commit.
    const int value = statement.fetch() && !statement.isNull(0) ? statement.intValue(0) : 0;
    statement.closeCursor();
    transaction.commit();
    return value;
}

}  // namespace

int queryInt(FirebirdAttachment& attachment, const QString& sql)
{
    // Uses the write-access preset, unlike queryIntReadOnly's hand-built read-committed options.
    return queryIntIn(attachment, sql, presetFor(TransactionOptions::Access::Write));
}

int queryIntReadOnly(FirebirdAttachment& attachment, const QString& sql)
{
    TransactionOptions options;
    options.access = TransactionOptions::Access::Read;
    options.isolation = TransactionOptions::Isolation::ReadCommitted;
    return queryIntIn(attachment, sql, options);
}

void executeCommitted(FirebirdAttachment& attachment, const QString& sql)
{
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
    transaction.executeImmediate(sql);
    transaction.commit();
}

void createUnlessPresent(FirebirdAttachment& attachment, const QString& count, const QString& create)
{
    if (queryInt(attachment, count) > 0)
        return;
    try {
        executeCommitted(attachment, create);
    } catch (const FirebirdError&) {
        // Another workstation created it at the same moment; its commit may
        // take a moment longer to show.
        for (int look = 0; look < 20; ++look) {
            if (queryInt(attachment, count) > 0)
                return;
            // Looks up to 20 times, 100 ms apart (about two seconds), then throws the create's
            // original error again.
            QThread::msleep(100);
        }
        throw;
    }
}

}  // namespace kolvara
