#include "export/RowSource.h"

#include "store/AddressTable.h"

namespace kolvara {

qint64 TableRowSource::rowCount() const
{
    return m_table.rowCount();
}

void TableRowSource::forEachRow(const std::function<void(const AddressRow&)>& visit) const
{
    const int count = m_table.rowCount();
    for (int i = 0; i < count; ++i)
        visit(m_table.row(i));
}

}  // namespace kolvara
