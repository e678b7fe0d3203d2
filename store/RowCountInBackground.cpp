/*
 * Counts rows of the address table on a second attachment in a worker thread. The constructor
 * attaches again and starts count(). The destructor cancels the running statement and joins the
 * thread. result() and moment() read what count() left behind, with -1 in m_result standing for
 * "unknown".
 */
#include "store/RowCountInBackground.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"

#include <ibase.h>

namespace kolvara {

RowCountInBackground::RowCountInBackground(const FirebirdAttachment& attachment, std::optional<int> from)
{
    try {
        // When attaching fails, no thread is started and m_counting stays false, so the destructor
        // neither cancels nor joins.
        m_own.emplace(attachment.attachAgain());
    } catch (const FirebirdError&) {
        // No second attachment: the count stays unknown.
        return;
    }
    m_counting = true;
    m_thread = std::thread([this, from] { count(from); });
}

RowCountInBackground::~RowCountInBackground()
{
    {
        // Under the mutex, the cancel is sent only while count() has not yet cleared m_counting.
        const std::lock_guard lock(m_mutex);
        if (m_counting) {
            ISC_STATUS_ARRAY status;
            fb_cancel_operation(status, m_own->handle(), fb_cancel_raise);
        }
    }
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<int> RowCountInBackground::result() const
{
    const int rows = m_result.load();
    return rows >= 0 ? std::optional<int>(rows) : std::nullopt;
}

void RowCountInBackground::count(std::optional<int> from)
{
    // Stays -1 when nothing is fetched or the statement fails, which result() reports as nothing.
    int rows = -1;
    try {
        FirebirdTransaction transaction(*m_own, FirebirdTransaction::Access::Read);
        m_moment = m_own->moment();
        FirebirdStatement statement(*m_own);
        const QString where = from ? QStringLiteral(" WHERE DATENSATZNR >= %1").arg(*from) : QString();
        statement.prepare(transaction, QStringLiteral("SELECT COUNT(*) FROM %1").arg(kAddressTable) + where);
        statement.execute(transaction);
        if (statement.fetch())
            rows = statement.intValue(0);
        statement.closeCursor();
    } catch (const FirebirdError&) {
        // Cancelled, or the database refused: the count stays unknown.
    }
    {
        const std::lock_guard lock(m_mutex);
        m_counting = false;
    }
    // Stored last, after m_moment. moment() tests result() first, so it never reads a moment the
    // thread is still writing.
    m_result = rows;
}

}  // namespace kolvara
