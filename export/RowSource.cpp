/*
 * TableRowSource passes both the count and the iteration on unchanged to the AddressTable's
 * stored-row calls.
 */
#include "export/RowSource.h"

#include "store/AddressTable.h"

namespace kolvara {

qint64 TableRowSource::rowCount() const
{
    return m_table.storedRowCount();
}

void TableRowSource::forEachRow(const std::function<void(const AddressRow&)>& visit) const
{
    m_table.forEachStoredRow(visit);
}

}  // namespace kolvara
