/*
 * Runs SQL through the classic DSQL API with XSQLDA descriptors. Area holds one descriptor plus
 * one Slot per variable, and each Slot owns the memory that variable points at. prepare sizes the
 * output descriptor, learns the statement type, describes the inputs (all bound to NULL) and binds
 * the output buffers. Each bind call resets a slot and points its variable at the new data.
 * execute first writes any text BLOB parameters in the given transaction, then runs the statement.
 * fetch fills the output slots that the getters read.
 */
#include "firebird/FirebirdStatement.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdStatus.h"
#include "firebird/FirebirdTimestamp.h"
#include "firebird/FirebirdTransaction.h"

#include <cstring>
#include <vector>

namespace kolvara {

namespace {

// Character-set ids, put into sqlsubtype for text parameters.
constexpr short kCharsetOctets = 1;
constexpr short kCharsetUtf8 = 4;

qsizetype bufferSize(const XSQLVAR& var)
{
    // VARCHAR needs two extra bytes for its length prefix; every other type gets at least 8 bytes.
    // So VARCHAR(100) gets 102 bytes, and an INTEGER with sqllen 4 gets 8.
    switch (var.sqltype & ~1) {
    case SQL_VARYING:
        return var.sqllen + 2;
    default:
        return qMax<qsizetype>(var.sqllen, 8);
    }
}

int statementType(isc_stmt_handle* handle)
{
    ISC_STATUS_ARRAY status;
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16];
    isc_dsql_sql_info(status, handle, sizeof items, items, sizeof buffer, buffer);
    throwIfFailed(status);
    // The reply is the item byte, a two-byte length, then the value; any other item gives 0.
    if (buffer[0] != isc_info_sql_stmt_type)
        return 0;
    const short length = static_cast<short>(isc_vax_integer(buffer + 1, 2));
    return static_cast<int>(isc_vax_integer(buffer + 3, length));
}

// Per-variable storage. The fixed data lives in buffer, text parameters in bytes, and a written
// BLOB's id in blobId. describedType keeps the type the engine described, because binding later
// overwrites sqltype.
struct Slot {
    std::vector<char> buffer;
    short indicator = 0;
    QByteArray bytes;
    ISC_QUAD blobId{};
    bool isBlobText = false;
    short describedType = 0;
};

}  // namespace

struct FirebirdStatement::Area {
    std::vector<char> storage;  // the XSQLDA
    std::vector<Slot> cells;
    XSQLDA* sqlda() { return reinterpret_cast<XSQLDA*>(storage.data()); }
    const XSQLDA* sqlda() const { return reinterpret_cast<const XSQLDA*>(storage.data()); }
    XSQLVAR& variable(int index) { return sqlda()->sqlvar[index]; }
    const XSQLVAR& variable(int index) const { return sqlda()->sqlvar[index]; }
    void allocate(int count);
};

FirebirdStatement::FirebirdStatement(FirebirdAttachment& attachment)
    : m_database(attachment.handle()), m_in(std::make_unique<Area>()), m_out(std::make_unique<Area>())
{
    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, m_database, &m_handle);
    throwIfFailed(status);
}

FirebirdStatement::~FirebirdStatement()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    }
}

void FirebirdStatement::Area::allocate(int count)
{
    // At least one variable, so the descriptor and sqlvar[0] stay valid for a statement with no
    // columns.
    const int n = qMax(count, 1);
    storage.assign(XSQLDA_LENGTH(n), 0);
    // Replacing the cells invalidates pointers set earlier, so variables must be bound again after
    // every allocate.
    cells.assign(static_cast<std::size_t>(n), Slot{});
    XSQLDA* sqlda = this->sqlda();
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = static_cast<ISC_SHORT>(n);
}

void FirebirdStatement::prepare(FirebirdTransaction& transaction, const QString& sql)
{
    ISC_STATUS_ARRAY status;
    // Starts with room for 32. If the statement has more (40 columns, say, reported in sqld), it
    // is resized to exactly that and described again.
    m_out->allocate(32);
    const QByteArray text = sql.toUtf8();
    isc_dsql_prepare(status, transaction.handle(), &m_handle, 0, text.constData(), kSqlDialect, m_out->sqlda());
    throwIfFailed(status);
    if (m_out->sqlda()->sqld > m_out->sqlda()->sqln) {
        m_out->allocate(m_out->sqlda()->sqld);
        isc_dsql_describe(status, &m_handle, kSqlDialect, m_out->sqlda());
        throwIfFailed(status);
    }
    // The type decides in execute whether output comes back directly or through fetch.
    m_type = statementType(&m_handle);
    describeInput();
    bindOutput();
}

