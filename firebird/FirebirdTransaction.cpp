/*
 * Builds transaction parameter blocks and wraps one transaction handle. The constructor starts the
 * transaction, and the attachment's TransactionTally counts it as started only after the engine
 * accepts it. commit and rollback zero the handle, and the destructor rolls back whatever is still
 * open.
 */
#include "firebird/FirebirdTransaction.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdStatus.h"
#include "firebird/TransactionTally.h"

#include <QByteArray>

#include <optional>

namespace kolvara {

QByteArray transactionParameters(const TransactionOptions& options)
{
    using Isolation = TransactionOptions::Isolation;
    QByteArray tpb;
    // The version byte comes first, then one byte each for access, isolation and waiting.
    tpb.append(char(isc_tpb_version3));
    tpb.append(char(options.access == TransactionOptions::Access::Read ? isc_tpb_read : isc_tpb_write));
    switch (options.isolation) {
    case Isolation::ReadCommitted:
        tpb.append(char(isc_tpb_read_committed));
        tpb.append(char(options.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version));
        break;
    case Isolation::Snapshot:
        tpb.append(char(isc_tpb_concurrency));
        break;
    case Isolation::SnapshotTableStability:
        tpb.append(char(isc_tpb_consistency));
        break;
    }
    tpb.append(char(options.wait ? isc_tpb_wait : isc_tpb_nowait));
    // The timeout is an item with a length byte and the value's bytes in host order. For example,
    // 10 seconds appends the tag, the size of ISC_LONG, and the bytes of 10.
    if (options.wait && options.lockTimeoutSeconds > 0) {
        const ISC_LONG seconds = options.lockTimeoutSeconds;
        tpb.append(char(isc_tpb_lock_timeout));
        tpb.append(char(sizeof seconds));
        tpb.append(reinterpret_cast<const char*>(&seconds), sizeof seconds);
    }
    return tpb;
}

TransactionOptions presetFor(TransactionOptions::Access access)
{
    TransactionOptions options;
    options.access = access;
    // Only access and isolation are set, so waiting stays off and record versions stay on.
    options.isolation = access == TransactionOptions::Access::Read ? TransactionOptions::Isolation::Snapshot
                                                                    : TransactionOptions::Isolation::ReadCommitted;
    return options;
}

FirebirdTransaction::FirebirdTransaction(FirebirdAttachment& attachment, const TransactionOptions& options)
    : m_database(attachment.handle())
{
    const QByteArray tpb = transactionParameters(options);
    // Start counts the attempt as begun right away. succeeded() is reached only if throwIfFailed
    // does not throw, so a failed start settles without being counted.
    TransactionTally::Start counted(attachment.tally(), options.access == Access::Write);
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, m_database, static_cast<unsigned short>(tpb.size()), tpb.constData());
    throwIfFailed(status);
    counted.succeeded();
}

FirebirdTransaction::FirebirdTransaction(FirebirdAttachment& attachment, Access access)
    : FirebirdTransaction(attachment, presetFor(access))
{
}

namespace {

std::optional<qint64> transactionInfo(FirebirdHandle* transaction, char item)
{
    const char items[] = {item, char(isc_info_end)};
    char buffer[32] = {};
    ISC_STATUS_ARRAY status;
    isc_transaction_info(status, transaction, short(sizeof items), items, short(sizeof buffer), buffer);
    // The reply echoes the item, then gives a two-byte little-endian length and then the value.
    if (hasFailed(status) || buffer[0] != item)
        return std::nullopt;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    // The value must fit after the three header bytes of the 32-byte buffer.
    if (length <= 0 || length > short(sizeof buffer) - 3)
        return std::nullopt;
    return qint64(isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(buffer + 3), length));
}

}  // namespace

// The engine gives the oldest transaction active when this one began; it
// is this one itself when none was (read-only read-committed transactions,
// which cannot write, do not count).
bool FirebirdTransaction::beganWithNoneActive()
{
    // An ended transaction has no handle left to ask about.
    if (!m_handle)
        return false;
    const std::optional<qint64> own = transactionInfo(&m_handle, char(isc_info_tra_id));
    const std::optional<qint64> oldestActive = transactionInfo(&m_handle, char(isc_info_tra_oldest_active));
    return own && oldestActive && *own == *oldestActive;
}

FirebirdTransaction::~FirebirdTransaction()
{
    rollback();
}

void FirebirdTransaction::executeImmediate(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    // A length of 0 makes the library read the text up to its terminating zero, which QByteArray's
    // data ends with.
    isc_dsql_execute_immediate(status, m_database, &m_handle, 0, text.constData(), kSqlDialect, nullptr);
    throwIfFailed(status);
}

void FirebirdTransaction::commit()
{
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &m_handle);
    if (hasFailed(status)) {
        // The error is taken from the commit's status before the rollback runs, so the commit's
        // message is the one thrown.
        FirebirdError error = errorFrom(status);
        rollback();
        throw error;
    }
    // A zero handle makes the destructor's rollback return at once.
    m_handle = 0;
}

void FirebirdTransaction::rollback() noexcept
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    // The handle is zeroed even when the rollback fails, so it is never tried again.
    m_handle = 0;
}

}  // namespace kolvara
