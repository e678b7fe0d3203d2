#pragma once

#include "firebird/TransactionTally.h"

#include <optional>

namespace kolvara {

// A row count of table Addressen and the moment it was exact at, with the
// process whose own counts the moment holds.
struct RowCountMark {
    int rows = 0;
    DatabaseMoment at;
    quint64 process = 0;
    bool operator==(const RowCountMark&) const = default;
};

// Keeps the number of rows the table holds exact from a moment on without
// counting again: the count taken (or remembered) at that moment, plus the
// rows this process's own writing changed since. It holds only while every
// transaction started on the database since was this process's own and
// every own writing one was accounted for here; any other, and the count is
// given up, to be counted afresh.
class KnownRowCount {
public:
    // A count remembered from the end of an earlier run (of this process or
    // of one before it, which counted its own transactions apart).
    void remember(const RowCountMark& mark);
    // The reading of the order began a snapshot between these two moments
    // (none when one could not be taken): the rows known carry over when
    // nothing happened since but reading; else they are to be counted, and
    // followed from then on when the snapshot is sure to see the database
    // as it stood (it began with no other transaction active, and only
    // this process's reading came between the moments). Returns the rows in
    // the snapshot when they are known.
    std::optional<int> startAt(const std::optional<DatabaseMoment>& before,
                               const std::optional<DatabaseMoment>& after, bool beganWithNoneActive);
    // The rows counted in a snapshot taken at this moment: they are the
    // rows of startAt()'s snapshot when nothing but reading happened between
    // the two.
    void counted(int rows, const std::optional<DatabaseMoment>& moment);
    // The rows read in startAt()'s snapshot, all of them.
    void readWhole(int rows);
    // The own writing transactions started in one change (`writes`, rolled
    // back ones included) and the rows it added (negative: deleted).
    void ownChange(quint64 writes, int rowsAdded);
    // An own change (`writes` as above) deleted every row there was: with
    // nobody else starting a transaction, none are left.
    void emptied(quint64 writes);
    // The count now, with the database's state now; none when it is not
    // known for sure.
    std::optional<RowCountMark> markAt(const std::optional<DatabaseMoment>& now) const;
    // Something happened that the count cannot follow.
    void forget() { m_trail.reset(); }

private:
    struct Trail {
        DatabaseMoment from;
        std::optional<int> rowsFrom;
        int rowsAdded = 0;
        quint64 writesAccounted = 0;
        bool holdsAt(const DatabaseMoment& now) const;
    };
    std::optional<Trail> m_trail;
};

}  // namespace kolvara