void FirebirdStatement::describeInput()
{
    ISC_STATUS_ARRAY status;
    m_in->allocate(32);
    isc_dsql_describe_bind(status, &m_handle, kSqlDialect, m_in->sqlda());
    throwIfFailed(status);
    if (m_in->sqlda()->sqld > m_in->sqlda()->sqln) {
        m_in->allocate(m_in->sqlda()->sqld);
        isc_dsql_describe_bind(status, &m_handle, kSqlDialect, m_in->sqlda());
        throwIfFailed(status);
    }
    for (int i = 0; i < m_in->sqlda()->sqld; ++i) {
        // The described type is saved before bindNull overwrites sqltype, so that bindBytes can
        // still see the parameter was a BLOB.
        m_in->cells[static_cast<std::size_t>(i)].describedType = static_cast<short>(m_in->variable(i).sqltype & ~1);
        // Every parameter starts as NULL, so any left unbound runs as NULL.
        bindNull(i);
    }
}

void FirebirdStatement::bindOutput()
{
    XSQLDA* sqlda = m_out->sqlda();
    for (int i = 0; i < sqlda->sqld; ++i) {
        XSQLVAR& var = sqlda->sqlvar[i];
        Slot& slot = m_out->cells[static_cast<std::size_t>(i)];
        slot.buffer.assign(static_cast<std::size_t>(bufferSize(var)), 0);
        // The nullable bit makes the engine always set the indicator, which is what isNull reads.
        var.sqltype |= 1;  // always report NULL through the indicator
        var.sqldata = slot.buffer.data();
        var.sqlind = &slot.indicator;
    }
}

void FirebirdStatement::bindNull(int index)
{
    XSQLVAR& var = m_in->variable(index);
    Slot& slot = m_in->cells[static_cast<std::size_t>(index)];
    slot.bytes.clear();
    slot.isBlobText = false;
    slot.buffer.assign(8, 0);
    // The variable becomes a zero-length nullable TEXT, and an indicator of -1 marks it NULL.
    slot.indicator = -1;
    var.sqltype = SQL_TEXT | 1;
    var.sqlsubtype = 0;
    var.sqllen = 0;
    var.sqldata = slot.buffer.data();
    var.sqlind = &slot.indicator;
}

void FirebirdStatement::bindInt(int index, qint32 value)
{
    // bindNull first clears leftovers of an earlier bind, such as text or the BLOB flag.
    bindNull(index);
    XSQLVAR& var = m_in->variable(index);
    Slot& slot = m_in->cells[static_cast<std::size_t>(index)];
    std::memcpy(slot.buffer.data(), &value, sizeof value);
    slot.indicator = 0;
    var.sqltype = SQL_LONG | 1;
    var.sqlscale = 0;
    var.sqllen = sizeof value;
}

void FirebirdStatement::bindTimestamp(int index, const QDateTime& value)
{
    bindNull(index);
    // An invalid QDateTime stays bound as NULL.
    if (!value.isValid())
        return;
    XSQLVAR& var = m_in->variable(index);
    Slot& slot = m_in->cells[static_cast<std::size_t>(index)];
    const ISC_TIMESTAMP stamp = toIscTimestamp(value);
    std::memcpy(slot.buffer.data(), &stamp, sizeof stamp);
    slot.indicator = 0;
    var.sqltype = SQL_TIMESTAMP | 1;
    var.sqllen = sizeof stamp;
}

void FirebirdStatement::bindText(int index, QByteArray utf8)
{
    bindBytes(index, std::move(utf8), kCharsetUtf8);
}

void FirebirdStatement::bindOctets(int index, QByteArray bytes)
{
    bindBytes(index, std::move(bytes), kCharsetOctets);
}

