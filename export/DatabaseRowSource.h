#pragma once

#include "export/RowSource.h"

namespace kolvara {

class FirebirdAttachment;

// The rows of Addressen read straight from the database in record-number
// order with one select, one at a time and never kept: an export of a large
// table needs no table view. Failures throw FirebirdError.
class DatabaseRowSource : public RowSource {
public:
    explicit DatabaseRowSource(FirebirdAttachment& attachment) : m_attachment(attachment) {}
    qint64 rowCount() const override;
    void forEachRow(const std::function<void(const AddressRow&)>& visit) const override;

private:
    FirebirdAttachment& m_attachment;
};

}  // namespace kolvara
