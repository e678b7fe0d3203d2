/*
 * Each call builds a fresh AddressStatements on the shared attachment: rowCount asks it for the
 * row-count figure, and forEachRow passes its rows on to visit.
 */
#include "export/DatabaseRowSource.h"

#include "store/AddressStatements.h"

namespace kolvara {

qint64 DatabaseRowSource::rowCount() const
{
    AddressStatements statements(m_attachment);
    return statements.countOrHighest(AddressStatements::Figure::RowCount);
}

void DatabaseRowSource::forEachRow(const std::function<void(const AddressRow&)>& visit) const
{
    AddressStatements statements(m_attachment);
    statements.forEachRow(visit);
}

}  // namespace kolvara
