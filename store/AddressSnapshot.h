#pragma once

#include "firebird/FirebirdCursor.h"
#include "store/AddressRow.h"
#include "store/AddressStatements.h"

#include <functional>

namespace kolvara {

class FirebirdAttachment;

// The address table as it stood when the snapshot began, walked in
// record-number order as often as needed: every walk passes on the same rows
// with the same values, whatever other workstations store, change or delete
// meanwhile, and none is kept. A transfer asks about the records in one walk
// and writes them in the next. Failures throw FirebirdError.
class AddressSnapshot {
public:
    explicit AddressSnapshot(FirebirdAttachment& attachment);

    int rowCount();
    void forEachRow(const std::function<void(RowKey, const AddressRow&)>& take);

private:
    FirebirdSnapshot m_snapshot;
};

}  // namespace kolvara