void FirebirdStatement::bindBytes(int index, QByteArray bytes, short characterSet)
{
    // For a BLOB parameter characterSet plays no part; writeBlobParameters writes it with its own
    // parameter block.
    const bool blobParameter = m_in->cells[static_cast<std::size_t>(index)].describedType == SQL_BLOB;
    bindNull(index);
    XSQLVAR& var = m_in->variable(index);
    Slot& slot = m_in->cells[static_cast<std::size_t>(index)];
    slot.bytes = std::move(bytes);
    slot.indicator = 0;
    if (blobParameter) {
        // The BLOB is written when the statement runs, in its transaction.
        slot.isBlobText = true;
        var.sqltype = SQL_BLOB | 1;
        var.sqlsubtype = 1;
        var.sqllen = sizeof(ISC_QUAD);
        // sqldata points at blobId, which writeBlobParameters fills in before the statement runs.
        var.sqldata = reinterpret_cast<char*>(&slot.blobId);
        return;
    }
    // sqllen is a 16-bit signed value, so 32767 bytes is the largest text; 40000 bytes throws.
    if (slot.bytes.size() > 32767)
        throw FirebirdError(QStringLiteral("Der Text ist mit %1 Bytes zu lang für die Datenbank.").arg(slot.bytes.size()), {});
    var.sqltype = SQL_TEXT | 1;
    var.sqlsubtype = characterSet;
    var.sqllen = static_cast<ISC_SHORT>(slot.bytes.size());
    // Firebird only reads input data; no need for a copy of its own.
    var.sqldata = const_cast<char*>(slot.bytes.constData());
}

void FirebirdStatement::writeBlobParameters(FirebirdTransaction& transaction)
{
    // Every text BLOB parameter is written with this same parameter block.
    static const char blobParameters[] = {isc_bpb_version1,
                                          isc_bpb_source_type, 1, 1,
                                          isc_bpb_source_interp, 1, kCharsetUtf8,
                                          isc_bpb_target_type, 1, 1,
                                          isc_bpb_target_interp, 1, kCharsetUtf8};
    for (int i = 0; i < m_in->sqlda()->sqld; ++i) {
        Slot& slot = m_in->cells[static_cast<std::size_t>(i)];
        // Skips parameters that are not BLOBs and BLOBs bound to NULL.
        if (!slot.isBlobText || slot.indicator < 0)
            continue;
        ISC_STATUS_ARRAY status;
        isc_blob_handle blob = 0;
        isc_create_blob2(status, m_database, transaction.handle(), &blob, &slot.blobId,
                         sizeof blobParameters, blobParameters);
        throwIfFailed(status);
        constexpr qsizetype kSegment = 32768;
        // Writes 32768-byte segments: 70000 bytes go as 32768, 32768 and 4464.
        for (qsizetype offset = 0; offset < slot.bytes.size(); offset += kSegment) {
            const auto length = static_cast<unsigned short>(qMin(kSegment, slot.bytes.size() - offset));
            isc_put_segment(status, &blob, length, slot.bytes.constData() + offset);
            if (hasFailed(status)) {
                // The error is taken before isc_cancel_blob reuses the same status array.
                FirebirdError error = errorFrom(status);
                isc_cancel_blob(status, &blob);
                throw error;
            }
        }
        isc_close_blob(status, &blob);
        throwIfFailed(status);
    }
}

void FirebirdStatement::execute(FirebirdTransaction& transaction)
{
    // The BLOB ids must exist before the engine reads the input descriptor.
    writeBlobParameters(transaction);
    ISC_STATUS_ARRAY status;
    // No input descriptor is passed when the statement takes no parameters.
    XSQLDA* in = m_in->sqlda()->sqld > 0 ? m_in->sqlda() : nullptr;
    if (m_type == isc_info_sql_stmt_exec_procedure)
        isc_dsql_execute2(status, transaction.handle(), &m_handle, kSqlDialect, in, m_out->sqlda());
    else
        isc_dsql_execute(status, transaction.handle(), &m_handle, kSqlDialect, in);
    throwIfFailed(status);
}

