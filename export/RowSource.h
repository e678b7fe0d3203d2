#pragma once

#include "store/AddressRow.h"

#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

namespace kolvara {

class AddressTable;

// Where the writers read the rows from: the table view, a select of its
// own, or a fixture. Every row carries all columns; which ones are written
// is the writer's choice.
class RowSource {
public:
    virtual ~RowSource() = default;
    // How many rows forEachRow() will give, for progress.
    virtual qint64 rowCount() const = 0;
    // Calls visit for every row in table order.
    virtual void forEachRow(const std::function<void(const AddressRow&)>& visit) const = 0;
};

// The rows the open table view's database holds, in record-number order,
// read in one pass: write the view's pending changes first (applyUpdates)
// so that they are among them. Throws StoreError.
class TableRowSource : public RowSource {
public:
    explicit TableRowSource(const AddressTable& table) : m_table(table) {}
    qint64 rowCount() const override;
    void forEachRow(const std::function<void(const AddressRow&)>& visit) const override;

private:
    const AddressTable& m_table;
};

// Rows held in memory: a selection of rows, or a fixture.
class RowList : public RowSource {
public:
    explicit RowList(std::vector<AddressRow> rows = {}) : m_rows(std::move(rows)) {}
    qint64 rowCount() const override { return static_cast<qint64>(m_rows.size()); }
    void forEachRow(const std::function<void(const AddressRow&)>& visit) const override
    {
        for (const AddressRow& row : m_rows)
            visit(row);
    }

private:
    std::vector<AddressRow> m_rows;
};

}  // namespace kolvara
