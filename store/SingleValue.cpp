#include "store/SingleValue.h"

#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"

namespace kolvara {

int queryInt(FirebirdAttachment& attachment, const QString& sql)
{
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
    FirebirdStatement statement(attachment);
    statement.prepare(transaction, sql);
    statement.execute(transaction);
    const int value = statement.fetch() && !statement.isNull(0) ? statement.intValue(0) : 0;
    statement.closeCursor();
    transaction.commit();
    return value;
}

void executeCommitted(FirebirdAttachment& attachment, const QString& sql)
{
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
    transaction.executeImmediate(sql);
    transaction.commit();
}

}  // namespace kolvara
