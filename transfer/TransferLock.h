#pragma once

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdTransaction.h"

#include <QString>

#include <memory>

namespace kolvara {

class AddressDatabase;

// "Another transfer is running", for the user.
QString transferRunningMessage();

// One transfer of a shared address table at a time: two workstations
// transferring the same rows would hand each record over twice. The lock is
// a row of a small table of the shared database, held by a transaction of
// an attachment of its own for as long as the transfer runs; the server
// lets it go when that transaction ends, also when the program holding it
// ends without a word. A local database needs no lock: no one else opens it.
class TransferLock {
public:
    // Takes the lock of a shared database; on a local one, a lock that holds
    // nothing. Null when another transfer holds it or it cannot be taken;
    // refusal then says why, in German.
    static std::unique_ptr<TransferLock> take(AddressDatabase& database, QString* refusal);
    ~TransferLock();
    TransferLock(const TransferLock&) = delete;
    TransferLock& operator=(const TransferLock&) = delete;

private:
    TransferLock() = default;

    std::unique_ptr<FirebirdAttachment> m_attachment;
    std::unique_ptr<FirebirdTransaction> m_transaction;
};

}  // namespace kolvara
