/*
 * Reads SELECT results through Firebird's object interface, copying each fetched row into one
 * message buffer laid out as the engine describes it. FirebirdSnapshot starts a read-only
 * transaction that cursors built from it share; a cursor built from an attachment starts its own
 * and owns it. open prepares the statement, records each column's type and offsets, sizes the
 * buffer and opens the result set; the getters then read straight out of the buffer at those
 * offsets. end releases everything, most dependent object first, and runs from every failing
 * constructor path that has a status and from the destructor.
 */
#include "firebird/FirebirdCursor.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdStatus.h"
#include "firebird/FirebirdTimestamp.h"
#include "firebird/FirebirdTransaction.h"
#include "firebird/TransactionTally.h"

#include <QScopeGuard>

#include <firebird/Interface.h>

#include <cstring>

namespace kolvara {

namespace {

using Firebird::IStatus;

template <typename Value>
Value valueAt(const unsigned char* at)
{
    Value value;
    // Copying bytes out avoids misaligned reads from the byte buffer.
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

FirebirdSnapshot::FirebirdSnapshot(FirebirdAttachment& attachment) : m_attachment(attachment.object())
{
    if (!m_attachment)
        throw FirebirdError(QStringLiteral("Die Verbindung zur Datenbank ist nicht geöffnet."), {});
    Firebird::CheckStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    const QByteArray tpb = transactionParameters(presetFor(TransactionOptions::Access::Read));
    // succeeded() is reached only when the start did not throw.
    TransactionTally::Start counted(attachment.tally(), false);
    m_transaction = m_attachment->startTransaction(&status, static_cast<unsigned>(tpb.size()),
                                                   reinterpret_cast<const unsigned char*>(tpb.constData()));
    // The guard disposes the status whether or not throwIfFailed throws.
    const auto disposeStatus = qScopeGuard([&status] { status.dispose(); });
    throwIfFailed(status);
    counted.succeeded();
}

// A read-only transaction that cannot commit has nothing to lose.
FirebirdSnapshot::~FirebirdSnapshot()
{
    if (!m_transaction)
        return;
    Firebird::CheckStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    m_transaction->commit(&status);
    // On a failed commit the transaction object is released as it stands.
    if (status.getState() & IStatus::STATE_ERRORS)
        m_transaction->release();
    status.dispose();
}

FirebirdCursor::FirebirdCursor(FirebirdAttachment& attachment, const QString& sql)
    : m_attachment(attachment.object()),
      m_status(new Firebird::CheckStatusWrapper(Firebird::fb_get_master_interface()->getStatus()))
{
    if (!m_attachment) {
        // The status was already allocated in the initializer list, so end() disposes of it before
        // throwing.
        end();
        throw FirebirdError(QStringLiteral("Die Verbindung zur Datenbank ist nicht geöffnet."), {});
    }
    try {
        const QByteArray tpb = transactionParameters(presetFor(TransactionOptions::Access::Read));
        TransactionTally::Start counted(attachment.tally(), false);
        m_transaction = m_attachment->startTransaction(m_status, static_cast<unsigned>(tpb.size()),
                                                       reinterpret_cast<const unsigned char*>(tpb.constData()));
        // Only a transaction this cursor owns is committed by end(); a snapshot's transaction is
        // left for the snapshot to end.
        m_ownTransaction = true;
        // If this throws, end() in the catch block still sees the owned transaction and ends it.
        check();
        counted.succeeded();
    } catch (...) {
        end();
        throw;
    }
    // open() has its own cleanup, so it sits outside this try.
    open(sql);
}

FirebirdCursor::FirebirdCursor(FirebirdSnapshot& snapshot, const QString& sql)
    : m_attachment(snapshot.m_attachment),
      m_status(new Firebird::CheckStatusWrapper(Firebird::fb_get_master_interface()->getStatus())),
      m_transaction(snapshot.m_transaction)
{
    open(sql);
}

void FirebirdCursor::open(const QString& sql)
{
    try {
        const QByteArray text = sql.toUtf8();
        m_statement = m_attachment->prepare(m_status, m_transaction, static_cast<unsigned>(text.size()),
                                            text.constData(), kSqlDialect,
                                            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        check();
        m_layout = m_statement->getOutputMetadata(m_status);
        check();
        const unsigned count = m_layout->getCount(m_status);
        for (unsigned i = 0; i < count; ++i) {
            Column column;
            // Clearing the low bit, which only marks a column as nullable, lets the type compare
            // equal to the SQL_* constants.
            column.type = m_layout->getType(m_status, i) & ~1u;
            column.offset = m_layout->getOffset(m_status, i);
            column.nullOffset = m_layout->getNullOffset(m_status, i);
            column.length = m_layout->getLength(m_status, i);
            m_columns.push_back(column);
        }
        // The buffer takes the engine's message length and is zero-filled; the offsets recorded
        // above point into it.
        m_message.assign(m_layout->getMessageLength(m_status), 0);
        check();
        // Passing the output layout makes fetchNext write each row into m_message in that same
        // layout.
        m_cursor = m_statement->openCursor(m_status, m_transaction, nullptr, nullptr, m_layout, 0);
        check();
    } catch (...) {
        end();
        throw;
    }
}

FirebirdCursor::~FirebirdCursor()
{
    end();
}

void FirebirdCursor::check()
{
    throwIfFailed(*m_status);
}

// Each object that fails to end is let go of as it is; a read-only
// transaction that cannot commit has nothing to lose.
void FirebirdCursor::end() noexcept
{
    // Reads and then clears the status, so each later call starts from an empty status.
    const auto failed = [this] {
        const bool failure = m_status->getState() & IStatus::STATE_ERRORS;
        m_status->init();
        return failure;
    };
    // Objects are ended most dependent first: result set, then layout, then statement, then
    // transaction.
    if (m_cursor) {
        m_cursor->close(m_status);
        if (failed())
            m_cursor->release();
    }
    if (m_layout)
        m_layout->release();
    if (m_statement) {
        m_statement->free(m_status);
        if (failed())
            m_statement->release();
    }
    if (m_transaction && m_ownTransaction) {
        m_transaction->commit(m_status);
        // A failed commit is followed by a rollback; if that fails too, the object is only
        // released.
        if (failed()) {
            m_transaction->rollback(m_status);
            if (failed())
                m_transaction->release();
        }
    }
    // Clearing every pointer makes a later end() do nothing.
    m_cursor = nullptr;
    m_layout = nullptr;
    m_statement = nullptr;
    m_transaction = nullptr;
    if (m_status) {
        m_status->dispose();
        delete m_status;
        m_status = nullptr;
    }
}

bool FirebirdCursor::fetch()
{
    // fetchNext overwrites m_message, which invalidates views taken from bytesValue. Any result
    // other than RESULT_OK, such as no more data, gives false; errors throw in check().
    const int result = m_cursor->fetchNext(m_status, m_message.data());
    check();
    return result == IStatus::RESULT_OK;
}

bool FirebirdCursor::isNull(int column) const
{
    // The indicator is a short at nullOffset; any non-zero value means NULL.
    return valueAt<short>(m_message.data() + m_columns[std::size_t(column)].nullOffset) != 0;
}

qint32 FirebirdCursor::intValue(int column) const
{
    // 64-bit values are cut to 32 bits, and every other type is read as a 32-bit integer.
    switch (m_columns[std::size_t(column)].type) {
    case SQL_SHORT:
        return valueAt<ISC_SHORT>(data(column));
    case SQL_INT64:
        return static_cast<qint32>(valueAt<ISC_INT64>(data(column)));
    default:
        return valueAt<ISC_LONG>(data(column));
    }
}

QByteArrayView FirebirdCursor::bytesValue(int column) const
{
    const unsigned char* at = data(column);
    // VARCHAR data is a two-byte length followed by the bytes: length 3 gives the three bytes
    // after the prefix. CHAR gives its full declared length, padding included.
    if (m_columns[std::size_t(column)].type == SQL_VARYING)
        return QByteArrayView(at + sizeof(short), valueAt<unsigned short>(at));
    return QByteArrayView(at, m_columns[std::size_t(column)].length);
}

QDateTime FirebirdCursor::timestampValue(int column) const
{
    return fromIscTimestamp(valueAt<ISC_TIMESTAMP>(data(column)));
}

QByteArray FirebirdCursor::blobValue(int column)
{
    // The column holds only the BLOB id; the content is read through the cursor's transaction.
    ISC_QUAD id = valueAt<ISC_QUAD>(data(column));
    Firebird::IBlob* blob = m_attachment->openBlob(m_status, m_transaction, &id, 0, nullptr);
    check();
    QByteArray content;
    char segment[32768];
    for (;;) {
        unsigned length = 0;
        const int result = blob->getSegment(m_status, sizeof segment, segment, &length);
        // RESULT_SEGMENT means the segment did not fit the buffer and the rest comes on the next
        // call, so both results append and go on.
        if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT) {
            content.append(segment, length);
            continue;
        }
        if (result == IStatus::RESULT_NO_DATA)
            break;
        // On any other result the blob is released; check() throws the status's error if there is
        // one, otherwise the generic error below is thrown.
        blob->release();
        check();
        throw FirebirdError(QStringLiteral("Ein Text der Datenbank konnte nicht gelesen werden."), {});
    }
    blob->close(m_status);
    if (m_status->getState() & IStatus::STATE_ERRORS)
        blob->release();
    // The status is reset so that a failed close does not make the cursor's next check() throw.
    m_status->init();
    return content;
}

}  // namespace kolvara
