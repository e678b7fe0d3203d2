#pragma once

#include "store/AddressRow.h"
#include "store/AddressScan.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kolvara {

class FirebirdAttachment;
class FirebirdStatement;
class FirebirdTransaction;

// The physical key of a row (RDB$DB_KEY). It stays the same while the row
// lives, so a row is found again without a key column of its own.
using RowKey = std::uint64_t;

// The key from the bytes of an RDB$DB_KEY column.
RowKey keyFrom(QByteArrayView bytes);

// A stored row as the view knows it: the record number guards against the
// key having been given to another row after this one was deleted.
struct StoredRowKey {
    RowKey key = 0;
    std::optional<int> number;
};

// Consecutive record numbers first..last, each the number of one row the
// view shows: what the view holds of most rows, without their keys.
struct NumberRun {
    int first = 0;
    int last = 0;
};

// The statements of the table view on one open attachment, prepared once.
// Every write runs in a transaction of its own and is committed at once.
// Failures throw FirebirdError, or StoreError for a row that is gone.
class AddressStatements {
public:
    explicit AddressStatements(FirebirdAttachment& attachment);
    ~AddressStatements();
    FirebirdAttachment& attachment() const { return m_attachment; }

    // The key and record number of every row in the order of the view
    // (record number, NULL first), from the number from on if given, a batch
    // at a time: for learning the order while the view is in use. Reads in
    // a snapshot of its own, opened with it; throws FirebirdError.
    class OrderedKeys {
    public:
        OrderedKeys(FirebirdAttachment& attachment, std::optional<int> from);
        ~OrderedKeys();
        OrderedKeys(const OrderedKeys&) = delete;
        OrderedKeys& operator=(const OrderedKeys&) = delete;
        // Hands over the next few rows; false once all are read.
        bool next(const std::function<void(RowKey, std::optional<int>)>& take);
        // How many rows the reading hands over in all, counted in its
        // snapshot (the whole table is read for it: seconds for millions).
        int count();
        // The snapshot began with no other transaction active (see
        // FirebirdTransaction::beganWithNoneActive()).
        bool beganWithNoneActive();

    private:
        FirebirdAttachment& m_attachment;
        std::unique_ptr<FirebirdTransaction> m_transaction;
        std::unique_ptr<FirebirdStatement> m_select;
        QString m_where;
    };
    std::unique_ptr<OrderedKeys> orderedKeys(std::optional<int> from);
    // The key and record number of the rows numbered above floor, through
    // the index on the number: what other workstations stored lately,
    // without reading the whole table.
    void loadKeysAbove(int floor, const std::function<void(RowKey, std::optional<int>)>& take);
    // Every row in record-number order, without keeping them: see
    // scanAddressRows().
    using Readers = ScanReaders;
    void forEachRow(const std::function<void(const AddressRow&)>& take, Readers readers = Readers::AsCoresAllow);
    // The rows of these keys, read in one transaction; take() gets the
    // index into keys of each row found (a row deleted meanwhile is not).
    void loadRows(const std::vector<RowKey>& keys, const std::function<void(std::size_t, AddressRow&&)>& take);
    // The rows numbered first to last with their keys, in number order,
    // through the index on the number: the values of rows the view knows
    // only by their number.
    void loadRowsNumbered(int first, int last, const std::function<void(RowKey, AddressRow&&)>& take);
    // The number of rows, or the highest record number (0 for none).
    enum class Figure { RowCount, HighestNumber };
    int countOrHighest(Figure figure);
    RowKey insert(const AddressRow& row);
    // Inserts the rows in one transaction with one commit: many rows for
    // the price of one forced write. A row the database refuses is left out
    // alone (the engine undoes just its statement) and its German reason is
    // the row's entry of the result; the others' entries are empty. Throws
    // FirebirdError when the commit fails, and then none is stored.
    std::vector<QString> insertTogether(const std::vector<AddressRow>& rows);
    // storedNumber is DATENSATZNR as the database holds it: a safeguard in
    // case the key was given to another row after this one was deleted.
    void update(RowKey key, std::optional<int> storedNumber, const AddressRow& row);
    void remove(RowKey key, std::optional<int> storedNumber);
    // Deletes exactly these rows, and the rows numbered within these runs,
    // all in one transaction; a row gone meanwhile is passed over. Returns
    // how many were deleted.
    int removeRows(const std::vector<StoredRowKey>& rows, const std::vector<NumberRun>& runs = {});

private:
    void bindRow(FirebirdStatement& statement, const AddressRow& row);
    void bindTarget(FirebirdStatement& statement, int first, RowKey key, std::optional<int> storedNumber);
    void executeOnRow(FirebirdStatement& statement);

    FirebirdAttachment& m_attachment;
    std::unique_ptr<FirebirdStatement> m_selectRow;
    std::unique_ptr<FirebirdStatement> m_selectNumbered;
    std::unique_ptr<FirebirdStatement> m_insert;
    std::unique_ptr<FirebirdStatement> m_update;
    std::unique_ptr<FirebirdStatement> m_delete;
};

}  // namespace kolvara
