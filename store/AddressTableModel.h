#pragma once

#include <QAbstractTableModel>

namespace kolvara {

class AddressTable;

// The address table as a Qt item model, for the grid: one column per table
// column in table order, headed by the column name. Editing a cell edits the
// row and posts it at once, so the change is written to the database.
class AddressTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit AddressTableModel(AddressTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A value the column cannot hold was refused; the German reason.
    void editRefused(const QString& reason);

private:
    AddressTable& m_table;
};

}  // namespace kolvara
