/*
 * Opens and creates Firebird databases and keeps each attachment reachable two ways: as a classic
 * handle, which statements use, and as an object interface, which cursors and pings use. attach
 * builds the parameter block, attaches through the dispatcher, then fetches the classic handle of
 * that same attachment. create runs CREATE DATABASE on an empty handle and then attaches again.
 * moment and creationStamp each read one item of database information. The move constructor
 * empties its source so that only one destructor detaches.
 */
#include "firebird/FirebirdAttachment.h"

#include "firebird/FirebirdStatus.h"
#include "firebird/TransactionTally.h"

#include <firebird/Interface.h>

#include <QFile>
#include <QScopeGuard>

namespace kolvara {

namespace {

QByteArray quotedSqlText(QByteArray text)
{
    // Doubles every single quote and wraps the result, so it's becomes 'it''s'.
    return '\'' + text.replace('\'', "''") + '\'';
}

void appendDpbItem(QByteArray& dpb, char tag, const QByteArray& value)
{
    dpb.append(tag);
    // Each item is a tag, one length byte and the value. The length must fit in one byte, so a
    // 300-byte value is sent as its first 255 bytes with length 255.
    dpb.append(static_cast<char>(qMin<qsizetype>(value.size(), 255)));
    dpb.append(value.left(255));
}

QByteArray attachParameters(const AttachParameters& parameters)
{
    QByteArray dpb;
    // The version byte must come first in the block.
    dpb.append(static_cast<char>(isc_dpb_version1));
    appendDpbItem(dpb, isc_dpb_user_name, parameters.user.toUtf8());
    appendDpbItem(dpb, isc_dpb_password, parameters.password.toUtf8());
    // User and password are always sent, even when empty; role and engine settings are sent only
    // when set.
    if (!parameters.role.isEmpty())
        appendDpbItem(dpb, isc_dpb_sql_role_name, parameters.role.toUtf8());
    appendDpbItem(dpb, isc_dpb_lc_ctype, parameters.charset.toLatin1());
    if (!parameters.engineSettings.isEmpty())
        appendDpbItem(dpb, isc_dpb_config, parameters.engineSettings.toUtf8());
    return dpb;
}

// The value of one item of the database's information; empty when the
// engine gives none.
QByteArray databaseInfo(FirebirdHandle* handle, char item)
{
    const char items[] = {item, char(isc_info_end)};
    char buffer[64] = {};
    ISC_STATUS_ARRAY status;
    isc_database_info(status, handle, short(sizeof items), items, short(sizeof buffer), buffer);
    // The reply is the item byte, a two-byte length, then the value at offset 3. A reply for
    // another item, or a length that does not fit the 64-byte buffer (more than 61), gives an
    // empty result.
    if (hasFailed(status) || buffer[0] != item)
        return {};
    const int length = int(isc_vax_integer(buffer + 1, 2));
    if (length <= 0 || length > int(sizeof buffer) - 3)
        return {};
    return QByteArray(buffer + 3, length);
}

}  // namespace

FirebirdAttachment::FirebirdAttachment(const AttachParameters& parameters)
{
    attach(parameters);
}

// Attaches through the object interface and takes the classic handle of the
// same attachment for the statements; detaching through the handle ends both.
void FirebirdAttachment::attach(const AttachParameters& parameters)
{
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::CheckStatusWrapper status(master->getStatus());
    Firebird::IProvider* provider = master->getDispatcher();
    const QByteArray name = QFile::encodeName(parameters.database);
    const QByteArray dpb = attachParameters(parameters);
    Firebird::IAttachment* attached = provider->attachDatabase(&status, name.constData(), static_cast<unsigned>(dpb.size()),
                                                               reinterpret_cast<const unsigned char*>(dpb.constData()));
    // The provider is released as soon as the attach call returns, before the status is checked.
    provider->release();
    // The status is disposed on every way out, including the throws below.
    const auto disposeStatus = qScopeGuard([&status] { status.dispose(); });
    throwIfFailed(status);
    ISC_STATUS_ARRAY handleStatus;
    fb_get_database_handle(handleStatus, &m_handle, attached);
    // If the classic handle cannot be had, the object attachment is detached so it does not
    // linger, and the handle's error is thrown.
    if (hasFailed(handleStatus)) {
        Firebird::CheckStatusWrapper detachStatus(master->getStatus());
        attached->detach(&detachStatus);
        detachStatus.dispose();
        throw errorFrom(handleStatus);
    }
    // Members are set only after both steps succeed, so a throw leaves the object as it was before
    // the call.
    m_object = attached;
    m_parameters = parameters;
    // The tally is shared by every attachment to the same database path, and only its address is
    // kept.
    m_tally = &TransactionTally::of(parameters.database);
}

std::optional<DatabaseMoment> FirebirdAttachment::moment()
{
    // A moved-from object has no handle and so gives none here.
    if (!m_handle || !m_tally)
        return std::nullopt;
    // The tally gets a reader for the next transaction number and decides on the result itself.
    return m_tally->moment([this]() -> std::optional<qint64> {
        const QByteArray value = databaseInfo(&m_handle, char(isc_info_next_transaction));
        if (value.isEmpty())
            return std::nullopt;
        // The reply value is decoded at its own length as a little-endian integer.
        return qint64(isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(value.constData()), short(value.size())));
    });
}

