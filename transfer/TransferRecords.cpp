/*
 * Supplies the records a transfer walks, either from an open table view or from a stored-table
 * snapshot made on first use. Snapshot read errors become TransferError messages saying nothing
 * was transferred.
 */
#include "transfer/TransferRecords.h"

#include "firebird/FirebirdError.h"
#include "store/AddressColumns.h"
#include "store/AddressSnapshot.h"
#include "store/AddressTable.h"
#include "store/TableMessages.h"
#include "transfer/TargetSystem.h"

namespace kolvara {

int ViewRecords::count()
{
    return m_table.rowCount();
}

void ViewRecords::forEach(const std::function<void(const AddressRow&)>& take)
{
    const int total = m_table.rowCount();
    for (int i = 0; i < total; ++i)
        take(m_table.row(i));
}

namespace {

template <typename Read>
auto readingAddresses(const Read& read)
{
    try {
        return read();
    } catch (const FirebirdError& error) {
        throw TransferError(nothingTransferred(tableNotOpened(kAddressTable, error.message())));
    }
}

}  // namespace

AddressSnapshot& SnapshotRecords::snapshot()
{
    // Made on the first count() or forEach(), so the records stand as they did then.
    if (!m_snapshot)
        m_snapshot.emplace(m_attachment);
    return *m_snapshot;
}

int SnapshotRecords::count()
{
    return readingAddresses([this] { return snapshot().rowCount(); });
}

void SnapshotRecords::forEach(const std::function<void(const AddressRow&)>& take)
{
    // Keys are noted only on the first walk, so the second walk over the same rows adds none
    // twice.
    const bool first = !m_walked;
    m_walked = true;
    readingAddresses([&] {
        snapshot().forEachRow([&](RowKey key, const AddressRow& row) {
            if (first)
                m_keys.push_back(StoredRowKey{key, row.number()});
            take(row);
        });
    });
}

}  // namespace kolvara
