/*
 * Notices when the shared database attachment is lost and attaches anew, in a fixed order: the
 * database, then the table, then the optional callback. A failure anywhere in that chain keeps the
 * object away, records the reason and grows the wait before the next try. ready() spaces tries by
 * that wait, counted from the start of the last try, while recoverWithin() retries at a fixed
 * short pause for a bounded time. statusText() reads the same shared state.
 */
#include "store/ConnectionRecovery.h"

#include "firebird/ConnectionLoss.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/StoreError.h"

#include <QThread>

#include <algorithm>

namespace kolvara {

ConnectionRecovery::ConnectionRecovery(AddressDatabase& database, AddressTable& table,
                                       std::function<void()> afterReattach)
    : m_database(database), m_table(table), m_afterReattach(std::move(afterReattach))
{
}

bool ConnectionRecovery::connectionLost()
{
    if (m_away)
        return true;
    // The server is probed only while the database counts as open; once away, no probe is made.
    return m_database.isOpen() && !attachmentResponds(m_database.attachment());
}

bool ConnectionRecovery::recover()
{
    m_sinceTry.start();
    // An empty reason means the database attached. The table is reattached only then, since it
    // reattaches through the database.
    QString reason = m_database.reattach();
    if (reason.isEmpty()) {
        try {
            m_table.reattach(m_database);
            if (m_afterReattach)
                m_afterReattach();
        } catch (const StoreError& error) {
            reason = error.message();
        }
    }
    if (reason.isEmpty()) {
        m_away = false;
        m_waitMs = 0;
        m_reason.clear();
        return true;
    }
    m_away = true;
    // Worked back-off: 0 becomes 1000, then 2000, 4000, 8000, 16000, and 32000 is capped to 30000.
    m_waitMs = m_waitMs == 0 ? kFirstWaitMs : std::min(m_waitMs * 2, kLongestWaitMs);
    m_reason = reason;
    return false;
}

bool ConnectionRecovery::recoverWithin(int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!recover()) {
        if (waited.elapsed() >= waitMs) {
            // The server is down for longer: captures are kept from now on,
            // and it is asked again after the first pause.
            m_waitMs = kFirstWaitMs;
            return false;
        }
        QThread::msleep(kRestartTryMs);
    }
    return true;
}

bool ConnectionRecovery::ready()
{
    if (!m_away)
        return true;
    // m_sinceTry is started at the top of recover(), so a try that fails slowly also delays the
    // next one.
    if (m_sinceTry.isValid() && m_sinceTry.elapsed() < m_waitMs)
        return false;
    return recover();
}

QString ConnectionRecovery::statusText() const
{
    // The seconds round up: 1 ms left shows 1 s, 1001 ms shows 2 s.
    const qint64 left = m_sinceTry.isValid() ? std::max<qint64>(0, m_waitMs - m_sinceTry.elapsed()) : 0;
    return QStringLiteral("Keine Verbindung zum Datenbankserver; neuer Versuch in %1 s. Erfasste Texte werden "
                          "als Dateien aufbewahrt. (%2)")
        .arg((left + 999) / 1000)
        .arg(m_reason);
}

}  // namespace kolvara