bool FirebirdStatement::fetch()
{
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = isc_dsql_fetch(status, &m_handle, kSqlDialect, m_out->sqlda());
    // A result of 100 means there are no more rows; it is tested before throwIfFailed so it is not
    // treated as an error.
    if (result == 100)
        return false;
    throwIfFailed(status);
    return true;
}

void FirebirdStatement::closeCursor()
{
    ISC_STATUS_ARRAY status;
    // DSQL_close closes only the cursor, so the prepared statement can be executed again.
    isc_dsql_free_statement(status, &m_handle, DSQL_close);
}

qint64 FirebirdStatement::affectedRows()
{
    ISC_STATUS_ARRAY status;
    const char items[] = {isc_info_sql_records};
    char buffer[64];
    isc_dsql_sql_info(status, &m_handle, sizeof items, items, sizeof buffer, buffer);
    throwIfFailed(status);
    if (buffer[0] != isc_info_sql_records)
        return 0;
    qint64 count = 0;
    // Past the outer item and its length, the reply holds sub-items, each an item byte, a two-byte
    // length and a value.
    const char* p = buffer + 3;
    while (*p != isc_info_end && p < buffer + sizeof buffer - 7) {
        const char item = *p++;
        const short length = static_cast<short>(isc_vax_integer(p, 2));
        p += 2;
        // Only insert, update and delete counts are summed: an update count of 3 with an insert
        // count of 0 gives 3.
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count
            || item == isc_info_req_delete_count)
            count += isc_vax_integer(p, length);
        p += length;
    }
    return count;
}

int FirebirdStatement::columnCount() const
{
    return m_out->sqlda()->sqld;
}

bool FirebirdStatement::isNull(int column) const
{
    // bindOutput marked every output as nullable, so a negative indicator always means NULL.
    return m_out->cells[static_cast<std::size_t>(column)].indicator < 0;
}

qint32 FirebirdStatement::intValue(int column) const
{
    const XSQLVAR& var = m_out->variable(column);
    switch (var.sqltype & ~1) {
    case SQL_SHORT:
        return *reinterpret_cast<const ISC_SHORT*>(var.sqldata);
    case SQL_INT64:
        // As in FirebirdCursor, 64-bit values are cut to 32 bits.
        return static_cast<qint32>(*reinterpret_cast<const ISC_INT64*>(var.sqldata));
    default:
        return *reinterpret_cast<const ISC_LONG*>(var.sqldata);
    }
}

QByteArrayView FirebirdStatement::bytesValue(int column) const
{
    const XSQLVAR& var = m_out->variable(column);
    if ((var.sqltype & ~1) == SQL_VARYING) {
        const auto length = *reinterpret_cast<const short*>(var.sqldata);
        return QByteArrayView(var.sqldata + 2, length);
    }
    // CHAR data comes back at its full declared length, padding included.
    return QByteArrayView(var.sqldata, var.sqllen);
}

QByteArray FirebirdStatement::blobValue(FirebirdTransaction& transaction, int column) const
{
    const XSQLVAR& var = m_out->variable(column);
    ISC_QUAD id;
    std::memcpy(&id, var.sqldata, sizeof id);
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, m_database, transaction.handle(), &blob, &id, 0, nullptr);
    throwIfFailed(status);
    QByteArray content;
    char segment[32768];
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result = isc_get_segment(status, &blob, &length, sizeof segment, segment);
        // The loop ends on any status other than a full or partial segment; the check below tells
        // a normal end apart from a failure.
        if (result != 0 && result != isc_segment)
            break;
        content.append(segment, length);
    }
    ISC_STATUS_ARRAY closeStatus;
    // Reaching the end of the BLOB is the normal way out; any other status becomes an error, and
    // the blob is closed before it is thrown.
    if (status[1] != isc_segstr_eof) {
        FirebirdError error = errorFrom(status);
        isc_close_blob(closeStatus, &blob);
        throw error;
    }
    isc_close_blob(closeStatus, &blob);
    return content;
}

QDateTime FirebirdStatement::timestampValue(int column) const
{
    ISC_TIMESTAMP stamp;
    // The timestamp is copied out of the buffer rather than read through a cast pointer.
    std::memcpy(&stamp, m_out->variable(column).sqldata, sizeof stamp);
    return fromIscTimestamp(stamp);
}

}  // namespace kolvara
