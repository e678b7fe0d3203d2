/*
 * Adapts the address table to a Qt item model for the grid. The table's about-to and done signals
 * are passed on as matching begin and end calls, so attached views follow resets, single and
 * batched inserts, removals and changed rows as they happen. Reads go straight to the table's
 * row(), which reads values from the database on demand. A cell edit makes the row current, edits
 * it, sets the value and posts it.
 */
#include "store/AddressTableModel.h"

#include "store/AddressTable.h"
#include "store/StoreError.h"

namespace kolvara {

AddressTableModel::AddressTableModel(AddressTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table)
{
    // Each begin call here is closed by the end call of the table's matching done signal, so the
    // table must emit them in pairs.
    connect(&table, &AddressTable::aboutToReset, this, [this] { beginResetModel(); });
    connect(&table, &AddressTable::resetDone, this, [this] { endResetModel(); });
    connect(&table, &AddressTable::aboutToInsertRow, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(&table, &AddressTable::rowInserted, this, [this] { endInsertRows(); });
    connect(&table, &AddressTable::aboutToInsertRows, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&table, &AddressTable::rowsInserted, this, [this] { endInsertRows(); });
    connect(&table, &AddressTable::aboutToRemoveRow, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(&table, &AddressTable::rowRemoved, this, [this] { endRemoveRows(); });
    connect(&table, &AddressTable::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, col::Count - 1)); });
}

int AddressTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int AddressTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : col::Count;
}

QVariant AddressTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The value is copied out at once, because row() may read other rows and end the reference's
    // life.
    return m_table.row(index.row()).text(index.column());
}

QVariant AddressTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < col::Count ? columnName(section) : QVariant();
}

Qt::ItemFlags AddressTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool AddressTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_table.isOpen())
        return false;
    // Moving the current row posts any other row still being edited first.
    m_table.setCurrentIndex(index.row());
    m_table.edit();
    try {
        m_table.setValue(index.column(), value);
    } catch (const StoreError& error) {
        // The refused value never reached the row; cancelling ends the edit, and a row that edit()
        // inserted into an empty table disappears.
        m_table.cancel();
        emit editRefused(error.message());
        return false;
    }
    // A change the database rejects stays pending and is tried again on later writes; the cell
    // still reports success.
    m_table.post();
    return true;
}

}  // namespace kolvara
