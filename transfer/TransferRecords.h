#pragma once

#include "store/AddressRow.h"
#include "store/AddressSnapshot.h"
#include "store/AddressStatements.h"

#include <functional>
#include <optional>
#include <vector>

namespace kolvara {

class AddressTable;
class FirebirdAttachment;

// The stored records a transfer hands over. The transfer walks them twice,
// once to ask and draw numbers and once to write, and holds none of them in
// between; both walks must pass on the same records in the same order.
class TransferRecords {
public:
    virtual ~TransferRecords() = default;
    virtual int count() = 0;
    virtual void forEach(const std::function<void(const AddressRow&)>& take) = 0;
};

// The rows of an open table view, as the window shows them, changes not yet
// written included. The view must not change while the transfer runs.
class ViewRecords : public TransferRecords {
public:
    explicit ViewRecords(const AddressTable& table) : m_table(table) {}
    int count() override;
    void forEach(const std::function<void(const AddressRow&)>& take) override;

private:
    const AddressTable& m_table;
};

// The rows of the address table as they stood when count() was first asked,
// in a snapshot that ends with the object: for a transfer without a window,
// which need not hold them. The first walk notes each row's key, for
// clearing exactly the rows handed over. A failure to read them is a
// TransferError.
class SnapshotRecords : public TransferRecords {
public:
    explicit SnapshotRecords(FirebirdAttachment& attachment) : m_attachment(attachment) {}
    int count() override;
    void forEach(const std::function<void(const AddressRow&)>& take) override;
    const std::vector<StoredRowKey>& keys() const { return m_keys; }

private:
    AddressSnapshot& snapshot();

    FirebirdAttachment& m_attachment;
    std::optional<AddressSnapshot> m_snapshot;
    std::vector<StoredRowKey> m_keys;
    bool m_walked = false;
};

}  // namespace kolvara
