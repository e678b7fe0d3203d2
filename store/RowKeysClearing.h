#pragma once

#include "store/AddressStatements.h"

#include <QString>

#include <vector>

namespace kolvara {

class AddressDatabase;
class AddressTable;

struct ClearingResult {
    // Empty on success, else the German reason; nothing is deleted then.
    QString failure;
    int deleted = 0;
};

// Clears the rows the view shows, in one transaction. On a shared database
// those are exactly the rows of the view, by row key: rows another
// workstation stored since the view was read were never seen (nor handed
// over by a transfer) and stay. On a local database, which no one else
// writes, they are every row of the table (deleteAllAddresses()).
ClearingResult clearShownAddresses(AddressDatabase& database, AddressTable& table);
// The same for rows read past the view (a transfer without a window): on a
// shared database exactly these, else every row; the count is theirs.
ClearingResult clearAddresses(AddressDatabase& database, AddressTable& table, const std::vector<StoredRowKey>& rows);

// The question before "Tabelle löschen": on a shared database it names how
// many rows the view shows, which are the ones to go.
QString clearTableQuestion(const AddressDatabase& database, const AddressTable& table);

}  // namespace kolvara
