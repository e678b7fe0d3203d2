/*
 * Follows a row count forward without counting again. The trail holds its starting moment, a base
 * count that stays unknown until counted or read, the rows own writes added and the own writing
 * transactions accounted for. startAt() sets the trail or drops it, and counted() or readWhole()
 * fill in the base. ownChange() and emptied() move the count along. markAt() reports it only while
 * holdsAt() confirms that nothing unaccounted has happened.
 */
#include "store/KnownRowCount.h"

namespace kolvara {

bool KnownRowCount::Trail::holdsAt(const DatabaseMoment& now) const
{
    // Example: from.ownWrites 5, now 7 and 2 accounted holds; with 1 accounted, an own write went
    // unseen. The >= test keeps the unsigned subtraction from wrapping.
    return now.onlyOwnSince(from) && now.ownWrites >= from.ownWrites
        && now.ownWrites - from.ownWrites == writesAccounted;
}

void KnownRowCount::remember(const RowCountMark& mark)
{
    // Another process's own counts say nothing here: this one's started
    // from nothing.
    const DatabaseMoment from = mark.process == TransactionTally::processToken()
        ? mark.at
        : DatabaseMoment{mark.at.newestTransaction, 0, 0};
    // A remembered count starts with nothing added and no writes accounted.
    m_trail = Trail{from, mark.rows, 0, 0};
}

std::optional<int> KnownRowCount::startAt(const std::optional<DatabaseMoment>& before,
                                          const std::optional<DatabaseMoment>& after, bool beganWithNoneActive)
{
    // A count that still holds at the new snapshot carries over, and the trail restarts at that
    // moment.
    if (const std::optional<RowCountMark> known = markAt(after)) {
        m_trail = Trail{*after, known->rows, 0, 0};
        return known->rows;
    }
    const bool onlyOwnReading = beganWithNoneActive && before && after && after->onlyOwnSince(*before)
        && after->ownWrites == before->ownWrites;
    if (onlyOwnReading)
        m_trail = Trail{*after, std::nullopt, 0, 0};
    else
        m_trail.reset();
    return std::nullopt;
}

void KnownRowCount::counted(int rows, const std::optional<DatabaseMoment>& moment)
{
    // A known base is kept; counted() only fills a base that is still unknown.
    if (!m_trail || m_trail->rowsFrom)
        return;
    // Only reading between the two snapshots: they see the same rows. A
    // write between (own or not) would be in one and not the other.
    if (moment && moment->onlyOwnSince(m_trail->from) && moment->ownWrites == m_trail->from.ownWrites)
        m_trail->rowsFrom = rows;
    else
        m_trail.reset();
}

void KnownRowCount::readWhole(int rows)
{
    if (m_trail && !m_trail->rowsFrom)
        m_trail->rowsFrom = rows;
}

void KnownRowCount::ownChange(quint64 writes, int rowsAdded)
{
    if (!m_trail)
        return;
    m_trail->writesAccounted += writes;
    m_trail->rowsAdded += rowsAdded;
}

void KnownRowCount::emptied(quint64 writes)
{
    if (!m_trail)
        return;
    m_trail->writesAccounted += writes;
    // Both base and added become 0, so the count reads 0 until later own changes.
    m_trail->rowsFrom = 0;
    m_trail->rowsAdded = 0;
}

std::optional<RowCountMark> KnownRowCount::markAt(const std::optional<DatabaseMoment>& now) const
{
    if (!m_trail || !m_trail->rowsFrom || !now || !m_trail->holdsAt(*now))
        return std::nullopt;
    // Example: base 120 and rowsAdded -3 give a mark of 117 rows, stamped with this process's
    // token.
    return RowCountMark{*m_trail->rowsFrom + m_trail->rowsAdded, *now, TransactionTally::processToken()};
}

}  // namespace kolvara