QString FirebirdAttachment::creationStamp()
{
    if (!m_handle)
        return {};
    const QByteArray value = databaseInfo(&m_handle, char(isc_info_creation_date));
    // The value is read as two 4-byte integers joined by a dot; parts 100 and 200 give "100.200".
    if (value.size() != 8)
        return {};
    const auto part = [&value](int at) { return isc_vax_integer(value.constData() + at, 4); };
    return QStringLiteral("%1.%2").arg(part(0)).arg(part(4));
}

FirebirdAttachment FirebirdAttachment::create(const AttachParameters& parameters, int pageSize)
{
    QByteArray sql = "CREATE DATABASE " + quotedSqlText(QFile::encodeName(parameters.database)) + " USER "
        + quotedSqlText(parameters.user.toUtf8()) + " PASSWORD " + quotedSqlText(parameters.password.toUtf8());
    if (!parameters.role.isEmpty())
        sql += " ROLE " + quotedSqlText(parameters.role.toUtf8());
    sql += " PAGE_SIZE " + QByteArray::number(pageSize) + " DEFAULT CHARACTER SET " + parameters.charset.toLatin1();
    FirebirdAttachment created;
    isc_tr_handle transaction = 0;
    ISC_STATUS_ARRAY status;
    // With a zero handle and no transaction, executing CREATE DATABASE both creates the file and
    // fills created.m_handle.
    isc_dsql_execute_immediate(status, &created.m_handle, &transaction, 0, sql.constData(), kSqlDialect, nullptr);
    throwIfFailed(status);
    // Creating hands out only a classic handle; attach again for both.
    created.detach();
    created.attach(parameters);
    return created;
}

FirebirdAttachment::FirebirdAttachment(FirebirdAttachment&& other) noexcept
    : m_parameters(std::move(other.m_parameters)), m_handle(other.m_handle), m_object(other.m_object),
      m_tally(other.m_tally)
{
    // Zeroing the source's handle makes its destructor's detach do nothing.
    other.m_handle = 0;
    other.m_object = nullptr;
}

FirebirdAttachment::~FirebirdAttachment()
{
    detach();
}

void FirebirdAttachment::detach() noexcept
{
    // Does nothing when not attached, so a second call is harmless.
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    // Detach errors are ignored because this is noexcept. Detaching through the handle ends the
    // object attachment as well, so m_object is simply cleared.
    isc_detach_database(status, &m_handle);
    m_handle = 0;
    m_object = nullptr;
}

}  // namespace kolvara
