#pragma once

#include "firebird/FirebirdHandle.h"

#include <QByteArray>
#include <QString>

namespace kolvara {

class FirebirdAttachment;

// The parameters of a transaction, stated explicitly rather than left to the
// engine's defaults.
struct TransactionOptions {
    enum class Access { Read, Write };
    enum class Isolation { ReadCommitted, Snapshot, SnapshotTableStability };

    Access access = Access::Write;
    Isolation isolation = Isolation::ReadCommitted;
    // Read committed only: read the last committed version of a row that
    // another transaction is changing, instead of waiting for it.
    bool recordVersion = true;
    // Wait for a row another transaction holds (false: fail at once).
    bool wait = false;
    // With wait: give up after this many seconds; 0 waits without limit.
    int lockTimeoutSeconds = 0;
};

// The transaction parameter block the engine reads the options from.
QByteArray transactionParameters(const TransactionOptions& options);
// The options of FirebirdTransaction's two kinds (see there).
TransactionOptions presetFor(TransactionOptions::Access access);

class FirebirdTransaction {
public:
    using Access = TransactionOptions::Access;

    FirebirdTransaction(FirebirdAttachment& attachment, const TransactionOptions& options);
    // The store's two kinds, neither waiting for locks (a conflict fails at
    // once instead of freezing the user interface): Read is a read-only
    // snapshot, Write is read committed with record versions.
    FirebirdTransaction(FirebirdAttachment& attachment, Access access);
    // Rolls back when neither committed nor rolled back.
    ~FirebirdTransaction();
    FirebirdTransaction(const FirebirdTransaction&) = delete;
    FirebirdTransaction& operator=(const FirebirdTransaction&) = delete;

    // Runs one statement without parameters or results (DDL, for example);
    // throws FirebirdError.
    void executeImmediate(const QString& sql);
    // A commit that fails is rolled back, so that no transaction stays
    // pending in the engine (a failed DDL commit would otherwise linger).
    void commit();
    void rollback() noexcept;

    // No other transaction that could write was active when this one
    // began: a snapshot then sees everything committed before it, and
    // nothing begun earlier can commit after it. False when the engine
    // does not say.
    bool beganWithNoneActive();

    FirebirdHandle* database() const { return m_database; }
    FirebirdHandle* handle() { return &m_handle; }

private:
    FirebirdHandle* m_database;
    FirebirdHandle m_handle = 0;
};

}  // namespace kolvara
