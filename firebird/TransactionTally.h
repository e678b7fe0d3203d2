#pragma once

#include <QString>

#include <atomic>
#include <optional>

namespace kolvara {

// The state of a database at one moment, as this process can tell it: the
// number the engine gave the newest transaction (anyone's), and how many
// transactions this process had started on the database by then, writing
// ones among them.
//
// With the embedded engine's cooperative garbage collection, measured on
// Firebird 3: every transaction started on the database takes the next
// number, whoever starts it and whether it reads, writes, commits or rolls
// back; attaching and detaching take none; a sweep takes one (the engine's
// background collector, under its other policies, takes one now and then,
// which only makes moments disagree). So when the newest number grew from
// one moment to another by exactly the transactions this process started
// meanwhile, nobody else started one: the table changed only through this
// process's own writing transactions.
// (Asking the engine for its active transactions takes a number of its own
// each time, so that is never asked.) A transaction that began before a
// moment and commits after it is not seen this way: changes are followed
// only from a snapshot that began with no other transaction active
// (FirebirdTransaction::beganWithNoneActive()).
struct DatabaseMoment {
    qint64 newestTransaction = 0;
    quint64 ownStarts = 0;
    quint64 ownWrites = 0;
    bool operator==(const DatabaseMoment&) const = default;

    // Nobody but this process started a transaction from `earlier` to this
    // moment.
    bool onlyOwnSince(const DatabaseMoment& earlier) const
    {
        return newestTransaction >= earlier.newestTransaction && ownStarts >= earlier.ownStarts
            && quint64(newestTransaction - earlier.newestTransaction) == ownStarts - earlier.ownStarts;
    }
};

// Counts the transactions this process starts on one database (named as it
// was attached; another name for the same file counts apart, which can
// only make moments disagree, never agree wrongly). Counting never claims a
// transaction that took no number: a start is counted once it succeeded,
// and a moment is only taken while no start is under way.
class TransactionTally {
public:
    // The tally of the database of this name, for the whole process.
    static TransactionTally& of(const QString& database);
    // Tells this process from every other (a process id may come again):
    // own counts are comparable only within one process.
    static quint64 processToken();

    // Around every start of a transaction.
    class Start {
    public:
        Start(TransactionTally* tally, bool writes);
        ~Start();
        Start(const Start&) = delete;
        Start& operator=(const Start&) = delete;
        void succeeded() { m_succeeded = true; }

    private:
        TransactionTally* m_tally;
        bool m_writes;
        bool m_succeeded = false;
    };

    // The writing transactions started so far.
    quint64 writesStarted() const { return m_writes.load(); }

    // The counts while no start is under way, around reading newest: none
    // when one was (the moment cannot be told apart from it).
    template <typename ReadNewest>
    std::optional<DatabaseMoment> moment(ReadNewest readNewest) const
    {
        const std::optional<Counts> before = quietCounts();
        if (!before)
            return std::nullopt;
        const std::optional<qint64> newest = readNewest();
        const std::optional<Counts> after = quietCounts();
        if (!newest || !after || after->begun != before->begun)
            return std::nullopt;
        return DatabaseMoment{*newest, before->started, before->writes};
    }

private:
    struct Counts {
        quint64 begun = 0;
        quint64 started = 0;
        quint64 writes = 0;
    };
    std::optional<Counts> quietCounts() const;

    std::atomic<quint64> m_begun{0};
    std::atomic<quint64> m_settled{0};
    std::atomic<quint64> m_started{0};
    std::atomic<quint64> m_writes{0};
};

}  // namespace kolvara
