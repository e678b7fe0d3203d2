#include "export/DatabaseRowSource.h"

#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressStatements.h"

namespace kolvara {

qint64 DatabaseRowSource::rowCount() const
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement count(m_attachment);
    count.prepare(transaction, QStringLiteral("SELECT COUNT(*) FROM Addressen"));
    count.execute(transaction);
    const qint64 rows = count.fetch() ? count.intValue(0) : 0;
    count.closeCursor();
    transaction.commit();
    return rows;
}

void DatabaseRowSource::forEachRow(const std::function<void(const AddressRow&)>& visit) const
{
    AddressStatements statements(m_attachment);
    statements.loadAll([&visit](RowKey, AddressRow&& row) { visit(row); });
}

}  // namespace kolvara
