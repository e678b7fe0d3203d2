#include "store/AddressSnapshot.h"

#include "store/AddressColumns.h"
#include "store/AddressSelect.h"

namespace kolvara {

AddressSnapshot::AddressSnapshot(FirebirdAttachment& attachment) : m_snapshot(attachment) {}

int AddressSnapshot::rowCount()
{
    FirebirdCursor count(m_snapshot, QStringLiteral("SELECT COUNT(*) FROM %1").arg(kAddressTable));
    return count.fetch() ? count.intValue(0) : 0;
}

void AddressSnapshot::forEachRow(const std::function<void(RowKey, const AddressRow&)>& take)
{
    // Through the index on the number: rows of one number come in the order
    // of their keys, the same in every walk.
    FirebirdCursor cursor(m_snapshot, selectStatement(QStringLiteral("ORDER BY DATENSATZNR")));
    while (cursor.fetch())
        take(keyFrom(cursor.bytesValue(0)), rowFrom(cursor));
}

}  // namespace kolvara
